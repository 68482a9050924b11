// The tutorial's six camera views: first person, four fixed spots around the truck, and the chase
// view with its 360 hint.
#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/drive/PlayControllerUi.h"
#include "game/tutorial/TruckTutorial.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

using namespace drive;
using kits::vehicle::CameraMode;

namespace {
constexpr float kNearClip = 0.1f;
constexpr double kHintFadeSeconds = 3;
} // namespace

// Acts on the current number and stores the next one, so the label names the view a press leads to.
void TruckTutorial::nextCamera() {
    Click();
    std::int32_t n = CameraNumber;
    CameraNumber = n + 1;
    kits::vehicle::ChaseCamera* c = camera();
    if (n == 1) {
        if (Camera360) Camera360->object().SetActive(false);
        if (c) {
            c->SetMode(CameraMode::FirstPerson);
            c->SetNearClip(kNearClip);
        }
    } else if (n >= 2 && n <= 5) {
        if (c) {
            if (n == 2) c->SetNearClip(kNearClip);
            c->SetMode(CameraMode::WheelMount);
        }
        FixedCamera(n);
    } else {
        CameraNumber = 1;
        thirdPersonView();
    }
    setText(CameraNumberText, fmt::format("CAMERA {:02}", CameraNumber));
}

void TruckTutorial::thirdPersonView() {
    if (kits::vehicle::ChaseCamera* c = camera()) {
        c->SetMode(CameraMode::ThirdPerson);
        c->SetNearClip(kNearClip);
    }
    engine::Image* hint = Camera360.get();
    if (!hint) return;
    engine::KillTweens(*hint);
    hint->object().SetActive(true);
    hint->color = engine::colors::White;
    engine::TweenAlpha(*hint, 0, kHintFadeSeconds).OnComplete([hint = Camera360] {
        if (hint) hint->object().SetActive(false);
    });
}

// Views 2 to 5 sit on the front, right, left and top spots; the mount takes the spot's local position.
void TruckTutorial::FixedCamera(std::int32_t number) {
    const ObjectRef* spots[] = {&FrontCameraPosition, &RightSideCameraPoition, &LeftSideCameraPosition,
                                &TopCameraPosition};
    if (number < 2 || number > 5 || !WheelCameraMount) return;
    const ObjectRef& spot = *spots[number - 2];
    if (spot) WheelCameraMount->SetLocalPosition(spot->LocalPosition());
}

} // namespace game
