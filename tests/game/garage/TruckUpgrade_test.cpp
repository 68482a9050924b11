// The item slots of the garage against a fresh record: trying on, fitting, paying and leaving.
#include <gtest/gtest.h>

#include "tests/game/garage/GarageFixture.h"

namespace {

// Items are numbered from 1 in TUpgrade, Worn and Label, while Stored gives an index from 0, or -1
// when nothing is fitted. Item 2 on a truck is therefore stored as 1.
class TruckUpgradeTest : public test::GarageFixture {
protected:
    explicit TruckUpgradeTest(std::int32_t gold = 5000) : GarageFixture(gold) {}
};

TEST_F(TruckUpgradeTest, AFreshRecordWearsTheFirstTireOnEveryTruckAndNothingElse) {
    EXPECT_EQ(Label("Tire", 1, "SelectOrSelected"), "Selected");
    EXPECT_TRUE(Outlined("Tire", 1));
    EXPECT_FALSE(Item("Tire", 1).FindChild("Price")->ActiveSelf());
    EXPECT_EQ(Label("Tire", 2, "Price"), "400");
    for (int t = 0; t < kTrucks; ++t) {
        EXPECT_TRUE(Worn(t, "Tire", 1)) << t;
        EXPECT_FALSE(Worn(t, "BullBar", 1) || Worn(t, "BullBar", 2) || Worn(t, "Horn", 1)) << t;
    }
    // The tire is the only slot with a default. A bull bar that was never fitted is stored as -1,
    // not 0, because 0 would mean item 1.
    EXPECT_EQ(Stored(0, "BullBar"), -1);
}

TEST_F(TruckUpgradeTest, TryingOnThenLeavingBuysNothingAndShowsTheStoredItemAgain) {
    Slot("Tire").TUpgrade(2);
    EXPECT_TRUE(Worn(0, "Tire", 2));
    EXPECT_FALSE(Worn(0, "Tire", 1));
    EXPECT_EQ(Bill(), "400");
    EXPECT_TRUE(ui->TruckApplyUpgradesObj->ActiveSelf());
    // A second try-on replaces the first in the bill.
    Slot("Tire").TUpgrade(3);
    // The bill holds one price per slot. Tire 3 costs 700, and the 400 of tire 2 is gone from it,
    // so the total is not 1100.
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 700);
    EXPECT_FALSE(Worn(0, "Tire", 2));
    EXPECT_TRUE(Worn(0, "Tire", 3));

    LeaveFooter();
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 0);
    EXPECT_EQ(Bill(), "- -");
    EXPECT_FALSE(ui->TruckApplyUpgradesObj->ActiveSelf());
    EXPECT_TRUE(Worn(0, "Tire", 1));
    EXPECT_FALSE(Worn(0, "Tire", 3));
    EXPECT_EQ(Label("Tire", 1, "SelectOrSelected"), "Selected");
    EXPECT_FALSE(Outlined("Tire", 3));
    EXPECT_FALSE(Unlocked("Tire", 3));
    EXPECT_EQ(Gold(), 5000);
    // Nothing waits any more: Apply now charges nothing and unlocks nothing.
    ui->TAppliedForUpgrade();
    EXPECT_EQ(Gold(), 5000);
    EXPECT_FALSE(Unlocked("Tire", 3));
}

TEST_F(TruckUpgradeTest, PressingAnUnlockedItemFitsItForFreeAndDropsTheTryOn) {
    Slot("Tire").TUpgrade(3);
    Slot("Tire").TUpgrade(1);
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 0);
    EXPECT_TRUE(Worn(0, "Tire", 1));
    EXPECT_FALSE(Worn(0, "Tire", 3));
    EXPECT_FALSE(Outlined("Tire", 3));
    EXPECT_FALSE(Slot("Tire").IsAppliedForUpgrade);
    ui->TAppliedForUpgrade();
    EXPECT_FALSE(Unlocked("Tire", 3));
    EXPECT_EQ(Gold(), 5000);
}

TEST_F(TruckUpgradeTest, ApplyingSeveralSlotsChargesOneBillAndFitsOnlyTheTruckOnShow) {
    Slot("Tire").TUpgrade(2);
    Slot("BullBar").TUpgrade(3);
    Slot("Horn").TUpgrade(2);
    // The bill adds up over the slots: tire 2 is 400 of it, and the bull bar and the horn make up
    // the other 1100. One Apply takes the whole sum, leaving 5000 - 1500 = 3500.
    EXPECT_EQ(Bill(), "1500");
    ui->TAppliedForUpgrade();
    EXPECT_EQ(Gold(), 3500);
    EXPECT_EQ(Bill(), "- -");
    EXPECT_FALSE(ui->TruckUpgradesTotalBillHolder->ActiveSelf());
    struct Fitted {
        const char* slot;
        int number;
    } fitted[] = {{"Tire", 2}, {"BullBar", 3}, {"Horn", 2}};
    for (auto f : fitted) {
        EXPECT_TRUE(Unlocked(f.slot, f.number)) << f.slot;
        EXPECT_EQ(Stored(0, f.slot), f.number - 1) << f.slot;
        // Truck 1 must keep its fresh record: index 0 for the tire it started with and -1 for the
        // other slots. Wrapping one side in std::string makes this compare text; two const char
        // pointers would compare addresses.
        EXPECT_EQ(Stored(1, f.slot), f.slot == std::string("Tire") ? 0 : -1) << f.slot;
        EXPECT_TRUE(Worn(0, f.slot, f.number)) << f.slot;
        EXPECT_EQ(Label(f.slot, f.number, "SelectOrSelected"), "Selected") << f.slot;
        EXPECT_FALSE(Item(f.slot, f.number).FindChild("Price")->ActiveSelf()) << f.slot;
    }
    // Paid for once, free on every truck.
    ui->TruckShowing = 1;
    // The unlock belongs to the item and the fitting to the truck. With truck 1 on show, pressing
    // the unlocked bull bar stores index 2 for that truck at once, before any Apply, and adds
    // nothing to the bill.
    Slot("BullBar").TUpgrade(3);
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 0);
    EXPECT_EQ(Stored(1, "BullBar"), 2);
    EXPECT_TRUE(Worn(1, "BullBar", 3));
    ui->TAppliedForUpgrade();
    EXPECT_EQ(Gold(), 3500);
}

