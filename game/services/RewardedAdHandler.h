#pragma once
// How a rewarded advert's outcome reaches the feature that asked for it. A scene component that handles
// advert purposes (a menu or driving-scene controller) also derives from this class and runs the named
// operation with the outcome: a routine it starts on itself, or a plain call. The advert manager finds
// the handler among the active components of the loaded scenes by its class name (the table in
// AdsManager), so an outcome that arrives after the handler's scene has gone is dropped.
//
//     class PlayController : public engine::Component, public game::RewardedAdHandler {
//         void RunRewardedAdOperation(std::string_view operation, bool result) override {
//             if (operation == "FreeGoldRewardedOrNot") FreeGoldRewardedOrNot(result);
//             else if (operation == "TollGateTaxPaidOrNotCo")
//                 StartRoutine("TollGateTaxPaidOrNotCo", TollGateTaxPaidOrNotCo(result));
//             ...
#include <string_view>

namespace game {

class RewardedAdHandler {
public:
    virtual ~RewardedAdHandler() = default;
    virtual void RunRewardedAdOperation(std::string_view operation, bool result) = 0;
};

} // namespace game
