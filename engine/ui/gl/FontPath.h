#pragma once
// Where the interface's fonts come from: a copy in the content's "fonts" folder wins, else the
// system's DejaVu fonts (Debian's fonts-dejavu-core). Nothing found means labels are not drawn, which
// the painter logs once; the game still runs.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::ui {

// The file for a label's font name: "" or anything not naming bold is the regular face.
std::optional<std::filesystem::path> FindFontFile(std::string_view fontName);
bool IsBoldFont(std::string_view fontName);

} // namespace engine::ui
