/*
 * Counts rewarded adverts down to the eagle's unlocking and keeps the panel, its buttons and the
 * eagle models in step with three stored preferences. OnCreate fills in missing preferences and
 * OnStart shows their state. AdForEagle asks for an advert, whose outcome comes back through
 * RunRewardedAdOperation and is handled in EagleRewardedOrNotCo, which stores progress before it
 * waits. After the unlocking, EagleOnOff changes and stores the choice.
 */
#include "game/garage/EagleManager.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/menu/MenuUi.h"
#include "game/services/AdsManager.h"
#include "game/services/AudioController.h"

namespace game {

namespace {

constexpr const char* kUnlocked = "CONGRATULATIONS. EAGLE IS UNLOCKED. ENJOY DRIVING ALONG YOUR EAGLE";
constexpr const char* kNoAdvert = "VIDEO AD NOT AVAILABLE. TRY AGAIN!";

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void playEagleCry(const engine::Ref<engine::AudioSource>& cry) {
    if (cry) cry->Play();
}

} // namespace

std::string EagleManager::RemainingAdsText(std::int32_t remaining) {
    return fmt::format("WATCH {:02} VIDEO ADS TO LET\nTHE EAGLE BE YOUR COMPANION,\nFLY WITH YOUR TRUCKS",
                       remaining);
}

std::string EagleManager::RemainingAdsNotice(std::int32_t remaining) {
    return fmt::format("{:02} ADS REMAIN TO UNLOCK EAGLE", remaining);
}

void EagleManager::OnCreate() {
    auto& prefs = menu::Prefs();
    // Defaults are written only for absent keys, so earlier progress survives. The lock is
    // recognised by the exact word "No", so that key must be filled before the panel is shown.
    if (!prefs.HasKey("IsEagleUnlocked")) prefs.SetString("IsEagleUnlocked", "No");
    if (!prefs.HasKey("EagleOnOff")) prefs.SetString("EagleOnOff", "Off");
    if (!prefs.HasKey("EagleAdsRemaining")) prefs.SetInt("EagleAdsRemaining", kAdsToUnlock);
}

void EagleManager::OnStart() {
    setText(EagleRemainingAdsText, RemainingAdsText(menu::Prefs().GetInt("EagleAdsRemaining", kAdsToUnlock)));
    bool on = menu::Prefs().GetString("EagleOnOff") == "On";
    markButtons(on);
    showEagles(on);
}

void EagleManager::showEagles(bool shown) {
    for (const auto& eagle : Eagles)
        menu::Show(eagle, shown);
}

void EagleManager::markButtons(bool on) {
    // The button for the current state is disabled, leaving only the one that changes it.
    if (EagleOnBtn) EagleOnBtn->SetInteractable(!on);
    if (EagleOffBtn) EagleOffBtn->SetInteractable(on);
}

void EagleManager::showPanelParts() {
    bool locked = menu::Prefs().GetString("IsEagleUnlocked") == "No";
    menu::Show(EagleAdsInfoHolder, locked);
    menu::Show(EagleOnOffHolder, !locked);
}

void EagleManager::EaglePopUpOnOff(bool OnOrOff) {
    // The parts are chosen before the panel appears, so it does not open on the advert text once
    // the eagle is unlocked.
    showPanelParts();
    menu::Show(EaglePopUp, OnOrOff);
}

void EagleManager::AdForEagle() {
    AdsManager& ads = AdsManager::Instance();
    // The purpose is set before the advert is requested; EagleRewardedOrNotCo sets it back to
    // "None" when it ends.
    ads.RewardedAdFor = "Eagle";
    ads.ShowRewardedVideoAd(true);
}

void EagleManager::RunRewardedAdOperation(std::string_view operation, bool result) {
    // Other operation names are ignored, so a caller has to pass exactly this one.
    if (operation == "EagleRewardedOrNotCo")
        StartRoutine("EagleRewardedOrNotCo", EagleRewardedOrNotCo(result));
}

engine::Routine EagleManager::EagleRewardedOrNotCo(bool result) {
    menu::Show(EagleAdRewardedOrNotPanel, true);
    if (result) {
        auto& prefs = menu::Prefs();
        std::int32_t remaining = prefs.GetInt("EagleAdsRemaining", kAdsToUnlock) - 1;
        // Stored before the first wait, so the advert counts even if the routine is stopped. From
        // 3 the count goes 2, 1, 0, and the third advert unlocks the eagle.
        prefs.SetInt("EagleAdsRemaining", remaining);
        if (remaining <= 0) {
            playEagleCry(EagleSfx);
            setText(EagleAdRewardedOrNotPanelText, kUnlocked);
            // Both preferences are written ahead of the waits, so the unlocking holds even if the
            // rest of this sequence does not run.
            prefs.SetString("IsEagleUnlocked", "Yes");
            prefs.SetString("EagleOnOff", "On");
            co_await engine::WaitSeconds{0.1};
            showEagles(true);
            co_await engine::WaitSeconds{0.1};
            showPanelParts();
            menu::Show(EaglePopUp, false);
            markButtons(true);
            co_await engine::WaitSeconds{3};
        } else {
            setText(EagleRemainingAdsText, RemainingAdsText(remaining));
            setText(EagleAdRewardedOrNotPanelText, RemainingAdsNotice(remaining));
            co_await engine::WaitSeconds{3};
        }
    } else {
        menu::PlaySfx("Error");
        setText(EagleAdRewardedOrNotPanelText, kNoAdvert);
        co_await engine::WaitSeconds{2};
    }
    // All outcomes end here: the notice has stood for about 3.2 seconds after the unlocking, 3
    // after a counted advert and 2 after a failed one.
    menu::Show(EagleAdRewardedOrNotPanel, false);
    AdsManager::Instance().RewardedAdFor = "None";
}

void EagleManager::EagleOnOff(bool OnOrOff) {
    markButtons(OnOrOff);
    showEagles(OnOrOff);
    // TruckPlayer compares this value with "On" when it decides whether to keep its eagle, so the
    // spelling must match there.
    menu::Prefs().SetString("EagleOnOff", OnOrOff ? "On" : "Off");
    if (OnOrOff) playEagleCry(EagleSfx);
}

void EagleManager::PlayBtnSfx() {
    menu::PlaySfx("BtnClick");
}

} // namespace game
