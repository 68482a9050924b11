#pragma once
// The device's on-screen keyboard as the game sees it: opened with a starting text and a length limit,
// then read every frame for its text and whether it is still up, confirmed, cancelled or lost focus.
// The player's typing (or the game driver's) arrives through Type, Done and Cancel.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class OnScreenKeyboard : public engine::Component {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    void Open(std::string text, std::size_t characterLimit);
    bool IsVisible() const { return status_ == Status::Visible; }
    Status GetStatus() const { return status_; }
    const std::string& Text() const { return text_; }

    // Replaces the text; what goes past the limit cannot be typed and is dropped.
    void Type(std::string_view text);
    void Done() { close(Status::Done); }
    void Cancel() { close(Status::Canceled); }
    void LoseFocus() { close(Status::LostFocus); }

    // The first `limit` characters of UTF-8 text, never splitting a character.
    static std::string CutToCharacters(std::string_view text, std::size_t limit);

private:
    void close(Status status);

    std::string text_;
    std::size_t limit_ = 0;
    // Closed until opened; a closed keyboard that was never confirmed reads as cancelled.
    Status status_ = Status::Canceled;
};

} // namespace game
