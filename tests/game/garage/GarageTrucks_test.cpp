// Browsing the garage's trucks, buying one with gold and selecting it.
#include <gtest/gtest.h>

#include "tests/game/garage/GarageFixture.h"

namespace {

class GarageTrucksTest : public test::GarageFixture {
protected:
    explicit GarageTrucksTest(std::int32_t gold = 5000) : GarageFixture(gold) {
        // One price for each truck, by index; the first is 0 because that truck is already owned.
        ui->TruckUnlockedCashPrice = {0, 2500, 4000};
        ui->CurrentTruckNmbrText = engine.CreateObject("CurrentTruckNmbrText").AddComponent<engine::Text>();
        // The starting visibility matches truck 0 being owned and current: "selected" showing,
        // "select" and "buy" hidden.
        ui->SelectTruckObj = engine.CreateObject("SelectTruckObj", nullptr, false);
        ui->SelectedTruckObj = engine.CreateObject("SelectedTruckObj");
        ui->BuyWithCashObj = engine.CreateObject("BuyWithCashObj", nullptr, false);
        engine.CreateObject("Text", ui->BuyWithCashObj.get()).AddComponent<engine::Text>();
    }
    bool Shown(const engine::Ref<engine::Object>& o) { return o->ActiveSelf(); }
    std::string BuyText() {
        return ui->BuyWithCashObj->FindChild("Text")->GetComponent<engine::Text>()->text;
    }
};

TEST_F(GarageTrucksTest, BrowsingWrapsRoundBothEnds) {
    // The steps build on one another from truck 0: -1 wraps to 2, +1 wraps back to 0, then 1, 2
    // and round to 0 again. The label counts from 1, so index 2 reads "TRUCK # 3".
    struct Step {
        int by, want;
    } steps[] = {{-1, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 0}};
    for (auto s : steps) {
        ui->TViewTrucks(s.by);
        EXPECT_EQ(ui->TruckShowing, s.want) << s.by;
        EXPECT_EQ(ui->CurrentTruckNmbrText->text, "TRUCK # " + std::to_string(s.want + 1));
        for (int t = 0; t < kTrucks; ++t)
            EXPECT_EQ(ui->Trucks.at(std::size_t(t))->ActiveSelf(), t == s.want) << t;
    }
}

TEST_F(GarageTrucksTest, ATruckNotOwnedOffersItsPriceAndTheCurrentOneIsMarkedSelected) {
    ui->TViewTrucks(1);
    EXPECT_TRUE(Shown(ui->BuyWithCashObj));
    EXPECT_EQ(BuyText(), "2500");
    // Going back to the current truck has to take the price away again, as well as show the mark.
    ui->TViewTrucks(-1);
    EXPECT_FALSE(Shown(ui->BuyWithCashObj));
    EXPECT_TRUE(Shown(ui->SelectedTruckObj));
    EXPECT_FALSE(Shown(ui->SelectTruckObj));
}

// The parameter is the gold left over beyond the price of truck 1: 0 gives 2500 and -1 gives 2499.
class GarageBuyTest : public GarageTrucksTest, public ::testing::WithParamInterface<int> {
protected:
    GarageBuyTest() : GarageTrucksTest(2500 + GetParam()) {}
};

TEST_P(GarageBuyTest, ATruckIsBoughtWithExactGoldAndRefusedOneShort) {
    bool affordable = GetParam() >= 0;
    // Read before the purchase, since a refusal must leave it as it was.
    std::int32_t gold = Gold();
    ui->TViewTrucks(1);
    ui->TPurchaseThisTruckWithCash();
    auto& gc = game::GameController::Instance();
    EXPECT_EQ(gc.GetThisTruckUnlockedOrNot(1), affordable);
    // Buying also selects: the current truck becomes 1, while a refusal leaves it at 0.
    EXPECT_EQ(gc.GetTruckData("CurrentTruck"), affordable ? 1 : 0);
    // After a purchase 2500 - 2500 = 0 remains, which equals the parameter; after a refusal the
    // 2499 is untouched.
    EXPECT_EQ(Gold(), affordable ? GetParam() : gold);
    EXPECT_EQ(Shown(ui->BuyWithCashObj), !affordable);
    EXPECT_EQ(Shown(ui->NotEnoughCurrenyObj), !affordable);
    EXPECT_EQ(ui->NotEnoughCurrencyText->text, affordable ? "" : "NOT ENOUGH GOLD");
}

INSTANTIATE_TEST_SUITE_P(ExactOrShort, GarageBuyTest, ::testing::Values(0, -1));

TEST_F(GarageTrucksTest, LeavingTheBrowsingFooterShowsTheCurrentTruckAgain) {
    // BackFrom looks at which footer is showing, so the upgrade footer, active in the fixture, is
    // switched off and a browsing footer made active.
    ui->FooterUpgradeTruck->SetActive(false);
    ui->FooterChangeTruck = engine.CreateObject("FooterChangeTruck");
    ui->TViewTrucks(1);
    ui->TViewTrucks(1);
    // Truck 2 was being viewed but never bought, so leaving returns to the record's current truck,
    // 0, and the buy button shown for truck 2 has to go too.
    ui->BackFrom("Truck");
    EXPECT_EQ(ui->TruckShowing, 0);
    EXPECT_TRUE(ui->Trucks.at(0)->ActiveSelf());
    EXPECT_FALSE(ui->Trucks.at(2)->ActiveSelf());
    EXPECT_FALSE(Shown(ui->BuyWithCashObj));
    EXPECT_TRUE(Shown(ui->FooterChangeAndUpgradeTruck));
}

TEST_F(GarageTrucksTest, TheSlotTabsShowOnePanelAndAnyOtherNumberHidesThemAll) {
    for (const char* name : {"TirePanel", "BullBarPanel", "HornPanel"}) {
        ui->TruckUpgrades.push_back(engine.CreateObject(name, nullptr, false));
        ui->TruckUpgradeBtns.push_back(
            engine.CreateObject(std::string(name) + "Btn").AddComponent<engine::Button>());
    }
    // Tabs are numbered from 1, so 2 opens index 1. Its button is disabled while its panel is
    // open, and the other two stay usable.
    ui->TActiveMyUpgrade(2);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ui->TruckUpgrades.at(i)->ActiveSelf(), i == 1) << i;
        EXPECT_EQ(ui->TruckUpgradeBtns.at(i)->Interactable(), i != 1) << i;
    }
    // Follows an open tab on purpose: the call has to close that panel and also enable its button
    // again.
    ui->TActiveMyUpgrade(-1);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(ui->TruckUpgrades.at(i)->ActiveSelf()) << i;
        EXPECT_TRUE(ui->TruckUpgradeBtns.at(i)->Interactable()) << i;
    }
}

} // namespace
