/*
 * Picks a font file from a label's font name: IsBoldFont chooses the face, and FindFontFile
 * returns the first candidate that exists as a regular file.
 */
#include "engine/ui/gl/FontPath.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "engine/files/AssetReader.h"

namespace engine::ui {

bool IsBoldFont(std::string_view fontName) {
    std::string lower(fontName);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("bold") != std::string::npos;
}

std::optional<std::filesystem::path> FindFontFile(std::string_view fontName) {
    const char* file = IsBoldFont(fontName) ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    // With an error code, is_regular_file reports failure as false instead of throwing.
    std::error_code error;
    const std::filesystem::path candidates[] = {
        files::AssetReader::Content().Root() / "fonts" / file,
        std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file,
    };
    for (const auto& path : candidates)
        if (std::filesystem::is_regular_file(path, error)) return path;
    return std::nullopt;
}

} // namespace engine::ui
