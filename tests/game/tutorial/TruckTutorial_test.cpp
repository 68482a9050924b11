// The tutorial's controller and walk-through on a bare truck body and a panel with only the objects
// each case looks at, on the engine's virtual clock.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AudioController.h"
#include "game/tutorial/BringOnFrontOrBack.h"
#include "game/tutorial/TruckTutorial.h"
#include "game/tutorial/TruckTutorialWalkThrough.h"
#include "game/tutorial/TutorialSystem.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleSettings.h"
#include "tests/game/state/GameControllerFixture.h"

namespace {

using game::TruckTutorial;
using kits::vehicle::CameraMode;
using kits::vehicle::IndicatorMode;
using kits::vehicle::VehicleController;

// The constructor builds the truck, the chase camera and the canvas. A test then calls Tutorial to
// make the tutorial objects, fills in the fields it needs, calls Start to activate them and
// advances time with Run. Buttons and panels a test does not create stay unset, so the tutorial
// must cope with empty references.
class TruckTutorialTest : public test::GameControllerFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    // Eight slider steps of 0.1 s and one second at full. Tests run 0.1 s longer, so that the
    // first instruction is surely up.
    static constexpr double kLoadingSeconds = 1.8;

    TruckTutorialTest() {
        game::AudioController::ResetStaticFields();
        world = std::make_unique<engine::PhysicsWorld>(engine);
        engine::Object& truck = engine.CreateObject("Truck (1)");
        truck.AddComponent<engine::BoxCollider>(glm::vec3(2.4f, 1.0f, 6.0f));
        body = &truck.AddComponent<engine::Rigidbody>();
        // There is no ground in this world, so without this the truck would fall, and the reverse
        // test needs it standing still.
        body->SetUseGravity(false);
        body->SetLinearDamping(TruckTutorial::kRestDamping);
        v = &truck.AddComponent<VehicleController>();
        // The base of the speed steps: five steps of ten take it from 80 to 130.
        v->maxspeed = 80;
        kits::vehicle::RegisterPlayerVehicle(*v, true, false);
        engine::Object& chase = engine.CreateObject("ChaseCamera");
        camera = &chase.AddComponent<kits::vehicle::ChaseCamera>();
        // The view camera sits on a child of the chase camera; the camera test reaches it through
        // ViewCamera.
        engine.CreateObject("Camera", &chase).AddComponent<engine::Camera>();
        camera->SetTarget(*v);
        canvas = &engine.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Marks the tutorial as still due, so a later "No" can only come from finishing it.
        Prefs().SetString("IsTruckTutorial", "Yes");
        // Replaces the "Yes" of a first start, so tests begin with the music off.
        Prefs().SetString("IsPlayingPlaylist", "No");
    }
    ~TruckTutorialTest() override { game::AudioController::ResetStaticFields(); }

    // The tutorial object, inactive until Start() so every field is set first, as the scene does.
    TruckTutorial& Tutorial(int panels = 0) {
        // Can be called again within a test: owner, t and walk then point to the new objects, and
        // the old pointers are no longer kept.
        owner = &engine.CreateObject("TruckTutorial", nullptr, false);
        t = &owner->AddComponent<TruckTutorial>();
        walk = &owner->AddComponent<game::TruckTutorialWalkThrough>();
        t->Truck = *v;
        // Panels start hidden, so finding one shown later proves that the tutorial opened it.
        t->PlayPanel = ui("PlayPanel", false);
        t->LoadingPanel = ui("LoadingPanel", false);
        t->LoadingText = ui("LoadingText").AddComponent<engine::Text>();
        t->TempInstructionsHolder = ui("TempInstructionsHolder", false);
        t->LetsGo = ui("LetsGo", false);
        // Instruction panels are children of the overlay and start hidden; with no panels asked
        // for, the walk-through has an empty list.
        for (int i = 0; i < panels; ++i)
            walk->Instructions.emplace_back(
                ui(("Instruction" + std::to_string(i)).c_str(), false, t->TempInstructionsHolder.get()));
        return *t;
    }
    void Start() { owner->SetActive(true); }

