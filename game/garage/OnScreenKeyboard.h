#pragma once
// The device's on-screen keyboard as the game sees it: opened with a starting text and a length limit,
// then read every frame for its text and whether it is still up, confirmed, cancelled or lost focus.
// Typing arrives through Type, Done and Cancel (the game driver), or through the keyboard panel the
// scene may give it: a text box with confirm and cancel buttons, shown while the keyboard is open, for
// a desktop window that has no on-screen keyboard of its own.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace game {

class OnScreenKeyboard : public engine::Component {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    // The keyboard panel and its text box; both optional.
    engine::Ref<engine::Object> KeyboardPanel;
    engine::Ref<engine::InputField> KeyboardInputField;

    void Open(std::string text, std::size_t characterLimit);
    bool IsVisible() const { return status_ == Status::Visible; }
    Status GetStatus() const { return status_; }
    const std::string& Text() const { return text_; }

    // Replaces the text; what goes past the limit cannot be typed and is dropped.
    void Type(std::string_view text);
    void Done() { close(Status::Done); }
    void Cancel() { close(Status::Canceled); }
    void LoseFocus() { close(Status::LostFocus); }

private:
    void listenToTextBox();
    void close(Status status);
    void showPanel(bool shown);

    std::string text_;
    std::size_t limit_ = 0;
    bool listening_ = false;
    // Closed until opened; a closed keyboard that was never confirmed reads as cancelled.
    Status status_ = Status::Canceled;
};

} // namespace game
