/*
 * Builds the driving screen as one object tree and leaves the controller holding references to the
 * parts it will show, hide or write to. BuildDrivingPanel makes the canvas and the play panel,
 * then runs one builder per group of controls. The order matters in two places: the pedals and
 * arrows must exist before PlaceDrivingControls gets their rectangles, and lights looks up the
 * column that gearAndEngine made. Input leaves the screen by two routes: clicks call
 * PlayController methods, mostly OnBtnClick with a command name, while held pedals and arrows set
 * flags on the active vehicle.
 */
#include "scenes/drive/DrivingPanel.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyShortcuts.h"
#include "engine/ui/Shadow.h"
#include "game/drive/DrivingControlsLayout.h"
#include "game/drive/DrivingKeys.h"
#include "game/drive/PlayController.h"
#include "game/drive/Shake.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"
#include "scenes/drive/DrivingMeter.h"
#include "scenes/layout/Layout.h"

namespace scenes {

namespace {

using namespace layout;
using engine::Object;
using engine::PointerEvent;
using game::PlayController;

// The lamp yellow serves both the low beam icon and the arrow that points at the engine button.
constexpr engine::Color kLampColor{1, 0.85f, 0.2f, 1}, kMirrorColor{0.3f, 0.45f, 0.6f, 1};
constexpr engine::Color kPedalColor{0.3f, 0.32f, 0.36f, 1};
constexpr engine::Color kLampOnColor{0.15f, 0.85f, 0.25f, 1}, kLampOffColor{0.85f, 0.12f, 0.1f, 1};
constexpr glm::vec2 kArrowSize{200, 200}, kSmallButton{160, 80};
// Captions that keep the longest words (WEATHER, MIRRORS, BRAKE) on one line of their button.
constexpr float kSmallCaption = 28, kPedalCaption = 48;

// Makes a child object to carry the source, so each sound has a named place in the tree. The clip
// comes from the shared bank by name, and it plays once unless the caller asks for a loop.
engine::AudioSource& sound(Object& parent, const char* name, const char* clip, bool loop = false) {
    Object& o = parent.Owner().CreateObject(name, &parent);
    auto& source = o.AddComponent<engine::AudioSource>();
    source.SetClip(engine::ClipBank::Shared().Get(clip));
    source.loop = loop;
    return source;
}

// The object's name and the command it sends are separate: "SpeedBtn" sends "SpeedChangeHolder"
// and "ResumeBtn" sends "OnResume". Renaming a button is therefore not enough to change what it
// does.
engine::Button& command(Object& parent, PlayController& pc, const char* name, const char* caption,
                        const char* commandName, Place place) {
    engine::Button& button = Button(parent, name, caption, place);
    // The argument goes in twice, once as text for the binding and once as the typed value that
    // OnBtnClick receives. Both must say the same thing.
    OnClick(button, pc, "OnBtnClick", &PlayController::OnBtnClick, commandName, std::string(commandName));
    return button;
}

// A button the player holds (pedals, arrows): `held` runs with true when pressed, false when let go.
template <typename F> void hold(engine::Button& button, const char* operation, F held) {
    // Down and Up are bound as a pair because the flag keeps its last value: without the Up
    // binding a pedal would stay pressed after the finger leaves it. Each binding holds its own
    // copy of `held`.
    button.AddBinding(PointerEvent::Down, "VehicleController", operation, "", [held] { held(true); });
    button.AddBinding(PointerEvent::Up, "VehicleController", operation, "", [held] { held(false); });
}

// The held on-screen input of the active player vehicle; an absent vehicle drops the press.
template <typename Member> auto onScreen(engine::Engine& engine, Member member) {
    // The vehicle is looked up at each press and release instead of being captured, so the panel
    // can be built before any vehicle exists and follows a change of the active one. The engine is
    // captured by reference and must outlive the buttons.
    return [&engine, member](bool pressed) {
        if (auto* v = kits::vehicle::ActivePlayerVehicle(engine)) v->onScreen.*member = pressed;
    };
}

// The component is dereferenced unchecked, so pass only objects that already have a RectTransform,
// such as those made by the layout helpers.
engine::RectTransform& rectOf(Object& o) {
    return *o.GetComponent<engine::RectTransform>();
}

// A command button of the fixed 160 by 80 size with the smaller caption, so that callers give just
// an anchor and an offset.
engine::Button& small(Object& parent, PlayController& pc, const char* name, const char* caption,
                      const char* commandName, glm::vec2 anchor, glm::vec2 offset) {
    engine::Button& button = command(parent, pc, name, caption, commandName, {anchor, kSmallButton, offset});
    CaptionOf(button).fontSize = kSmallCaption;
    return button;
}

void pedals(engine::Engine& e, Object& panel, PlayController& pc) {
    // The pedal box stays below the right-hand column when the left-handed layout puts it there.
    Object& box = Group(panel, "Gas", {kBottomLeft, {200, 370}});
    // The box is 370 high: gas takes the top 190 and brake the bottom 170, which leaves a gap of
    // 10 between them. Changing either height means moving its offset, which is half that height.
    engine::Button& gas = Button(box, "GasPedal", "GAS", {kTop, {200, 190}, {0, -95}}, kPedalColor);
    // Gas has two Down bindings: this one lets the controller check whether the engine is started,
    // and the hold below sets the vehicle's gas flag. The captured reference is tested first, so a
    // press does nothing once it is empty.
    gas.AddBinding(PointerEvent::Down, "PlayController", "OnGasPressedCheckIsEngineStart", "",
                   [ref = engine::Ref<PlayController>(pc)] {
                       if (ref) ref->OnGasPressedCheckIsEngineStart();
                   });
    hold(gas, "Gas", onScreen(e, &kits::vehicle::OnScreenButtons::gas));
    engine::Button& brake = Button(box, "BrakePedal", "BRAKE", {kBottom, {200, 170}, {0, 85}}, kPedalColor);
    hold(brake, "Brake", onScreen(e, &kits::vehicle::OnScreenButtons::brake));
    CaptionOf(gas).fontSize = CaptionOf(brake).fontSize = kPedalCaption;
    // The controller keeps the box, not the two pedals, so gas and brake move together when the
    // controls are laid out.
    pc.Gas = rectOf(box);

    // Unlike the pedals, the handbrake reports to the controller on press and release and does not
    // write the vehicle's flags itself. It gets an anchor and a size here; PlaceDrivingControls
    // receives its rectangle later.
    engine::Button& handbrake = Button(panel, "Handbrake", "P", {kBottomLeft, {160, 160}});
    engine::Ref<PlayController> ref(pc);
    handbrake.AddBinding(PointerEvent::Down, "PlayController", "OnHandBrakeDown", "", [ref] {
        if (ref) ref->OnHandBrakeDown();
    });
    handbrake.AddBinding(PointerEvent::Up, "PlayController", "OnHandBrakeUp", "", [ref] {
        if (ref) ref->OnHandBrakeUp();
    });
    pc.Handbrake = rectOf(handbrake.object());
    // The source starts with the "HandBrake" clip, and both handbrake clips are also stored in
    // fields, so the controller can choose between them without a lookup in the bank.
    pc.TruckBrakeAudioSource = sound(panel, "TruckBrakeAudioSource", "HandBrake");
    pc.HandBrakeClip = engine::ClipBank::Shared().Get("HandBrake");
    pc.HandBrakePressureClip = engine::ClipBank::Shared().Get("HandBrakePressure");
}

// Arrows and wheel are all built, whichever steering kind the player uses, because the choice can
// change while the screen exists. No offsets are given here; the stored rectangles are what
// PlaceDrivingControls works on.
void steering(engine::Engine& e, Object& panel, PlayController& pc) {
    engine::Button& left = Button(panel, "LeftArrow", "<", {kBottomRight, kArrowSize}, kPedalColor);
    hold(left, "Left", onScreen(e, &kits::vehicle::OnScreenButtons::left));
    engine::Button& right = Button(panel, "RightArrow", ">", {kBottomRight, kArrowSize}, kPedalColor);
    hold(right, "Right", onScreen(e, &kits::vehicle::OnScreenButtons::right));
    pc.LeftArrow = rectOf(left.object());
    pc.RightArrow = rectOf(right.object());
    engine::Image& wheel = Picture(panel, "Steering", {kBottomRight, {300, 300}}, "SteeringWheel");
    pc.Steering = rectOf(wheel.object());
    // The wheel's behaviour sits on the picture itself, so the object that Steering refers to is
    // also the one that carries the steering component.
    pc.steeringWheelController = wheel.object().AddComponent<kits::vehicle::OnScreenSteeringWheel>();
}

void gearAndEngine(Object& panel, PlayController& pc) {
    // The column's top-right corner is its pivot, where the driving scene's start places it.
    Object& column = Group(panel, "RightSide", {kTopRight, {340, 440}});
    engine::RectTransform& box = rectOf(column);
    box.pivot = kTopRight;
    // The meter above is 150 high and starts 25 below the top edge, so it ends at 175; starting
    // the column at 200 leaves 25 between them.
    box.anchoredPosition = {-25, -200};
    pc.RightSide = box;
    // This button fills the column's first 80 units. The rows of small buttons follow with centres
    // at -130, -220, -310 and -400, each 80 high with a gap of 10, so the last one ends at 440,
    // the column's full height. Another row needs a taller column.
    engine::Button& engineButton =
        command(column, pc, "EngineStartOrStop", "ENGINE", "EngineStartOrStop", {kTop, {330, 80}, {0, -40}});
    // One lamp at a time on the button's end: green while the engine runs, red while it is off.
    Place lamp{kLeft, {30, 30}, {30, 0}};
    pc.EngineOff = Picture(engineButton.object(), "EngineOff", lamp, kLampOffColor).object();
    pc.EngineOn = Picture(engineButton.object(), "EngineOn", lamp, kLampOnColor).object();
    // The lamps share one place, so one has to be hidden from the start; the screen opens with the
    // engine shown as off.
    pc.EngineOn->SetActive(false);
    // The arrow stands outside the column: its centre is at -205 and it is 60 wide, so its right
    // edge is at -175, while the column's left edge is at -170.
    engine::Image& hint = Picture(column, "EngineArrowIndicator", {kTop, {60, 60}, {-205, -40}}, kLampColor);
    hint.object().AddComponent<game::Shake>().ShakeStrength = 0.3f;
    hint.object().SetActive(false);
    pc.EngineArrowIndicator = hint.object();
    engine::Button& drive = small(column, pc, "Drive", "D", "Drive", kTop, {-85, -130});
    // The caption is the text the controller holds, so its object is renamed after the field.
    // Reverse gets the same treatment below.
    engine::Text& driveText = CaptionOf(drive);
    driveText.object().SetName("DriveText");
    pc.DriveText = driveText;
    engine::Button& reverse = small(column, pc, "Reverse", "R", "Reverse", kTop, {85, -130});
    engine::Text& reverseText = CaptionOf(reverse);
    reverseText.object().SetName("ReverseText");
    // The beeper is added to the caption's own object and no field is set for it, so it is reached
    // through ReverseText. Moving it to a child object would break that path. It loops, so it
    // sounds until it is stopped.
    auto& beeper = reverseText.object().AddComponent<engine::AudioSource>();
    beeper.SetClip(engine::ClipBank::Shared().Get("ReverseBeeper"));
    beeper.loop = true;
    pc.ReverseText = reverseText;
    pc.RetryAgainAudioSource = sound(column, "RetryAgainAudioSource", "RetryAgain");
}

void lights(Object& panel, PlayController& pc) {
    // The column is found by name and used unchecked: gearAndEngine must have run first on the
    // same panel and must keep the name "RightSide".
    Object& column = *panel.FindChild("RightSide");
    engine::Button& light = small(column, pc, "Light", "LIGHT", "Light", kTop, {-85, -220});
    Place icon{kLeft, {24, 24}, {16, 0}};
    // Three icons lie on top of each other, one per light state. Just the "off" icon is left
    // active, and whoever changes the state must keep it to one at a time.
    pc.LightOff = Picture(light.object(), "LightOff", icon, engine::colors::White).object();
    pc.LightLowBeam = Picture(light.object(), "LightLowBeam", icon, kLampColor).object();
    pc.LightHighBeam = Picture(light.object(), "LightHighBeam", icon, engine::colors::Red).object();
    pc.LightLowBeam->SetActive(false);
    pc.LightHighBeam->SetActive(false);
    small(column, pc, "HazardLight", "HAZARD", "HazardLight", kTop, {85, -220});
    small(column, pc, "LeftIndicator", "<<", "LeftIndicator", kTop, {-85, -310});
    small(column, pc, "RightIndicator", ">>", "RightIndicator", kTop, {85, -310});
    small(column, pc, "SideMirrors", "MIRRORS", "SideMirrors", kTop, {-85, -400});
    small(column, pc, "Horn", "HORN", "Horn", kTop, {85, -400});
    pc.IndicatorAudioSource = sound(panel, "IndicatorAudioSource", "IndicatorTick");
    // Horn1 is both the source's first clip and entry 0 of HornClips, so the two agree at the
    // start. The list is appended to and not cleared: a second build on the same controller would
    // add the three clips again.
    pc.HornAudioSource = sound(panel, "HornAudioSource", "Horn1");
    for (const char* clip : {"Horn1", "Horn2", "Horn3"})
        pc.HornClips.push_back(engine::ClipBank::Shared().Get(clip));
    // The mirror views hang under the camera row, clear of the button columns and their pop-ups.
    pc.SideMirrorLeft = Card(panel, "SideMirrorLeft", {kTop, {280, 160}, {-160, -200}}, kMirrorColor);
    // Each view is 280 wide and centred 160 from the middle, so it spans 20 to 300 on its side and
    // leaves a gap of 40 between the two.
    pc.SideMirrorRight = Card(panel, "SideMirrorRight", {kTop, {280, 160}, {160, -200}}, kMirrorColor);
    pc.SideMirrorLeft->SetActive(false);
    pc.SideMirrorRight->SetActive(false);
}

void cameraAndSpeed(Object& panel, PlayController& pc) {
    command(panel, pc, "Camera", "CAMERA", "Camera", {kTop, {220, 80}, {-130, -60}});
    pc.CameraNumberText = Label(panel, "CameraNumberText", "CAMERA 01", {kTop, {260, 60}, {130, -60}});
    // The hint is stored as an image, not as an object, and starts hidden.
    engine::Image& hint = Picture(panel, "Camera360", {kCenter, {160, 160}, {0, -250}}, "Camera360Hint");
    hint.object().SetActive(false);
    pc.Camera360 = hint;
    small(panel, pc, "SpeedBtn", "LIMIT", "SpeedChangeHolder", kTopLeft, {100, -60});
    // The holder spans 200 to 500 from the left edge, beside the LIMIT button that ends at 180, so
    // the button stays reachable while the holder is open.
    Object& holder = Card(panel, "SpeedChangeHolder", {kTopLeft, {300, 110}, {350, -65}});
    holder.SetActive(false);
    pc.SpeedChangeHolder = holder;
    // The three parts just fit the holder's 300 units: minus takes 10 to 80, this text 80 to 220
    // and plus 220 to 290. The text is empty until the controller writes the limit.
    pc.TruckMaxSpeedText = Label(holder, "TruckMaxSpeedText", "", {kCenter, {140, 100}, {0, 0}}, 28);
    engine::Button& down = Button(holder, "SpeedDown", "-", {kLeft, {70, 90}, {45, 0}});
    // The value sent is a step, -1 or 1, not a speed; what one step is worth is up to
    // ChangeTruckSpeed.
    OnClick(down, pc, "ChangeTruckSpeed", &PlayController::ChangeTruckSpeed, "-1", -1);
    engine::Button& up = Button(holder, "SpeedUp", "+", {kRight, {70, 90}, {-45, 0}});
    OnClick(up, pc, "ChangeTruckSpeed", &PlayController::ChangeTruckSpeed, "1", 1);
    command(panel, pc, "OnPause", "II", "OnPause", {kTopLeft, {90, 90}, {60, -160}});
}

void music(Object& panel, PlayController& pc) {
    small(panel, pc, "PlaylistOnOff", "MUSIC", "PlaylistOnOff", kTopLeft, {100, -260});
    Object& popUp = Card(panel, "PlayerListPopUp", {kTopLeft, {320, 100}, {360, -260}});
    popUp.SetActive(false);
    pc.PlayerListPopUp = popUp;
    // Track buttons bypass OnBtnClick and send their word to PlaylistBtnClick. The object is
    // returned so that the two faces of the middle button can be stored; the other two results are
    // dropped.
    auto track = [&](const char* name, const char* caption, const char* function, float x) {
        engine::Button& b = Button(popUp, name, caption, {kLeft, {90, 80}, {x, 0}});
        OnClick(b, pc, "PlaylistBtnClick", &PlayController::PlaylistBtnClick, function,
                std::string(function));
        return &b.object();
    };
    track("PreviousTrack", "<<", "PreviousTrack", 60);
    // Each face names the state it shows: "Play" is up while the music plays.
    pc.PlayingBtn = *track("PlayingBtn", "||", "Play", 160);
    pc.StopedBtn = *track("StopedBtn", ">", "Stop", 160);
    track("NextTrack", ">>", "NextTrack", 260);
    // Both faces sit at x 160, so one must be hidden. Leaving PlayingBtn up makes the screen start
    // in the "music plays" state.
    pc.StopedBtn->SetActive(false);
    small(panel, pc, "Weather", "WEATHER", "Weather", kTopLeft, {100, -350});
    // The male voice is the starting clip; both voices are kept in fields for the controller to
    // pick from.
    pc.WeatherAudioSource = sound(panel, "WeatherAudioSource", "WeatherMale");
    pc.WeatherMale = engine::ClipBank::Shared().Get("WeatherMale");
    pc.WeatherFemale = engine::ClipBank::Shared().Get("WeatherFemale");
}

// Fills the pause panel's control section: a side selector on top and, under it, one column for
// each kind of steering.
void controlSelector(Object& section, PlayController& pc) {
    pc.ControlSideText = Label(section, "ControlSideText", "LEFT", {kTop, {300, 70}, {0, -60}});
    Object& bg = Group(section, "ControlSideBg", {kTop, {200, 30}, {0, -120}});
    Picture(bg, "Option (1)", {kLeft, {80, 20}, {45, 0}});
    Picture(bg, "Option (2)", {kRight, {80, 20}, {-45, 0}});
    // The controller gets just the parent of the two option marks, so their names and order under
    // it matter to code that looks for them there.
    pc.ControlSideBg = bg;
    engine::Button& previous = Button(section, "ControlSideLeft", "<", {kTop, {80, 80}, {-230, -60}});
    OnClick(previous, pc, "ChangeControlSide", &PlayController::ChangeControlSide, "-1", -1);
    engine::Button& next = Button(section, "ControlSideRight", ">", {kTop, {80, 80}, {230, -60}});
    OnClick(next, pc, "ChangeControlSide", &PlayController::ChangeControlSide, "1", 1);
    // One row per steering kind. The button and its side marks share `x`, and `control` is the
    // word sent to SetVehicleControl: the last row puts "TILT" at x 300, sends "Tilt" and hangs
    // TiltSidesHolder beneath it.
    struct Kind {
        const char *button, *caption, *holder, *control;
        float x;
    };
    const Kind kinds[] = {{"ArrowsBtn", "ARROWS", "ArrowsSidesHolder", "Arrows", -300},
                          {"SteeringBtn", "WHEEL", "SteeringSidesHolder", "Steering", 0},
                          {"TiltBtn", "TILT", "TiltSidesHolder", "Tilt", 300}};
    for (const Kind& k : kinds) {
        engine::Button& b = Button(section, k.button, k.caption, {kCenter, {260, 90}, {k.x, 40}});
        b.object().AddComponent<engine::Shadow>().effectDistance = {6, -6};
        OnClick(b, pc, "SetVehicleControl", &PlayController::SetVehicleControl, k.control,
                std::string(k.control));
        Object& holder = Group(section, k.holder, {kCenter, {260, 160}, {k.x, -110}});
        Picture(holder, "Left", {kLeft, {60, 60}, {40, 0}}, kButtonColor);
        Picture(holder, "Right", {kRight, {60, 60}, {-40, 0}}, kButtonColor);
    }
    // These lookups repeat the names in the table above and are used unchecked, so a name changed
    // in one place must be changed in the other.
    pc.ArrowsBtn = *section.FindChild("ArrowsBtn")->GetComponent<engine::Button>();
    pc.SteeringBtn = *section.FindChild("SteeringBtn")->GetComponent<engine::Button>();
    pc.TiltBtn = *section.FindChild("TiltBtn")->GetComponent<engine::Button>();
    pc.ArrowsSidesHolder = *section.FindChild("ArrowsSidesHolder");
    pc.SteeringSidesHolder = *section.FindChild("SteeringSidesHolder");
    pc.TiltSidesHolder = *section.FindChild("TiltSidesHolder");
}

// The panel hangs from the canvas, not from the play panel, so it can be shown while the play
// panel is inactive.
void pausePanel(Object& canvas, PlayController& pc) {
    Object& pause = Panel(canvas, "PausePanel", kPanelColor, false);
    pc.PausePanel = pause;
    command(pause, pc, "ResumeBtn", "RESUME", "OnResume", {kBottom, {320, 90}, {-180, 80}});
    command(pause, pc, "ControlBtn", "CONTROLS", "Control", {kBottom, {320, 90}, {180, 80}});
    command(pause, pc, "FeedbackBtn", "RATE US", "Feedback", {kBottomRight, {260, 90}, {-160, 80}});
    Object& job = Group(pause, "PauseJobDescriptionSection", {kCenter, {1200, 600}, {0, 60}});
    Label(job, "PausedTitle", "PAUSED", {kTop, {600, 90}, {0, -60}}, 56);
    pc.PauseJobDescriptionSection = job;
    // This section has the same place and size as the job description above, so the two take
    // turns: showing one means hiding the other.
    Object& controls = Group(pause, "ControlSideSection", {kCenter, {1200, 600}, {0, 60}}, false);
    pc.ControlSideSection = controls;
    controlSelector(controls, pc);
}

// Also a child of the canvas, which keeps it independent of the play and pause panels.
void loadingPanel(Object& canvas, PlayController& pc) {
    Object& loading = Panel(canvas, "LoadingPanel", kPanelColor, false);
    pc.LoadingPanel = loading;
    pc.LoadingText = Label(loading, "LoadingText", "LOADING", {kCenter, {900, 90}, {0, 0}}, 48);
}

} // namespace

Object& BuildDrivingPanel(engine::Engine& engine, PlayController& controller) {
    Object& canvas = Canvas(engine, "DrivingCanvas");
    // The controls sit along every edge of the screen: the whole layout stays on it whatever the
    // window's shape, a wider or taller one only adding room between them.
    canvas.GetComponent<engine::Canvas>()->screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
    // The play panel is a transparent layer over the road.
    Object& play = engine.CreateObject("PlayPanel", &canvas);
    // The object comes straight from the engine without a layout helper, so its RectTransform is
    // added here; stretched over the canvas, it lets the children anchor to the screen's edges.
    play.AddComponent<engine::RectTransform>().Stretch();
    // BuildJobPanels reads this field to find the play panel, so it must be set before that call.
    controller.PlayPanel = play;
    pedals(engine, play, controller);
    steering(engine, play, controller);
    // Built right-handed; the stored side and steering kind are applied when the scene starts.
    game::PlaceDrivingControls({controller.Gas, controller.Handbrake, controller.LeftArrow,
                                controller.RightArrow, controller.Steering},
                               "Right", false);
    gearAndEngine(play, controller);
    BuildMeter(play, controller);
    lights(play, controller);
    cameraAndSpeed(play, controller);
    music(play, controller);
    pausePanel(canvas, controller);
    loadingPanel(canvas, controller);
    // The key bindings live on the canvas, so they are not tied to one panel being active.
    canvas.AddComponent<engine::KeyShortcuts>().shortcuts = game::DrivingKeys();
    controller.MusicAMG = engine::AudioMixer::Shared().Music();
    return canvas;
}

} // namespace scenes
