#pragma once
// Crash reports: a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) writes a text file into the
// reports folder (crashes/ in the data directory) holding the signal, the custom keys the game set (its
// progress marks) and a backtrace, then lets the process die of the signal as it would have.
//
// The handler runs in a broken process, so it only uses async-signal-safe calls on text prepared
// beforehand: the keys are formatted when they are set, into one of two buffers, and the finished one
// is published with an atomic switch, so a crash while a key is being set still reports the last
// complete set. Process-wide by nature: signal handlers are.
#include <filesystem>
#include <string>
#include <string_view>

namespace kits::analytics {

class CrashReporter {
public:
    static constexpr std::string_view kFolderName = "crashes";

    // Creates the folder and installs the handlers (on an alternate stack, so a stack overflow is
    // reported too). False, logged, when the folder cannot be made.
    static bool Install(const std::filesystem::path& folder);
    static bool Installed();

    // Sets or replaces a key; the next report carries it.
    static void SetKey(std::string_view key, std::string_view value);
    // The keys as the next report will show them ("key: value" lines).
    static std::string KeysText();

    // An exception nobody caught becomes a crash report naming it.
    static void ReportUncaughtExceptions();
};

} // namespace kits::analytics
