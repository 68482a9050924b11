#pragma once
// Where the countries sit on the menu's maps, read from the map section of the interface pictures'
// manifest (ui/manifest.json): each country's label point and highlight rectangle on the map picture,
// turned into offsets from the centre of a map shown `size` big.
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace scenes::menu {

struct MapSpot {
    glm::vec2 label;       // offset of the country's label point from the map's centre
    glm::vec2 areaCentre;  // centre of its highlight rectangle, same frame
    glm::vec2 areaSize;    // size of its highlight rectangle on the shown map
    std::string highlight; // the highlight sprite's name
};

// Nothing when the content has no map for that country.
std::optional<MapSpot> CountryOnMap(std::string_view country, glm::vec2 size);

} // namespace scenes::menu
