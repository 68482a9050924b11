#pragma once
// A font face read from a TTF file with its atlases, one per pixel size asked for (rounded so a
// screen of labels needs only a handful).
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <stb/stb_truetype.h>

#include "engine/ui/gl/GlFontAtlas.h"

namespace engine::ui {

class GlFont {
public:
    static constexpr int kLargestBakedSize = 128;

    // Throws std::runtime_error naming the file when it cannot be read or is not a font.
    explicit GlFont(const std::filesystem::path& file);
    GlFont(const GlFont&) = delete;
    GlFont& operator=(const GlFont&) = delete;

    // The atlas to draw `pixelSize` text with; its size may differ (scale the quads by the ratio).
    const GlFontAtlas& AtlasFor(float pixelSize);
    static int BakedSize(float pixelSize);

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    std::map<int, std::unique_ptr<GlFontAtlas>> atlases_;
};

} // namespace engine::ui
