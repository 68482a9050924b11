/*
 * Makes the interface elements that the scene builders put together: each function creates a child
 * object, gives it a RectTransform, then adds its image, text or control. Elements with a Place
 * share one helper, and the texts inside buttons and input fields share another. A control's image
 * is added before the control itself, which takes it as its target graphic. The returned
 * references let the caller bind clicks, recolour or store the element.
 */
#include "scenes/layout/Layout.h"

#include <stdexcept>

#include "engine/image/SpriteBank.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace scenes::layout {
namespace {

// Creates the child in the parent's own engine and pins it by its Place; the functions that take a
// Place all come through here, so a change to pinning moves every such element.
engine::Object& placed(engine::Object& parent, std::string name, Place place, bool active = true) {
    engine::Object& o = parent.Owner().CreateObject(std::move(name), &parent, active);
    o.AddComponent<engine::RectTransform>().Pin(place.anchor, place.size, place.offset);
    return o;
}

// Makes the text child of a button or input field, stretched over its parent. The literal flag is
// true just for an input field's text child; button captions and placeholders pass false.
engine::Text& caption(engine::Object& parent, std::string name, std::string text, float fontSize,
                      engine::Color color, bool literal) {
    engine::Object& o = parent.Owner().CreateObject(std::move(name), &parent);
    o.AddComponent<engine::RectTransform>().Stretch(8);
    auto& label = o.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::Text::Alignment::MiddleCenter;
    label.literal = literal;
    // Without this the text would lie over its control and catch the pointer in place of the
    // control's image.
    label.raycastTarget = false;
    return label;
}

} // namespace

engine::Object& Canvas(engine::Engine& engine, std::string name, int sortingOrder, engine::Object* parent) {
    engine::Object& o = engine.CreateObject(std::move(name), parent);
    o.AddComponent<engine::RectTransform>().Stretch();
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // A canvas inside another has to override the sorting for its own order to count; a root
    // canvas has no parent order to override.
    canvas.overrideSorting = parent != nullptr;
    return o;
}

engine::Object& Panel(engine::Object& parent, std::string name, engine::Color color, bool active) {
    engine::Object& o = parent.Owner().CreateObject(std::move(name), &parent, active);
    o.AddComponent<engine::RectTransform>().Stretch();
    o.AddComponent<engine::Image>().color = color;
    return o;
}

engine::Object& Group(engine::Object& parent, std::string name, Place place, bool active) {
    return placed(parent, std::move(name), place, active);
}

engine::Object& Card(engine::Object& parent, std::string name, Place place, engine::Color color) {
    engine::Object& o = placed(parent, std::move(name), place);
    o.AddComponent<engine::Image>().color = color;
    return o;
}

engine::Image& Picture(engine::Object& parent, std::string name, Place place, engine::Color color) {
    auto& image = placed(parent, std::move(name), place).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& Picture(engine::Object& parent, std::string name, Place place, std::string_view sprite,
                       engine::Color color) {
    auto& image = Picture(parent, std::move(name), place, color);
    image.sprite = engine::SpriteBank::Shared().Get(sprite);
    // Keeps the sprite's proportions, so a sprite shaped differently from its place is fitted into
    // it and not stretched.
    image.preserveAspect = true;
    return image;
}

engine::Text& Label(engine::Object& parent, std::string name, std::string text, Place place, float fontSize,
                    engine::Text::Alignment alignment) {
    auto& label = placed(parent, std::move(name), place).AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = kTextColor;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

engine::Button& Button(engine::Object& parent, std::string name, std::string text, Place place,
                       engine::Color color) {
    engine::Object& o = placed(parent, std::move(name), place);
    auto& image = o.AddComponent<engine::Image>();
    image.color = color;
    auto& button = o.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    // The caption scales with the button: a height of 110 gives a font size of 46.2. The child's
    // name must stay "Text", because CaptionOf looks it up by that name.
    caption(o, "Text", std::move(text), place.size.y * 0.42f, kButtonTextColor, false);
    return button;
}

engine::Text& CaptionOf(engine::Button& button) {
    engine::Object* caption = button.object().FindChild("Text");
    engine::Text* text = caption ? caption->GetComponent<engine::Text>() : nullptr;
    // A missing caption is a mistake in the scene builder, so it throws with the button's name;
    // callers can use the returned reference without a check.
    if (!text) throw std::logic_error("button '" + button.Name() + "' has no caption");
    return *text;
}

engine::InputField& Input(engine::Object& parent, std::string name, std::string placeholder,
                          std::size_t limit, Place place) {
    engine::Object& o = placed(parent, std::move(name), place);
    auto& background = o.AddComponent<engine::Image>();
    background.color = kFieldColor;
    // The typed text and the placeholder are two children that fill the same area, named by
    // InputField's own constants. Both are 45% of the field's height, so a field 80 high gets size
    // 36, and the placeholder is the same colour at 45% opacity.
    caption(o, engine::InputField::kTextName, "", place.size.y * 0.45f, kTextColor, true);
    caption(o, engine::InputField::kPlaceholderName, std::move(placeholder), place.size.y * 0.45f,
            engine::WithAlpha(kTextColor, 0.45f), false);
    auto& field = o.AddComponent<engine::InputField>();
    field.SetTargetGraphic(&background);
    field.SetCharacterLimit(limit);
    return field;
}

engine::Slider& Slider(engine::Object& parent, std::string name, float min, float max, Place place) {
    engine::Object& o = placed(parent, std::move(name), place);
    auto& track = o.AddComponent<engine::Image>();
    track.color = kFieldColor;
    // The fill is pinned to the left edge at full height and zero width; its rectangle is handed
    // to the slider below, which can then widen it with the value.
    auto& fill = Picture(o, "Fill", {kLeft, {0, place.size.y}, {0, 0}}, kButtonColor);
    auto& slider = o.AddComponent<engine::Slider>();
    slider.SetTargetGraphic(&track);
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    return slider;
}

} // namespace scenes::layout
