/*
 * Turns a fatal signal or an uncaught exception into a report file. Normal code fills the shared
 * Prepared block: Install stores the folder, SetKey reformats the whole key map into the idle
 * buffer, and onTerminate stores the reason before aborting. The signal handler then only reads
 * that block, writes the report with plain file descriptors and raises the signal again. Install
 * has to run before a crash for a report to appear; keys may be set before or after it.
 */
#include "kits/analytics/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <map>

#include "engine/core/Log.h"

namespace kits::analytics {
namespace {

constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kTextBytes = 8192;

// Text the handler writes, all prepared outside it.
struct Prepared {
    // Holds a terminated path; Install refuses one that does not fit, so the handler never meets a
    // cut folder name.
    std::array<char, 1024> folder{};
    std::array<std::array<char, kTextBytes>, 2> keys{};
    std::array<std::size_t, 2> keysLength{};
    // Index of the buffer readers may use; publishKeys writes to the other one.
    std::atomic<int> activeKeys{0};
    std::array<char, 1024> reason{};
    // Zero means no exception was recorded, and the report then leaves out its reason line.
    std::atomic<std::size_t> reasonLength{0};
    bool installed = false;
};

// Install calls this before it sets the handlers, so the static is already built when a signal
// arrives.
Prepared& prepared() {
    static Prepared p;
    return p;
}

std::map<std::string, std::string, std::less<>>& keyValues() {
    static std::map<std::string, std::string, std::less<>> keys;
    return keys;
}

// Static memory, because the handler may run when the normal stack is exhausted and nothing can be
// allocated.
alignas(16) std::array<char, 64 * 1024> g_alternateStack;
volatile sig_atomic_t g_handling = 0;

// --- async-signal-safe helpers

void writeAll(int fd, const char* text, std::size_t length) {
    // write may take only part of the text, so the loop goes on from where it stopped; an error
    // ends it, leaving a shorter report.
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

void writeText(int fd, const char* text) {
    writeAll(fd, text, strlen(text));
}

// Appends the decimal digits of `value` to `out` at `at`; returns the new end.
std::size_t appendNumber(char* out, std::size_t at, std::size_t capacity, unsigned long long value) {
    // Digits come out lowest first and are copied backwards: 407 is stored as 7, 0, 4 and written
    // as 407. The 20 digits of the largest 64-bit value fit.
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 24);
    // Stopping one short of the capacity leaves room for the terminator, so a full buffer gives
    // cut but valid text.
    while (n > 0 && at + 1 < capacity)
        out[at++] = digits[--n];
    out[at] = '\0';
    return at;
}

std::size_t appendText(char* out, std::size_t at, std::size_t capacity, const char* text) {
    while (*text && at + 1 < capacity)
        out[at++] = *text++;
    out[at] = '\0';
    return at;
}

const char* signalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGABRT:
        return "SIGABRT (aborted)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    }
    return "fatal signal";
}

// <folder>/crash-<seconds>-<pid>.txt
void reportPath(char* out, std::size_t capacity) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::size_t at = appendText(out, 0, capacity, prepared().folder.data());
    at = appendText(out, at, capacity, "/crash-");
    at = appendNumber(out, at, capacity, static_cast<unsigned long long>(now.tv_sec));
    at = appendText(out, at, capacity, "-");
    at = appendNumber(out, at, capacity, static_cast<unsigned long long>(getpid()));
    appendText(out, at, capacity, ".txt");
}

void writeReport(int fd, int signal) {
    Prepared& p = prepared();
    writeText(fd, "Dravenko Truck Simulator crash report\nsignal: ");
    writeText(fd, signalName(signal));
    writeText(fd, "\n");
    if (std::size_t length = p.reasonLength.load()) {
        writeText(fd, "reason: ");
        // Written by its stored length, which onTerminate sets only after the text is complete.
        writeAll(fd, p.reason.data(), length);
        writeText(fd, "\n");
    }
    writeText(fd, "keys:\n");
    // Read once, so the text and its length come from the same buffer even if another one is
    // published meanwhile.
    int active = p.activeKeys.load();
    writeAll(fd, p.keys.at(active).data(), p.keysLength.at(active));
    writeText(fd, "backtrace:\n");
    std::array<void*, 64> frames{};
    int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The variant that writes straight to the descriptor is used because backtrace_symbols would
    // allocate its result.
    backtrace_symbols_fd(frames.data(), count, fd);
}

