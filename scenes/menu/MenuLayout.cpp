/*
 * Builds and restyles the widgets the menu's screens share: dressed buttons, icons, hidden panels
 * and framed cards. A button is created first, then painted by Dress, ChoiceLook or PictureLook,
 * and gets its icon last, because ButtonIcon reads the size, caption and normal colour the earlier
 * steps left behind. Panels come from the layout helpers and are layered by child order, with a
 * backing or sheet placed before the content. Pictures are looked up in the shared SpriteBank, and
 * ContentSprite falls back to a generated plain one.
 */
#include "scenes/menu/MenuLayout.h"
#include "engine/image/SpriteBank.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include <vector>

namespace scenes::menu {

using namespace layout;

// Can be applied repeatedly, the last look winning: UiButton dresses in kMainButton and callers
// dress again for another look. A button without a "Text" child still gets its skin.
void Dress(engine::Button& button, ButtonLook look) {
    Skin(button.object(), look.sprite);
    if (engine::Object* caption = button.object().FindChild("Text"))
        if (auto* text = caption->GetComponent<engine::Text>()) text->color = look.caption;
}

// Call this before ButtonIcon. The blue normalColor is what tells ButtonIcon not to tie the icon's
// tint to the button.
void ChoiceLook(engine::Button& button) {
    Dress(button, {"InputFieldBg", layout::kTextColor});
    button.normalColor = {0.16f, 0.42f, 0.82f, 1};
    button.disabledColor = {0.95f, 0.55f, 0.1f, 1};
}

void PictureLook(engine::Button& button, std::string_view sprite) {
    // The skin child is switched off because the picture goes on the button's own image, which
    // also becomes the target graphic for the state colours.
    if (engine::Object* skin = button.object().FindChild("Skin")) skin->SetActive(false);
    auto* image = button.GetComponent<engine::Image>();
    image->sprite = engine::SpriteBank::Shared().Get(sprite);
    image->color = engine::colors::White;
    image->preserveAspect = true;
    button.SetTargetGraphic(image);
    CaptionOf(button).text.clear();
}

engine::Image& ButtonIcon(engine::Button& button, std::string_view sprite) {
    engine::Object& o = button.object();
    // sizeDelta is the real size only while the button's anchors coincide, so a stretched button
    // would give a wrong icon size here.
    glm::vec2 size = o.GetComponent<engine::RectTransform>()->sizeDelta;
    engine::Object* caption = o.FindChild("Text");
    auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr;
    bool bare = !text || text->text.empty();
    // For the default 160 by 80 back button with a caption, the side is 80 * 0.56 = 44.8 and the
    // icon sits 40 from the left anchor.
    float side = std::min(size.x, size.y) * (bare ? 0.62f : 0.56f);
    auto& icon = bare ? Picture(o, "Icon", {kCenter, {side, side}, {0, 0}}, sprite)
                      : Picture(o, "Icon", {kLeft, {side, side}, {size.y * 0.5f, 0}}, sprite);
    icon.raycastTarget = false;
    // Icons dim with a disabled button; a choice's colours are for its frame only.
    if (auto* control = o.GetComponent<engine::Selectable>())
        if (control->normalColor.r == 1 && control->normalColor.g == 1 && control->normalColor.b == 1)
            icon.SetTintSource(control);
    if (!bare) {
        auto* rect = caption->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        // With stretched anchors a negative sizeDelta shrinks the caption. At height 80 it is 72
        // narrower and moved 36 to the right, which, with a centred pivot, frees 72 units on the
        // left and keeps the right edge in place. The font is capped at 25.6.
        rect->sizeDelta = {-size.y * 0.9f, -8};
        rect->anchoredPosition = {size.y * 0.45f, 0};
        text->fontSize = std::min(text->fontSize, size.y * 0.32f);
    }
    return icon;
}

engine::Button& UiButton(engine::Object& parent, std::string name, std::string caption, Place place, UI& ui,
                         std::string operation, void (UI::*handler)()) {
    engine::Button& button = Button(parent, std::move(name), std::move(caption), place);
    OnClick(button, ui, std::move(operation), handler);
    Dress(button, kMainButton);
    return button;
}

engine::Button& BackButton(engine::Object& parent, std::string objectName, UI& ui, std::string backName,
                           Place place) {
    // backName goes in twice, as the value handed to BackFrom and as the text of that argument.
    auto& button = UiButton(parent, std::move(objectName), "BACK", place, ui, "BackFrom", &UI::BackFrom,
                            backName, backName);
    Dress(button, kSecondButton);
    ButtonIcon(button, "IconBack");
    return button;
}

std::shared_ptr<engine::Sprite> SolidSprite(std::string name, engine::Color color, int width, int height) {
    // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128. Channels must lie within 0 to 1,
    // as a larger value does not fit the byte.
    auto channel = [](float v) { return std::uint8_t(v * 255.0f + 0.5f); };
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(width * height * 4));
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
    return engine::Sprite::Whole(engine::Texture::Make(std::move(name), width, height, std::move(rgba)));
}

std::shared_ptr<engine::Sprite> ContentSprite(std::string_view name, engine::Color fallback) {
    if (auto sprite = engine::SpriteBank::Shared().Get(name)) return sprite;
    return SolidSprite(std::string(name), fallback);
}

engine::Object& Notice(engine::Object& parent, std::string name) {
    return Panel(parent, std::move(name), kDimColor, false);
}

NoticeParts CardNotice(engine::Object& parent, std::string name, glm::vec2 cardSize) {
    // Light enough that notices shown together still let the screen behind them through.
    engine::Object& notice = Panel(parent, std::move(name), {0, 0, 0, 0.45f}, false);
    engine::Object& card = FramedCard(notice, "Card", {kCenter, cardSize, {0, 0}}, "PanelBg");
    // Solid under the frame, so a notice below does not show through this one's text.
    engine::Object& backing = Group(card, "Backing", {kCenter, {0, 0}, {0, 0}});
    // The inset keeps the solid backing inside the card's frame.
    backing.GetComponent<engine::RectTransform>()->Stretch(12);
    backing.AddComponent<engine::Image>().color = kPanelColor;
    // First among the card's children, so it is drawn before whatever is added to the card.
    backing.SetSiblingIndex(0);
    return {notice, card};
}

engine::Object& Screen(engine::Object& parent, std::string name) {
    engine::Object& screen = Panel(parent, std::move(name), {0.02f, 0.03f, 0.05f, 0.55f}, false);
    // The sheet is a child of its own and the screen is what gets returned, so content added later
    // is a sibling that draws over the sheet.
    engine::Object& sheet = Group(screen, "Sheet", {kCenter, {0, 0}, {0, 0}});
    sheet.GetComponent<engine::RectTransform>()->Stretch(18);
    sheet.AddComponent<engine::Image>();
    Skin(sheet, "PanelBg", 0.6f, {1, 1, 1, 0.92f});
    return screen;
}

engine::Object& FramedCard(engine::Object& parent, std::string name, Place place, std::string_view sprite) {
    engine::Object& card = Card(parent, std::move(name), place);
    Skin(card, sprite);
    return card;
}

} // namespace scenes::menu
