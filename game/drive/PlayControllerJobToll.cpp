// The toll plaza's panel: pay 25 gold or watch an advert; the barrier lifts once the notice has shown.
#include "engine/core/Engine.h"
#include "game/drive/JobWorldLinks.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/state/GameController.h"

namespace game {

using namespace drive;

// Gold and advert payments both end in TollGateTaxPaidOrNotCo, which shows the result. Gold is
// taken before that routine starts: a balance of 25 pays and leaves 0, while 24 is refused. A
// refusal leaves the toll panel open for another try.
void PlayController::tollGateTaxGold() {
    Click();
    GameController* game = GameController::Live();
    bool paid = game && game->GetTotalCash() >= kTollGold;
    if (paid) {
        game->ChangeTotalCash(-kTollGold);
        UpdateCash();
    }
    StartRoutine("TollGateTaxPaidOrNotCo", TollGateTaxPaidOrNotCo(paid));
}

engine::Routine PlayController::TollGateTaxPaidOrNotCo(bool IsTollGateTaxPaid) {
    if (IsTollGateTaxPaid) {
        setText(TollGateTaxPaidOrNotText, "TOLL GATE TAX PAID");
        Sfx("Achievement");
        Show(TollGatePopUp, false);
    } else {
        Sfx("Error");
        setText(TollGateTaxPaidOrNotText, "PURCHASE GOLD OR WATCH VIDEO AD");
    }
    Show(TollGateTaxPaidOrNot, true);
    co_await engine::WaitSeconds{kNoticeSeconds};
    Show(TollGateTaxPaidOrNot, false);
    // Runs after the notice's wait, so the barrier stays down while the message shows.
    if (IsTollGateTaxPaid) OpenTollPlaza(tollPlazaSystem);
}

} // namespace game
