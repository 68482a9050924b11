/*
 * Tests where the data folder lies and when it is created. The choice of place is checked first as
 * a function of two strings, then through the real environment, which ScopedEnv changes and
 * restores. Creation and its failure are tried out in temporary folders.
 */
#include "engine/files/DataDirectory.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct DefaultCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(DataDirectoryTest, DefaultFollowsXdgThenHome) {
    const DefaultCase cases[] = {
        {"/data/xdg", "/home/pat", "/data/xdg/dravenko"},
        {"/data/xdg/", "", "/data/xdg/dravenko"},
        {"", "/home/pat", "/home/pat/.local/share/dravenko"},
        {"relative/share", "/home/pat", "/home/pat/.local/share/dravenko"}, // relative values are ignored
        {"", "", ""},
    };
    for (const auto& c : cases) {
        // Names the inputs in a failure message, as all cases share one loop.
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + c.xdgDataHome + " HOME=" + c.home);
        // Compares the paths by their text, without touching the disk.
        EXPECT_EQ(DataDirectory::DefaultRootFor(c.xdgDataHome, c.home).lexically_normal(),
                  fs::path(c.expected).lexically_normal());
    }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied, because the pointer from getenv may no longer be valid after the variable
        // changes.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable; otherwise the 1 makes setenv overwrite an existing
        // one.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectoryTest, DefaultReadsTheEnvironment) {
    ScopedEnv home("HOME", "/home/pat");
    {
        // Ends with the inner block, so the variable is restored before the next guard saves and
        // removes it.
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataDirectory::DefaultRoot(), fs::path("/data/xdg/dravenko"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataDirectory::DefaultRoot(), fs::path("/home/pat/.local/share/dravenko"));
}

TEST(DataDirectoryTest, WithoutHomeTheAccountsHomeFolderIsUsed) {
    ScopedEnv home("HOME", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    auto root = DataDirectory::DefaultRoot();
    EXPECT_TRUE(root.is_absolute());
    // Only the ending is checked, as the account's home folder differs between machines.
    EXPECT_TRUE(root.string().ends_with(".local/share/dravenko"));
}

TEST(DataDirectoryTest, IsCreatedOnFirstUseForItsOwnerOnly) {
    test::TempDir temp;
    DataDirectory data(temp / "a" / "b" / "dravenko");
    EXPECT_FALSE(fs::exists(data.Root()));
    // Asking for a file path creates the folder, along with the missing parents a and b;
    // constructing the object and reading Root did not.
    EXPECT_EQ(data.File("prefs.sqlite"), temp / "a" / "b" / "dravenko" / "prefs.sqlite");
    ASSERT_TRUE(fs::is_directory(data.Root()));
    // The mask leaves only the read, write and execute bits, which must be set for the owner and
    // for nobody else.
    EXPECT_EQ(fs::status(data.Root()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(data.Ensure(), data.Root()); // a second call finds it
}

TEST(DataDirectoryTest, AFolderThatCannotBeCreatedIsReportedWithItsPath) {
    test::TempDir temp;
    // A regular file in the place of a parent folder makes creation fail whatever rights the user
    // running the test has.
    std::ofstream(temp / "file") << "x";
    DataDirectory data(temp / "file" / "dravenko");
    try {
        data.Ensure();
        // Without this the test would pass when nothing is thrown.
        FAIL() << "expected DataDirectoryError";
    } catch (const DataDirectoryError& error) {
        EXPECT_NE(std::string(error.what()).find((temp / "file" / "dravenko").string()), std::string::npos);
    }
}

TEST(DataDirectoryTest, TheSharedDirectoryIsTheOneTheAppSet) {
    DataDirectory::SetShared("/tmp/dravenko-elsewhere");
    // Root only reports the path, so the folder need not exist.
    EXPECT_EQ(DataDirectory::Shared().Root(), fs::path("/tmp/dravenko-elsewhere"));
}

} // namespace
} // namespace engine::files
