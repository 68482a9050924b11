#pragma once
// The number plate button of the garage's upgrade footer: the player types a plate of up to ten
// characters on the on-screen keyboard; the plate is bought once with gold, and from then on Apply
// stores whatever text was typed last. The one plate is shown on every truck.
#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class GamePlayUIController;
class MyUpgradePrice;
class OnScreenKeyboard;

class NumberPlateInput : public engine::Component {
public:
    static constexpr std::size_t kPlateCharacters = 10;

    engine::Ref<GamePlayUIController> gamePlayUIController;
    bool IsAppliedForUpgrade = false;

    void InitThisUpgrade();
    void OnUpgradePanelOpen();
    void OnNumberPlateClick();
    void OnUpgradeApplied();
    void OnUpgradesPanelClose();

    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine editPlate();
    void keepConfirmedEdit();
    void showPrice();
    void setOutline(bool on);
    void showPlateOnTruck(bool shown);
    engine::Text* plateText() const;
    MyUpgradePrice& price() const;
    OnScreenKeyboard& keyboard();

    std::string confirmedText_;
};

} // namespace game
