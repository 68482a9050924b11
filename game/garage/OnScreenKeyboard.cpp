/*
 * Keeps one edited text in step between the player's typing and the panel's text box. Open cuts
 * the starting text to the limit and makes the keyboard visible; Type takes text only in that
 * state, and close ends it with a status that stays readable.
 */
#include "game/garage/OnScreenKeyboard.h"

namespace game {

// Subscribed on first use, so the scene may hand over the text box at any time before.
void OnScreenKeyboard::listenToTextBox() {
    if (listening_ || !KeyboardInputField) return;
    listening_ = true;
    engine::Ref<OnScreenKeyboard> self(*this);
    KeyboardInputField->AddValueChanged([self](const std::string& typed) {
        if (self) self->Type(typed);
    });
}

void OnScreenKeyboard::Open(std::string text, std::size_t characterLimit) {
    limit_ = characterLimit;
    text_ = engine::TruncateCharacters(std::move(text), limit_);
    status_ = Status::Visible;
    listenToTextBox();
    if (KeyboardInputField) {
        KeyboardInputField->SetCharacterLimit(limit_);
        KeyboardInputField->SetTextWithoutNotify(text_);
    }
    showPanel(true);
}

void OnScreenKeyboard::Type(std::string_view text) {
    if (!IsVisible()) return;
    text_ = engine::TruncateCharacters(std::string(text), limit_);
    // Writes back only when the box differs, as after a cut, and without notifying, so the
    // listener does not call Type again.
    if (KeyboardInputField && KeyboardInputField->TextValue() != text_)
        KeyboardInputField->SetTextWithoutNotify(text_);
}

void OnScreenKeyboard::close(Status status) {
    // The first ending wins: LoseFocus after Done leaves the status at Done.
    if (!IsVisible()) return;
    status_ = status;
    showPanel(false);
}

void OnScreenKeyboard::showPanel(bool shown) {
    if (KeyboardPanel) KeyboardPanel->SetActive(shown);
}

} // namespace game
