#pragma once
// Typing into the interface on the desktop: a click on an input field focuses it, typed text goes to
// the end of it (the field keeps its character limit), Backspace takes the last character back, and
// Enter, Escape or a click elsewhere finishes the edit (its end-edit handlers run). A field that is
// no longer interactable or shown loses the focus.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace engine::platform {

class UiTextEntry {
public:
    InputField* Focused() const;
    // Focuses `field` (finishing any other edit); nullptr just finishes.
    void Focus(InputField* field);
    void Type(std::string_view text);
    void Backspace();
    void Finish() { Focus(nullptr); }

private:
    Ref<InputField> focused_;
};

// The input field at or above the object, or nullptr.
InputField* InputFieldAt(Object* object);

} // namespace engine::platform
