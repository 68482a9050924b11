/*
 * Checks in temporary folders that AtomicReplace leaves either the complete new content or the old
 * state, and no temporary file in both cases. Plain stream helpers prepare and read the files, so
 * the checks do not rely on the code under test.
 */
#include "engine/files/AtomicReplace.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::files::AtomicReplace;

// A file that cannot be opened reads as an empty string.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Counts direct entries, folders included, but not what lies inside them.
std::size_t FilesIn(const fs::path& folder) {
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicReplace, CreatesAndReplacesLeavingOnlyTheTarget) {
    test::TempDir dir;
    auto target = dir / "record";
    AtomicReplace(target, Bytes("first"));
    EXPECT_EQ(Contents(target), "first");
    AtomicReplace(target, Bytes("second, longer"));
    // Shorter than the content before it, so a tail left over from writing in place would show.
    AtomicReplace(target, Bytes("3"));
    EXPECT_EQ(Contents(target), "3");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(AtomicReplace, ACrashBeforeTheRenameLeavesTheOldContent) {
    test::TempDir dir;
    auto target = dir / "record";
    Put(target, "old");
    bool ran = false;
    auto crash = [&] {
        ran = true;
        // The temporary is complete and durable when the hook runs.
        for (auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path() != target) {
                EXPECT_EQ(Contents(entry.path()), "new");
            }
        }
        throw std::runtime_error("power cut");
    };
    EXPECT_THROW(AtomicReplace(target, Bytes("new"), crash), std::runtime_error);
    // Makes sure the exception came from the hook, since otherwise the checks inside it would
    // never have run.
    EXPECT_TRUE(ran);
    EXPECT_EQ(Contents(target), "old");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(AtomicReplace, FailuresThrowSystemErrorsAndLeaveNothingBehind) {
    test::TempDir dir;
    // The parent folder is not created on demand, so this fails before any content is written.
    EXPECT_THROW(AtomicReplace(dir / "missing-folder" / "record", Bytes("x")), std::system_error);
    fs::create_directory(dir / "busy");
    Put(dir / "busy" / "inside", "keep");
    // Renaming over a non-empty folder fails after the temporary was written.
    EXPECT_THROW(AtomicReplace(dir / "busy", Bytes("x")), std::system_error);
    EXPECT_EQ(Contents(dir / "busy" / "inside"), "keep");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

} // namespace
