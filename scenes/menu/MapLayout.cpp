/*
 * Reads the manifest's map section once, on first use, and answers every look-up from that kept
 * copy, so a manifest changed during the run is not noticed. A missing file, broken JSON or a
 * missing key gives an empty result, with a warning logged when an exception was thrown, so
 * callers need a position of their own to fall back on.
 */
#include "scenes/menu/MapLayout.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/AssetReader.h"

namespace scenes::menu {
namespace {

const nlohmann::json& mapSection() {
    static const nlohmann::json section = [] {
        try {
            auto& reader = engine::files::AssetReader::Content();
            if (!reader.Exists("ui/manifest.json")) return nlohmann::json();
            return nlohmann::json::parse(reader.ReadText("ui/manifest.json")).value("map", nlohmann::json());
        } catch (const std::exception& error) {
            engine::log::Warning("ui/manifest.json: map: {}", error.what());
            return nlohmann::json();
        }
    }();
    return section;
}

} // namespace

std::optional<MapSpot> CountryOnMap(std::string_view country, glm::vec2 size) {
    const auto& map = mapSection();
    if (!map.is_object() || !map.contains("countries")) return std::nullopt;
    try {
        glm::vec2 picture{map.at("width").get<float>(), map.at("height").get<float>()};
        glm::vec2 scale = size / picture;
        // The picture counts from its top-left corner downwards; the interface from the centre upwards.
        auto place = [&](float x, float y) {
            // With a 2880 by 1440 picture shown at 1440 by 720 the scale is 0.5, and the picture
            // point (720, 360) becomes (-360, 180), left of and above the centre.
            return glm::vec2(x * scale.x - size.x / 2, size.y / 2 - y * scale.y);
        };
        for (const auto& c : map.at("countries")) {
            if (c.at("name").get<std::string>() != country) continue;
            const auto& r = c.at("rect");
            // The rectangle is its top-left corner, width and height; the centre goes through
            // place, while the size is only scaled because it has no origin to move.
            float x = r.at(0), y = r.at(1), w = r.at(2), h = r.at(3);
            return MapSpot{place(c.at("label").at(0), c.at("label").at(1)),
                           place(x + w / 2, y + h / 2),
                           {w * scale.x, h * scale.y},
                           c.at("highlight").get<std::string>()};
        }
    } catch (const std::exception& error) {
        engine::log::Warning("ui/manifest.json: map: {}", error.what());
    }
    return std::nullopt;
}

} // namespace scenes::menu
