// The number plate slot: typing on the on-screen keyboard, the bill, Apply and leaving the footer.
#include <gtest/gtest.h>

#include "tests/game/garage/GarageFixture.h"

namespace {

using PlateTest = test::GarageFixture;

TEST_F(PlateTest, AFreshRecordShowsThePriceAndNoPlate) {
    EXPECT_EQ(PlateButtonText(), "300");
    for (int t = 0; t < kTrucks; ++t) {
        EXPECT_FALSE(ui->Trucks.at(std::size_t(t))->FindChild("NumberPlate/Plate")->ActiveSelf()) << t;
        EXPECT_FALSE(PlateOnTruck(t).object().ActiveSelf()) << t;
    }
}

TEST_F(PlateTest, ABoughtPlateIsOnEveryTruckFromTheStart) {
    // The fixture has already initialised the plate from an empty record, so after the purchase is
    // stored InitThisUpgrade must run again to pick it up. The tags are part of the plate's text,
    // and the parsed text has to keep them.
    auto& gc = game::GameController::Instance();
    gc.UnlockNumberPlate();
    gc.SetNumberPlate("<i>X</i>");
    ui->NumberPlateUpgrade->InitThisUpgrade();
    EXPECT_EQ(PlateButtonText(), "<i>X</i>");
    for (int t = 0; t < kTrucks; ++t) {
        EXPECT_TRUE(PlateOnTruck(t).object().ActiveSelf()) << t;
        EXPECT_EQ(PlateOnTruck(t).Parsed().plain, "<i>X</i>") << t;
    }
}

TEST_F(PlateTest, TypedMarkupIsShownLiterallyAndCutAtTenCharacters) {
    // The tags count towards the limit: "<b>AB</b>" is 3 + 2 + 4 = 9 characters, which leaves room
    // for just the "1" of "12345". The stored plate is this same cut text.
    TypePlate("<b>AB</b>12345", true);
    EXPECT_EQ(PlateButtonText(), "<b>AB</b>1");
    engine::Text& onTruck = PlateOnTruck(0);
    EXPECT_TRUE(onTruck.object().ActiveSelf());
    EXPECT_EQ(onTruck.text, "<b>AB</b>1");
    EXPECT_TRUE(onTruck.literal);
    EXPECT_EQ(onTruck.Parsed().plain, "<b>AB</b>1");
    ui->TAppliedForUpgrade();
    EXPECT_EQ(game::GameController::Instance().GetNumberPlate(), "<b>AB</b>1");
    EXPECT_EQ(Gold(), 5000 - kPlatePrice);
}

TEST_F(PlateTest, TheTextFollowsTheKeyboardWhileItIsOpen) {
    ui->NumberPlateUpgrade->OnNumberPlateClick();
    Keyboard().Type("KHI");
    // One frame is enough for the button to show the typed text. Nothing is billed and Apply stays
    // hidden, because the edit has not been confirmed.
    Frames();
    EXPECT_EQ(PlateButtonText(), "KHI");
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 0);
    EXPECT_FALSE(ui->TruckApplyUpgradesObj->ActiveSelf());
}

TEST_F(PlateTest, TwoConfirmedEditsBillThePlateOnce) {
    TypePlate("ONE", true);
    // The second confirmation replaces the text but must not add the price again: the bill stays
    // at 300, not 600, and gold ends at 4700.
    TypePlate("TWO", true);
    EXPECT_EQ(ui->TruckUpgradesTotalBill, kPlatePrice);
    ui->TAppliedForUpgrade();
    EXPECT_EQ(game::GameController::Instance().GetNumberPlate(), "TWO");
    EXPECT_EQ(Gold(), 5000 - kPlatePrice);
}

TEST_F(PlateTest, CancellingLeavesTheBillAloneAndEndsTheEdit) {
    TypePlate("NOPE", false);
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 0);
    EXPECT_FALSE(ui->NumberPlateUpgrade->IsAppliedForUpgrade);
    // A cancelled first edit leaves its text on the button until the footer is left, when the
    // price returns. As nothing was billed, Apply in between neither unlocks the plate nor takes
    // gold.
    EXPECT_EQ(PlateButtonText(), "NOPE");
    ui->TAppliedForUpgrade();
    EXPECT_FALSE(game::GameController::Instance().GetUnlockNumberPlate());
    EXPECT_EQ(Gold(), 5000);
    LeaveFooter();
    EXPECT_EQ(PlateButtonText(), "300");
}

TEST_F(PlateTest, CancellingASecondEditKeepsTheConfirmedPlateThatWasBilled) {
    TypePlate("KEEP", true);
    // Cancelling goes back to the last confirmed text, not to the price, because "KEEP" is still
    // on the bill and is what Apply must store.
    TypePlate("DROP", false);
    EXPECT_EQ(ui->TruckUpgradesTotalBill, kPlatePrice);
    EXPECT_EQ(PlateButtonText(), "KEEP");
    ui->TAppliedForUpgrade();
    EXPECT_EQ(game::GameController::Instance().GetNumberPlate(), "KEEP");
    EXPECT_TRUE(game::GameController::Instance().GetUnlockNumberPlate());
}

