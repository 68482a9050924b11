#pragma once
// Turns sound files into clips. The decoder is chosen by the file's first bytes, not its extension,
// so a misnamed file still loads; a clip is named after its file ("audio/BtnClick.wav" → "BtnClick").
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/Clip.h"
#include "engine/files/AssetReader.h"

namespace engine::audio {

class ClipLoader {
public:
    // Throws ClipError naming the clip when the bytes are neither WAVE nor Ogg Vorbis, or are broken.
    static Clip FromBytes(std::string name, std::span<const std::uint8_t> bytes);
    // Reads an asset such as "audio/BtnClick.wav"; a missing or unreadable file is a ClipError too.
    static Clip FromAsset(std::string_view assetName,
                          const files::AssetReader& reader = files::AssetReader::Content());
    // "audio/BtnClick.wav" → "BtnClick".
    static std::string ClipNameOf(std::string_view assetName);
};

} // namespace engine::audio
