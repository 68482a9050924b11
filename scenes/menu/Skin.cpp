#include "scenes/menu/Skin.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/AssetReader.h"
#include "engine/image/SpriteBank.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace scenes::menu {
namespace {

// Left, bottom, right, top, in pixels.
using Border = std::array<float, 4>;

// The borders of the framed sprites, read once from the manifest.
const std::map<std::string, Border, std::less<>>& borders() {
    static const auto table = [] {
        std::map<std::string, Border, std::less<>> out;
        try {
            auto& reader = engine::files::AssetReader::Content();
            if (!reader.Exists("ui/manifest.json")) return out;
            auto manifest = nlohmann::json::parse(reader.ReadText("ui/manifest.json"));
            for (const auto& s : manifest.value("sprites", nlohmann::json::array()))
                if (s.contains("border")) out[s.at("name").get<std::string>()] = s.at("border").get<Border>();
        } catch (const std::exception& error) {
            engine::log::Warning("ui/manifest.json: borders: {}", error.what());
        }
        return out;
    }();
    return table;
}

// One third of a 9-slice along an axis: where it is anchored in the element, and its size and offset.
struct Band {
    float anchorMin, anchorMax, pivot, size, offset;
    int from, to; // pixels of the sprite along this axis
};

std::array<Band, 3> bands(float low, float high, int pixels, float scale) {
    return {Band{0, 0, 0, low * scale, 0, 0, int(low)},
            Band{0, 1, 0.5f, -(low + high) * scale, (low - high) * scale / 2, int(low), pixels - int(high)},
            Band{1, 1, 1, high * scale, 0, pixels - int(high), pixels}};
}

// The element's size where it does not depend on the screen (equal anchors), else nothing.
std::optional<glm::vec2> fixedSize(const engine::Object& element) {
    auto* rect = element.GetComponent<engine::RectTransform>();
    if (!rect || rect->anchorMin != rect->anchorMax) return std::nullopt;
    return rect->sizeDelta;
}

} // namespace

void Skin(engine::Object& element, std::string_view spriteName, float cornerScale, engine::Color color) {
    auto sprite = engine::SpriteBank::Shared().Get(spriteName);
    if (!sprite || !sprite->texture) return;
    auto found = borders().find(spriteName);
    Border border = found == borders().end() ? Border{0, 0, 0, 0} : found->second;
    if (auto size = fixedSize(element)) {
        float across = border[0] + border[2], up = border[1] + border[3];
        if (across > 0) cornerScale = std::min(cornerScale, size->x / across);
        if (up > 0) cornerScale = std::min(cornerScale, size->y / up);
    }
    auto* own = element.GetComponent<engine::Image>();
    auto* control = element.GetComponent<engine::Selectable>();
    // A second look replaces the first.
    bool retarget = control && control->TargetGraphic() == own;
    if (engine::Object* old = element.FindChild("Skin")) {
        engine::Graphic* target = control ? control->TargetGraphic() : nullptr;
        retarget = retarget || (target && target->object().Parent() == old);
        old->SetActive(false);
        old->SetName("ReplacedSkin");
        element.Owner().Destroy(*old);
    }
    engine::Object& skin = element.Owner().CreateObject("Skin", &element);
    skin.SetSiblingIndex(0);
    skin.AddComponent<engine::RectTransform>().Stretch();
    // Rows count from the top of the picture, as its pixels are stored; the interface counts y upwards.
    auto columns = bands(border[0], border[2], sprite->rect.width, cornerScale);
    auto rows = bands(border[1], border[3], sprite->rect.height, cornerScale);
    engine::Image* middle = nullptr;
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) {
            const Band &x = columns.at(c), &y = rows.at(r);
            if (x.to <= x.from || y.to <= y.from) continue;
            engine::Object& piece = element.Owner().CreateObject("Slice", &skin);
            auto& rect = piece.AddComponent<engine::RectTransform>();
            rect.SetAnchors({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax});
            rect.pivot = {x.pivot, y.pivot};
            rect.sizeDelta = {x.size, y.size};
            rect.anchoredPosition = {x.offset, y.offset};
            auto cut = std::make_shared<engine::Sprite>(*sprite);
            int height = sprite->rect.height;
            cut->rect = {sprite->rect.x + x.from, sprite->rect.y + height - y.to, x.to - x.from,
                         y.to - y.from};
            auto& image = piece.AddComponent<engine::Image>();
            image.sprite = std::move(cut);
            image.color = color;
            image.raycastTarget = false;
            if (control) image.SetTintSource(control);
            if (r == 1 && c == 1) middle = &image;
        }
    if (own) {
        own->sprite = nullptr;
        own->color = engine::colors::Clear;
    }
    // Code that recolours the control's graphic (a disabled look) now recolours the picture's middle.
    if (retarget && middle) control->SetTargetGraphic(middle);
}

} // namespace scenes::menu
