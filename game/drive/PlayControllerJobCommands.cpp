// The job's commands of the driving screen (seat belt, fuel, toll, distance cut, clear road) and the
// outcomes of the rewarded adverts they ask for.
#include <functional>
#include <map>

#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"

namespace game {

using namespace drive;

// Button names are looked up in a table that is built on the first call and shared afterwards; its
// lambdas capture nothing and receive the controller as an argument, so one table serves any
// instance. A name missing from the table returns false and changes nothing. Advert buttons only
// record a purpose and ask for the video; the outcome comes back separately through
// RunRewardedAdOperation.
bool PlayController::jobCommand(const std::string& name) {
    static const std::map<std::string, std::function<void(PlayController&)>, std::less<>> kTable = {
        {"SeatBelt", [](PlayController& p) { p.seatBeltFastened(); }},
        {"RefillFuelTank", [](PlayController& p) { p.refillFuelTank(); }},
        {"WatchVideoAd", [](PlayController& p) { p.watchVideoAd(); }},
        {"CloseFuelPopUp",
         [](PlayController& p) {
             // Clicks here because the entry works on the panel directly; refillFuelTank and
             // tollGateTaxGold click for themselves.
             Click();
             Show(p.FuelPopUp, false);
         }},
        // The check-point notice's own close button.
        {"ClosePopUp",
         [](PlayController& p) {
             Click();
             Show(p.PopUp, false);
         }},
        {"CutDownDistancePopUpOn", [](PlayController& p) { p.cutDownDistancePopUp(true); }},
        {"CutDownDistancePopUpOff", [](PlayController& p) { p.cutDownDistancePopUp(false); }},
        {"WatchAdToCutDistance",
         [](PlayController& p) {
             Click();
             p.askForRewardedAd("CutDistance");
         }},
        {"TollGateTaxGold", [](PlayController& p) { p.tollGateTaxGold(); }},
        {"TollGateTaxVideo",
         [](PlayController& p) {
             Click();
             p.askForRewardedAd("TollGateTax");
         }},
        {"ClearRoad",
         [](PlayController& p) {
             Click();
             p.StartRoutine("ClearRoadCo", p.ClearRoadCo());
         }},
    };
    auto it = kTable.find(name);
    if (it == kTable.end()) return false;
    it->second(*this);
    return true;
}

// Free gold is settled at once, while the other two outcomes start routines because their notices
// stay up for a while. An unknown operation is ignored.
void PlayController::RunRewardedAdOperation(std::string_view operation, bool result) {
    if (operation == "FreeGoldRewardedOrNot")
        FreeGoldRewardedOrNot(result);
    else if (operation == "CutDistanceOrNot")
        StartRoutine("CutDistanceOrNot", CutDistanceOrNot(result));
    else if (operation == "TollGateTaxPaidOrNotCo")
        StartRoutine("TollGateTaxPaidOrNotCo", TollGateTaxPaidOrNotCo(result));
}

} // namespace game
