/*
 * Lets the player type a number plate, try it on the garage trucks and have it stored on Apply.
 * OnNumberPlateClick opens the keyboard and runs editPlate, which mirrors the typing into the
 * button's text and, once confirmed, marks the plate as waiting and adds its price to the bill if
 * it is still locked. OnUpgradeApplied stores the plate and unlocks it, while OnUpgradesPanelClose
 * drops a waiting edit and takes its price off the bill. IsAppliedForUpgrade and the price's Added
 * state link these steps.
 */
#include "game/garage/NumberPlateInput.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/garage/MyUpgradePrice.h"
#include "game/garage/OnScreenKeyboard.h"
#include "game/menu/GamePlayUIController.h"
#include "game/state/GameController.h"

namespace game {

void NumberPlateInput::InitThisUpgrade() {
    OnUpgradePanelOpen();
}

void NumberPlateInput::OnUpgradePanelOpen() {
    GameController& gc = GameController::Instance();
    if (!gc.GetUnlockNumberPlate()) {
        // One text element serves for both: the price while the plate is locked, the stored plate
        // afterwards.
        showPrice();
        return;
    }
    if (engine::Text* text = plateText()) text->SetTypedText(gc.GetNumberPlate().value_or(""));
    showPlateOnTruck(true);
}

void NumberPlateInput::OnNumberPlateClick() {
    keyboard().Open("", kPlateCharacters);
    // An edit still running is stopped first, or two loops would write to the same text.
    StopRoutine("editPlate");
    StartRoutine("editPlate", editPlate());
}

engine::Routine NumberPlateInput::editPlate() {
    OnScreenKeyboard& keys = keyboard();
    while (keys.IsVisible()) {
        if (engine::Text* text = plateText()) text->SetTypedText(keys.Text());
        co_await engine::NextFrame{};
    }
    // The keyboard can also close without confirming; such an edit must not reach the truck or the
    // bill.
    if (keys.GetStatus() != OnScreenKeyboard::Status::Done) {
        keepConfirmedEdit();
        co_return;
    }
    // The text of the frame the keyboard closed on, which the loop above has not copied yet.
    if (engine::Text* text = plateText()) text->SetTypedText(keys.Text());
    // Kept apart from the label, because a later edit overwrites the label as it is typed and may
    // then be cancelled.
    confirmedText_ = keys.Text();
    showPlateOnTruck(true);
    IsAppliedForUpgrade = true;
    setOutline(true);
    gamePlayUIController->ShowUpgradesBill(true);
    MyUpgradePrice& cost = price();
    // The price is billed once per waiting plate: at a price of 50, confirming twice before Apply
    // adds 50, not 100. An unlocked plate costs nothing more.
    if (!GameController::Instance().GetUnlockNumberPlate() && !cost.IsAdded()) {
        cost.MyPriceStateForTotalBill = MyUpgradePrice::kAdded;
        gamePlayUIController->AddToUpgradesBill(cost.MyPrice);
    }
}

// A plate confirmed earlier and still waiting for Apply stays what Apply stores (and what the bill
// was raised for); with none waiting, the cancelled edit simply ends.
void NumberPlateInput::keepConfirmedEdit() {
    if (!IsAppliedForUpgrade) return;
    if (engine::Text* text = plateText()) text->SetTypedText(confirmedText_);
}

void NumberPlateInput::OnUpgradeApplied() {
    if (!IsAppliedForUpgrade) return;
    GameController& gc = GameController::Instance();
    engine::Text* text = plateText();
    // The label is what gets stored, which is why a cancelled edit has to put the confirmed text
    // back there.
    gc.SetNumberPlate(text ? text->text : "");
    if (!gc.GetUnlockNumberPlate()) {
        gc.UnlockNumberPlate();
        // The state is cleared without lowering the bill here, so that closing the panel
        // afterwards does not subtract the price.
        price().MyPriceStateForTotalBill = MyUpgradePrice::kNotAdded;
    }
    // Applied: a later Apply with nothing new typed stores nothing.
    IsAppliedForUpgrade = false;
    setOutline(false);
    // Read back from the controller, so that button and trucks show the plate as it was stored.
    if (text) text->SetTypedText(gc.GetNumberPlate().value_or(""));
    showPlateOnTruck(true);
}

void NumberPlateInput::OnUpgradesPanelClose() {
    IsAppliedForUpgrade = false;
    // Stopped before the text is reset, or the typing loop would overwrite the price and could
    // still bill a plate after the panel has closed.
    StopRoutine("editPlate");
    setOutline(false);
    // A locked plate was only being tried on, so it comes off the trucks and the button shows its
    // price again.
    if (!GameController::Instance().GetUnlockNumberPlate()) {
        showPrice();
        showPlateOnTruck(false);
    }
    MyUpgradePrice& cost = price();
    if (cost.IsAdded()) {
        cost.MyPriceStateForTotalBill = MyUpgradePrice::kNotAdded;
        // Widened before negating, so the sign change cannot overflow for any 32-bit price.
        gamePlayUIController->AddToUpgradesBill(-std::int64_t(cost.MyPrice));
    }
}

void NumberPlateInput::showPrice() {
    if (engine::Text* text = plateText()) text->text = fmt::format("{}", price().MyPrice);
}

void NumberPlateInput::setOutline(bool on) {
    if (auto* outline = object().GetComponent<engine::Outline>()) outline->SetEnabled(on);
}

// The one plate goes on every truck of the garage, so browsing to another truck shows it too.
void NumberPlateInput::showPlateOnTruck(bool shown) {
    engine::Text* typed = plateText();
    for (const auto& truck : gamePlayUIController->Trucks) {
        engine::Object* plate = truck ? truck->FindChild("NumberPlate") : nullptr;
        // The plate's first two children are switched together and the second carries the text; a
        // truck without both is skipped.
        if (!plate || plate->ChildCount() < 2) continue;
        plate->Child(0).SetActive(shown);
        plate->Child(1).SetActive(shown);
        engine::Text* onTruck = plate->Child(1).GetComponent<engine::Text>();
        if (shown && onTruck && typed) onTruck->SetTypedText(typed->text);
    }
}

engine::Text* NumberPlateInput::plateText() const {
    engine::Object* child = object().FindChild("NumberPlateText");
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

MyUpgradePrice& NumberPlateInput::price() const {
    auto* cost = object().GetComponent<MyUpgradePrice>();
    if (!cost) throw std::logic_error("the number plate button has no price");
    return *cost;
}

OnScreenKeyboard& NumberPlateInput::keyboard() {
    // Created at first use and found again afterwards, so the click and the running edit work with
    // the same keyboard.
    if (auto* keys = object().GetComponent<OnScreenKeyboard>()) return *keys;
    return object().AddComponent<OnScreenKeyboard>();
}

void NumberPlateInput::Describe(nlohmann::json& out) const {
    out["IsAppliedForUpgrade"] = IsAppliedForUpgrade;
}

} // namespace game
