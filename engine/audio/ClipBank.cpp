/*
 * Looks clips up by name in a cache and, on a miss, finds the manifest entry, decodes its file and
 * keeps the result. Playlist fetches its tracks through Get, so a track on two lists is decoded
 * once.
 */
#include "engine/audio/ClipBank.h"

#include <fmt/format.h>

#include "engine/audio/ClipError.h"
#include "engine/audio/ClipLoader.h"

namespace engine {

ClipBank::ClipBank(const files::AssetReader& reader) : reader_(reader) {}

const audio::ClipManifest& ClipBank::Manifest() {
    // Loaded on first use; if Load throws, manifest_ stays empty and the next call tries again.
    if (!manifest_) manifest_ = audio::ClipManifest::Load(reader_);
    return *manifest_;
}

std::shared_ptr<const audio::Clip> ClipBank::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const audio::ClipEntry* entry = Manifest().Find(name);
    if (!entry)
        throw audio::ClipError(fmt::format("{}: no sound named '{}'", audio::ClipManifest::kAssetName, name));
    auto clip = std::make_shared<const audio::Clip>(audio::ClipLoader::FromAsset(entry->file, reader_));
    // Reached only after a successful decode, so a sound that failed is tried again on the next
    // Get.
    clips_.emplace(entry->name, clip);
    return clip;
}

std::vector<std::shared_ptr<const audio::Clip>> ClipBank::Playlist(std::string_view playlist) {
    std::vector<std::shared_ptr<const audio::Clip>> tracks;
    for (const audio::ClipEntry* entry : Manifest().Playlist(playlist))
        tracks.push_back(Get(entry->name));
    return tracks;
}

ClipBank& ClipBank::Shared() {
    static ClipBank bank;
    return bank;
}

} // namespace engine
