/*
 * Turns asset names into paths below a root folder and reads, tests or lists what is there. Names
 * pass through resolve first, which throws AssetError for those it refuses, and read failures are
 * reported with the same type.
 */
#include "engine/files/AssetReader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace engine::files {

AssetReader::AssetReader(std::filesystem::path root) : root_(std::move(root)) {}

AssetReader& AssetReader::Content() {
    static AssetReader reader{DRAVENKO_CONTENT_DIR};
    return reader;
}

// Assigns into the one shared object, so references obtained earlier from Content() see the new
// root as well.
void AssetReader::SetContentRoot(std::filesystem::path root) { Content() = AssetReader(std::move(root)); }

// Judges the name by its text alone: any ".." part is refused, even in "audio/../jobs.json", which
// would end up inside the root.
std::filesystem::path AssetReader::resolve(std::string_view name) const {
    std::filesystem::path relative{std::string(name)};
    bool escapes = relative.is_absolute() || name.empty();
    for (const auto& part : relative)
        if (part == "..") escapes = true;
    if (escapes) throw AssetError(fmt::format("asset name '{}' is not inside the content folder", name));
    return root_ / relative;
}

// A missing file or a folder gives false, but a refused name still throws.
bool AssetReader::Exists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(resolve(name), ec);
}

std::vector<std::uint8_t> AssetReader::ReadBytes(std::string_view name) const {
    auto path = resolve(name);
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) throw AssetError(fmt::format("{}: cannot read ({})", path.string(), ec.message()));
    if (size > kMaxAssetBytes) throw AssetError(fmt::format("{}: file too large ({} bytes)", path.string(), size));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    // A file that has become shorter since its size was taken fails here instead of returning a
    // partly filled buffer.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        throw AssetError(fmt::format("{}: read failed", path.string()));
    return bytes;
}

std::string AssetReader::ReadText(std::string_view name) const {
    auto bytes = ReadBytes(name);
    return {bytes.begin(), bytes.end()};
}

// A folder that is missing or cannot be opened gives an empty list, not an error. An empty name
// means the root itself and bypasses resolve, which would refuse it.
std::vector<std::string> AssetReader::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    auto dir = folder.empty() ? root_ : resolve(folder);
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file()) names.push_back(prefix + it->path().filename().string());
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine::files
