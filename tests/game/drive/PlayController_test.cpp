// The driving screen's controls on a bare truck body and a panel with only the objects each case
// looks at, on the engine's virtual clock.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Shadow.h"
#include "game/drive/PlayController.h"
#include "game/drive/Shake.h"
#include "game/drive/TruckInterior.h"
#include "game/services/AudioController.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleSettings.h"
#include "tests/game/state/GameControllerFixture.h"

namespace {

using game::PlayController;
using kits::vehicle::CameraMode;
using kits::vehicle::IndicatorMode;
using kits::vehicle::VehicleController;

// Each case gets a fresh truck, chase camera, canvas and PlayController. The controller's
// references start unbound, and a case binds just the objects it looks at, so the controller has
// to cope with the others being empty.
class PlayControllerTest : public test::GameControllerFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // AudioController keeps static state that would outlive a test, so it is reset here and again
    // in the destructor. The truck is registered as the player's vehicle before the PlayController
    // exists; the fixture does not hand it over directly.
    PlayControllerTest() {
        game::AudioController::ResetStaticFields();
        world = std::make_unique<engine::PhysicsWorld>(engine);
        engine::Object& truck = engine.CreateObject("Truck (1)");
        truck.AddComponent<engine::BoxCollider>(glm::vec3(2.4f, 1.0f, 6.0f));
        body = &truck.AddComponent<engine::Rigidbody>();
        // There is no ground, so gravity would make the truck fall and spoil the measured speed.
        // Sleep is off so that a slow or standing body stays simulated. The resting damping is
        // 0.05, the value from which the hand brake cases count their ramp.
        body->SetUseGravity(false);
        body->SetCanSleep(false);
        body->SetLinearDamping(PlayController::kRestDamping);
        // Wheels, so the controller measures the speed; with no gravity and no ground they never touch.
        engine::Object& tyres = engine.CreateObject("Tyres", &truck);
        for (glm::vec3 c : {glm::vec3(-1, -0.45f, 2), glm::vec3(1, -0.45f, 2), glm::vec3(-1, -0.45f, -2),
                            glm::vec3(1, -0.45f, -2)})
            engine.CreateObject("Wheel", &tyres).SetLocalPosition(c);
        v = &truck.AddComponent<VehicleController>();
        v->TyreSets = {engine::Ref<engine::Object>(tyres)};
        // The top speed selector takes this as its starting point, so its range in the tests is
        // 100 to 150.
        v->maxspeed = 100;
        // These children start inactive, which matches the mirrors' initial "Off" state. The
        // mirror and camera cases look them up by name under the truck, so the names have to stay
        // as they are.
        for (const char* name :
             {"SideMirrorLeft", "SideMirrorRight", "FrontCameraPosition", "TopCameraPosition"})
            engine.CreateObject(name, &truck, false);
        v->wheelCameraMount = engine.CreateObject("WheelCameraMount", &truck);
        kits::vehicle::RegisterPlayerVehicle(*v, true, false);
        engine::Object& chase = engine.CreateObject("ChaseCamera");
        camera = &chase.AddComponent<kits::vehicle::ChaseCamera>();
        engine.CreateObject("Camera", &chase).AddComponent<engine::Camera>();
        camera->SetTarget(*v);
        engine::Object& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        // The local reference hides the member of the same name, hence the explicit this. The
        // member is the default parent in ui().
        this->canvas = &canvas;
        pc = &engine.CreateObject("PlayController").AddComponent<PlayController>();
    }
    ~PlayControllerTest() override { game::AudioController::ResetStaticFields(); }

    // Makes a panel object with a RectTransform, under the canvas unless a parent is given. The
    // active flag sets the state before the first press, so a case can start from the picture the
    // controller expects.
    engine::Object& ui(const char* name, bool active = true, engine::Object* parent = nullptr) {
        engine::Object& o = engine.CreateObject(name, parent ? parent : canvas, active);
        o.AddComponent<engine::RectTransform>();
        return o;
    }
    engine::Text& text(const char* name) { return ui(name).AddComponent<engine::Text>(); }
    engine::AudioSource& source(const char* name, const char* clip) {
        auto& s = engine.CreateObject(name).AddComponent<engine::AudioSource>();
        s.SetClip(engine::ClipBank::Shared().Get(clip));
        return s;
    }
    // Steps the engine in whole frames. Rounding keeps a quotient such as 0.6 / kFrame, which may
    // land just under 36, from losing a frame; a time below half a frame runs nothing.
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i)
            engine.Frame(kFrame);
    }
    // Looks the object up by name through the whole engine and reads its own flag. A name that is
    // not found counts as inactive, the same as a hidden object, so names used with it should be
    // unique within a case.
    bool active(const char* name) {
        engine::Object* o = engine.FindAny(name);
        return o && o->ActiveSelf();
    }

    // The world belongs to the fixture and is destroyed before the base class, and with it the
    // engine the world was built on. The raw pointers below own nothing; they refer to objects
    // created through the engine and are valid until those are destroyed.
    std::unique_ptr<engine::PhysicsWorld> world;
    engine::Object* canvas = nullptr;
    engine::Rigidbody* body = nullptr;
    VehicleController* v = nullptr;
    kits::vehicle::ChaseCamera* camera = nullptr;
    PlayController* pc = nullptr;
};

