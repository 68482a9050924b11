#pragma once
// The first-steps badges of the menu: the badge of the step the player has reached (garage, settings,
// feedback) is shown when the menu opens; the menu advances the step as each screen is opened.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MainTutorialNotification : public engine::Component {
public:
    engine::Ref<engine::Object> TruckNoti, SettingNoti, FeedbackNoti;

    void OnCreate() override;
};

} // namespace game
