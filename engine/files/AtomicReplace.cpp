/*
 * Carries out the replacement with POSIX calls. AtomicReplace takes a Temporary through writing,
 * flushing, closing and renaming in that fixed order, then flushes the folder. When a step throws,
 * the destructor of Temporary does the cleaning up, so the steps themselves need no error
 * handling.
 */
#include "engine/files/AtomicReplace.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine::files {

namespace {

// Takes the cause from errno, so it must be called straight after the failing call, before
// anything else can change it.
[[noreturn]] void Throw(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Closes the descriptor and removes the temporary unless the rename took it.
class Temporary {
public:
    // The file is made in the target's own folder because rename works only within one file
    // system. O_EXCL refuses a name that exists, so a leftover file is never overwritten; the next
    // counter value is tried instead, up to 100 times.
    explicit Temporary(const std::filesystem::path& target) {
        static std::atomic<unsigned> counter{0};
        auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = folder /
                    (TemporaryPrefix(target) + std::to_string(getpid()) + "-" + std::to_string(counter++));
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) Throw("cannot create", path_);
        }
        if (fd_ < 0) Throw("cannot create", path_);
    }
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(path_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // One write may take fewer bytes than offered: if 4096 of 10000 are written, the loop goes on
    // with the remaining 5904. A call interrupted by a signal is repeated.
    void WriteAll(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            auto written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) Throw("cannot write", path_);
            bytes = bytes.subspan(std::size_t(written));
        }
    }
    void SyncAndClose() {
        // fdatasync covers the size too, which is all a reader needs.
        if (::fdatasync(fd_) != 0) Throw("cannot flush", path_);
        int fd = fd_;
        // Forgotten before closing, so that the destructor does not close the same number again if
        // close reports an error.
        fd_ = -1;
        if (::close(fd) != 0) Throw("cannot close", path_);
    }
    void RenameOver(const std::filesystem::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) Throw("cannot replace", target);
        renamed_ = true;
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool renamed_ = false;
};

// A rename changes the folder's entries, not the file's data, so the folder needs a flush of its
// own.
void SyncFolder(const std::filesystem::path& target) {
    auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Throw("cannot open folder", folder);
    int rc = ::fsync(fd);
    // Closing may change errno, so the value left by fsync is kept for Throw.
    int error = errno;
    ::close(fd);
    errno = error;
    if (rc != 0) Throw("cannot flush folder", folder);
}

} // namespace

// For "save.json" this gives ".save.json.tmp-"; the process id and a counter follow it.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    // Appended piece by piece: g++ 12 at -O3 warns falsely about the one-expression form.
    std::string prefix(".");
    prefix.append(target.filename().string());
    prefix.append(".tmp-");
    return prefix;
}

void AtomicReplace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                   const std::function<void()>& beforeRename) {
    Temporary temporary(target);
    temporary.WriteAll(bytes);
    temporary.SyncAndClose();
    if (beforeRename) beforeRename();
    temporary.RenameOver(target);
    SyncFolder(target);
}

} // namespace engine::files
