/*
 * Keeps a field's text within its limit and its label and placeholder in step with it. New text
 * goes through assign, which truncates, compares, stores and refreshes before SetText tells the
 * handlers. Handlers therefore see the final text.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine {

std::string TruncateCharacters(std::string text, std::size_t limit) {
    if (limit == 0) return text;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool continuation = (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80;
        if (continuation) continue;
        // Tested at the first byte of a character, so the last one kept retains its continuation
        // bytes: limit 1 on a two-byte letter plus "a" cuts at byte 2.
        if (count == limit) {
            text.resize(i);
            break;
        }
        ++count;
    }
    return text;
}

bool InputField::assign(std::string text) {
    // Truncating comes before comparing, so typing past a full field counts as no change.
    text = TruncateCharacters(std::move(text), limit_);
    if (text == text_) return false;
    text_ = std::move(text);
    refresh();
    return true;
}

void InputField::run(const std::vector<Handler>& handlers, const char* what) {
    Ref<InputField> self(this);
    // Iterates a copy, since a handler may add another; self ends the loop if a handler destroys
    // the field.
    auto due = handlers;
    for (auto& h : due) {
        if (!self) return;
        SafeCall(this, what, [&] { h(text_); });
    }
}

void InputField::SetText(std::string text) {
    if (assign(std::move(text))) run(changed_, "input value changed");
}

void InputField::SetTextWithoutNotify(std::string text) {
    assign(std::move(text));
}

void InputField::SetCharacterLimit(std::size_t limit) {
    limit_ = limit;
    // Trims the text already held to the new limit, notifying if that shortens it.
    SetText(text_);
}

bool InputField::Type(std::string text) {
    if (!IsInteractable()) return false;
    SetText(std::move(text));
    // Runs even when the text did not change.
    run(endEdit_, "input end edit");
    return true;
}

void InputField::SetTextComponent(Text* label) {
    label_ = label;
    labelSet_ = true;
    refresh();
}

Text* InputField::TextComponent() const {
    // A label set to null stays null instead of falling back to the child.
    if (labelSet_) return label_.get();
    Object* child = object().FindChild(kTextName);
    return child ? child->GetComponent<Text>() : nullptr;
}

void InputField::SetPlaceholder(Object* placeholder) {
    placeholder_ = placeholder;
    placeholderSet_ = true;
    refresh();
}

Object* InputField::Placeholder() const {
    return placeholderSet_ ? placeholder_.get() : object().FindChild(kPlaceholderName);
}

void InputField::refresh() {
    if (Text* label = TextComponent()) label->SetTypedText(text_);
    if (Object* placeholder = Placeholder()) placeholder->SetActive(text_.empty());
}

} // namespace engine
