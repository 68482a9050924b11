/*
 * Edits the focused input field by building the whole new text and handing it to SetText.
 */
#include "engine/platform/sdl/UiTextEntry.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine::platform {

// Checked on every call, so a field that stops being interactable gets no more typing even though
// focused_ still refers to it.
InputField* UiTextEntry::Focused() const {
    InputField* field = focused_.get();
    return field && field->IsInteractable() ? field : nullptr;
}

void UiTextEntry::Focus(InputField* field) {
    // Pressing the field that already has the focus does not finish its edit.
    if (InputField* current = Focused(); current && current != field) current->Type(current->TextValue());
    focused_ = field;
}

void UiTextEntry::Type(std::string_view text) {
    if (InputField* field = Focused()) field->SetText(field->TextValue() + std::string(text));
}

void UiTextEntry::Backspace() {
    InputField* field = Focused();
    if (!field || field->TextValue().empty()) return;
    std::string text = field->TextValue();
    // Back over continuation bytes to the start of the last character.
    std::size_t end = text.size() - 1;
    // In UTF-8 these bytes look like 10xxxxxx. For "é" (C3 A9) the loop steps from A9 back to C3,
    // and both go.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.erase(end);
    field->SetText(std::move(text));
}

InputField* InputFieldAt(Object* object) {
    for (Object* o = object; o; o = o->Parent())
        if (auto* field = o->GetComponent<InputField>()) return field;
    return nullptr;
}

} // namespace engine::platform
