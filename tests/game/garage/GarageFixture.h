/*
 * Builds a garage over a record with a chosen amount of gold, then gives tests short calls to
 * press its buttons and read back what is shown and stored. The constructor works in dependency
 * order: record, controller, trucks, then slots and plate, whose InitThisUpgrade needs the earlier
 * parts in place. Tests act through the controller `ui` or through TypePlate and LeaveFooter, and
 * compare labels, outlines and truck parts with the values in GameController. Helpers count items
 * from 1 and trucks from 0.
 */
#pragma once
// A small garage for the upgrade slots: three trucks with slot holders and a plate, the menu
// controller's garage fields, two or three item slots with priced item buttons, and the number plate
// button with its keyboard, over a fresh record.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/garage/MyUpgradePrice.h"
#include "game/garage/NumberPlateInput.h"
#include "game/garage/OnScreenKeyboard.h"
#include "game/garage/TruckUpgrade.h"
#include "game/menu/GamePlayUIController.h"
#include "game/services/AudioController.h"
#include "tests/game/state/GameControllerFixture.h"

namespace test {

class GarageFixture : public GameControllerFixture {
protected:
    static constexpr int kTrucks = 3;
    static constexpr int kItems = 3;
    // Prices of items 1, 2 and 3 of every slot made here; item 1 of "Tire" and "Paint" is free and
    // unlocked in a fresh record.
    static constexpr std::int32_t kPrices[kItems] = {0, 400, 700};
    static constexpr std::int32_t kPlatePrice = 300;

    // The default gold covers the dearest item in all three slots plus the plate, 3 * 700 + 300 =
    // 2400, so a test that wants a refusal has to pass a smaller amount.
    explicit GarageFixture(std::int32_t gold = 5000) {
        game::AudioController::ResetStaticFields();
        // The record is filled before any slot is made, because slots and plate set themselves up
        // from it. Of the three trucks the first alone is owned.
        Create(gold).PopulateTrucksData(kTrucks, {true, false, false}, std::vector<std::int32_t>(9, kItems));
        // Inactive, so the controller's own scene start-up stays out of these tests.
        engine::Object& holder = engine.CreateObject("GamePlayUIController", nullptr, false);
        ui = &holder.AddComponent<game::GamePlayUIController>();
        ui->TruckUpgradesTotalBillText =
            engine.CreateObject("TruckUpgradesTotalBillText").AddComponent<engine::Text>();
        ui->TruckApplyUpgradesObj = engine.CreateObject("TruckApplyUpgradesObj", nullptr, false);
        ui->TruckUpgradesTotalBillHolder =
            engine.CreateObject("TruckUpgradesTotalBillHolder", nullptr, false);
        ui->NotEnoughCurrenyObj = engine.CreateObject("NotEnoughCurrenyObj", nullptr, false);
        ui->NotEnoughCurrencyText = engine.CreateObject("NotEnoughCurrencyText").AddComponent<engine::Text>();
        ui->FooterUpgradeTruck = engine.CreateObject("FooterUpgradeTruck");
        ui->FooterChangeAndUpgradeTruck = engine.CreateObject("FooterChangeAndUpgradeTruck", nullptr, false);
        // Trucks come before slots and plate: InitThisUpgrade shows bought parts on the trucks in
        // this list, and with an empty list there would be nothing to show them on.
        for (int t = 0; t < kTrucks; ++t)
            ui->Trucks.push_back(truck(t));
        ui->TireUpgrade = slot("Tire");
        ui->BullBarUpgrade = slot("BullBar");
        ui->HornUpgrade = slot("Horn");
        ui->NumberPlateUpgrade = plate();
    }
    ~GarageFixture() override { game::AudioController::ResetStaticFields(); }

    // Builds one truck with its parts hidden, named from 1 but indexed from 0: truck(0) makes
    // "Truck (1)", the one that starts visible. The order in which children are created is relied
    // on later, since Worn and PlateOnTruck look them up by position.
    engine::Object& truck(int t) {
        engine::Object& o = engine.CreateObject("Truck (" + std::to_string(t + 1) + ")", nullptr, t == 0);
        for (const char* name : {"Tire", "BullBar", "Horn"}) {
            engine::Object& holder = engine.CreateObject(name, &o);
            for (int k = 0; k < kItems; ++k)
                engine.CreateObject(std::string(name) + std::to_string(k), &holder, false);
        }
        // "Plate" has to stay child 0 and "PlateText" child 1, because PlateOnTruck takes
        // Child(1).
        engine::Object& plate = engine.CreateObject("NumberPlate", &o);
        engine.CreateObject("Plate", &plate, false);
        engine.CreateObject("PlateText", &plate, false).AddComponent<engine::Text>();
        return o;
    }

