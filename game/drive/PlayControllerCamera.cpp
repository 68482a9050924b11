// The seven camera views, the cab switch that goes with them, the fixed spots around the truck and
// the chase camera's clip planes.
#include <fmt/format.h>

#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/drive/TruckInterior.h"
#include "game/drive/TruckPlayer.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;
using kits::vehicle::CameraMode;

namespace {
// Steps CameraNumber through views 1 to 7 and sets the chase camera, the cab model and the
// on-screen number to match. Views 3 to 6 share one mount on the truck, which FixedCamera moves to
// a named child object and then turns. Views 1 and 7 also show the 360 hint, whose fade ends by
// hiding it.
constexpr double kHintFadeSeconds = 3;

// The trucks whose cab has no separate interior model.
bool hasNoCabInterior(std::int32_t truck) {
    return truck == 5 || truck == 9 || truck == 14;
}

// The truck's child that marks each fixed view.
const char* spotOf(std::int32_t number) {
    // The names have to match the truck's children letter for letter. A number outside 3 to 6
    // gives null, on which FixedCamera does nothing.
    switch (number) {
    case 3:
        return "FrontCameraPosition";
    case 4:
        return "RightSideCameraPoition";
    case 5:
        return "LeftSideCameraPosition";
    case 6:
        return "TopCameraPosition";
    default:
        return nullptr;
    }
}
} // namespace

void PlayController::SetUpChaseCamera(kits::vehicle::ChaseCamera& camera) {
    camera.SetNearClip(1);
    std::string far = engine::prefs::PrefStore::Shared().GetString("CameraFar");
    // Any other stored value, or none, leaves the camera's far plane as it was.
    if (far == "500m") camera.SetFarClip(500);
    if (far == "800m") camera.SetFarClip(800);
    if (far == "1000m") camera.SetFarClip(1000);
}

void PlayController::ChangeCamera(std::int32_t increment) {
    CameraNumber += increment;
    // From view 7 a step of 1 gives 8, which wraps to 1.
    if (CameraNumber == kCameraViews + 1) CameraNumber = 1;
    applyCameraView();
    showCameraNumber();
}

void PlayController::applyCameraView() {
    kits::vehicle::ChaseCamera* camera = chaseCamera();
    switch (CameraNumber) {
    case 1:
    case 7:
        if (camera) {
            camera->SetMode(CameraMode::ThirdPerson);
            camera->far = CameraNumber == 7;
            // Set again on each return to these views, because views 2 and 3 pull the near plane
            // in to 0.3 and 0.6.
            camera->SetNearClip(1);
        }
        Show360Hint();
        break;
    case 2:
        if (camera) {
            camera->SetMode(CameraMode::FirstPerson);
            camera->SetNearClip(0.3f);
        }
        // The hint from view 1 may still be fading when the player steps into the cab.
        if (Camera360) Camera360->object().SetActive(false);
        cabInterior(false, true);
        break;
    case 3:
        if (camera) {
            camera->SetMode(CameraMode::WheelMount);
            camera->SetNearClip(0.6f);
        }
        // Reverses the switch made for view 2, so the views that follow see the truck from outside
        // with its body on.
        cabInterior(true, false);
        FixedCamera(3);
        break;
    case 4:
    case 5:
    case 6:
        // Sets no camera mode: stepping up by one arrives here from view 3, whose wheel mount mode
        // stays in force.
        FixedCamera(CameraNumber);
        break;
    default:
        break;
    }
}

void PlayController::cabInterior(bool body, bool interior) {
    if (hasNoCabInterior(truckshowing)) return;
    if (auto* v = vehicle())
        if (auto* cab = v->GetComponent<TruckInterior>()) cab->InteriorOnOff(body, interior);
}

// Moves the truck's mounted view onto the spot of that number; the side and top spots look at the
// truck, the front one looks down the road.
void PlayController::FixedCamera(std::int32_t number) {
    auto* v = vehicle();
    const char* name = spotOf(number);
    if (!v || !name) return;
    engine::Object* spot = v->object().FindChild(name);
    engine::Object* mount = v->wheelCameraMount.get();
    // Both the spot and the mount must exist before anything is moved; otherwise the mount keeps
    // its last place.
    if (!spot || !mount) return;
    // A truck with a TruckPlayer is handed the number; otherwise the mount goes straight to the
    // spot. The rotation is set below in both cases.
    if (auto* truck = v->GetComponent<TruckPlayer>())
        truck->SetFixedCameraPos(number);
    else
        mount->SetPosition(spot->Position());
    if (number == 3)
        mount->SetRotation(v->object().Rotation());
    else
        mount->LookAt(v->object().Position());
}

void PlayController::showCameraNumber() {
    setText(CameraNumberText, fmt::format("CAMERA {:02}", CameraNumber));
}

void PlayController::Show360Hint() {
    engine::Image* hint = Camera360.get();
    if (!hint) return;
    // Ends an earlier fade before the hint is shown, so that fade's completion cannot hide it
    // early.
    engine::KillTweens(*hint);
    hint->object().SetActive(true);
    // The previous fade left the alpha at 0; white brings it back to full.
    hint->color = engine::colors::White;
    // The callback runs three seconds later, so it holds a reference and tests it in case the
    // controller is gone by then.
    engine::TweenAlpha(*hint, 0, kHintFadeSeconds).OnComplete([self = engine::Ref<PlayController>(*this)] {
        if (self) self->OffCamera360icon();
    });
}

void PlayController::OffCamera360icon() {
    if (Camera360) Camera360->object().SetActive(false);
}

} // namespace game
