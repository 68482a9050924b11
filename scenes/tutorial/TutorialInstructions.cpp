#include "scenes/tutorial/TutorialInstructions.h"

#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/tutorial/BringOnFrontOrBack.h"
#include "game/tutorial/TruckTutorialWalkThrough.h"
#include "game/tutorial/TutorialSystem.h"
#include "scenes/layout/Layout.h"

namespace scenes::tutorial {

namespace {

using namespace layout;
using engine::Object;

// One panel: its name, its title, what the control does, how to use it by touch and by key, and the
// paths (under the play panel) of the elements it lifts above the dimming.
struct Instruction {
    const char *name, *title, *what, *how;
    std::vector<const char*> lift;
};

const std::vector<Instruction>& instructions() {
    static const std::vector<Instruction> kAll = {
        {"EngineInstruction",
         "ENGINE",
         "Starts the engine, or stops it when it runs.",
         "Tap ENGINE, or press E.",
         {"RightSide"}},
        {"GearInstruction",
         "GEAR",
         "D drives forward, R reverses; reverse needs the truck to stand.",
         "Tap D or R.",
         {"RightSide"}},
        {"GasInstruction",
         "GAS AND BRAKE",
         "Hold GAS to speed up and BRAKE to slow down.",
         "Hold the pedals, or W and S (or the up and down arrows).",
         {"Gas"}},
        {"SteeringInstruction",
         "STEERING",
         "Turns the front wheels.",
         "Drag the wheel round, or hold A and D (the left and right arrows).",
         {"Steering"}},
        {"HandbrakeInstruction",
         "HAND BRAKE",
         "Holds the truck still and lights the brake lights.",
         "Hold the P button, or hold Space.",
         {"Handbrake"}},
        {"LightInstruction",
         "LIGHTS",
         "Switches off, low beam and high beam in turn.",
         "Tap LIGHT, or press L.",
         {"RightSide"}},
        {"IndicatorInstruction",
         "INDICATORS",
         "Blinks left or right; the same button again stops it.",
         "Tap << or >>, or press I and O.",
         {"RightSide"}},
        {"HazardInstruction",
         "HAZARD LIGHTS",
         "Blinks on both sides; tap again to stop.",
         "Tap HAZARD, or press P.",
         {"RightSide"}},
        {"MirrorInstruction",
         "SIDE MIRRORS",
         "Shows the left mirror, the right, both, then none.",
         "Tap MIRRORS, or press M.",
         {"RightSide", "SideMirrorLeft", "SideMirrorRight"}},
        {"HornInstruction", "HORN", "Sounds the horn.", "Tap HORN, or press H.", {"RightSide"}},
        {"CameraInstruction",
         "CAMERA",
         "Steps through six views: cab, front, sides, top, chase.",
         "Tap CAMERA, or press C.",
         {"Camera", "CameraNumberText", "Camera360"}},
        {"SpeedInstruction",
         "TOP SPEED",
         "Sets the truck's top speed in steps of 10 km/h.",
         "Tap LIMIT, then - or +.",
         {"SpeedBtn", "SpeedChangeHolder"}},
        {"MusicInstruction",
         "MUSIC",
         "Plays, stops and skips the music as you drive.",
         "Tap MUSIC, then the track buttons.",
         {"PlaylistOnOff", "PlayerListPopUp"}},
        {"WeatherInstruction",
         "WEATHER",
         "Tells you the weather on the road ahead.",
         "Tap WEATHER.",
         {"Weather", "WeatherPopUp"}},
        {"SeatBeltInstruction",
         "SEAT BELT",
         "Fastens your seat belt before you set off.",
         "Tap SEAT BELT, or press B.",
         {"SeatBelt"}},
    };
    return kAll;
}

Object& panel(Object& overlay, Object& play, const Instruction& step,
              game::TruckTutorialWalkThrough& walkThrough) {
    // In the middle of the screen, between the button columns, below the camera row and the mirror
    // views and above the pedals, the wheel and the pop-ups that open under it.
    Object& card = Card(overlay, step.name, {kCenter, {760, 320}, {0, 70}});
    card.SetActive(false); // shown by the walk-through, which is when the lifting happens
    Label(card, "Title", step.title, {kTop, {720, 60}, {0, -40}}, 44);
    Label(card, "What", step.what, {kTop, {720, 70}, {0, -110}}, 28);
    Label(card, "How", step.how, {kTop, {720, 70}, {0, -185}}, 28);
    engine::Button& next = Button(card, "NextBtn", "NEXT", {kBottom, {240, 70}, {0, 50}});
    OnClick(next, walkThrough, "SetInstruction", &game::TruckTutorialWalkThrough::SetInstruction);
    auto& lift = card.AddComponent<game::BringOnFrontOrBack>();
    lift.TempInstructionsHolder = overlay;
    for (const char* path : step.lift)
        if (Object* element = play.FindChild(path)) lift.Elements.emplace_back(*element);
    return card;
}

} // namespace

Object& BuildInstructions(Object& canvas, game::TruckTutorialWalkThrough& walkThrough) {
    Object& play = *canvas.FindChild("PlayPanel");
    // The overlay fills the screen like the play panel, so a lifted control keeps its place.
    Object& overlay = Group(canvas, "TempInstructionsHolder", {kCenter, {0, 0}, {0, 0}});
    overlay.GetComponent<engine::RectTransform>()->Stretch();
    canvas.AddComponent<game::TutorialSystem>().BringOnFront(overlay);
    Panel(overlay, "Dim", kDimColor);
    for (const Instruction& step : instructions())
        walkThrough.Instructions.emplace_back(panel(overlay, play, step, walkThrough));
    overlay.SetActive(false);
    return overlay;
}

} // namespace scenes::tutorial