    // Makes a slot with three items and initialises it last, once its name, controller and item
    // buttons are set. Item names count from 1 while prices count from 0, so "Horn (2)" costs
    // kPrices[1] = 400.
    game::TruckUpgrade& slot(const char* name) {
        auto& s = engine.CreateObject(std::string(name) + "Upgrade").AddComponent<game::TruckUpgrade>();
        s.ThisUpgradeName = name;
        s.gamePlayUIController = *ui;
        for (int k = 0; k < kItems; ++k) {
            engine::Object& o = engine.CreateObject(std::string(name) + " (" + std::to_string(k + 1) + ")");
            o.AddComponent<game::MyUpgradePrice>().MyPrice = kPrices[k];
            o.AddComponent<engine::Outline>().SetEnabled(false);
            engine.CreateObject("Price", &o).AddComponent<engine::Text>();
            engine.CreateObject("SelectOrSelected", &o).AddComponent<engine::Text>().text = "Select";
            s.Upgrades.push_back(o.AddComponent<engine::Button>());
        }
        s.InitThisUpgrade();
        return s;
    }

    // The price, outline, keyboard and text child go on the object before NumberPlateInput is
    // added and initialised. The keyboard shares that object, which is where Keyboard() looks for
    // it.
    game::NumberPlateInput& plate() {
        engine::Object& o = engine.CreateObject("NumberPlateUpgrade");
        o.AddComponent<game::MyUpgradePrice>().MyPrice = kPlatePrice;
        o.AddComponent<engine::Outline>().SetEnabled(false);
        o.AddComponent<game::OnScreenKeyboard>();
        engine.CreateObject("NumberPlateText", &o).AddComponent<engine::Text>();
        auto& p = o.AddComponent<game::NumberPlateInput>();
        p.gamePlayUIController = *ui;
        p.InitThisUpgrade();
        return p;
    }

    // Finds a slot by the name it was given and throws on an unknown one, so a misspelt name in a
    // test stops it instead of checking the wrong slot.
    game::TruckUpgrade& Slot(const char* name) {
        for (auto* s : {&ui->TireUpgrade, &ui->BullBarUpgrade, &ui->HornUpgrade})
            if ((*s)->ThisUpgradeName == name) return **s;
        throw std::invalid_argument(name);
    }
    // Numbers start at 1. Zero wraps to a huge index when converted, and at() throws for it as it
    // does for a number past the last item.
    engine::Object& Item(const char* slot, int number) {
        return Slot(slot).Upgrades.at(std::size_t(number - 1))->object();
    }
    std::string Label(const char* slot, int number, const char* child) {
        return Item(slot, number).FindChild(child)->GetComponent<engine::Text>()->text;
    }
    bool Outlined(const char* slot, int number) {
        return Item(slot, number).GetComponent<engine::Outline>()->Enabled();
    }
    // Item `number` (from 1) shown on truck `t`.
    bool Worn(int t, const char* slot, int number) {
        // Finds the part by position under the slot's holder, so item 1 of "Tire" is the child
        // named "Tire0".
        return ui->Trucks.at(std::size_t(t))->FindChild(slot)->Child(std::size_t(number - 1)).ActiveSelf();
    }
    std::int32_t Gold() { return game::GameController::Instance().GetTotalCash(); }
    // The record counts items from 0 and puts "Truck" before the slot name: Unlocked("Horn", 2)
    // asks for index 1 of "TruckHorn".
    bool Unlocked(const char* slot, int number) {
        return game::GameController::Instance().GetTruckUpgradeUnLockedOrNot(number - 1,
                                                                             std::string("Truck") + slot);
    }
    std::int32_t Stored(int t, const char* slot) {
        return game::GameController::Instance().GetTruckUpgradeCurrentlyActive(t,
                                                                               std::string("Truck") + slot);
    }
    std::string Bill() { return ui->TruckUpgradesTotalBillText->text; }
    // BackFrom acts according to the footer that is showing, so the upgrade footer is made active
    // first to get the path that leaves upgrading.
    void LeaveFooter() {
        ui->FooterUpgradeTruck->SetActive(true);
        ui->BackFrom("Truck");
    }
    game::OnScreenKeyboard& Keyboard() {
        return *ui->NumberPlateUpgrade->object().GetComponent<game::OnScreenKeyboard>();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0 / 60);
    }
    // Types a plate on the keyboard the plate button opens, and closes the keyboard.
    void TypePlate(const std::string& text, bool done) {
        // The plate follows the keyboard once a frame, so frames are run after opening, after
        // typing and after closing; without the last ones a test would read the bill and text
        // before the plate had seen Done or Cancel. Type replaces the earlier text, so a second
        // call does not add to the first plate.
        ui->NumberPlateUpgrade->OnNumberPlateClick();
        Frames();
        Keyboard().Type(text);
        Frames();
        done ? Keyboard().Done() : Keyboard().Cancel();
        Frames(2);
    }
    engine::Text& PlateOnTruck(int t) {
        return *ui->Trucks.at(std::size_t(t))
                    ->FindChild("NumberPlate")
                    ->Child(1)
                    .GetComponent<engine::Text>();
    }
    // Holds the price while there is no plate to show and the plate's text otherwise, so tests
    // read both cases here.
    std::string PlateButtonText() {
        return ui->NumberPlateUpgrade->object()
            .FindChild("NumberPlateText")
            ->GetComponent<engine::Text>()
            ->text;
    }

    game::GamePlayUIController* ui = nullptr;
};

} // namespace test