// The plate is paid for once. Before that, leaving the footer removes the typed plate and its
// bill; afterwards edits cost nothing, and gold stays at 4700 through the later Apply.
TEST_F(PlateTest, LeavingDropsAnUnpaidPlateAndABoughtPlateEditsForFree) {
    TypePlate("FIRST", true);
    LeaveFooter();
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 0);
    EXPECT_FALSE(PlateOnTruck(0).object().ActiveSelf());
    EXPECT_EQ(PlateButtonText(), "300");

    TypePlate("BOUGHT", true);
    ui->TAppliedForUpgrade();
    TypePlate("FREE", true);
    EXPECT_EQ(ui->TruckUpgradesTotalBill, 0);
    ui->TAppliedForUpgrade();
    EXPECT_EQ(Gold(), 5000 - kPlatePrice);
    EXPECT_EQ(game::GameController::Instance().GetNumberPlate(), "FREE");
    // An edit left unapplied: a bought plate stays, with its stored text once the footer opens again.
    TypePlate("GONE", true);
    LeaveFooter();
    EXPECT_TRUE(PlateOnTruck(0).object().ActiveSelf());
    // The stored text is checked after the panel opens again, because that call is what puts
    // "FREE" back over the abandoned "GONE".
    ui->NumberPlateUpgrade->OnUpgradePanelOpen();
    EXPECT_EQ(PlateButtonText(), "FREE");
    EXPECT_EQ(PlateOnTruck(0).text, "FREE");
}

// The accented case holds ten two-byte letters and a three-byte euro sign in UTF-8. The ten
// letters kept take 20 bytes, so a byte limit of 10 would have cut after five. In the last case
// the euro sign is dropped whole.
TEST(OnScreenKeyboard, TypingStopsAtTheLimitInCharactersNotBytes) {
    struct Case {
        const char* text;
        std::size_t limit;
        const char* want;
    } cases[] = {
        {"ABCDEFGHIJKL", 10, "ABCDEFGHIJ"}, {"SHORT", 10, "SHORT"}, {"", 10, ""},
        {"ÄÖÜäöüßéèê€", 10, "ÄÖÜäöüßéèê"},  {"AB€", 2, "AB"},
    };
    engine::Engine engine;
    auto& keys = engine.CreateObject("Keys").AddComponent<game::OnScreenKeyboard>();
    for (auto c : cases) {
        // One keyboard serves all the cases, so Open has to clear the previous text as well as set
        // the new limit.
        keys.Open("", c.limit);
        keys.Type(c.text);
        EXPECT_EQ(keys.Text(), c.want) << c.text;
    }
}

TEST(OnScreenKeyboard, ThePanelShowsWhileOpenAndItsTextBoxTypes) {
    engine::Engine engine;
    engine::Object& panel = engine.CreateObject("PlateKeyboard", nullptr, false);
    auto& field = engine.CreateObject("PlateKeyboardInputField", &panel).AddComponent<engine::InputField>();
    // The keyboard's object stays inactive until its panel and text box are assigned, so it starts
    // with both in place.
    engine::Object& o = engine.CreateObject("Keys", nullptr, false);
    auto& keys = o.AddComponent<game::OnScreenKeyboard>();
    keys.KeyboardPanel = panel;
    keys.KeyboardInputField = field;
    o.SetActive(true);
    keys.Open("", 10);
    EXPECT_TRUE(panel.ActiveSelf());
    // Text passes both ways: typing in the box reaches the keyboard, cut to ten characters with
    // spaces counted, and typing on the keyboard replaces what the box shows.
    EXPECT_TRUE(field.Type("FROM THE BOX!"));
    EXPECT_EQ(keys.Text(), "FROM THE B");
    keys.Type("DRIVER");
    EXPECT_EQ(field.TextValue(), "DRIVER");
    keys.Cancel();
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(keys.GetStatus(), game::OnScreenKeyboard::Status::Canceled);
}

TEST(OnScreenKeyboard, OnlyAnOpenKeyboardTakesTypingAndClosesOnce) {
    engine::Engine engine;
    auto& keys = engine.CreateObject("Keys").AddComponent<game::OnScreenKeyboard>();
    // Typing before Open is dropped rather than kept for later.
    keys.Type("EARLY");
    EXPECT_EQ(keys.Text(), "");
    EXPECT_FALSE(keys.IsVisible());
    keys.Open("", 4);
    keys.Type("ABCDE");
    EXPECT_EQ(keys.Text(), "ABCD");
    keys.Done();
    // The first close decides the status: Cancel after Done changes nothing, and later typing
    // leaves the accepted "ABCD" as it is.
    keys.Cancel();
    EXPECT_EQ(keys.GetStatus(), game::OnScreenKeyboard::Status::Done);
    keys.Type("LATE");
    EXPECT_EQ(keys.Text(), "ABCD");
}

} // namespace