TEST_F(TruckUpgradeTest, ATryOnDroppedBeforeApplyStaysLocked) {
    Slot("BullBar").TUpgrade(2);
    LeaveFooter();
    Slot("Horn").TUpgrade(3);
    ui->TAppliedForUpgrade();
    EXPECT_FALSE(Unlocked("BullBar", 2));
    EXPECT_TRUE(Unlocked("Horn", 3));
    // Only horn 3 is charged. The bull bar dropped by leaving must be out of the list of waiting
    // items as well as out of the bill, or this Apply would still unlock it.
    EXPECT_EQ(Gold(), 5000 - 700);
    EXPECT_FALSE(Worn(0, "BullBar", 2));
}

class TruckUpgradeGoldTest : public TruckUpgradeTest, public ::testing::WithParamInterface<int> {
protected:
    // The parameter is the gold left over after a bill of 700: 0 gives exactly 700 and -1 gives
    // 699, one short.
    TruckUpgradeGoldTest() : TruckUpgradeTest(400 + 300 + GetParam()) {}
};

TEST_P(TruckUpgradeGoldTest, ABillIsPaidWithExactGoldAndRefusedOneShort) {
    bool affordable = GetParam() >= 0;
    std::int32_t gold = Gold();
    Slot("BullBar").TUpgrade(2);
    // The plate makes the bill come from two sources, 400 and 300. With 699 gold either part could
    // be paid alone, so the refused case shows that nothing is bought unless the whole bill can be
    // paid.
    TypePlate("AB 12", true);
    ASSERT_EQ(ui->TruckUpgradesTotalBill, 700);
    ui->TAppliedForUpgrade();
    EXPECT_EQ(Unlocked("BullBar", 2), affordable);
    EXPECT_EQ(game::GameController::Instance().GetUnlockNumberPlate(), affordable);
    EXPECT_EQ(ui->NotEnoughCurrenyObj->ActiveSelf(), !affordable);
    if (affordable) {
        EXPECT_EQ(Gold(), GetParam());
        EXPECT_EQ(Stored(0, "BullBar"), 1);
        return;
    }
    EXPECT_EQ(ui->NotEnoughCurrencyText->text, "NOT ENOUGH GOLD");
    EXPECT_EQ(Gold(), gold);
    // The try-on stays on the truck and in the bill.
    EXPECT_TRUE(Worn(0, "BullBar", 2));
    EXPECT_EQ(Stored(0, "BullBar"), -1);
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 700);
}

INSTANTIATE_TEST_SUITE_P(ExactOrShort, TruckUpgradeGoldTest, ::testing::Values(0, -1));

TEST_F(TruckUpgradeTest, ATruckNotOnShowKeepsWearingItsStoredItems) {
    // The first list says which items are unlocked, here 1 and 2. The second has an entry per
    // truck with the index of the item it wears, so truck 1 wears item 2 and the others wear none.
    game::GameController::Instance().SetThisTruckSpecificUpgradeStatus("TruckHorn", {true, true, false});
    game::GameController::Instance().SetThisTruckSpecificUpgradeCurrentlyActiveStatus("TruckHorn",
                                                                                      {-1, 1, -1});
    game::TruckUpgrade& horn = slot("Horn");
    EXPECT_TRUE(Worn(1, "Horn", 2));
    // The label follows the truck on show, which is truck 0. Item 2 is unlocked and worn by truck
    // 1 only, so it offers "Select".
    EXPECT_EQ(horn.Upgrades.at(1)->object().FindChild("SelectOrSelected")->GetComponent<engine::Text>()->text,
              "Select");
    horn.TUpgrade(1);
    EXPECT_TRUE(Worn(1, "Horn", 2));
    EXPECT_TRUE(Worn(0, "Horn", 1));
}

TEST_F(TruckUpgradeTest, AnItemNumberOutsideTheListChangesNothing) {
    // These are the two numbers just outside the range 1 to kItems. The call has to throw before
    // it touches the bill or the current number, since both are checked for their untouched values
    // afterwards.
    for (int number : {0, kItems + 1})
        EXPECT_THROW(Slot("Horn").TUpgrade(number), std::out_of_range) << number;
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 0);
    EXPECT_EQ(Slot("Horn").CurrentUpgradeNumber, -1);
}

} // namespace
