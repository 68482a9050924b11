#pragma once
// The eagle companion's panel: three rewarded adverts unlock the eagle, which the player can then
// switch on and off. Stores the choice and shows or hides the eagle models of its scene.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/RewardedAdHandler.h"

namespace game {

class EagleManager : public engine::Component, public RewardedAdHandler {
public:
    static constexpr std::int32_t kAdsToUnlock = 3;

    std::vector<engine::Ref<engine::Object>> Eagles;
    engine::Ref<engine::Object> EaglePopUp, EagleAdsInfoHolder, EagleOnOffHolder, EagleAdRewardedOrNotPanel;
    engine::Ref<engine::Button> EagleOnBtn, EagleOffBtn;
    engine::Ref<engine::AudioSource> EagleSfx;
    engine::Ref<engine::Text> EagleRemainingAdsText, EagleAdRewardedOrNotPanelText;

    void OnCreate() override;
    void OnStart() override;

    void EaglePopUpOnOff(bool OnOrOff);
    void AdForEagle();
    engine::Routine EagleRewardedOrNotCo(bool result);
    void EagleOnOff(bool OnOrOff);
    void PlayBtnSfx();

    void RunRewardedAdOperation(std::string_view operation, bool result) override;

    // The texts, with the remaining count written with at least two digits ("03").
    static std::string RemainingAdsText(std::int32_t remaining);
    static std::string RemainingAdsNotice(std::int32_t remaining);

private:
    void showEagles(bool shown);
    void markButtons(bool on);
    void showPanelParts();
};

} // namespace game
