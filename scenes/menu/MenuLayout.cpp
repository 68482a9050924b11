#include "scenes/menu/MenuLayout.h"
#include "engine/image/SpriteBank.h"

#include <vector>

namespace scenes::menu {

using namespace layout;

engine::Button& UiButton(engine::Object& parent, std::string name, std::string caption, Place place, UI& ui,
                         std::string operation, void (UI::*handler)()) {
    engine::Button& button = Button(parent, std::move(name), std::move(caption), place);
    OnClick(button, ui, std::move(operation), handler);
    return button;
}

engine::Button& BackButton(engine::Object& parent, std::string objectName, UI& ui, std::string backName,
                           Place place) {
    return UiButton(parent, std::move(objectName), "BACK", place, ui, "BackFrom", &UI::BackFrom, backName,
                    backName);
}

std::shared_ptr<engine::Sprite> SolidSprite(std::string name, engine::Color color, int width, int height) {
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

} // namespace scenes::menu
