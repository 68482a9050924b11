#pragma once
// Shows the advert that is on screen as a full-screen house advert: a title, the seconds left until
// the reward, and a close button (closing before the end gives no reward). Sits next to the service.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace kits::ads {

class AdService;

class HouseAdvertView : public engine::Component {
public:
    static constexpr int kSortingOrder = 1000; // above every screen of the game

    void OnFrame() override;
    void OnClose();

private:
    void build();
    void refresh(const class RewardedAd& ad);

    engine::Ref<engine::Object> overlay_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Text> closeCaption_;
};

} // namespace kits::ads
