/*
 * Checks that settings keep their exact values and types in an SQLite file, across reopening, a
 * process that dies, and damage to the file. The fixture gives each test its own temporary folder,
 * and each call to open() makes a new store on it, so writing through one store and reading
 * through another shows what really reached the disk. Damage tests close the store, overwrite
 * bytes in the file and open it again, then look at the log, the surviving entries and the file
 * set aside. The last test covers the store shared by the process.
 */
#include "engine/prefs/PrefStore.h"

#include <cmath>
#include <fstream>
#include <limits>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine::prefs {
namespace {

namespace fs = std::filesystem;

class PrefStoreTest : public ::testing::Test {
protected:
    // A new connection each time; dropping the pointer closes it. Two may be open on the same file
    // at once, which some tests rely on.
    std::unique_ptr<PrefStore> open() { return std::make_unique<PrefStore>(dir.path()); }
    fs::path file() const { return dir / "prefs.sqlite"; }
    // Finds the files a store has renamed because they were damaged, by the start of their names.
    std::vector<fs::path> asideFiles() const {
        std::vector<fs::path> found;
        for (auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-"))
                found.push_back(entry.path());
        return found;
    }
    test::TempDir dir;
};

TEST_F(PrefStoreTest, MissingKeysReadAsEmptyZeroOrTheGivenFallback) {
    auto store = open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(fs::exists(file()));
    // Each read below must leave the store as it was: at the end it still has no entries, so a
    // fallback is returned but not stored.
    EXPECT_FALSE(store->HasKey("Graphics"));
    EXPECT_EQ(store->GetString("Graphics"), "");
    EXPECT_EQ(store->GetInt("W"), 0);
    EXPECT_EQ(store->GetFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(store->GetString("update274", "no"), "no");
    EXPECT_EQ(store->GetInt("EagleAdsRemaining", 3), 3);
    EXPECT_EQ(store->GetFloat("Truck0CurrentFuel", 2.5f), 2.5f);
    EXPECT_FALSE(store->Find("Graphics"));
    EXPECT_TRUE(store->Entries().empty());
}

TEST_F(PrefStoreTest, ValuesSurviveClosingAndReopening) {
    // Values at the edges of each type. The explicit length of 3 keeps the bytes from the zero
    // onwards, which a plain literal would lose.
    const std::vector<PrefEntry> values = {
        {"Empty", std::string()},
        {"Text", std::string("Yes")},
        {"WithNul", std::string("a\0b", 3)},
        {"Long", std::string(100000, 'x')},
        {"IntMax", std::numeric_limits<std::int32_t>::max()},
        {"IntMin", std::numeric_limits<std::int32_t>::min()},
        {"Zero", std::int32_t{0}},
        {"Tenth", 0.1f},
        {"NegativeZero", -0.0f},
        {"Smallest", std::numeric_limits<float>::denorm_min()},
        {"Infinity", -std::numeric_limits<float>::infinity()},
    };
    {
        // The inner block closes this store before the next one opens, so the values have to come
        // from the file.
        auto store = open();
        for (auto& [key, value] : values) {
            // Picks the setter by the type held in the variant, so a float goes in as a float and
            // an int as an int.
            if (auto* text = std::get_if<std::string>(&value))
                store->SetString(key, *text);
            else if (auto* number = std::get_if<std::int32_t>(&value))
                store->SetInt(key, *number);
            else
                store->SetFloat(key, std::get<float>(value));
        }
    }
    auto store = open();
    for (auto& [key, value] : values) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(store->HasKey(key));
        EXPECT_EQ(*store->Find(key), value);
    }
    // -0.0f == 0.0f is true, so the comparison in the loop cannot see a lost sign.
    EXPECT_TRUE(std::signbit(store->GetFloat("NegativeZero")));
}

TEST_F(PrefStoreTest, NotANumberSurvivesReopening) {
    // The store is a temporary and closes at the end of this statement. NaN has a test of its own
    // because it never equals itself, so the table test could not compare it.
    open()->SetFloat("Level", std::numeric_limits<float>::quiet_NaN());
    auto store = open();
    ASSERT_TRUE(store->HasKey("Level"));
    // The fallback is an ordinary number, so a value lost or read as another type would fail here.
    EXPECT_TRUE(std::isnan(store->GetFloat("Level", 1.0f)));
}

TEST_F(PrefStoreTest, EverySetIsCommittedBeforeItReturns) {
    auto writer = open();
    writer->SetString("IsTruckTutorial", "No");
    writer->SetInt("W", 640);
    // A second connection sees both while the first is still open.
    auto reader = open();
    EXPECT_EQ(reader->GetString("IsTruckTutorial"), "No");
    EXPECT_EQ(reader->GetInt("W"), 640);
}

TEST_F(PrefStoreTest, SetSurvivesTheProcessDyingWithoutClosingTheStore) {
    // No store is open in the parent at this point: an SQLite connection must not be carried
    // across a fork, so each process opens its own.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = open();
        store->SetString("IsAboutUsTold", "Yes");
        store->SetFloat("Truck3CurrentFuel", 41.5f);
        _exit(0); // no destructors: the store is never closed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells a child that reached _exit from one killed by a signal, which would make the reads
    // below meaningless.
    ASSERT_TRUE(WIFEXITED(status));
    auto store = open();
    EXPECT_EQ(store->GetString("IsAboutUsTold"), "Yes");
    EXPECT_EQ(store->GetFloat("Truck3CurrentFuel"), 41.5f);
}

TEST_F(PrefStoreTest, AKeyHoldsTheTypeItWasLastSetWith) {
    {
        auto store = open();
        store->SetString("Count", "5");
        EXPECT_TRUE(store->HasKey("Count"));
        // The text "5" is not converted: reading a key as another type gives the fallback, just as
        // if the key were missing.
        EXPECT_EQ(store->GetInt("Count"), 0);
        EXPECT_EQ(store->GetInt("Count", 7), 7);
        EXPECT_EQ(store->GetFloat("Count", 1.5f), 1.5f);
        EXPECT_EQ(store->GetString("Count"), "5");

        // Setting another type replaces the old value, so the key ends up with one entry, an int,
        // and no string left beside it.
        store->SetInt("Count", 5);
        EXPECT_EQ(store->GetString("Count", "none"), "none");
        EXPECT_EQ(store->GetInt("Count"), 5);
    }
    auto store = open();
    EXPECT_EQ(store->GetInt("Count"), 5);
    EXPECT_EQ(store->GetString("Count"), "");
    EXPECT_EQ(store->Entries(), (std::vector<PrefEntry>{{"Count", std::int32_t{5}}}));
}

TEST_F(PrefStoreTest, KeysAndValuesWithSqlMetacharactersAreStoredLiterally) {
    // Quotes, SQL wildcards, parameter markers, an empty key and one with a zero byte inside.
    // Under pattern matching a_b would also match aXb, and a% would match abc.
    const std::vector<std::string> keys = {
        "'); DROP TABLE prefs; --",
        "\"",
        "'",
        "%",
        "_",
        "a_b",
        "aXb",
        "a%",
        "abc",
        "?1",
        ":key",
        "\\",
        "",
        "Ünïcødé 🚚",
        std::string("nul\0key", 7),
        "Iran_CargoJob_0_IsUnlocked",
    };
    {
        auto store = open();
        for (std::size_t i = 0; i < keys.size(); ++i)
            store->SetString(keys[i], keys[i] + "=" + std::to_string(i));
        store->SetString("value", "x'); DELETE FROM prefs; --");
    }
    auto store = open();
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->GetString(keys[i]), keys[i] + "=" + std::to_string(i));
    EXPECT_EQ(store->GetString("value"), "x'); DELETE FROM prefs; --");
    // 16 keys and "value" make 17 entries; a smaller count would mean that keys had been merged or
    // rows deleted.
    EXPECT_EQ(store->Entries().size(), keys.size() + 1);
    EXPECT_FALSE(store->HasKey("A_B")); // keys compare exactly, case included
}

TEST_F(PrefStoreTest, EntriesAreSortedByKeyWithTheirTypes) {
    auto store = open();
    store->SetInt("b", 2);
    store->SetString("a", "Yes");
    store->SetFloat("C", 0.5f);
    store->SetString("a", "No");
    // The order is by byte value, so the capital C (0x43) comes before a (0x61). The second set of
    // a replaced its first value.
    std::vector<PrefEntry> expected = {{"C", 0.5f}, {"a", std::string("No")}, {"b", std::int32_t{2}}};
    EXPECT_EQ(store->Entries(), expected);
    EXPECT_EQ(open()->Entries(), expected);
    EXPECT_EQ(ValueText(expected[0].value), "0.5");
    EXPECT_EQ(TypeName(expected[2].Type()), "int");
}

TEST_F(PrefStoreTest, AFileThatIsNoDatabaseIsMovedAsideAndRecreated) {
    const std::string garbage(8192, '\x5a');
    // Written before any store exists, so the first open finds a file with no SQLite header.
    std::ofstream(file(), std::ios::binary) << garbage;
    test::LogCapture log;
    {
        auto store = open();
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_TRUE(store->Entries().empty());
        store->SetString("Graphics", "High");
    }
    EXPECT_TRUE(log.Contains("prefs.sqlite is damaged"));
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    // The damaged file is kept byte for byte under its new name, so nothing is thrown away.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);

    // A second open must find a sound file and log no error, which shows that the repair happens
    // once.
    test::LogCapture later;
    EXPECT_EQ(open()->GetString("Graphics"), "High");
    EXPECT_TRUE(later.errors.empty());
}

TEST_F(PrefStoreTest, ADamagedPageLosesOnlyTheSettingsOnIt) {
    constexpr int kKeys = 2000;
    // Pads the number to five digits, so 7 becomes Key00007 and the keys sort in numeric order.
    auto key = [](int i) { return fmt::format("Key{:05}", i); };
    {
        auto store = open();
        // Long values spread the rows over many pages, so that one ruined page costs only some of
        // them.
        for (int i = 0; i < kKeys; ++i)
            store->SetString(key(i), std::string(80, 'v') + key(i));
    }
    auto size = fs::file_size(file());
    {
        // Opened for reading as well as writing, since writing alone would empty the file. The
        // store is closed by now.
        std::fstream io(file(), std::ios::binary | std::ios::in | std::ios::out);
        // Rounds the middle of the file down to a multiple of 4096, SQLite's default page size, so
        // that one whole page is overwritten: a size of 300000 gives 147456.
        io.seekp(static_cast<std::streamoff>(size / 2 / 4096 * 4096));
        io << std::string(4096, '\xff');
    }
    test::LogCapture log;
    std::size_t kept = 0;
    {
        auto store = open();
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_TRUE(store->IsPersistent());
        kept = store->Entries().size();
        EXPECT_GT(kept, 0u);
        EXPECT_LT(kept, static_cast<std::size_t>(kKeys));
        // What survives has to be right as well: each value still ends in its own key.
        for (auto& entry : store->Entries())
            EXPECT_EQ(ValueText(entry.value), std::string(80, 'v') + entry.key);
    }
    EXPECT_EQ(asideFiles().size(), 1u);
    test::LogCapture later;
    // The recovered entries were written to the new file, so the next open finds the same number
    // without another repair.
    EXPECT_EQ(open()->Entries().size(), kept);
    EXPECT_TRUE(later.errors.empty());
}

TEST_F(PrefStoreTest, AFolderThatCannotBeCreatedLeavesAWorkingStoreInMemory) {
    // A plain file stands where a folder is needed, so creating file/data fails whatever rights
    // the test runs with.
    std::ofstream(dir / "file") << "x";
    test::LogCapture log;
    PrefStore store(dir / "file" / "data");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("will not be kept"));
    store.SetInt("W", 3);
    EXPECT_EQ(store.GetInt("W"), 3);
}

TEST_F(PrefStoreTest, TheSharedStoreIsTheOneTheAppSet) {
    auto store = open();
    // Kept for comparing addresses only. The shared slot owns the store from the next line on and
    // destroys it when null is set.
    PrefStore* opened = store.get();
    PrefStore::SetShared(std::move(store));
    EXPECT_EQ(&PrefStore::Shared(), opened);
    PrefStore::Shared().SetString("EuropeIsUnlocked", "Yes");
    PrefStore::SetShared(nullptr);
    // With null set, Shared() still returns a usable store, but an empty one that lives in memory.
    EXPECT_FALSE(PrefStore::Shared().IsPersistent());
    EXPECT_FALSE(PrefStore::Shared().HasKey("EuropeIsUnlocked"));
    // The value written through the shared store is in the file, although the shared store no
    // longer knows it.
    EXPECT_EQ(open()->GetString("EuropeIsUnlocked"), "Yes");
}

} // namespace
} // namespace engine::prefs
