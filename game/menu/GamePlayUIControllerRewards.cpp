// Free gold, hidden gold and the not-enough-gold notice of the menu controller.
#include "game/menu/GamePlayUIController.h"
#include "game/menu/MenuUi.h"
#include "game/services/AdsManager.h"
#include "game/state/GameController.h"

namespace game {

namespace {
// The notice in FreeGoldRewardedOrNot spells this amount out, so the two have to be changed
// together.
constexpr std::int64_t kFreeGold = 25;
constexpr std::int64_t kHiddenGold = 150000;
constexpr std::int32_t kHiddenGoldTap = 15;
} // namespace

void GamePlayUIController::OpenCloseRewardedAd(bool OnOrOff) {
    menu::PlaySfx("BtnClick");
    menu::Show(RewardedAdPopUp, OnOrOff);
}

void GamePlayUIController::FreeCash() {
    menu::PlaySfx("BtnClick");
    // Set before the ad is shown, so that the purpose is already known when its result arrives.
    AdsManager::Instance().RewardedAdFor = "MainFreeCash";
    AdsManager::Instance().ShowRewardedVideoAd(true);
}

void GamePlayUIController::ShowRewardedAd() {
    AdsManager::Instance().ShowRewardedVideoAd(true);
}

// Runs as a coroutine: the result text is set first, the gold is paid and the popup closed on
// success, and then the notice runs its course. Without a reward the total and the popup stay as
// they are.
engine::Routine GamePlayUIController::FreeGoldRewardedOrNot(bool isrewarded) {
    showResultTexts(isrewarded, "25 GOLD BRICKS REWARDED", false);
    if (isrewarded) {
        GameController::Instance().ChangeTotalCash(kFreeGold);
        UpdateCash();
        OpenCloseRewardedAd(false);
    }
    co_await resultNoticeCo();
}

void GamePlayUIController::HiddenGold() {
    ++hiddentap;
    // Pays at exactly the fifteenth tap. The count goes on growing afterwards, so the sixteenth
    // tap and later ones pay nothing.
    if (hiddentap != kHiddenGoldTap) return;
    GameController::Instance().ChangeTotalCash(kHiddenGold);
    UpdateCash();
}

void GamePlayUIController::NotEnoughCurrency(std::string message) {
    if (NotEnoughCurrencyText) NotEnoughCurrencyText->text = std::move(message);
    menu::Show(NotEnoughCurrenyObj, true);
}

} // namespace game