TEST_F(PlayControllerTest, LightCycleGoesOffLowHighOffWithIconsAndHeadLights) {
    pc->LightOff = ui("LightOff");
    pc->LightLowBeam = ui("LightLowBeam", false);
    pc->LightHighBeam = ui("LightHighBeam", false);
    struct Step {
        const char* state;
        bool off, low, high;
    } steps[] = {
        {"LowBeam", false, true, false}, {"HighBeam", false, false, true}, {"Off", true, false, false}};
    // The steps build on one another: each press starts from the state the previous row left, so
    // the rows cannot be reordered. Three presses bring the lights from "Off" back to "Off", with
    // one icon showing at a time.
    for (const Step& s : steps) {
        pc->OnBtnClick("Light");
        EXPECT_EQ(pc->LightState, s.state);
        EXPECT_EQ(active("LightOff"), s.off) << s.state;
        EXPECT_EQ(active("LightLowBeam"), s.low) << s.state;
        EXPECT_EQ(active("LightHighBeam"), s.high) << s.state;
        EXPECT_EQ(v->lights.lowBeamOn, s.low) << s.state;
        EXPECT_EQ(v->lights.highBeamOn, s.high) << s.state;
    }
}

TEST_F(PlayControllerTest, MirrorCycleSwitchesPanelViewsAndTruckCamerasAlike) {
    // The panel views have names different from the truck's own SideMirrorLeft and
    // SideMirrorRight. active() searches by name alone, so shared names could make it read the
    // truck's camera instead of the panel.
    pc->SideMirrorLeft = ui("PanelMirrorLeft", false);
    pc->SideMirrorRight = ui("PanelMirrorRight", false);
    struct Step {
        const char* state;
        bool left, right;
    } steps[] = {{"Left", true, false}, {"Right", false, true}, {"Both", true, true}, {"Off", false, false}};
    for (const Step& s : steps) {
        pc->OnBtnClick("SideMirrors");
        EXPECT_EQ(pc->SideMirrorState, s.state);
        EXPECT_EQ(active("PanelMirrorLeft"), s.left) << s.state;
        EXPECT_EQ(active("PanelMirrorRight"), s.right) << s.state;
        EXPECT_EQ(v->object().FindChild("SideMirrorLeft")->ActiveSelf(), s.left) << s.state;
        EXPECT_EQ(v->object().FindChild("SideMirrorRight")->ActiveSelf(), s.right) << s.state;
    }
}

TEST_F(PlayControllerTest, IndicatorButtonsSwitchTheirModeOnAndOff) {
    // A button whose mode is already on switches it off; another button replaces the mode. Hazard
    // then left gives Left, not Off, and a second left press gives Off.
    struct Case {
        std::vector<const char*> presses;
        IndicatorMode want;
    } cases[] = {
        {{"LeftIndicator"}, IndicatorMode::Left},
        {{"LeftIndicator", "LeftIndicator"}, IndicatorMode::Off},
        {{"LeftIndicator", "HazardLight"}, IndicatorMode::All},
        {{"HazardLight", "LeftIndicator"}, IndicatorMode::Left},
        {{"HazardLight", "LeftIndicator", "LeftIndicator"}, IndicatorMode::Off},
        {{"RightIndicator", "LeftIndicator"}, IndicatorMode::Left},
        {{"HazardLight", "HazardLight"}, IndicatorMode::Off},
    };
    for (const Case& c : cases) {
        // Cases share one controller, so the mode is put back by hand. This works because the
        // toggle is decided from the vehicle's own mode: the first case ends on Left, and a
        // controller remembering that itself would turn the next case's first left press into Off.
        v->lights.indicatorMode = IndicatorMode::Off;
        std::string pressed;
        for (const char* p : c.presses) {
            pc->OnBtnClick(p);
            pressed += std::string(p) + " ";
        }
        EXPECT_EQ(v->lights.indicatorMode, c.want) << pressed;
    }
}

TEST_F(PlayControllerTest, IndicatorTicksAtTheStartOfEachBlinkAndStopsWhenSwitchedOff) {
    auto& tick = source("IndicatorAudioSource", "IndicatorTick");
    pc->IndicatorAudioSource = tick;
    pc->OnBtnClick("RightIndicator");
    // The checks fall at about 0.03, 0.63 and 1.13 seconds after the press: the start of a blink,
    // its silent half and the start of the next one.
    Run(2 * kFrame);
    EXPECT_TRUE(tick.IsPlaying());
    Run(0.6);
    EXPECT_FALSE(tick.IsPlaying()) << "silent in the second half of the blink";
    Run(0.5);
    EXPECT_TRUE(tick.IsPlaying()) << "the next blink ticks again";
    // A timer that simply ran on would read about 1.13 here, so a value below 0.5 shows that it
    // started over with the new blink.
    EXPECT_LT(v->lights.indicatorTimer, 0.5f);
    pc->OnBtnClick("RightIndicator");
    Run(kFrame);
    EXPECT_FALSE(tick.IsPlaying());
    EXPECT_EQ(v->lights.indicatorTimer, 0);
}

