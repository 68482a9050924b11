#pragma once
// A text box a player types into (on desktop with the keyboard, on phones through the on-screen
// keyboard). Its label shows the text literally, its "Placeholder" child is shown only while the
// text is empty, and the text never grows past the character limit (counted in characters, not
// bytes). Setting the text runs the value-changed handlers when it changes; Type does what a player
// typing and finishing would: value changed, then end edit.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    using Handler = std::function<void(const std::string&)>;
    static constexpr const char* kPlaceholderName = "Placeholder";
    static constexpr const char* kTextName = "Text";

    const std::string& TextValue() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0: no limit.
    std::size_t CharacterLimit() const { return limit_; }
    void SetCharacterLimit(std::size_t limit);

    // False (and nothing changes) when the field cannot be operated.
    bool Type(std::string text);

    void AddValueChanged(Handler handler) { changed_.push_back(std::move(handler)); }
    void AddEndEdit(Handler handler) { endEdit_.push_back(std::move(handler)); }

    // The label showing the text (by default the Text of the child "Text") and the object shown
    // while empty (by default the child "Placeholder").
    void SetTextComponent(Text* label);
    Text* TextComponent() const;
    void SetPlaceholder(Object* placeholder);
    Object* Placeholder() const;

    void OnCreate() override { refresh(); }

private:
    bool assign(std::string text);
    void run(const std::vector<Handler>& handlers, const char* what);
    void refresh();

    std::string text_;
    std::size_t limit_ = 0;
    std::vector<Handler> changed_;
    std::vector<Handler> endEdit_;
    Ref<Text> label_;
    bool labelSet_ = false;
    Ref<Object> placeholder_;
    bool placeholderSet_ = false;
};

// The first `limit` characters of UTF-8 text (never cutting one in half); all of it for limit 0.
std::string TruncateCharacters(std::string text, std::size_t limit);

} // namespace engine
