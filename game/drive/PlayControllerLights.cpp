// The light and mirror cycles, the indicators and their tick, and the brake lights.
#include "engine/audio/AudioSource.h"
#include "game/drive/Indicators.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;
using kits::vehicle::IndicatorMode;

// Each press moves a stored state one step on, then brings the panel and the truck into line with
// it. Lights go Off, LowBeam, HighBeam and back to Off; mirrors go Off, Left, Right, Both and back
// to Off. The panel still updates when there is no vehicle.
void PlayController::lightCycle() {
    Click();
    bool low = false, high = false;
    if (LightState == "Off") {
        LightState = "LowBeam";
        low = true;
    } else if (LightState == "LowBeam") {
        LightState = "HighBeam";
        high = true;
    } else if (LightState == "HighBeam") {
        LightState = "Off";
    } else {
        // An unknown state leaves the icons and the truck's lamps as they were.
        return;
    }
    // At most one of low and high is true, so exactly one of the three icons is shown.
    Show(LightOff, !low && !high);
    Show(LightLowBeam, low);
    Show(LightHighBeam, high);
    if (auto* v = vehicle()) {
        v->lights.lowBeamOn = low;
        v->lights.highBeamOn = high;
    }
}

void PlayController::mirrorCycle() {
    Click();
    if (SideMirrorState == "Off") {
        SideMirrorState = "Left";
        // Only the left mirror is switched here; the right one is taken to be off already, as the
        // Both step leaves it.
        showMirror(SideMirrorLeft, "SideMirrorLeft", true);
    } else if (SideMirrorState == "Left") {
        SideMirrorState = "Right";
        showMirror(SideMirrorLeft, "SideMirrorLeft", false);
        showMirror(SideMirrorRight, "SideMirrorRight", true);
    } else if (SideMirrorState == "Right") {
        SideMirrorState = "Both";
        showMirror(SideMirrorLeft, "SideMirrorLeft", true);
        showMirror(SideMirrorRight, "SideMirrorRight", true);
    } else if (SideMirrorState == "Both") {
        SideMirrorState = "Off";
        showMirror(SideMirrorLeft, "SideMirrorLeft", false);
        showMirror(SideMirrorRight, "SideMirrorRight", false);
    }
}

// The panel's mirror view and the truck's mirror camera of the same side switch together.
void PlayController::showMirror(const ObjectRef& panelView, const char* truckMirror, bool on) {
    Show(panelView, on);
    if (auto* v = vehicle())
        if (engine::Object* mirror = v->object().FindChild(truckMirror)) mirror->SetActive(on);
}

// The number is cast without a range check, so callers must pass a value of IndicatorMode.
void PlayController::indicator(int mode) {
    Click();
    if (auto* v = vehicle()) ToggleIndicator(*v, static_cast<IndicatorMode>(mode));
}

void PlayController::IndicatorSound(kits::vehicle::VehicleController& v) {
    PlayIndicatorTick(v, IndicatorAudioSource.get());
}

void PlayController::setBrakeLights(bool on) {
    auto* v = vehicle();
    if (!v) return;
    v->lights.brakeLightsOn = on;
    // The trailer's brake lamps follow only once its lights are set up.
    if (v->lights.trailerLightsSet) v->lights.trailerBrakeLightsOn = on;
}

} // namespace game
