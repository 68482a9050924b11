/*
 * Runs an installed picture chooser as a child process and turns its exit status and printed path
 * into an Outcome. Start finds the program, wires its standard output to a pipe and spawns it;
 * each Poll drains the pipe and checks for the exit without waiting, and finish interprets the
 * result. The child id and the pipe's read end describe one chooser at a time, so Start, finish
 * and Stop all leave no earlier one behind.
 */
#include "engine/platform/DesktopFileChooser.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

extern char** environ;

namespace engine::platform {
namespace {

// In the order they are preferred.
constexpr const char* kPrograms[] = {"zenity", "kdialog"};
// Both choosers patterns match case-sensitively; the decoder goes by the bytes, not the name.
constexpr const char* kPatterns = "*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG";
// A path is a few kilobytes at most; anything longer is not an answer worth keeping.
constexpr std::size_t kMaxOutput = 64 * 1024;

// The regular-file test matters because folders usually pass the X_OK check too. Since stat
// follows symbolic links, a link to a program counts.
bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The first element becomes the child's argv[0]. The two programs order a filter differently:
// zenity takes label then patterns, kdialog patterns then label. Only kdialog is given a start
// folder, "." when HOME is unset or empty.
std::vector<std::string> chooserArguments(const std::string& name, const std::string& title) {
    if (name == "zenity")
        return {name, "--file-selection", "--title=" + title,
                std::string("--file-filter=Pictures | ") + kPatterns, "--file-filter=All files | *"};
    const char* home = std::getenv("HOME");
    return {name,
            "--title",
            title,
            "--getopenfilename",
            home && *home ? home : ".",
            std::string(kPatterns) + "|Pictures"};
}

// Resetting to -1 makes a second call harmless and ends the read loop in readAvailable.
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

} // namespace

DesktopFileChooser::DesktopFileChooser(std::string searchPath) : searchPath_(std::move(searchPath)) {}

DesktopFileChooser::DesktopFileChooser() {
    const char* path = std::getenv("PATH");
    searchPath_ = path ? path : "";
}

DesktopFileChooser::~DesktopFileChooser() {
    Stop();
}

// Programs form the outer loop, so zenity in the last folder beats kdialog in the first. With
// "/a::/b" the entries start at 0, 3 and 4: "/a" is tried, the empty one skipped, "/b" tried, and
// begin = 7 ends the scan.
std::string DesktopFileChooser::FindProgram() const {
    for (const char* name : kPrograms) {
        std::size_t begin = 0;
        while (begin <= searchPath_.size()) {
            std::size_t end = searchPath_.find(':', begin);
            if (end == std::string::npos) end = searchPath_.size();
            // An empty entry would mean the current folder: never run a chooser from there.
            if (end > begin) {
                std::string candidate = searchPath_.substr(begin, end - begin) + "/" + name;
                if (isExecutableFile(candidate)) return candidate;
            }
            begin = end + 1;
        }
    }
    return "";
}

bool DesktopFileChooser::Start(const std::string& title) {
    Stop();
    program_ = FindProgram();
    if (program_.empty()) {
        log::Warning("no desktop file chooser found (install zenity or kdialog); a picture can still be "
                     "dropped onto the window");
        return false;
    }
    std::vector<std::string> args = chooserArguments(program_.substr(program_.rfind('/') + 1), title);
    // These pointers refer to the strings in args, which must stay alive and unchanged until
    // posix_spawn returns.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    // Close-on-exec keeps both original ends out of the child; the duplicate made on descriptor 1
    // does not inherit the flag and survives the exec.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        log::Warning("cannot start the file chooser {}: {}", program_, std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    pid_t pid = -1;
    // posix_spawn returns its error number instead of setting errno.
    int error = posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's copy of the write end has to go as well, or reading would never report end of
    // file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (error != 0) {
        ::close(fds[0]);
        log::Warning("cannot start the file chooser {}: {}", program_, std::strerror(error));
        return false;
    }
    // Only the read end becomes non-blocking; the chooser still writes to an ordinary blocking
    // pipe.
    fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    child_ = pid;
    pipe_ = fds[0];
    output_.clear();
    log::Info("file chooser {} opened for \"{}\"", program_, title);
    return true;
}

void DesktopFileChooser::readAvailable() {
    char buffer[4096];
    while (pipe_ >= 0) {
        ssize_t n = ::read(pipe_, buffer, sizeof buffer);
        if (n > 0) {
            // Past the limit the rest is drained so the chooser never blocks on a full pipe.
            if (output_.size() <= kMaxOutput) output_.append(buffer, std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) closeFd(pipe_); // the chooser closed its end
        return;                     // EAGAIN: nothing more for now
    }
}

std::optional<DesktopFileChooser::Outcome> DesktopFileChooser::Poll() {
    if (!Running()) return std::nullopt;
    // Draining before the exit check keeps a chooser with much to say from stalling on a full pipe
    // and never ending.
    readAvailable();
    int status = 0;
    pid_t done;
    do
        done = waitpid(child_, &status, WNOHANG);
    while (done < 0 && errno == EINTR);
    if (done == 0) return std::nullopt;
    if (done < 0) {
        log::Warning("lost the file chooser {}: {}", program_, std::strerror(errno));
        return finish(std::nullopt);
    }
    readAvailable(); // what it wrote before it ended is all in the pipe by now
    return finish(status);
}

// State is cleared first, so every return leaves Running() false and the pipe closed. Only exit
// code 0 with a non-empty answer within the limit yields a path.
DesktopFileChooser::Outcome DesktopFileChooser::finish(std::optional<int> status) {
    child_ = -1;
    closeFd(pipe_);
    Outcome outcome;
    if (!status) return outcome;
    if (WIFSIGNALED(*status)) {
        log::Warning("the file chooser {} ended on signal {}", program_, WTERMSIG(*status));
        return outcome;
    }
    int code = WEXITSTATUS(*status);
    if (code == 1) {
        log::Info("the file chooser was closed without choosing");
        return outcome;
    }
    if (code != 0) {
        log::Warning("the file chooser {} failed (exit code {})", program_, code);
        return outcome;
    }
    // readAvailable appends while the size is at most 65536, in pieces of up to 4096, so an
    // oversized answer stops growing by 69632 bytes yet still shows here as too long.
    if (output_.size() > kMaxOutput) {
        log::Warning("the file chooser {} answered more than {} bytes; ignored", program_, kMaxOutput);
        return outcome;
    }
    // Just one newline is removed, the one the chooser adds, so a file name that itself ends in a
    // newline stays intact.
    std::string path = output_;
    if (!path.empty() && path.back() == '\n') path.pop_back();
    if (path.empty()) {
        log::Info("the file chooser closed without naming a file");
        return outcome;
    }
    outcome.chosen = std::move(path);
    return outcome;
}

// The blocking waitpid reaps the killed child, so no zombie remains.
void DesktopFileChooser::Stop() {
    if (!Running()) return;
    // Nothing the chooser could still say is wanted, so it need not be asked nicely.
    ::kill(child_, SIGKILL);
    while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
    closeFd(pipe_);
}

} // namespace engine::platform