void onFatalSignal(int signal, siginfo_t*, void*) {
    // A crash inside the report itself: just die.
    if (!g_handling) {
        g_handling = 1;
        // A folder of at most 1023 characters plus some 30 for the file name fits without being
        // cut.
        std::array<char, 1200> path{};
        reportPath(path.data(), path.size());
        // O_EXCL makes the open fail rather than overwrite a report of the same name; the process
        // then dies without a new one.
        int fd = open(path.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            writeReport(fd, signal);
            // Pushes the report to the disk before the process ends.
            fsync(fd);
            close(fd);
            writeText(STDERR_FILENO, "dravenko: crashed; report written to ");
            writeText(STDERR_FILENO, path.data());
            writeText(STDERR_FILENO, "\n");
        }
    }
    // The handler was reset on entry (SA_RESETHAND): the signal now ends the process as usual.
    raise(signal);
}

void publishKeys() {
    Prepared& p = prepared();
    // The indexes are 0 and 1, so 1 minus the active one is always the idle buffer.
    int next = 1 - p.activeKeys.load();
    auto& buffer = p.keys.at(next);
    std::size_t at = 0;
    for (const auto& [key, value] : keyValues()) {
        std::string line = key + ": " + value;
        // A line break inside a key or value would look like another key in the report.
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        // Keys come in the map's sorted order; once the buffer is full, the rest of the text is
        // dropped and the set still ends with a terminator.
        at = appendText(buffer.data(), at, buffer.size(), (line + "\n").c_str());
    }
    buffer.at(at) = '\0';
    p.keysLength.at(next) = at;
    // Must come last: from here on a crash reads this buffer, so its text and length have to be
    // finished.
    p.activeKeys.store(next);
}

[[noreturn]] void onTerminate() {
    std::string what = "uncaught exception";
    if (auto error = std::current_exception()) {
        try {
            // Rethrowing is the way to learn the type of the current exception; one not derived
            // from std::exception keeps the general text.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what += std::string(": ") + e.what();
        } catch (...) {
        }
    }
    Prepared& p = prepared();
    std::size_t at = appendText(p.reason.data(), 0, p.reason.size(), what.c_str());
    p.reasonLength.store(at);
    // Raises SIGABRT, which leads into onFatalSignal when the handlers are installed, and the
    // reason stored above goes into that report.
    std::abort();
}

} // namespace

bool CrashReporter::Install(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string path = folder.string();
    Prepared& p = prepared();
    // The extra 1 is the terminator, which the copy below takes along.
    if (ec || path.size() + 1 > p.folder.size()) {
        engine::log::Error("crash reports: cannot use the folder {}", path);
        return false;
    }
    std::memcpy(p.folder.data(), path.c_str(), path.size() + 1);
    // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
    std::array<void*, 4> frames{};
    backtrace(frames.data(), static_cast<int>(frames.size()));
    // Gives the handler a valid key buffer even if no key has been set so far.
    publishKeys();

    stack_t stack{};
    stack.ss_sp = g_alternateStack.data();
    stack.ss_size = g_alternateStack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    // SA_ONSTACK selects the stack registered above; without it the handler would run on the stack
    // that may have overflowed.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
    p.installed = true;
    return true;
}

bool CrashReporter::Installed() {
    return prepared().installed;
}

void CrashReporter::SetKey(std::string_view key, std::string_view value) {
    keyValues().insert_or_assign(std::string(key), std::string(value));
    publishKeys();
}

std::string CrashReporter::KeysText() {
    Prepared& p = prepared();
    int active = p.activeKeys.load();
    return std::string(p.keys.at(active).data(), p.keysLength.at(active));
}

void CrashReporter::ReportUncaughtExceptions() {
    std::set_terminate(onTerminate);
}

} // namespace kits::analytics
