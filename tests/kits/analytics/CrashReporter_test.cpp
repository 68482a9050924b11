/*
 * Checks the key store directly and the crash reports by way of a child process that dies. The
 * child installs the reporter, sets its keys and crashes; the parent then reads the one report
 * left in the shared folder. Install has to run inside the child, so that the test program's own
 * signal handling is left alone.
 */
#include "kits/analytics/CrashReporter.h"

#include <signal.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/kits/analytics/CrashChild.h"
#include "tests/support/TempDir.h"

namespace {

using kits::analytics::CrashReporter;

TEST(CrashReporterTest, KeysAreKeptAndReplaced) {
    CrashReporter::SetKey("TruckPlayer", "CurrentTruck_03");
    CrashReporter::SetKey("TruckPlayer", "TruckHorn_Pass");
    // The keys text has one line per key, so a line break within a value has to become a space.
    CrashReporter::SetKey("Zone", "two\nlines");
    std::string keys = CrashReporter::KeysText();
    EXPECT_NE(keys.find("TruckPlayer: TruckHorn_Pass\n"), std::string::npos) << keys;
    EXPECT_EQ(keys.find("CurrentTruck_03"), std::string::npos);
    EXPECT_NE(keys.find("Zone: two lines\n"), std::string::npos) << keys;
}

struct Signal {
    int number;
    const char* name;
};

class CrashReportTest : public ::testing::TestWithParam<Signal> {};

// The dying process is a child; the report it leaves behind is read here.
TEST_P(CrashReportTest, AFatalSignalLeavesAReportWithTheKeysAndABacktrace) {
    // Must come before ExpectCrashChild, because it picks the death test style and passes the
    // folder on to the child.
    test::CrashFolder crashes;
    const auto& folder = crashes.path();
    int signal = GetParam().number;
    test::ExpectCrashChild(
        [&] {
            CrashReporter::Install(folder);
            CrashReporter::SetKey("TruckPlayer", "CurrentTruck_01");
            CrashReporter::SetKey("TruckPlayer", "TruckPaint_Pass");
            raise(signal);
        },
        signal);
    std::string report = test::OnlyCrashReport(folder);
    EXPECT_NE(report.find(std::string("signal: ") + GetParam().name), std::string::npos) << report;
    // The match includes the heading, so TruckPlayer must be the first key listed, with its latest
    // value.
    EXPECT_NE(report.find("keys:\nTruckPlayer: TruckPaint_Pass\n"), std::string::npos) << report;
    EXPECT_NE(report.find("backtrace:\n"), std::string::npos);
    // The heading with its line break takes 11 characters, so at least 10 more must follow it for
    // this to pass.
    EXPECT_GT(report.size(), report.find("backtrace:\n") + 20) << "no frames: " << report;
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashReportTest,
                         ::testing::Values(Signal{SIGSEGV, "SIGSEGV"}, Signal{SIGABRT, "SIGABRT"},
                                           Signal{SIGBUS, "SIGBUS"}, Signal{SIGFPE, "SIGFPE"},
                                           Signal{SIGILL, "SIGILL"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrashReporterTest, AnUncaughtExceptionIsReportedWithItsMessage) {
    test::CrashFolder crashes;
    const auto& folder = crashes.path();
    test::ExpectCrashChild(
        [&] {
            CrashReporter::Install(folder);
            CrashReporter::ReportUncaughtExceptions();
            // As an exception escaping everything ends up (the death test itself catches throws).
            try {
                throw std::runtime_error("trailer joint broke");
            } catch (...) {
                // Called within the catch block, where the exception is still current and a
                // terminate handler can read its message. The process is then expected to end with
                // SIGABRT.
                std::terminate();
            }
        },
        SIGABRT);
    std::string report = test::OnlyCrashReport(folder);
    EXPECT_NE(report.find("reason: uncaught exception: trailer joint broke"), std::string::npos) << report;
}

} // namespace
