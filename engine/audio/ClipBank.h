#pragma once
// The game's sounds by name, as content/audio/manifest.json lists them, each decoded once and shared
// by every source that plays it (scenes load the same clicks and horns again and again).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/audio/ClipManifest.h"
#include "engine/files/AssetReader.h"

namespace engine {

class ClipBank {
public:
    explicit ClipBank(const files::AssetReader& reader = files::AssetReader::Content());
    ClipBank(const ClipBank&) = delete;
    ClipBank& operator=(const ClipBank&) = delete;

    // Throws audio::ClipError naming the clip when the manifest has no such sound or its file is
    // missing or broken.
    std::shared_ptr<const audio::Clip> Get(std::string_view name);
    // The tracks of a music playlist in manifest order (empty for an unknown list).
    std::vector<std::shared_ptr<const audio::Clip>> Playlist(std::string_view playlist);
    const audio::ClipManifest& Manifest();

    // The bank on the content folder; it keeps what it decoded for the process.
    static ClipBank& Shared();

private:
    const files::AssetReader& reader_;
    std::optional<audio::ClipManifest> manifest_;
    std::map<std::string, std::shared_ptr<const audio::Clip>, std::less<>> clips_;
};

} // namespace engine