TEST_F(PlayControllerTest, CameraPressesCycleTheSevenViewsAndTheirLabels) {
    pc->CameraNumberText = text("CameraNumberText");
    engine::Object& interior = engine.CreateObject("Interior", &v->object(), false);
    engine::Object& bodyModel = engine.CreateObject("Body", &v->object());
    auto& cab = v->object().AddComponent<game::TruckInterior>();
    cab.Body = {bodyModel};
    cab.Interior = {interior};
    // Rows are in press order, starting from view 1, so the first press lands on view 2 and the
    // seventh wraps back to view 1. Views 3 to 6 share a mode and near plane and differ in where
    // the mount sits. The cab view is the one that swaps the body for the interior; view 7 is the
    // third person view with the far flag set.
    struct View {
        const char* label;
        CameraMode mode;
        float nearClip;
        bool far, interiorOn;
    } views[] = {
        {"CAMERA 02", CameraMode::FirstPerson, 0.3f, false, true},
        {"CAMERA 03", CameraMode::WheelMount, 0.6f, false, false},
        {"CAMERA 04", CameraMode::WheelMount, 0.6f, false, false},
        {"CAMERA 05", CameraMode::WheelMount, 0.6f, false, false},
        {"CAMERA 06", CameraMode::WheelMount, 0.6f, false, false},
        {"CAMERA 07", CameraMode::ThirdPerson, 1, true, false},
        {"CAMERA 01", CameraMode::ThirdPerson, 1, false, false},
    };
    for (const View& view : views) {
        pc->OnBtnClick("Camera");
        EXPECT_EQ(pc->CameraNumberText->text, view.label);
        EXPECT_EQ(camera->cameraMode, view.mode) << view.label;
        EXPECT_FLOAT_EQ(camera->ViewCamera()->nearClipPlane, view.nearClip) << view.label;
        EXPECT_EQ(camera->far, view.far) << view.label;
        EXPECT_EQ(interior.ActiveSelf(), view.interiorOn) << view.label;
        EXPECT_EQ(bodyModel.ActiveSelf(), !view.interiorOn) << view.label;
    }
    EXPECT_EQ(pc->CameraNumber, 1);
}

TEST_F(PlayControllerTest, TrucksWithoutACabInteriorKeepTheirBodyInTheCabView) {
    engine::Object& interior = engine.CreateObject("Interior", &v->object(), false);
    auto& cab = v->object().AddComponent<game::TruckInterior>();
    cab.Interior = {interior};
    // Trucks 5, 9 and 14 have no interior to show; truck 4 is the counter-example that proves the
    // same press does show it otherwise.
    for (int truck : {5, 9, 14, 4}) {
        pc->truckshowing = truck;
        // Going back to view 1 makes the next press land on the cab view, and hiding the interior
        // keeps one truck's result from passing for the next one's.
        pc->CameraNumber = 1;
        interior.SetActive(false);
        pc->OnBtnClick("Camera");
        EXPECT_EQ(interior.ActiveSelf(), truck == 4) << "truck " << truck;
    }
}

TEST_F(PlayControllerTest, FixedViewsPutTheMountOnTheTrucksSpots) {
    v->object().SetPosition({10, 0, 5});
    v->object().FindChild("TopCameraPosition")->SetLocalPosition({0, 7, -2});
    // The argument counts from zero, one less than the number on the label. The truck is not
    // turned, so the mount should end at the sum of the two positions: (10, 0, 5) + (0, 7, -2) =
    // (10, 7, 3).
    pc->ChangeCamera(5); // view 6
    glm::vec3 at = v->wheelCameraMount->Position();
    EXPECT_NEAR(at.x, 10, 1e-4);
    EXPECT_NEAR(at.y, 7, 1e-4);
    EXPECT_NEAR(at.z, 3, 1e-4);
    // Forward is a unit vector, so a y below -0.5 means the view points more than 30 degrees under
    // the horizon.
    EXPECT_LT(v->wheelCameraMount->Forward().y, -0.5f) << "the top spot looks down at the truck";
}

TEST_F(PlayControllerTest, TopSpeedSelectorStaysWithinFiftyAboveTheStart) {
    pc->TruckMaxSpeedText = text("TruckMaxSpeedText");
    // A step is worth 10 km/h. The fifth press reaches 150 and the sixth has no effect on the
    // speed or the step count, so a single press down afterwards gives 140 rather than staying at
    // 150.
    for (int i = 0; i < 6; ++i)
        pc->ChangeTruckSpeed(1);
    EXPECT_EQ(v->maxspeed, 150);
    EXPECT_EQ(pc->MaxSpeedStep, 5);
    EXPECT_EQ(pc->TruckMaxSpeedText->text, "150\nKm/h");
    pc->ChangeTruckSpeed(-1);
    EXPECT_EQ(v->maxspeed, 140);
    // Even rounds press down twice, odd rounds down and then up. From step 4 the rounds end on
    // steps 2, 2, 0, 1, 0, 1, 0 and 1, so the lower limit is hit repeatedly and must not build up
    // a debt that swallows the next press up. The two presses after the loop then go from step 1
    // to 0 and stay there.
    for (int i = 0; i < 8; ++i) {
        pc->ChangeTruckSpeed(-1);
        pc->ChangeTruckSpeed(i % 2 ? 1 : -1);
        EXPECT_GE(v->maxspeed, 100);
        EXPECT_LE(v->maxspeed, 150);
    }
    pc->ChangeTruckSpeed(-1);
    pc->ChangeTruckSpeed(-1);
    EXPECT_EQ(v->maxspeed, 100);
    EXPECT_EQ(pc->MaxSpeedStep, 0);
    EXPECT_EQ(pc->TruckMaxSpeedText->text, "100\nKm/h");
}

