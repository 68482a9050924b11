#pragma once
// One pointer (the mouse, or one finger) over the interface. A press goes to the button under the
// topmost hit (the hit graphic's object or the nearest one above it with a button); the release
// goes to the button that was pressed, and it is a click when it happens over that same button.
// A non-interactable button under the point swallows the press: it does not pass through.
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Button;
class Engine;

class UiPointer {
public:
    explicit UiPointer(Engine& engine) : engine_(engine) {}

    // The button that took the press, or nullptr.
    Button* Down(glm::vec2 screen);
    // The button clicked, or nullptr (released elsewhere, or nothing was pressed).
    Button* Up(glm::vec2 screen);
    Button* Held() const { return pressed_.get(); }

    // The button a press at this point would go to (interactable or not), or nullptr.
    Button* ButtonAt(glm::vec2 screen) const;

private:
    Engine& engine_;
    Ref<Button> pressed_;
};

// Press and release at one point: the button clicked, or nullptr.
Button* ClickAt(Engine& engine, glm::vec2 screen);

} // namespace engine
