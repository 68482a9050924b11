/*
 * Reads an asset's bytes, picks the decoder by their signature and rethrows a failed read as
 * ClipError, the type a failed decode raises too.
 */
#include "engine/audio/ClipLoader.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/audio/ClipError.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"

namespace engine::audio {

Clip ClipLoader::FromBytes(std::string name, std::span<const std::uint8_t> bytes) {
    // The name is moved only in a branch that returns, so it is still whole for the error message
    // below.
    if (WavDecoder::Recognises(bytes)) return WavDecoder::Decode(std::move(name), bytes);
    if (OggDecoder::Recognises(bytes)) return OggDecoder::Decode(std::move(name), bytes);
    throw ClipError(fmt::format("{}: neither a WAVE nor an Ogg Vorbis file", name));
}

Clip ClipLoader::FromAsset(std::string_view assetName, const files::AssetReader& reader) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = reader.ReadBytes(assetName);
    } catch (const files::AssetError& e) {
        throw ClipError(e.what());
    }
    // Decoding under the asset's path makes every error message lead to the file.
    Clip clip = FromBytes(std::string(assetName), bytes);
    clip.SetName(ClipNameOf(assetName));
    return clip;
}

std::string ClipLoader::ClipNameOf(std::string_view assetName) {
    // Only the last extension is dropped: "audio/a.b.wav" gives "a.b".
    return std::filesystem::path(std::string(assetName)).stem().string();
}

} // namespace engine::audio
