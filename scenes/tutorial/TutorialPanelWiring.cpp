/*
 * Moves a finished driving panel from one controller to another without building it again. The
 * stored references are copied first, then each button found under the canvas has its bindings
 * rewritten, and last the keyboard shortcuts on the canvas are renamed. A binding is matched by
 * the type name and operation text recorded with it, so both must agree with what the panel's
 * builder wrote.
 */
#include "scenes/tutorial/TutorialPanelWiring.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/KeyShortcuts.h"
#include "game/drive/PlayController.h"
#include "game/tutorial/TruckTutorial.h"

namespace scenes::tutorial {

namespace {

using game::TruckTutorial;

void copyFields(const game::PlayController& from, TruckTutorial& to) {
    to.steeringWheelController = from.steeringWheelController;
    // Five separate fields become one list here, so position now tells them apart: gas is 0, the
    // handbrake 1, the arrows 2 and 3, steering 4.
    to.Controls = {from.Gas, from.Handbrake, from.LeftArrow, from.RightArrow, from.Steering};
    to.PlayPanel = from.PlayPanel;
    to.LoadingPanel = from.LoadingPanel;
    to.LoadingText = from.LoadingText;
    to.DriveText = from.DriveText;
    to.ReverseText = from.ReverseText;
    to.PlayerListPopUp = from.PlayerListPopUp;
    to.PlayingBtn = from.PlayingBtn;
    to.StopedBtn = from.StopedBtn;
    to.SideMirrorLeft = from.SideMirrorLeft;
    to.SideMirrorRight = from.SideMirrorRight;
    to.LightOff = from.LightOff;
    to.LightLowBeam = from.LightLowBeam;
    to.LightHighBeam = from.LightHighBeam;
    to.WeatherPopUp = from.WeatherPopUp;
    to.WeatherMale = from.WeatherMale;
    to.WeatherFemale = from.WeatherFemale;
    to.WeatherAudioSource = from.WeatherAudioSource;
    to.HornClips = from.HornClips;
    to.HornAudioSource = from.HornAudioSource;
    to.TruckBrakeAudioSource = from.TruckBrakeAudioSource;
    to.IndicatorAudioSource = from.IndicatorAudioSource;
    to.CameraNumberText = from.CameraNumberText;
    to.Camera360 = from.Camera360;
    to.SpeedChangeHolder = from.SpeedChangeHolder;
    to.TruckMaxSpeedText = from.TruckMaxSpeedText;
}

// The tutorial's call for one of the driving controller's operations; empty for an operation the
// tutorial does not have (the fuel hint on the gas pedal), whose binding is dropped.
std::function<void()> callOf(engine::Ref<TruckTutorial> t, const engine::ButtonBinding& binding) {
    const std::string& op = binding.operation;
    std::string arg = binding.argument;
    if (op == "OnBtnClick")
        return [t, arg] {
            // The ref is tested at the click, not at binding time, because the button may still
            // exist when the tutorial is gone.
            if (t) t->OnBtnClick(arg);
        };
    if (op == "PlaylistBtnClick")
        return [t, arg] {
            if (t) t->PlaylistBtnClick(arg);
        };
    // The step is parsed once, while rebinding, so an argument that is not a number throws here
    // and not at the click.
    if (op == "ChangeTruckSpeed")
        return [t, step = std::stoi(arg)] {
            if (t) t->ChangeTruckSpeed(step);
        };
    if (op == "OnHandBrakeDown")
        return [t] {
            if (t) t->OnHandBrakeDown();
        };
    if (op == "OnHandBrakeUp")
        return [t] {
            if (t) t->OnHandBrakeUp();
        };
    return {};
}

// Works from a copy of the list, since the button's own list is emptied before it is filled again.
// Re-adding in the old order keeps the order in which a button's calls were bound.
void rebind(engine::Button& button, TruckTutorial& to) {
    std::vector<engine::ButtonBinding> old = button.Bindings();
    button.ClearBindings();
    engine::Ref<TruckTutorial> ref(to);
    for (engine::ButtonBinding& b : old) {
        if (b.type != "PlayController") {
            // Bindings to other types keep their call and labels unchanged.
            button.AddBinding(b.event, b.type, b.operation, b.argument, std::move(b.call));
        } else if (auto call = callOf(ref, b)) {
            button.AddBinding(b.event, to.TypeName(), b.operation, b.argument, std::move(call));
        }
    }
}

} // namespace

void TakeOverPanel(engine::Object& canvas, const game::PlayController& from, TruckTutorial& to) {
    copyFields(from, to);
    for (engine::Button* button : canvas.GetComponentsInChildren<engine::Button>(true))
        rebind(*button, to);
    // A shortcut is changed by its type name alone; its other fields stay as they were.
    if (auto* keys = canvas.GetComponent<engine::KeyShortcuts>())
        for (engine::KeyShortcut& key : keys->shortcuts)
            if (key.type == "PlayController") key.type = to.TypeName();
}

} // namespace scenes::tutorial
