#pragma once
// The folder where the game keeps what it writes (record file, prefs.sqlite, services.json, logs):
// $XDG_DATA_HOME/dravenko, else ~/.local/share/dravenko, or the folder given with --data-dir. It is
// created the first time something asks for it.
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine::files {

class DataDirectoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataDirectory {
public:
    explicit DataDirectory(std::filesystem::path root);

    // The folder as configured, whether or not it exists yet.
    const std::filesystem::path& Root() const { return root_; }
    // The folder, created with its parents when missing; throws DataDirectoryError when it cannot be.
    const std::filesystem::path& Ensure() const;
    // A file inside the folder (the folder is created first).
    std::filesystem::path File(std::string_view name) const;

    // The default from the environment (a relative XDG_DATA_HOME is ignored, as the XDG rules say), the
    // account's home folder when HOME is unset; throws DataDirectoryError when there is no home at all.
    static std::filesystem::path DefaultRoot();
    // The same rule on given values; empty when neither gives a folder.
    static std::filesystem::path DefaultRootFor(std::string_view xdgDataHome, std::string_view home);

    // The directory of this process: the default until the app sets the one from the command line.
    static const DataDirectory& Shared();
    static void SetShared(std::filesystem::path root);

private:
    std::filesystem::path root_;
};

} // namespace engine::files
