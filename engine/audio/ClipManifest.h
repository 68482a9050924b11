#pragma once
// The index of the game's sounds, content/audio/manifest.json. Loading it checks every entry and
// names the file, the entry and the field of the first problem.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ClipEntry.h"
#include "engine/files/AssetReader.h"

namespace engine::audio {

class ClipManifest {
public:
    static constexpr std::string_view kAssetName = "audio/manifest.json";

    // Throws ClipError; `source` heads the messages.
    static ClipManifest Parse(std::string_view json, std::string_view source = kAssetName);
    static ClipManifest Load(const files::AssetReader& reader = files::AssetReader::Content());

    const std::vector<ClipEntry>& Entries() const { return entries_; }
    // None when no clip has that exact name.
    const ClipEntry* Find(std::string_view name) const;
    // The tracks of a playlist in manifest order.
    std::vector<const ClipEntry*> Playlist(std::string_view playlist) const;

private:
    std::vector<ClipEntry> entries_;
};

} // namespace engine::audio
