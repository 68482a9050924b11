// The control layout: which side of the screen the pedals and steering sit on, and which steering
// kind (arrows, on-screen wheel, tilt) the player uses.
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Shadow.h"
#include "game/drive/DrivingControlsLayout.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/menu/VehicleInputMode.h"
#include "kits/vehicle/VehicleSettings.h"

namespace game {

using namespace drive;
using kits::vehicle::MobileInputKind;

namespace {
// Keeps the chosen screen side and steering kind in the preferences and arranges the driving
// controls from them. ChangeControlSide stores the side and the layout methods read it back, while
// SetVehicleControl passes the kind to the vehicle settings before the layout asks for it. Both
// end in SetControlBtnsPositions, so storing has to come before placing.
constexpr engine::Color kChosen{1, 0, 0, 1}, kOther{1, 1, 1, 1};

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}

void select(const PlayController::ButtonRef& button, bool selected) {
    engine::Button* b = button.get();
    if (!b) return;
    // The chosen button cannot be pressed again, and its shadows mark it as the current choice.
    b->SetInteractable(!selected);
    for (engine::Shadow* shadow : b->object().GetComponents<engine::Shadow>())
        shadow->SetEnabled(selected);
}

DrivingControls controlsOf(const PlayController& pc) {
    return {pc.Gas, pc.Handbrake, pc.LeftArrow, pc.RightArrow, pc.Steering};
}

void setInputKind(engine::Engine& engine, MobileInputKind kind) {
    if (auto* settings = kits::vehicle::VehicleSettings::FindEditable(engine))
        settings->data.mobileController = kind;
    // Set even when no editable settings are found, so the input mode still follows the player's
    // choice.
    VehicleInputMode::Set(static_cast<std::int32_t>(kind));
}
} // namespace

void PlayController::ChangeControlSide(std::int32_t LeftOrRight) {
    Click();
    // From side 1 a step of -1 gives 0 and wraps to 2; from side 2 a step of +1 gives 3 and wraps
    // to 1. A step of 0 applies the current side again, as PauseCo and ApplyStoredControls do.
    CurrentControlSide += LeftOrRight;
    // The selector wraps: below the left end is the right, past the right end is the left.
    if (CurrentControlSide == 0) CurrentControlSide = 2;
    if (CurrentControlSide == 3) CurrentControlSide = 1;
    if (CurrentControlSide == 1) {
        prefs().SetString("ControlSide", "Left");
        setText(ControlSideText, "LEFT");
        ChangeControlSideColor(kChosen, kOther);
    } else if (CurrentControlSide == 2) {
        prefs().SetString("ControlSide", "Right");
        setText(ControlSideText, "RIGHT");
        ChangeControlSideColor(kOther, kChosen);
    }
    // Both calls read "ControlSide" from the preferences, so they must follow the writes above or
    // they would lay out the previous side.
    SetControlSides();
    SetControlBtnsPositions();
}

void PlayController::ChangeControlSideColor(engine::Color FirstImageColor, engine::Color SecondImageColor) {
    SetChildColor(ControlSideBg, "Option (1)", FirstImageColor);
    SetChildColor(ControlSideBg, "Option (2)", SecondImageColor);
}

void PlayController::SetControlSides() {
    // Anything but "Left", a missing preference included, counts as right; ApplyStoredControls
    // reads it the same way.
    bool left = prefs().GetString("ControlSide") == "Left";
    for (const ObjectRef* holder : {&ArrowsSidesHolder, &SteeringSidesHolder, &TiltSidesHolder}) {
        SetChildActive(*holder, "Left", left);
        SetChildActive(*holder, "Right", !left);
    }
}

void PlayController::SetControlBtnsPositions() {
    std::string side = prefs().GetString("ControlSide");
    // The kind comes from the vehicle settings and not from the "SteeringControl" preference, so
    // it has to be set there before this runs.
    MobileInputKind kind = kits::vehicle::VehicleSettings::Find(engine()).mobileController;
    bool tilt = kind == MobileInputKind::Tilt;
    showSteeringControls(kind);
    // The steering controls are already shown or hidden by now; when placing fails, only the
    // wheel's update is skipped.
    if (!PlaceDrivingControls(controlsOf(*this), side, tilt)) return;
    // The wheel grabs the pointer around its centre, so it must learn where it now sits.
    if (!tilt && prefs().GetString("SteeringControl") == "Steering" && steeringWheelController)
        steeringWheelController->Reposition();
}

void PlayController::showSteeringControls(kits::vehicle::MobileInputKind kind) {
    ShowSteeringControls(controlsOf(*this), kind);
}

void PlayController::SetVehicleControl(std::string control) {
    Click();
    if (control == "Arrows") {
        SetControlBtns(true, false, false);
        setInputKind(engine(), MobileInputKind::TouchScreen);
    } else if (control == "Steering") {
        SetControlBtns(false, true, false);
        setInputKind(engine(), MobileInputKind::SteeringWheel);
    } else if (control == "Tilt") {
        SetControlBtns(false, false, true);
        setInputKind(engine(), MobileInputKind::Tilt);
    }
    // An unknown name leaves the stored kind alone and merely repeats the layout.
    if (control == "Arrows" || control == "Steering" || control == "Tilt")
        prefs().SetString("SteeringControl", control);
    // Comes last, because the layout depends on the input kind set in the branches above.
    SetControlBtnsPositions();
}

void PlayController::ApplyStoredControls() {
    // The field is set first so that the step of 0 below applies this side. That call also writes
    // the side back, so a missing preference becomes "Right".
    CurrentControlSide = prefs().GetString("ControlSide") == "Left" ? 1 : 2;
    ChangeControlSide(0);
    std::string control = prefs().GetString("SteeringControl");
    // These lines only mark the matching selector button. A stored value that is none of the three
    // leaves the buttons as the scene has them.
    if (control == "Arrows") SetControlBtns(true, false, false);
    if (control == "Steering") SetControlBtns(false, true, false);
    if (control == "Tilt") SetControlBtns(false, false, true);
}

void PlayController::SetControlBtns(bool arrows, bool steering, bool tilt) {
    select(ArrowsBtn, arrows);
    select(SteeringBtn, steering);
    select(TiltBtn, tilt);
}

} // namespace game