TEST_F(PlayControllerTest, SpeedHolderShowsTheTopSpeedAndToggles) {
    pc->SpeedChangeHolder = ui("SpeedChangeHolder", false);
    pc->TruckMaxSpeedText = text("TruckMaxSpeedText");
    // Opening the holder has to fill in the text by itself, because no speed change has been made
    // that could have written it.
    pc->OnBtnClick("SpeedChangeHolder");
    EXPECT_TRUE(active("SpeedChangeHolder"));
    EXPECT_EQ(pc->TruckMaxSpeedText->text, "100\nKm/h");
    pc->OnBtnClick("SpeedChangeHolder");
    EXPECT_FALSE(active("SpeedChangeHolder"));
}

// One row of the placement table. Offsets are measured from the anchor, so a negative x moves a
// control inwards from the right edge. The gas, arrow and brake anchors serve as the expected
// pivots too; the steering wheel's pivot is its centre.
struct Placement {
    const char* side;
    bool tilt;
    glm::vec2 gasAnchor, gasAt, leftAt, rightAt, arrowsAnchor, steeringAnchor, steeringAt, brakeAnchor,
        brakeAt;
};

class ControlSidePlacement : public PlayControllerTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(ControlSidePlacement, ControlsSitWhereTheSideAndSteeringKindPutThem) {
    const Placement& p = GetParam();
    // SetControlBtnsPositions takes no arguments: it reads the steering kind from the settings and
    // the side from the preferences, so both must be in place before the call.
    auto& settings = engine.CreateObject("VehicleSettings").AddComponent<kits::vehicle::VehicleSettings>();
    settings.data.mobileController =
        p.tilt ? kits::vehicle::MobileInputKind::Tilt : kits::vehicle::MobileInputKind::TouchScreen;
    Prefs().SetString("ControlSide", p.side);
    pc->Gas = *ui("Gas").GetComponent<engine::RectTransform>();
    pc->LeftArrow = *ui("LeftArrow").GetComponent<engine::RectTransform>();
    pc->RightArrow = *ui("RightArrow").GetComponent<engine::RectTransform>();
    pc->Steering = *ui("Steering").GetComponent<engine::RectTransform>();
    pc->Handbrake = *ui("Handbrake").GetComponent<engine::RectTransform>();
    pc->SetControlBtnsPositions();
    // Equal minimum and maximum anchors mean the control is tied to a single point and does not
    // stretch with its parent, which is what makes the fixed offset meaningful.
    auto expectAt = [](const engine::RectTransform& r, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 at) {
        EXPECT_EQ(r.anchorMin, anchor) << r.Name();
        EXPECT_EQ(r.anchorMax, anchor) << r.Name();
        EXPECT_EQ(r.pivot, pivot) << r.Name();
        EXPECT_EQ(r.anchoredPosition, at) << r.Name();
    };
    expectAt(*pc->Gas, p.gasAnchor, p.gasAnchor, p.gasAt);
    expectAt(*pc->LeftArrow, p.arrowsAnchor, p.arrowsAnchor, p.leftAt);
    expectAt(*pc->RightArrow, p.arrowsAnchor, p.arrowsAnchor, p.rightAt);
    expectAt(*pc->Steering, p.steeringAnchor, {0.5f, 0.5f}, p.steeringAt);
    expectAt(*pc->Handbrake, p.brakeAnchor, p.brakeAnchor, p.brakeAt);
}

// Anchors are fractions of the parent: x runs from 0 at the left edge to 1 at the right, and y 0
// is the bottom.
constexpr glm::vec2 kBL{0, 0}, kBR{1, 0};
// The "Left" rows mirror the "Right" ones, but the arrows trade offsets so that the left arrow
// stays left of the right one: -275 and -50 from the right edge become 50 and 275 from the left.
// The hand brake depends on the steering kind as well: with touch it sits beside the gas at 255,
// with tilt it takes the corner the arrows would use. The lambda builds test names such as
// RightTilt, which must be unique.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlSidePlacement,
    ::testing::Values(
        Placement{
            "Right", false, kBL, {50, 50}, {-275, 50}, {-50, 50}, kBR, kBR, {-275, 225}, kBL, {255, 50}},
        Placement{"Right", true, kBL, {50, 50}, {-275, 50}, {-50, 50}, kBR, kBR, {-275, 225}, kBR, {-50, 50}},
        Placement{"Left", false, kBR, {-50, 50}, {50, 50}, {275, 50}, kBL, kBL, {275, 225}, kBR, {-255, 50}},
        Placement{"Left", true, kBR, {-50, 50}, {50, 50}, {275, 50}, kBL, kBL, {275, 225}, kBL, {50, 50}}),
    [](const auto& info) { return std::string(info.param.side) + (info.param.tilt ? "Tilt" : "Touch"); });

TEST_F(PlayControllerTest, AnUnknownControlSideMovesNothing) {
    Prefs().SetString("ControlSide", "Middle");
    auto& gas = *ui("Gas").GetComponent<engine::RectTransform>();
    // No row of the placement table puts the gas here, so falling back to either side would show
    // as a change.
    gas.anchoredPosition = {7, 8};
    pc->Gas = gas;
    pc->SetControlBtnsPositions();
    EXPECT_EQ(gas.anchoredPosition, glm::vec2(7, 8));
}

