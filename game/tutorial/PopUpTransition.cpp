/*
 * Each activation slides the rect to y = -20, holds it, then slides it to y = 300 and deactivates
 * the object, which readies it for the next OnEnable.
 */
#include "game/tutorial/PopUpTransition.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void PopUpTransition::OnEnable() {
    StartRoutine("PopUpCo", PopUpCo());
}

engine::Routine PopUpTransition::PopUpCo() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) co_return;
    engine::TweenAnchoredPosition(*rect, {0, -20}, kSlideSeconds).SetEase(engine::Ease::Linear);
    co_await engine::WaitSeconds{kSlideSeconds};
    co_await engine::WaitRealtime{PopUpTime};
    engine::TweenAnchoredPosition(*rect, {0, 300}, kSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([target = engine::Ref<engine::Object>(&object())] {
            // Runs after the slide-out; the reference is tested because the object may be gone by
            // then.
            if (target) target->SetActive(false);
        });
}

} // namespace game
