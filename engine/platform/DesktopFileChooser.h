#pragma once
// The desktop's own file chooser for a picture: zenity, or else kdialog, found on the search path and
// started as a child process with an argument vector (no shell). Its answer is read from a
// non-blocking pipe, so the game keeps running while the chooser is open; Poll() hands it over once
// the chooser has closed.
#include <optional>
#include <string>
#include <sys/types.h>

namespace engine::platform {

class DesktopFileChooser {
public:
    struct Outcome {
        // Empty when the player closed the chooser without choosing (or it failed; that is logged).
        std::optional<std::string> chosen;
    };

    // `searchPath` is a PATH-style list of folders to look for the chooser in.
    explicit DesktopFileChooser(std::string searchPath);
    // Looks in the folders of the process's PATH.
    DesktopFileChooser();
    ~DesktopFileChooser();
    DesktopFileChooser(const DesktopFileChooser&) = delete;
    DesktopFileChooser& operator=(const DesktopFileChooser&) = delete;

    // The chooser program found on the search path (zenity first), or "" when there is none.
    std::string FindProgram() const;
    // Opens a chooser titled `title` for PNG and JPEG files, closing one that is open. False, and
    // logged, when no chooser is installed or it cannot be started.
    bool Start(const std::string& title);
    bool Running() const { return child_ > 0; }
    // Never blocks: the outcome once the chooser has closed, nothing while it is open or none runs.
    std::optional<Outcome> Poll();
    // Closes an open chooser without an outcome.
    void Stop();

private:
    void readAvailable();
    // `status` as waitpid gives it; nothing when the child was lost.
    Outcome finish(std::optional<int> status);

    std::string searchPath_;
    pid_t child_ = -1;
    int pipe_ = -1;
    std::string output_;
    std::string program_;
};

} // namespace engine::platform