TEST_F(PlayControllerTest, ControlSideSelectorWrapsAndStoresTheSide) {
    pc->ControlSideText = text("ControlSideText");
    engine::Object& bg = ui("ControlSideBg");
    // The controller is given just the two parents, so it has to reach the options and the arrow
    // pictures through their children. The chosen option turns red and the other white.
    auto& first = ui("Option (1)", true, &bg).AddComponent<engine::Image>();
    auto& second = ui("Option (2)", true, &bg).AddComponent<engine::Image>();
    pc->ControlSideBg = bg;
    engine::Object& holder = ui("ArrowsSidesHolder");
    engine::Object& left = ui("Left", true, &holder);
    engine::Object& right = ui("Right", true, &holder);
    pc->ArrowsSidesHolder = holder;
    // A step of 0 applies the current side without moving. From side 1, -1 wraps to 2; from 2, +1
    // wraps to 1. Each row continues from the side the previous one left.
    struct Step {
        int by;
        int side;
        const char* stored;
        const char* label;
    } steps[] = {
        {0, 1, "Left", "LEFT"}, {-1, 2, "Right", "RIGHT"}, {1, 1, "Left", "LEFT"}, {1, 2, "Right", "RIGHT"}};
    for (const Step& s : steps) {
        pc->ChangeControlSide(s.by);
        EXPECT_EQ(pc->CurrentControlSide, s.side);
        EXPECT_EQ(Prefs().GetString("ControlSide"), s.stored);
        EXPECT_EQ(pc->ControlSideText->text, s.label);
        bool isLeft = s.side == 1;
        EXPECT_EQ(first.color, isLeft ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
        EXPECT_EQ(second.color, isLeft ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
        EXPECT_EQ(left.ActiveSelf(), isLeft);
        EXPECT_EQ(right.ActiveSelf(), !isLeft);
    }
}

TEST_F(PlayControllerTest, ControlKindLocksTheChosenButtonAndStoresIt) {
    auto& settings = engine.CreateObject("VehicleSettings").AddComponent<kits::vehicle::VehicleSettings>();
    // The names, kinds, controls and buttons share one index: 0 for arrows, 1 for the steering
    // wheel and 2 for tilt. The chosen button is the one that can't be pressed and has its shadow
    // on.
    engine::Button* buttons[3];
    const char* names[] = {"ArrowsBtn", "SteeringBtn", "TiltBtn"};
    for (int i = 0; i < 3; ++i) {
        engine::Object& o = ui(names[i]);
        buttons[i] = &o.AddComponent<engine::Button>();
        o.AddComponent<engine::Shadow>();
    }
    pc->ArrowsBtn = *buttons[0];
    pc->SteeringBtn = *buttons[1];
    pc->TiltBtn = *buttons[2];
    engine::Object& leftArrow = ui("LeftArrow");
    engine::Object& wheel = ui("Steering");
    pc->LeftArrow = *leftArrow.GetComponent<engine::RectTransform>();
    pc->Steering = *wheel.GetComponent<engine::RectTransform>();
    using Kind = kits::vehicle::MobileInputKind;
    const Kind kinds[] = {Kind::TouchScreen, Kind::SteeringWheel, Kind::Tilt};
    const char* controls[] = {"Arrows", "Steering", "Tilt"};
    // The order matters for the end of the test: it finishes on the steering wheel, which is the
    // choice the unknown "Joystick" then has to leave in both the preference and the settings.
    for (int chosen : {2, 0, 1}) {
        pc->SetVehicleControl(controls[chosen]);
        EXPECT_EQ(settings.data.mobileController, kinds[chosen]);
        EXPECT_EQ(Prefs().GetString("SteeringControl"), controls[chosen]);
        EXPECT_EQ(leftArrow.ActiveSelf(), chosen == 0) << controls[chosen];
        EXPECT_EQ(wheel.ActiveSelf(), chosen == 1) << controls[chosen];
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->Interactable(), i != chosen) << controls[chosen] << " " << names[i];
            EXPECT_EQ(buttons[i]->GetComponent<engine::Shadow>()->Enabled(), i == chosen);
        }
    }
    pc->SetVehicleControl("Joystick");
    EXPECT_EQ(Prefs().GetString("SteeringControl"), "Steering");
    EXPECT_EQ(settings.data.mobileController, Kind::SteeringWheel);
}

TEST_F(PlayControllerTest, HandBrakeBelowFiveKmhRampsTheDampingWithoutASqueal) {
    auto& brake = source("TruckBrakeAudioSource", "HandBrakePressure");
    pc->TruckBrakeAudioSource = brake;
    pc->HandBrakeClip = engine::ClipBank::Shared().Get("HandBrake");
    pc->HandBrakePressureClip = engine::ClipBank::Shared().Get("HandBrakePressure");
    // Velocities are in metres per second while Speed() is in km/h, hence the division by 3.6. The
    // frames that follow let the vehicle measure the new speed before the brake decides whether to
    // squeal.
    body->SetVelocity({0, 0, 4 / 3.6f});
    Run(3 * kFrame);
    ASSERT_LT(v->Speed(), 5);
    pc->OnHandBrakeDown();
    EXPECT_FALSE(brake.IsPlaying());
    EXPECT_TRUE(v->lights.brakeLightsOn);
    // The press itself adds the first 0.1 to the resting 0.05, without waiting for a frame; later
    // frames add 0.1 each.
    EXPECT_NEAR(body->LinearDamping(), 0.15f, 1e-5);
    Run(kFrame);
    EXPECT_NEAR(body->LinearDamping(), 0.25f, 1e-5);
    // From 0.25 the ramp needs eight more frames. At 0.95 it is still below 1 and takes one more
    // step to 1.05, then holds there for the rest of the twenty.
    Run(20 * kFrame);
    EXPECT_NEAR(body->LinearDamping(), 1.05f, 1e-4) << "the ramp stops just past 1";
    pc->OnHandBrakeUp();
    EXPECT_FLOAT_EQ(body->LinearDamping(), 0.05f);
    EXPECT_FALSE(v->lights.brakeLightsOn);
    EXPECT_TRUE(brake.IsPlaying());
    EXPECT_EQ(brake.Clip(), pc->HandBrakePressureClip) << "the air release";
    EXPECT_FALSE(brake.loop);
}

