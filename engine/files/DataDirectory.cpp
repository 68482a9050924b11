/*
 * Decides where the game's data folder lies and creates it when first needed. DefaultRoot works
 * from the environment and then the account database, while Shared keeps one directory for the
 * process, which SetShared can replace. Making a DataDirectory touches no disk; Ensure and File
 * do.
 */
#include "engine/files/DataDirectory.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include <fmt/format.h>

namespace engine::files {
namespace {

constexpr const char* kFolderName = "dravenko";

// An unset variable and an empty one look the same to the caller.
std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// The strings of the entry lie in the local buffer, so the folder is returned as a copy. No entry
// for the user gives an empty string.
std::string accountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir;
}

std::unique_ptr<DataDirectory>& sharedDirectory() {
    static std::unique_ptr<DataDirectory> directory;
    return directory;
}

} // namespace

DataDirectory::DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}

const std::filesystem::path& DataDirectory::Ensure() const {
    std::error_code ec;
    if (std::filesystem::is_directory(root_, ec)) return root_;
    bool created = std::filesystem::create_directories(root_, ec);
    if (ec)
        throw DataDirectoryError(
            fmt::format("cannot create the data directory {}: {}", root_.string(), ec.message()));
    // The player's progress is nobody else's business (the XDG rules ask for 0700 as well).
    if (created) std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ec);
    return root_;
}

std::filesystem::path DataDirectory::File(std::string_view name) const {
    return Ensure() / name;
}

// With "/srv/data" the result is "/srv/data/dravenko". A relative or empty first value falls
// through to home, so "/home/player" gives "/home/player/.local/share/dravenko".
std::filesystem::path DataDirectory::DefaultRootFor(std::string_view xdgDataHome, std::string_view home) {
    std::filesystem::path xdg(xdgDataHome);
    if (xdg.is_absolute()) return xdg / kFolderName;
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / kFolderName;
    return {};
}

std::filesystem::path DataDirectory::DefaultRoot() {
    auto root = DefaultRootFor(environment("XDG_DATA_HOME"), environment("HOME"));
    if (root.empty()) root = DefaultRootFor({}, accountHome());
    if (root.empty())
        throw DataDirectoryError("no home folder to keep the game's data in: set HOME or pass --data-dir");
    return root;
}

// The default is worked out only if nothing was set before, so a process that calls SetShared
// first needs no home folder.
const DataDirectory& DataDirectory::Shared() {
    auto& directory = sharedDirectory();
    if (!directory) directory = std::make_unique<DataDirectory>(DefaultRoot());
    return *directory;
}

// Destroys the previous directory, and with it whatever references Shared() gave out, so set it
// before anyone keeps one.
void DataDirectory::SetShared(std::filesystem::path root) {
    sharedDirectory() = std::make_unique<DataDirectory>(std::move(root));
}

} // namespace engine::files