    // Without a parent the object goes under the canvas.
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
    // Rounds to whole frames: 0.9 s is 54 frames, where cutting off a quotient just below 54 would
    // lose one.
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i)
            engine.Frame(kFrame);
    }
    // An unset or destroyed reference counts as not shown. Only the object's own flag is read, so
    // a panel may count as shown under a hidden parent.
    bool shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); }
    std::vector<bool> panelsShown() {
        std::vector<bool> out;
        for (const auto& p : walk->Instructions)
            out.push_back(shown(p));
        return out;
    }

    // Being a member of the derived fixture, the world is destroyed before the engine it was built
    // on, which belongs to the base class.
    std::unique_ptr<engine::PhysicsWorld> world;
    engine::Object* canvas = nullptr;
    engine::Object* owner = nullptr;
    engine::Rigidbody* body = nullptr;
    VehicleController* v = nullptr;
    kits::vehicle::ChaseCamera* camera = nullptr;
    TruckTutorial* t = nullptr;
    game::TruckTutorialWalkThrough* walk = nullptr;
};

TEST_F(TruckTutorialTest, LoadingShowsTheSliderStepsThenThePanelTheOverlayAndTheFirstInstruction) {
    Tutorial(3);
    t->LoadingSlider = ui("LoadingSlider").AddComponent<engine::Slider>();
    t->LoadingSlider->SetMaxValue(100);
    t->TruckMaxSpeedText = text("TruckMaxSpeedText");
    Start();
    // One frame is enough for the first step, so the slider stands at 10 before any waiting.
    Run(kFrame);
    EXPECT_TRUE(shown(t->LoadingPanel));
    EXPECT_EQ(t->LoadingText->text, "LOADING TUTORIAL");
    EXPECT_FLOAT_EQ(t->LoadingSlider->Value(), 10);
    // 48 frames cover the eight steps and the other six are slack; at about 0.92 s the loading is
    // still well short of its end.
    Run(0.9); // eight steps of 0.1 s
    EXPECT_FLOAT_EQ(t->LoadingSlider->Value(), 100);
    EXPECT_TRUE(shown(t->LoadingPanel)) << "a second at full before the walk-through";
    EXPECT_EQ(kits::vehicle::VehicleSettings::Find(engine).mobileController,
              kits::vehicle::MobileInputKind::TouchScreen)
        << "no settings object in this scene: nothing to change";
    // Brings the total to about 1.92 s, just past the 1.8 s of loading.
    Run(1.0);
    EXPECT_FALSE(shown(t->LoadingPanel));
    EXPECT_TRUE(shown(t->PlayPanel));
    EXPECT_TRUE(shown(t->TempInstructionsHolder));
    EXPECT_EQ(panelsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(t->TruckMaxSpeedText->text, "80\nKm/h");
}

TEST_F(TruckTutorialTest, WithTheMusicOffTheTutorialStartsSilentShowingTheStoppedButton) {
    Tutorial();
    // The buttons start the wrong way round for silence, so the test sees the tutorial swap them.
    t->PlayingBtn = ui("PlayingBtn");
    t->StopedBtn = ui("StopedBtn", false);
    Start();
    Run(kLoadingSeconds + 0.1);
    EXPECT_FALSE(shown(t->PlayingBtn));
    EXPECT_TRUE(shown(t->StopedBtn));
    EXPECT_EQ(game::AudioController::Instance().PlaylistState, "None");
    EXPECT_EQ(Prefs().GetString("IsPlayingPlaylist"), "No");
}

TEST_F(TruckTutorialTest, IndicatorsToggleTheirOwnModeAndSwitchBetweenModes) {
    Tutorial();
    Start();
    // The same button twice turns its mode off, while a different one replaces the mode at once,
    // without passing through off.
    struct Case {
        std::vector<const char*> presses;
        IndicatorMode mode;
    } cases[] = {
        {{"LeftIndicator"}, IndicatorMode::Left},
        {{"LeftIndicator", "LeftIndicator"}, IndicatorMode::Off},
        {{"LeftIndicator", "HazardLight"}, IndicatorMode::All},
        {{"RightIndicator", "LeftIndicator"}, IndicatorMode::Left},
        {{"HazardLight", "HazardLight"}, IndicatorMode::Off},
    };
    for (const Case& c : cases) {
        // Each sequence starts from off, so no case depends on the one before it.
        v->lights.indicatorMode = IndicatorMode::Off;
        std::string sequence;
        for (const char* press : c.presses) {
            t->OnBtnClick(press);
            sequence += std::string(press) + " ";
        }
        EXPECT_EQ(v->lights.indicatorMode, c.mode) << sequence;
    }
}

TEST_F(TruckTutorialTest, TheTickFollowsTheBlinkAndStopsWithTheIndicators) {
    Tutorial();
    t->IndicatorAudioSource = source("IndicatorAudioSource", "IndicatorTick");
    Start();
    t->OnBtnClick("LeftIndicator");
    Run(kFrame);
    EXPECT_TRUE(t->IndicatorAudioSource->IsPlaying());
    // Sets the blink clock by hand instead of waiting: the tick sounds early in the blink and is
    // silent at 0.6.
    v->lights.indicatorTimer = 0.6f;
    Run(kFrame);
    EXPECT_FALSE(t->IndicatorAudioSource->IsPlaying()) << "silent in the second half of the blink";
    t->OnBtnClick("LeftIndicator");
    // An early time, at which the tick would sound if an indicator were on, so the silence must
    // come from the mode. The next frame also puts the clock back to 0.
    v->lights.indicatorTimer = 0.02f;
    Run(kFrame);
    EXPECT_FALSE(t->IndicatorAudioSource->IsPlaying());
    EXPECT_EQ(v->lights.indicatorTimer, 0);
}

TEST_F(TruckTutorialTest, SevenCameraPressesRunThroughTheSixViewsAndBackToTheSecond) {
    Tutorial();
    t->CameraNumberText = text("CameraNumberText");
    t->Camera360 = ui("Camera360", false).AddComponent<engine::Image>();
    // The mount and the four spots share the truck as parent, so their local positions can be
    // compared directly.
    engine::Object& mount = engine.CreateObject("WheelCameraMount", &v->object());
    t->WheelCameraMount = mount;
    // Four different positions, so a view that used the wrong spot would be noticed.
    const glm::vec3 front{0, 1.4f, 6}, right{2.8f, 1.3f, 0}, left{-2.8f, 1.3f, 0}, top{0, 9, -2};
    auto spot = [&](const char* name, glm::vec3 at) {
        engine::Object& o = engine.CreateObject(name, &v->object());
        o.SetLocalPosition(at);
        return engine::Ref<engine::Object>(o);
    };
    t->FrontCameraPosition = spot("FrontCameraPosition", front);
    t->RightSideCameraPoition = spot("RightSideCameraPoition", right);
    t->LeftSideCameraPosition = spot("LeftSideCameraPosition", left);
    t->TopCameraPosition = spot("TopCameraPosition", top);
    Start();
    struct View {
        const char* label;
        CameraMode mode;
        // Empty for the first-person and chase views, which do not use the mount; its position is
        // then not checked.
        std::optional<glm::vec3> mountAt;
        bool hint;
    } views[] = {
        {"CAMERA 02", CameraMode::FirstPerson, std::nullopt, false},
        {"CAMERA 03", CameraMode::WheelMount, front, false},
        {"CAMERA 04", CameraMode::WheelMount, right, false},
        {"CAMERA 05", CameraMode::WheelMount, left, false},
        {"CAMERA 06", CameraMode::WheelMount, top, false},
        {"CAMERA 01", CameraMode::ThirdPerson, std::nullopt, true},
        {"CAMERA 02", CameraMode::FirstPerson, std::nullopt, false},
    };
    // The walk starts in the first view, so press one shows 02, press six wraps round to 01 and
    // press seven shows 02 again.
    for (const View& view : views) {
        t->OnBtnClick("Camera");
        EXPECT_EQ(t->CameraNumberText->text, view.label);
        EXPECT_EQ(camera->cameraMode, view.mode) << view.label;
        // The near plane must be the same in all views, so switching may not leave behind a value
        // from the view before.
        EXPECT_FLOAT_EQ(camera->ViewCamera()->nearClipPlane, 0.1f) << view.label;
        if (view.mountAt) {
            EXPECT_EQ(mount.LocalPosition(), *view.mountAt) << view.label;
        }
        // Only the chase view, 01, shows the hint, and leaving it must hide the hint at once.
        EXPECT_EQ(t->Camera360->object().ActiveSelf(), view.hint) << view.label;
    }
}

TEST_F(TruckTutorialTest, TheChaseViewsHintFadesOutOverThreeSeconds) {
    Tutorial();
    t->Camera360 = ui("Camera360", false).AddComponent<engine::Image>();
    // On the last view, so a single press wraps round to the chase view and starts the hint.
    t->CameraNumber = 6;
    Start();
    t->OnBtnClick("Camera");
    EXPECT_TRUE(t->Camera360->object().ActiveSelf());
    // Half-way through, the hint must be partly faded, which rules out a sudden switch at the end.
    Run(1.5);
    EXPECT_GT(t->Camera360->color.a, 0.0f);
    EXPECT_LT(t->Camera360->color.a, 1.0f);
    // The two checks close in on the three seconds: still there at 2.9 s, gone at 3.1 s.
    Run(1.4);
    EXPECT_TRUE(t->Camera360->object().ActiveSelf());
    Run(0.2);
    EXPECT_FALSE(t->Camera360->object().ActiveSelf());
}

TEST_F(TruckTutorialTest, TheTopSpeedRisesFiveStepsOfTenAndASixthPressChangesNothing) {
    Tutorial();
    t->TruckMaxSpeedText = text("TruckMaxSpeedText");
    Start();
    // 130 stands twice because the sixth press is refused at the limit of five steps.
    for (float expected : {90.0f, 100.0f, 110.0f, 120.0f, 130.0f, 130.0f}) {
        t->ChangeTruckSpeed(+1);
        EXPECT_EQ(v->maxspeed, expected);
    }
    EXPECT_EQ(t->MaxSpeedStep, 5);
    EXPECT_EQ(t->TruckMaxSpeedText->text, "130\nKm/h");
    // One step down gives 120 and step 4; had the refused press been counted, the step would now
    // be 5.
    t->ChangeTruckSpeed(-1);
    EXPECT_EQ(v->maxspeed, 120.0f);
    EXPECT_EQ(t->MaxSpeedStep, 4);
}

TEST_F(TruckTutorialTest, TheHandBrakeRampsTheDampingEachFrameAndReleasingRestoresIt) {
    Tutorial();
    t->TruckBrakeAudioSource = source("TruckBrakeAudioSource", "HandBrakePressure");
    Start();
    t->OnHandBrakeDown();
    // The press applies the first value itself, before any frame has run.
    EXPECT_FLOAT_EQ(body->LinearDamping(), 0.061f);
    EXPECT_TRUE(v->lights.brakeLightsOn);
    Run(10 * kFrame);
    // Each frame adds 0.011, so after ten frames the damping is 0.171.
    EXPECT_NEAR(body->LinearDamping(), 0.061f + 10 * 0.011f, 1e-4f);
    // 120 more frames are far more than needed: the 85th addition gives 0.996 and the 86th gives
    // 1.007, where the ramp stops.
    Run(2);
    EXPECT_NEAR(body->LinearDamping(), 1.007f, 1e-3f) << "the ramp ends at the first value of 1 or more";
    t->OnHandBrakeUp();
    EXPECT_FLOAT_EQ(body->LinearDamping(), TruckTutorial::kRestDamping);
    EXPECT_FALSE(v->lights.brakeLightsOn);
    // The pressure sound belongs to letting go of the brake, so it is checked after the release.
    EXPECT_TRUE(t->TruckBrakeAudioSource->IsPlaying());
}

TEST_F(TruckTutorialTest, ReverseNeedsTheTrucksPermissionAndDriveSwitchesBack) {
    Tutorial();
    t->DriveText = text("DriveText");
    t->ReverseText = text("ReverseText");
    // The beeper sits on the same object as the reverse label; the test hands it over in no other
    // way, so the tutorial has to find it there.
    auto& beeper = t->ReverseText->object().AddComponent<engine::AudioSource>();
    beeper.SetClip(engine::ClipBank::Shared().Get("ReverseBeeper"));
    Start();
    // While the truck does not allow it, the press must change neither the direction nor the
    // sound.
    v->canGoReverseNow = false;
    t->OnBtnClick("Reverse");
    EXPECT_EQ(v->Direction(), 1);
    EXPECT_FALSE(beeper.IsPlaying());
    v->canGoReverseNow = true;
    t->OnBtnClick("Reverse");
    EXPECT_EQ(v->Direction(), -1);
    EXPECT_TRUE(beeper.IsPlaying());
    EXPECT_EQ(t->ReverseText->color, (engine::Color{1, 0, 0, 1}));
    t->OnBtnClick("Drive");
    EXPECT_EQ(v->Direction(), 1);
    EXPECT_FALSE(beeper.IsPlaying());
    EXPECT_EQ(t->DriveText->color, (engine::Color{0, 1, 0, 1}));
    // The frame works out the permission anew, which is why the truck has to be at rest here.
    Run(kFrame);
    EXPECT_TRUE(v->canGoReverseNow) << "standing still, the truck may be put in reverse again";
}

TEST_F(TruckTutorialTest, TheLastPanelFinishesTheTutorialAndShowsLetsGoWithoutLeaving) {
    Tutorial(3);
    Start();
    Run(kLoadingSeconds + 0.1);
    // Each call moves on one panel, hiding the current one and showing the next.
    walk->SetInstruction();
    EXPECT_EQ(panelsShown(), (std::vector<bool>{false, true, false}));
    walk->SetInstruction();
    // The last panel is now on screen, but the tutorial still counts as due: only moving past that
    // panel finishes it.
    EXPECT_EQ(Prefs().GetString("IsTruckTutorial"), "Yes");
    EXPECT_FALSE(shown(t->LetsGo));
    walk->SetInstruction();
    EXPECT_EQ(panelsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(shown(t->TempInstructionsHolder));
    EXPECT_TRUE(shown(t->LetsGo));
    EXPECT_EQ(Prefs().GetString("IsTruckTutorial"), "No");
    EXPECT_TRUE(shown(t->PlayPanel)) << "only LetsGo leaves";
}

TEST_F(TruckTutorialTest, LeavingMidWayKeepsTheTutorialDueAndItStartsOverFromTheFirstPanel) {
    Tutorial(3);
    Start();
    Run(kLoadingSeconds + 0.1);
    walk->SetInstruction();
    // Destroys only the tutorial's object; the preferences stay, as they would between two runs of
    // the game.
    engine.Destroy(*owner); // the player leaves the app here
    Run(kFrame);
    EXPECT_EQ(Prefs().GetString("IsTruckTutorial"), "Yes");
    // Makes new objects, and from here on walk and t refer to them.
    Tutorial(3);
    Start();
    Run(kLoadingSeconds + 0.1);
    // Progress within the walk-through is not stored, so the second run begins at the first panel.
    EXPECT_EQ(walk->CurrentInstruction, 0);
    EXPECT_EQ(panelsShown(), (std::vector<bool>{true, false, false}));
}

TEST(BringOnFrontOrBackTest, ShownPanelLiftsItsElementsOntoTheOverlayAndHidingPutsThemBack) {
    engine::Engine engine;
    engine::Object& play = engine.CreateObject("PlayPanel");
    engine::Object& horn = engine.CreateObject("Horn", &play);
    // Away from the origin, so a position reset by the change of parent would show.
    horn.SetLocalPosition({40, -20, 0});
    engine::Object& overlay = engine.CreateObject("TempInstructionsHolder");
    // Created inactive so that Elements and the overlay are set before activation, which is what
    // triggers the lift.
    engine::Object& panel = engine.CreateObject("HornInstruction", &overlay, false);
    auto& lift = panel.AddComponent<game::BringOnFrontOrBack>();
    lift.Elements = {engine::Ref<engine::Object>(horn)};
    lift.TempInstructionsHolder = overlay;
    panel.SetActive(true);
    EXPECT_EQ(horn.Parent(), &overlay);
    EXPECT_EQ(horn.LocalPosition(), glm::vec3(40, -20, 0)) << "layout stays relative to the new parent";
    // The former parent is remembered here, and hiding the panel uses it to put the element back.
    EXPECT_EQ(lift.OldParent.get(), &play);
    panel.SetActive(false);
    EXPECT_EQ(horn.Parent(), &play);
}

TEST(TutorialSystemTest, BringOnFrontGivesTheElementItsOwnSortedLayer) {
    engine::Engine engine;
    engine::Object& root = engine.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    engine::Object& element = engine.CreateObject("Element", &root);
    element.AddComponent<engine::RectTransform>();
    engine.CreateObject("TutorialSystem").AddComponent<game::TutorialSystem>().BringOnFront(element);
    // The element had no canvas of its own before the call, so one found here was added by
    // BringOnFront. The null check has to stop the test, because the lines after it use the
    // pointer.
    auto* layer = element.GetComponent<engine::Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->overrideSorting);
    EXPECT_EQ(layer->sortingOrder, 2);
}

} // namespace