TEST_F(PlayControllerTest, HandBrakeFromSpeedSquealsUntilTheTruckIsNearlyStill) {
    // The source starts with a different clip from the squeal, so the clip check below proves that
    // the controller swapped it.
    auto& brake = source("TruckBrakeAudioSource", "HandBrakePressure");
    pc->TruckBrakeAudioSource = brake;
    pc->HandBrakeClip = engine::ClipBank::Shared().Get("HandBrake");
    body->SetVelocity({0, 0, 20 / 3.6f});
    Run(3 * kFrame);
    pc->OnHandBrakeDown();
    EXPECT_TRUE(brake.IsPlaying());
    EXPECT_TRUE(brake.loop);
    EXPECT_EQ(brake.Clip(), pc->HandBrakeClip);
    double waited = 0;
    // The squeal must last through the whole slowdown, so it is checked frame by frame. The ten
    // second limit ends the loop if the damping fails to slow the truck, and the check after it
    // then reports the speed.
    while (v->Speed() > 1 && waited < 10) {
        EXPECT_TRUE(brake.IsPlaying()) << "at " << v->Speed() << " km/h";
        Run(kFrame);
        waited += kFrame;
    }
    EXPECT_LT(waited, 10) << v->Speed() << " km/h";
    // The loop ends as soon as the measured speed is 1 km/h or less; the controller gets one more
    // frame to notice and stop the sound.
    Run(kFrame);
    EXPECT_FALSE(brake.IsPlaying());
    EXPECT_FALSE(brake.loop);
}

TEST_F(PlayControllerTest, TheBrakeRampStandsStillWhilePaused) {
    pc->OnHandBrakeDown();
    // The step made by the press stays, but ten frames at time scale 0 add nothing. Once time runs
    // again, the ramp goes on from 0.15 instead of starting over. The scale is global, so it has
    // to be back at 1 when the case ends.
    engine::SetTimeScale(0);
    Run(10 * kFrame);
    EXPECT_NEAR(body->LinearDamping(), 0.15f, 1e-5);
    engine::SetTimeScale(1);
    Run(kFrame);
    EXPECT_NEAR(body->LinearDamping(), 0.25f, 1e-5);
}

