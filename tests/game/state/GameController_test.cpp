/*
 * Runs the game controller against real record and preference files in a temp directory, covering
 * start-up, the single-instance rule, access by name, index errors, gold arithmetic and the
 * picture holder. Create adds a controller with a starting gold amount, and its start-up writes
 * the record and preferences before Create returns, so tests inspect both without running a frame.
 * Anything start-up must find, such as a stored setting or an older record, therefore has to be
 * written before Create. Changes are checked by reading the record again, through ReadRecord or a
 * getter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/state/RecordFile.h"
#include "tests/game/state/GameControllerFixture.h"
#include "tests/support/LogCapture.h"

using game::DravenkoGameData;
using game::GameController;

namespace {

class GameControllerTest : public test::GameControllerFixture {};

// One item count per upgrade slot, in the record's slot order: the first, 4, becomes the length of
// the tire array, the sixth, 5, that of the horn array and the last, 8, that of the paint array.
const std::vector<std::int32_t> kItemCounts = {4, 3, 9, 3, 3, 5, 2, 9, 8};

TEST_F(GameControllerTest, FirstStartWritesDefaultsCreatesAndMigratesTheRecord) {
    GameController& gc = Create(750);
    // Keys and values are compared exactly, odd spellings included, because a key spelled
    // differently would be a different preference.
    const char* strings[][2] = {{"SteeringControl", "Arrows"},
                                {"Graphics", "Low"},
                                {"Shadows", "Off"},
                                {"AntiAliasing", "Off"},
                                {"CameraFar", "500m"},
                                {"Effects", "Off"},
                                {"TextureQuality", "Full"},
                                {"ControlSide", "Left"},
                                {"VehicleControl", "Arrows"},
                                {"PlaylistType", "Mix"},
                                {"PlaylistRandom", "No"},
                                {"IsPlayingPlaylist", "Yes"},
                                {"IsOneTime", "Yes"},
                                {"TransparencyFirstTime", "No"},
                                {"IsTruckTutorial", "Yes"},
                                {"IsMainTurtorial", "Yes"},
                                {"Update37", "No"},
                                {"UseHeadphone", "No"},
                                {"update274", "yes"}};
    for (auto& [key, value] : strings)
        EXPECT_EQ(Prefs().GetString(key), value) << key;
    // The volumes are checked for presence only, so their default levels can change without
    // touching this test.
    for (const char* key : {"SfxVolume", "MusicVolume", "MasterVolume"})
        EXPECT_TRUE(Prefs().HasKey(key)) << key;
    auto record = gc.ReadRecord();
    EXPECT_EQ(record.TotalCash, 750);
    // Start-up migrates the record it has just created: the Europe list begins with 62 entries and
    // has 65 here.
    EXPECT_TRUE(record.updateno274);
    ASSERT_TRUE(record.EuropeJobsStatus);
    EXPECT_EQ(record.EuropeJobsStatus->size(), 65u);
    EXPECT_EQ(record.PlayerCompanyName, "Compnay Name");
    EXPECT_TRUE(engine.SurvivorRoots().size() == 1);
}

TEST_F(GameControllerTest, LaterStartOverwritesNoStoredSetting) {
    // Stored before Create so that start-up finds the keys; without them Graphics would become
    // "Low".
    Prefs().SetString("Graphics", "High");
    Prefs().SetFloat("MusicVolume", -20);
    Create();
    EXPECT_EQ(Prefs().GetString("Graphics"), "High");
    EXPECT_FLOAT_EQ(Prefs().GetFloat("MusicVolume"), -20);
}

TEST_F(GameControllerTest, SecondControllerDestroysItselfAndFirstKeepsServing) {
    GameController& first = Create(100);
    // The Refs turn false when their object is destroyed, so they can still be tested after the
    // frame, when the plain reference to the second controller must no longer be used.
    engine::Ref<GameController> firstRef(first);
    GameController& second = Create(999);
    engine::Ref<GameController> secondRef(second);
    engine.Frame(1.0 / 60);
    EXPECT_FALSE(secondRef);
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(&GameController::Instance(), firstRef.get());
    // 100 and not 999 shows that the second controller left the first one's record alone.
    EXPECT_EQ(GameController::Instance().GetTotalCash(), 100);
}

TEST_F(GameControllerTest, InstanceMakesABareControllerWithNoGold) {
    // No controller exists yet, so Instance has to make one itself; the preference checked below
    // shows that it goes through the same start-up as one made by Create.
    GameController& gc = GameController::Instance();
    EXPECT_EQ(gc.object().Name(), "GameController");
    EXPECT_EQ(gc.GetTotalCash(), 0);
    EXPECT_EQ(Prefs().GetString("IsTruckTutorial"), "Yes");
}

TEST_F(GameControllerTest, Update274AlreadyYesLeavesTheRecordAlone) {
    {
        // An unmigrated record, with 62 Europe entries and updateno274 false, is on disk before
        // the controller starts.
        DravenkoGameData old = DravenkoGameData::Fresh(10);
        old.EuropeJobsStatus->resize(62);
        game::RecordFile(dir.path()).Write(old);
    }
    // This preference alone decides whether start-up migrates: with "yes" stored, even a record
    // that would qualify stays at 62 entries.
    Prefs().SetString("update274", "yes");
    GameController& gc = Create();
    EXPECT_EQ(gc.ReadRecord().EuropeJobsStatus->size(), 62u);
    EXPECT_FALSE(gc.ReadRecord().updateno274);
}

TEST_F(GameControllerTest, NamesOutsideTheTablesAnswerZeroFalseOrNone) {
    GameController& gc = Create();
    gc.PopulateTrucksData(3, {true, false, false}, kItemCounts);
    // Names must match in full. "Trucks" fails where "TotalTrucks" works, and below a lower-case
    // first letter, a dropped "Truck" prefix and a space in the country each count as unknown.
    EXPECT_EQ(gc.GetTruckData("Trucks"), 0);
    EXPECT_EQ(gc.GetTruckData("TotalTrucks"), 3);
    EXPECT_EQ(gc.GetTruckUpgradeCurrentlyActive(0, "TruckWheel"), 0);
    EXPECT_FALSE(gc.GetTruckUpgradeUnLockedOrNot(0, "truckTire"));
    EXPECT_FALSE(gc.GetThisTruckSpecificUpgradeStatus("Tire"));
    EXPECT_FALSE(gc.GetThisTruckSpecificUpgradeCurrentlyActiveStatus(""));
    EXPECT_FALSE(gc.GetThisCountryJobsStatus("Saudi Arabia"));
    // Setters ignore unknown names without throwing, so the whole record is compared before and
    // after.
    auto before = gc.ReadRecord();
    gc.SetThisCountryJobsStatus("Atlantis", 0, true);
    gc.SetThisTruckSpecificUpgradeStatus("TruckWings", {true});
    EXPECT_EQ(gc.ReadRecord(), before);
}

TEST_F(GameControllerTest, PopulateTrucksDataFillsOnceFromTheGarage) {
    GameController& gc = Create();
    gc.PopulateTrucksData(3, {true, false, false}, kItemCounts);
    auto r = gc.ReadRecord();
    EXPECT_TRUE(r.IsTrucksDataPopulated);
    // Four tire items, of which only the first is unlocked at the start; paint follows the same
    // pattern with eight, while horns start with none unlocked.
    EXPECT_EQ(*r.TrucksTireUnlockedOrNot, (std::vector<bool>{true, false, false, false}));
    std::vector<bool> firstPaintOnly(8, false);
    firstPaintOnly[0] = true;
    EXPECT_EQ(*r.TrucksPaintUnlockedOrNot, firstPaintOnly);
    EXPECT_EQ(*r.TrucksHornUnlockedOrNot, std::vector<bool>(5, false));
    // One entry per truck, not per item: each truck starts on tire 0, while the paint entries
    // start at -1.
    EXPECT_EQ(*r.TrucksCurrentTire, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(*r.TrucksCurrentPaint, (std::vector<std::int32_t>{-1, -1, -1}));
    EXPECT_EQ(r.NumberPlate, "Number Plate");
    gc.SetUnlockThisTruck(2);
    // The second call describes a different garage, with five trucks and all of them locked. Since
    // the data is already populated it must change nothing, or the truck unlocked just before
    // would be lost.
    gc.PopulateTrucksData(5, {false, false, false, false, false}, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(gc.GetTruckData("TotalTrucks"), 3);
    EXPECT_TRUE(gc.GetThisTruckUnlockedOrNot(2));
}

TEST_F(GameControllerTest, ChangesAreSeenByTheNextQuery) {
    GameController& gc = Create();
    gc.PopulateTrucksData(2, {true, false}, kItemCounts);
    gc.SetPlayerProfile("Asha", "Female", "Silk Road Haulage", "Urdu", 11, 2, 3);
    auto p = gc.GetPlayerProfile();
    EXPECT_TRUE(p.IsProfileCreated);
    EXPECT_EQ(p.PlayerGender, "Female");
    EXPECT_EQ(p.PlayerCurrentImageNumber, 11);
    gc.SetThisTruckSpecificUpgradeCurrentlyActiveStatus("TruckHorn", {2, -1});
    EXPECT_EQ(gc.GetTruckUpgradeCurrentlyActive(0, "TruckHorn"), 2);
    // Iran has 25 jobs, so index 24 is the last valid one and back() reads the same entry.
    gc.SetThisCountryJobsStatus("Iran", 24, true);
    EXPECT_TRUE(gc.GetThisCountryJobsStatus("Iran")->back());
    gc.UnlockNumberPlate();
    gc.SetNumberPlate("DRV 2026");
    EXPECT_TRUE(gc.GetUnlockNumberPlate());
    EXPECT_EQ(gc.GetNumberPlate(), "DRV 2026");
    gc.SetCustomeBillboard({1, 2, 3});
    EXPECT_EQ(gc.GetCustomeBillboard(), (std::vector<std::uint8_t>{1, 2, 3}));
    // The return values are dropped on purpose: the test is after the totals these getters also
    // store as preferences, one for the Iran job and one for the truck unlocked from the start.
    gc.GetTotalJobsCompleted();
    gc.GetTotalTruckUnlocked();
    EXPECT_EQ(Prefs().GetInt("TotalJobsCompleted"), 1);
    EXPECT_EQ(Prefs().GetInt("TotalTruckUnlocked"), 1);
}

TEST_F(GameControllerTest, IndexOutsideItsArrayEndsTheOperationAndKeepsTheFile) {
    GameController& gc = Create();
    gc.PopulateTrucksData(2, {true, false}, kItemCounts);
    auto before = gc.ReadRecord();
    // Each index is the first one past its array: two trucks end at 1, Egypt's 26 jobs at 25 and
    // four tires at 3. The negative index must be refused as well.
    EXPECT_THROW(gc.SetUnlockThisTruck(2), std::out_of_range);
    EXPECT_THROW(gc.SetThisCountryJobsStatus("Egypt", 26, true), std::out_of_range);
    EXPECT_THROW(gc.SetThisCountryJobsStatus("Egypt", -1, true), std::out_of_range);
    EXPECT_THROW((void)gc.GetTruckUpgradeUnLockedOrNot(4, "TruckTire"), std::out_of_range);
    // The exception comes before anything is written, so a failed change leaves the stored record
    // as it was.
    EXPECT_EQ(gc.ReadRecord(), before);
}

TEST_F(GameControllerTest, GoldSaturatesInsteadOfWrapping) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // The true sum is 95 above the largest value and is clamped to it; the next line does the same
    // at the lower end.
    EXPECT_EQ(GameController::GoldAfter(kMax - 5, 100), kMax);
    EXPECT_EQ(GameController::GoldAfter(kMin + 5, -100), kMin);
    EXPECT_EQ(GameController::GoldAfter(100, -30), 70);
    // Cutting this change down to 32 bits would turn it into 0 and leave the gold at 0, so the
    // clamp has to happen at the wider size.
    EXPECT_EQ(GameController::GoldAfter(0, std::numeric_limits<std::int64_t>::min()), kMin);
    GameController& gc = Create(kMax - 1);
    EXPECT_EQ(gc.ChangeTotalCash(10), kMax);
    EXPECT_EQ(gc.GetTotalCash(), kMax);
}

TEST_F(GameControllerTest, ResetSettingsWritesHalfTextureQuality) {
    Create();
    Prefs().SetString("Graphics", "High");
    // A reset differs from a first start in two ways: it replaces values already stored, and it
    // writes "Half" where first start writes "Full".
    GameController::ResetSettings();
    EXPECT_EQ(Prefs().GetString("TextureQuality"), "Half");
    EXPECT_EQ(Prefs().GetString("Graphics"), "Low");
}

TEST_F(GameControllerTest, PictureHolderCarriesASprite) {
    GameController& gc = Create();
    EXPECT_EQ(gc.GetSprite(), nullptr);
    // Two by two pixels at four bytes each make the 16 bytes.
    auto sprite =
        engine::Sprite::Whole(engine::Texture::Make("Billboard", 2, 2, std::vector<std::uint8_t>(16)));
    gc.AddSpriteRenderer(sprite);
    EXPECT_EQ(gc.GetSprite(), sprite);
    gc.DeleteSpriteRenderer();
    // The holder's removal is only checked after a frame has run.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(gc.GetSprite(), nullptr);
}

} // namespace
