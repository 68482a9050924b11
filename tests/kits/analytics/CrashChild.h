#pragma once
// Runs a piece of code that kills its process in a child process (a death test), with the sanitizers
// told to leave the fatal signals to the game's own handler, and reads the crash report it left.
//
// The child is a fresh run of the test program (so that it starts with those sanitizer options), and it
// runs the test from its beginning: CrashFolder makes the folder in the parent only and passes its
// path to the child through the environment.
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace test {

class CrashFolder {
public:
    static constexpr const char* kVariable = "DRAVENKO_TEST_CRASH_FOLDER";

    CrashFolder() {
        // The child can only tell it is one once the style is known.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (::testing::internal::InDeathTestChild()) {
            const char* inherited = getenv(kVariable);
            path_ = inherited ? inherited : "";
            return;
        }
        dir_ = std::make_unique<TempDir>();
        path_ = *dir_ / "crashes";
        setenv(kVariable, path_.c_str(), 1);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::unique_ptr<TempDir> dir_;
    std::filesystem::path path_;
};

// Call after making the CrashFolder.
inline void ExpectCrashChild(const std::function<void()>& crash, int signal) {
    const char* kept = getenv("ASAN_OPTIONS");
    std::string previous = kept ? kept : "";
    setenv("ASAN_OPTIONS",
           "detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0", 1);
    EXPECT_EXIT(crash(), ::testing::KilledBySignal(signal), "report written");
    if (kept)
        setenv("ASAN_OPTIONS", previous.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
}

// The text of the one report in `folder`; empty (and a failure) when there is not exactly one.
inline std::string OnlyCrashReport(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> reports;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        reports.push_back(entry.path());
    EXPECT_EQ(reports.size(), 1u);
    if (reports.size() != 1) return {};
    EXPECT_EQ(reports[0].extension(), ".txt");
    std::ifstream in(reports[0]);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace test
