#include "game/garage/OnScreenKeyboard.h"

namespace game {

void OnScreenKeyboard::Open(std::string text, std::size_t characterLimit) {
    limit_ = characterLimit;
    text_ = CutToCharacters(text, limit_);
    status_ = Status::Visible;
}

void OnScreenKeyboard::Type(std::string_view text) {
    if (IsVisible()) text_ = CutToCharacters(text, limit_);
}

void OnScreenKeyboard::close(Status status) {
    if (IsVisible()) status_ = status;
}

std::string OnScreenKeyboard::CutToCharacters(std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == limit) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

} // namespace game
