// Delivery: the job is marked done and paid once, the parking image fills, and the complete panel
// shows the pay's terms.
#include "engine/core/Engine.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/services/AdsManager.h"
#include "game/state/GameController.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;

namespace {
constexpr float kParkingFillStep = 0.01f;
constexpr double kParkingFillSeconds = 0.0002; // each step, real time: in practice one a frame
} // namespace

engine::Routine PlayController::OnJobCompleteCo() {
    if (isgamecompleted) co_return;
    isgamecompleted = true;
    if (kits::vehicle::VehicleController* v = vehicle()) {
        storeFuel(v->fuelTank.level);
        v->KillEngine();
    }
    GameController& game = GameController::Instance();
    game.SetThisCountryJobsStatus(GameController::JobCountry, GameController::CountryJobNumberIndex, true);
    // Summed wide: a huge reward with every deduction stays a plain number, and the gold saturates.
    std::int64_t total = std::int64_t{StoppedAtCheckPointReward} + GameController::JobRewardAmount +
                         OnTimeBonus - RecklessDeduction - NotStoppedAtCheckPointReward;
    TotalJobGold = GameController::GoldAfter(0, total);
    game.ChangeTotalCash(total);
    UpdateCash();

    Show(PlayPanel, false);
    if (engine::Image* parking = ParkingImageObj.get()) {
        parking->object().SetActive(true);
        parking->SetFillAmount(0);
        while (parking->FillAmount() < 1) {
            co_await engine::WaitRealtime{kParkingFillSeconds};
            parking->SetFillAmount(parking->FillAmount() + kParkingFillStep);
        }
    }
    co_await engine::WaitRealtime{1};
    if (ParkingImageObj) ParkingImageObj->object().SetActive(false);
    Show(LoadingPanel, true);
    AdsManager::Instance().ShowInterstitial(true);
    // Nothing but `this` in the capture: a capture with a destructor in a co_await temporary is not
    // safe with g++ 12.
    co_await engine::WaitUntil(
        [this] { return !AdsManager::instance || AdsManager::instance->MoveOnAfterAd(); });

    Show(CompletePanel, true);
    Show(LoadingPanel, false);
    setText(GoldRewardedText, std::to_string(GameController::JobRewardAmount));
    setText(RecklessDeductionText,
            "-" + std::to_string(std::int64_t{RecklessDeduction} + NotStoppedAtCheckPointReward));
    setText(OnTimeBonusText, std::to_string(OnTimeBonus));
    setText(TotalJobGoldText, std::to_string(TotalJobGold));
    Sfx("Achievement");
}

} // namespace game