TEST_F(PlayControllerTest, GearButtonsSetDirectionColoursAndTheBeeper) {
    pc->DriveText = text("DriveText");
    engine::Text& reverse = text("ReverseText");
    // The beeper sits on the reverse text's own object, and the controller gets no separate
    // reference to it.
    auto& beeper = reverse.object().AddComponent<engine::AudioSource>();
    beeper.SetClip(engine::ClipBank::Shared().Get("ReverseBeeper"));
    pc->ReverseText = reverse;
    pc->OnBtnClick("Reverse");
    EXPECT_EQ(v->Direction(), -1);
    EXPECT_EQ(reverse.color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(pc->DriveText->color, engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(beeper.IsPlaying());
    pc->OnBtnClick("Drive");
    EXPECT_EQ(v->Direction(), 1);
    EXPECT_EQ(pc->DriveText->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(reverse.color, engine::Color(1, 1, 1, 1));
    EXPECT_FALSE(beeper.IsPlaying());
}

TEST_F(PlayControllerTest, ReverseDuringAShiftPlaysTheRetrySoundAndChangesNothing) {
    auto& retry = source("RetryAgainAudioSource", "RetryAgain");
    pc->RetryAgainAudioSource = retry;
    pc->ReverseText = text("ReverseText");
    v->gearbox.ShiftTo(3);
    // Without a shift in progress the press would simply select reverse and the case would test
    // nothing, so this is asserted first.
    ASSERT_TRUE(v->ChangingGear());
    pc->OnBtnClick("Reverse");
    EXPECT_TRUE(retry.IsPlaying());
    EXPECT_EQ(v->Direction(), 1);
    EXPECT_EQ(pc->ReverseText->color, engine::Color(1, 1, 1, 1));
}

TEST_F(PlayControllerTest, GasPedalHintsAtTheEngineOnlyWhileItIsOffAndFuelled) {
    pc->EngineArrowIndicator = ui("EngineArrowIndicator", false);
    // The empty tank comes first, while the arrow is still hidden; after the second press it would
    // be showing already.
    v->fuelTank.level = 0;
    pc->OnGasPressedCheckIsEngineStart();
    EXPECT_FALSE(active("EngineArrowIndicator")) << "an empty tank gives no start hint";
    v->fuelTank.level = 10;
    pc->OnGasPressedCheckIsEngineStart();
    EXPECT_TRUE(active("EngineArrowIndicator"));
}

TEST_F(PlayControllerTest, UnknownCommandsAndMissingPanelsChangeNothing) {
    // The lower case "light" shows that commands match by exact spelling. No panel is bound in
    // this case, so a name the controller does know must do without its objects.
    for (const char* name : {"", "light", "RefillFuelTank", "ClearRoad", "MiniMapBig", "PlaylistOnOff"})
        pc->OnBtnClick(name);
    EXPECT_EQ(pc->LightState, "Off");
    EXPECT_EQ(v->lights.indicatorMode, IndicatorMode::Off);
    EXPECT_EQ(pc->CameraNumber, 1);
}

TEST_F(PlayControllerTest, ChaseCameraFarPlaneFollowsThePreference) {
    struct Case {
        const char* pref;
        float want;
    } cases[] = {{"500m", 500}, {"800m", 800}, {"1000m", 1000}, {"2000m", 123}, {"", 123}};
    for (const Case& c : cases) {
        // 123 is a marker, set again for each case. If it is still there afterwards, the
        // preference was not one of the known distances and the far plane was left alone; the near
        // plane is set to 1 either way.
        camera->ViewCamera()->farClipPlane = 123;
        Prefs().SetString("CameraFar", c.pref);
        PlayController::SetUpChaseCamera(*camera);
        EXPECT_EQ(camera->ViewCamera()->farClipPlane, c.want) << c.pref;
        EXPECT_EQ(camera->ViewCamera()->nearClipPlane, 1);
    }
}

TEST_F(PlayControllerTest, PlayFaceOfTheMusicPanelStopsTheMusicAndStoresNo) {
    pc->PlayingBtn = ui("PlayingBtn");
    pc->StopedBtn = ui("StopedBtn", false);
    // The command names the face being pressed, not the wish: "Play" comes from the button shown
    // while music plays and therefore stops it, and "Stop" starts it again.
    pc->PlaylistBtnClick("Play");
    EXPECT_FALSE(active("PlayingBtn"));
    EXPECT_TRUE(active("StopedBtn"));
    EXPECT_EQ(Prefs().GetString("IsPlayingPlaylist"), "No");
    pc->PlaylistBtnClick("Stop");
    EXPECT_TRUE(active("PlayingBtn"));
    EXPECT_EQ(Prefs().GetString("IsPlayingPlaylist"), "Yes");
}

TEST_F(PlayControllerTest, HornPlaysOneOfItsClipsAndIsNotCutShort) {
    auto& horn = source("HornAudioSource", "Horn1");
    pc->HornAudioSource = horn;
    // The source's initial Horn1 is left out of this list, so finding either clip on it proves
    // that the controller chose one. The test accepts both and does not depend on which.
    pc->HornClips = {engine::ClipBank::Shared().Get("Horn2"), engine::ClipBank::Shared().Get("Horn3")};
    pc->OnBtnClick("Horn");
    EXPECT_TRUE(horn.IsPlaying());
    EXPECT_TRUE(horn.Clip() == pc->HornClips.at(0) || horn.Clip() == pc->HornClips.at(1));
    Run(0.2);
    // A restart would put the play position back to the beginning, below this value. The assertion
    // makes sure there is progress to compare with.
    double at = horn.Time();
    ASSERT_GT(at, 0);
    pc->OnBtnClick("Horn");
    EXPECT_GE(horn.Time(), at) << "a second press does not restart a playing horn";
    EXPECT_TRUE(horn.IsPlaying());
}

TEST_F(PlayControllerTest, WeatherSpeaksInThePlayersVoiceAndShowsItsPanelTwoSecondsLater) {
    for (const char* gender : {"Male", "Female"}) {
        game::GameController::PlayerGender = gender;
        auto& voice = source(gender, "Horn1");
        pc->WeatherAudioSource = voice;
        pc->WeatherMale = engine::ClipBank::Shared().Get("WeatherMale");
        pc->WeatherFemale = engine::ClipBank::Shared().Get("WeatherFemale");
        pc->WeatherPopUp = ui("WeatherPopUp", false);
        pc->OnBtnClick("Weather");
        EXPECT_TRUE(voice.IsPlaying());
        EXPECT_EQ(voice.Clip(), std::string(gender) == "Male" ? pc->WeatherMale : pc->WeatherFemale);
        Run(1.9);
        // Both rounds create an object called WeatherPopUp, so the panel is read through the
        // controller's reference; a lookup by name could find the first round's panel, which is
        // already showing. The checks fall at 1.9 and 2.1 seconds, on either side of the delay.
        EXPECT_FALSE(pc->WeatherPopUp->ActiveSelf()) << gender;
        Run(0.2);
        EXPECT_TRUE(pc->WeatherPopUp->ActiveSelf()) << gender;
    }
}

TEST_F(PlayControllerTest, PauseShowsThePausePanelAfterHalfASecondAndResumeReturns) {
    pc->PlayPanel = ui("PlayPanel");
    pc->PausePanel = ui("PausePanel", false);
    pc->LoadingPanel = ui("LoadingPanel", false);
    pc->LoadingText = text("LoadingText");
    pc->ControlSideSection = ui("ControlSideSection", false);
    pc->PauseJobDescriptionSection = ui("PauseJobDescriptionSection");
    pc->OnBtnClick("OnPause");
    EXPECT_EQ(engine::TimeScale(), 0);
    EXPECT_TRUE(active("LoadingPanel"));
    EXPECT_FALSE(active("PlayPanel"));
    EXPECT_EQ(pc->LoadingText->text, "PAUSING");
    // The time scale is 0 by now, so the half second wait has to count unscaled time or the pause
    // panel would not appear at all. The checks are at 0.4 and 0.6 seconds.
    Run(0.4);
    EXPECT_FALSE(active("PausePanel"));
    Run(0.2);
    EXPECT_TRUE(active("PausePanel"));
    EXPECT_FALSE(active("LoadingPanel"));
    pc->OnBtnClick("Control");
    EXPECT_TRUE(active("ControlSideSection"));
    EXPECT_FALSE(active("PauseJobDescriptionSection"));
    // Resuming also swaps the control section back for the job description, so the next pause
    // opens on its first page.
    pc->OnBtnClick("OnResume");
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_TRUE(active("PlayPanel"));
    EXPECT_FALSE(active("PausePanel"));
    EXPECT_TRUE(active("PauseJobDescriptionSection"));
    EXPECT_FALSE(active("ControlSideSection"));
}

TEST_F(PlayControllerTest, TheHandBrakeRampsACoupledTrailerToo) {
    engine::Object& trailer = engine.CreateObject("Trailer");
    trailer.AddComponent<engine::BoxCollider>(glm::vec3(2, 2, 10));
    auto& trailerBody = trailer.AddComponent<engine::Rigidbody>();
    trailerBody.SetUseGravity(false);
    trailerBody.SetLinearDamping(PlayController::kRestDamping);
    pc->TrailerRigidBody = trailerBody;
    pc->OnHandBrakeDown();
    EXPECT_FLOAT_EQ(trailerBody.LinearDamping(), 0.05f) << "not coupled yet";
    // Releasing ends the first ramp, so the second press starts afresh with the trailer coupled.
    // The press and two frames then give 0.05 + 3 * 0.1 = 0.35.
    pc->OnHandBrakeUp();
    pc->IsTrailerAttached = true;
    pc->OnHandBrakeDown();
    Run(2 * kFrame);
    EXPECT_NEAR(trailerBody.LinearDamping(), 0.35f, 1e-5);
    pc->OnHandBrakeUp();
    EXPECT_FLOAT_EQ(trailerBody.LinearDamping(), 0.05f);
}

TEST_F(PlayControllerTest, GasWithTheEngineRunningClosesTheFuelPanel) {
    pc->FuelPopUp = ui("FuelPopUp");
    pc->EngineArrowIndicator = ui("EngineArrowIndicator", false);
    v->RunEngineNow();
    // The controller's own isEngineRunning flag is checked after a frame, which gives it the
    // chance to follow the vehicle.
    Run(kFrame);
    ASSERT_TRUE(pc->isEngineRunning);
    pc->OnGasPressedCheckIsEngineStart();
    EXPECT_FALSE(active("FuelPopUp"));
    EXPECT_FALSE(active("EngineArrowIndicator"));
}

TEST_F(PlayControllerTest, FeedbackOpensTheGamesStorePage) {
    pc->OnBtnClick("Feedback");
    EXPECT_EQ(engine::platform::Platform::Current().LastOpenedAddress(),
              "https://play.google.com/store/apps/details?id=com.dravenko.trucksimulator");
}

TEST_F(PlayControllerTest, GearButtonsNeedAnActiveVehicle) {
    pc->DriveText = text("DriveText");
    // From here on v and body refer to a destroyed truck, so the rest of the case uses the
    // controller alone. The grey set below is none of the colours the gear buttons paint, so any
    // repaint would show.
    engine.Destroy(v->object());
    Run(kFrame);
    pc->DriveText->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
    pc->OnBtnClick("Drive");
    pc->OnBtnClick("Reverse");
    EXPECT_EQ(pc->DriveText->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(PlayControllerTest, TruckInteriorStartsWithTheBodyShown) {
    // Both objects start the wrong way round, so passing takes a change to each of them within the
    // first frame.
    engine::Object& bodyModel = engine.CreateObject("Body", &v->object(), false);
    engine::Object& interior = engine.CreateObject("Interior", &v->object());
    auto& cab = v->object().AddComponent<game::TruckInterior>();
    cab.Body = {bodyModel};
    cab.Interior = {interior};
    Run(kFrame);
    EXPECT_TRUE(bodyModel.ActiveSelf());
    EXPECT_FALSE(interior.ActiveSelf());
}

TEST_F(PlayControllerTest, ShakePulsesTheScaleWhileShownAndSettlesWhenHidden) {
    engine::Object& hint = ui("EngineArrowIndicator");
    hint.AddComponent<game::Shake>();
    bool moved = false;
    // Waits up to 2.5 seconds for the first movement and leaves as soon as the scale differs from
    // 1.
    for (int i = 0; i < 150 && !moved; ++i) {
        Run(kFrame);
        moved = hint.LocalScale() != glm::vec3(1);
    }
    EXPECT_TRUE(moved);
    Run(1.5);
    bool stillMoving = false;
    // A pulse can pass through a scale of exactly 1, so a single sample could miss it; half a
    // second of frames is searched instead.
    for (int i = 0; i < 30 && !stillMoving; ++i) {
        Run(kFrame);
        stillMoving = hint.LocalScale() != glm::vec3(1);
    }
    EXPECT_TRUE(stillMoving) << "the pulse loops past its first second";
    // No frame runs between hiding and the check, so the scale has to be restored by the
    // deactivation itself.
    hint.SetActive(false);
    EXPECT_EQ(hint.LocalScale(), glm::vec3(1));
}

} // namespace
