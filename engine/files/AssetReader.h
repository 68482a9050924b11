#pragma once
// Reads the game's shipped assets (the content folder on the desktop, the app package elsewhere).
// Asset names are relative, forward-slash paths such as "jobs.json" or "audio/BtnClick.wav"; a name
// that tries to leave the content root is refused.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetReader {
public:
    static constexpr std::uintmax_t kMaxAssetBytes = 256u << 20;

    explicit AssetReader(std::filesystem::path root);

    // The process-wide reader for content/, pointed elsewhere by --content-dir.
    static AssetReader& Content();
    static void SetContentRoot(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    bool Exists(std::string_view name) const;
    std::string ReadText(std::string_view name) const;
    std::vector<std::uint8_t> ReadBytes(std::string_view name) const;
    // Names of the regular files directly inside a folder, sorted ("audio" → "audio/BtnClick.wav", ...).
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::filesystem::path resolve(std::string_view name) const;
    std::filesystem::path root_;
};

} // namespace engine::files
