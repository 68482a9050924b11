/*
 * Checks how the record file is created, migrated, changed, backed up and recovered on a real
 * directory. A test writes through RecordFile or puts raw bytes in its place, then often opens a
 * second RecordFile on the same directory to stand for a restart, and compares contents, inodes
 * and log lines. The current record is at Path and the one before it at BackupPath, and
 * LoadOrCreate reports which of its four routes it took.
 */
#include "game/state/RecordFile.h"

#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "game/state/RecordCodec.h"
#include "game/state/RecordError.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::DravenkoGameData;
using game::RecordFile;

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites the file in place, so its bytes would also change under another hard link to it.
// Tests that damage a record with a backup call Change first, after which the two names belong to
// different files.
void Put(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Matches by prefix because the names of set-aside files go on after "corrupt-".
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("DravenkoGameData.Quorvanta.corrupt-"))
            found.push_back(entry.path());
    return found;
}

// Two names with the same inode are hard links to one file; 0 means that stat failed.
std::uintmax_t Inode(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

const std::vector<std::uint8_t> kGarbage = {0, 1, 0, 0, 0, 0xff, 0xff};

TEST(RecordFile, FirstStartCreatesTheRecordThenTheMigrationLengthensEurope) {
    test::TempDir dir;
    RecordFile file(dir.path());
    EXPECT_EQ(file.Path(), dir / "DravenkoGameData.Quorvanta");
    EXPECT_EQ(file.LoadOrCreate(750), RecordFile::Startup::Created);
    EXPECT_EQ(file.Read(), DravenkoGameData::Fresh(750));

    EXPECT_TRUE(file.RunEuropeMigration());
    auto record = file.Read();
    EXPECT_TRUE(record.updateno274);
    EXPECT_EQ(record.EuropeJobsStatus, std::vector<bool>(65, false));
    // The record exists by now, so the gold passed in is ignored and the migrated record stays.
    EXPECT_EQ(file.LoadOrCreate(0), RecordFile::Startup::Found);
    EXPECT_EQ(file.Read(), record);
}

TEST(RecordFile, MigrationKeepsTheFirst62EuropeEntries) {
    test::TempDir dir;
    RecordFile file(dir.path());
    auto record = DravenkoGameData::Fresh(10);
    // The first and last of the 62 old entries, so that a shifted or shortened copy would show.
    record.EuropeJobsStatus->at(0) = record.EuropeJobsStatus->at(61) = true;
    file.Write(record);
    EXPECT_TRUE(file.RunEuropeMigration());
    auto europe = *file.Read().EuropeJobsStatus;
    ASSERT_EQ(europe.size(), 65u);
    EXPECT_TRUE(europe.at(0) && europe.at(61));
    EXPECT_FALSE(europe.at(62) || europe.at(63) || europe.at(64));
}

TEST(RecordFile, MigrationWritesOtherRecordsBackUnchanged) {
    auto migrated = DravenkoGameData::Fresh(10);
    // Three records the migration must pass over: one already flagged, one whose list has neither
    // 62 nor 65 entries, and one with no list at all.
    migrated.updateno274 = true; // 62 entries, but migrated before
    auto odd = DravenkoGameData::Fresh(10);
    odd.EuropeJobsStatus->resize(64, true);
    auto none = DravenkoGameData::Fresh(10);
    none.EuropeJobsStatus.reset();
    for (const auto& record : {migrated, odd, none}) {
        test::TempDir dir;
        RecordFile file(dir.path());
        file.Write(record);
        auto before = Contents(file.Path());
        EXPECT_FALSE(file.RunEuropeMigration());
        // Comparing bytes catches a changed flag or length as well as changed entries.
        EXPECT_EQ(Contents(file.Path()), before);
    }
}

TEST(RecordFile, ChangesKeepThePreviousRecordAsAHardLinkedBackup) {
    test::TempDir dir;
    RecordFile file(dir.path());
    file.LoadOrCreate(100);
    auto first = Contents(file.Path());
    auto firstInode = Inode(file.Path());
    file.Change([](DravenkoGameData& r) { r.TotalCash = 200; });
    EXPECT_EQ(Contents(file.BackupPath()), first);
    // The same inode shows that the old file itself became the backup, not a copy of it.
    EXPECT_EQ(Inode(file.BackupPath()), firstInode);
    file.Change([](DravenkoGameData& r) { r.TotalCash = 300; });
    EXPECT_EQ(RecordFile(dir.path()).Read().TotalCash, 300);
    // One generation is kept: after 100, 200 and 300, the backup holds 200 and the 100 is gone.
    EXPECT_EQ(game::record::Decode(Contents(file.BackupPath())).TotalCash, 200);
}

TEST(RecordFile, OnlyARecordThatDecodedBecomesTheBackup) {
    test::TempDir dir;
    RecordFile file(dir.path());
    file.LoadOrCreate(100);
    file.Change([](DravenkoGameData& r) { r.TotalCash = 200; });
    auto backup = Contents(file.BackupPath());
    Put(file.Path(), kGarbage); // damaged behind our back
    // This new RecordFile has never decoded the damaged file, so Write must replace it without
    // moving it over the good backup, which still holds 100.
    RecordFile(dir.path()).Write(DravenkoGameData::Fresh(1));
    EXPECT_EQ(Contents(file.BackupPath()), backup);
}

TEST(RecordFile, ADamagedRecordIsSetAsideAndRestoredFromTheBackup) {
    test::TempDir dir;
    RecordFile file(dir.path());
    file.LoadOrCreate(100);
    file.Change([](DravenkoGameData& r) { r.TotalCash = 200; });
    Put(file.Path(), kGarbage);

    test::LogCapture log;
    RecordFile restarted(dir.path());
    // The 5 gold goes unused because a backup exists. The backup is one change old, so the player
    // returns to 100 and the change to 200 is lost.
    EXPECT_EQ(restarted.LoadOrCreate(5), RecordFile::Startup::RestoredFromBackup);
    EXPECT_EQ(restarted.Read().TotalCash, 100);
    auto aside = CorruptCopies(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // The damaged bytes are kept under the new name, unaltered.
    EXPECT_EQ(Contents(aside.at(0)), kGarbage);
    EXPECT_TRUE(log.Contains("moved to"));
    EXPECT_TRUE(log.Contains("restored"));
}

TEST(RecordFile, ADamagedRecordWithoutAGoodBackupStartsAfreshMigrated) {
    for (bool damagedBackup : {false, true}) {
        test::TempDir dir;
        RecordFile file(dir.path());
        Put(file.Path(), kGarbage);
        // The second round adds a backup that does not decode either; both rounds must end the
        // same way.
        if (damagedBackup) Put(file.BackupPath(), {1, 2, 3});
        test::LogCapture log;
        EXPECT_EQ(file.LoadOrCreate(42), RecordFile::Startup::Recreated);
        auto expected = DravenkoGameData::Fresh(42);
        // Unlike a first start, which leaves migration to a separate call, a recreated record
        // already has the 65 Europe entries and the flag.
        expected.MigrateEurope();
        EXPECT_EQ(file.Read(), expected);
        EXPECT_EQ(CorruptCopies(dir.path()).size(), 1u);
        EXPECT_TRUE(log.Contains("started afresh"));
    }
}

TEST(RecordFile, StartUpClearsTemporariesAKilledProcessLeft) {
    test::TempDir dir;
    // A leftover under the temporary naming pattern, with a process number that need not be this
    // test's own.
    Put(dir / ".DravenkoGameData.Quorvanta.tmp-123-0", kGarbage);
    RecordFile file(dir.path());
    file.LoadOrCreate(1);
    EXPECT_FALSE(fs::exists(dir / ".DravenkoGameData.Quorvanta.tmp-123-0"));
}

TEST(RecordFile, ReadReportsAMissingOrBrokenFile) {
    test::TempDir dir;
    RecordFile file(dir.path());
    // A missing file and an undecodable one raise different exception types, so callers can tell
    // them apart.
    EXPECT_THROW(file.Read(), std::system_error);
    Put(file.Path(), kGarbage);
    try {
        file.Read();
        ADD_FAILURE() << "garbage decoded";
    } catch (const game::RecordError& e) {
        // The message gives the file's name and the byte position where decoding stopped.
        EXPECT_NE(std::string(e.what()).find("DravenkoGameData.Quorvanta: byte "), std::string::npos)
            << e.what();
    }
    // A failed read leaves the file as it was.
    EXPECT_THROW(file.Change([](DravenkoGameData& r) { r.TotalCash = 1; }), game::RecordError);
    // Change reads before it writes, so the failed read ends it with the file untouched.
    EXPECT_EQ(Contents(file.Path()), kGarbage);
}

} // namespace
