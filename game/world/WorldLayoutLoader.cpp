/*
 * Turns the text of the world file into a WorldLayout and gives up at the first broken rule.
 * LoadWorldLayout fetches the text and ParseWorldLayout does the rest, so a layout can also be
 * parsed from text in memory. Countries are read before links, because each road is checked
 * against the ground it crosses, and completeness is tested last. Within a country the centre and
 * size come first, as its points, slots and areas must lie inside them.
 */
#include "game/world/WorldLayoutLoader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "game/world/ContentError.h"
#include "game/world/FinalPoint.h"
#include "game/world/RoadNetwork.h"
#include "game/world/TruckAndTrailerPosition.h"
#include "game/world/WorldLayoutRead.h"

namespace game {

namespace {
constexpr const char* kFile = "world.json";
constexpr float kMaxCountrySize = 6000;

// Height plays no part, as Contains compares only x and z.
void RequireInside(const ContentEntry& entry, const WorldCountry& country, const glm::vec3& point,
                   std::string_view what) {
    if (!country.Contains(point))
        entry.Fail(
            fmt::format("{} ({:.0f}, {:.0f}) lies outside the country's ground", what, point.x, point.z));
}

// Only the centre has to lie in the country; the box may reach over its edge. `size` is read by
// Position, so the world's limits on coordinates hold for it too.
WorldArea ReadArea(ContentEntry entry, const WorldCountry& country, std::string_view field) {
    WorldArea area;
    area.centre = worldread::Position(entry, "centre");
    area.size = worldread::Position(entry, "size");
    if (area.size.x <= 0 || area.size.y <= 0 || area.size.z <= 0)
        entry.Fail("field 'size' must be positive in x, y and z");
    entry.Finish();
    RequireInside(entry, country, area.centre, field);
    return area;
}

// The array is filled in the order nlohmann::json yields the keys, which is sorted by name and not
// the order of the file, so an index says nothing about where a point was written.
void ReadFinalPoints(ContentEntry& entry, WorldCountry& country) {
    const auto& points = entry.Any("finalPoints");
    if (!points.is_object()) entry.Fail("field 'finalPoints' must be an object");
    std::size_t next = 0;
    for (const auto& [name, value] : points.items()) {
        auto point = ParseFinalPoint(name);
        if (!point) entry.Fail(fmt::format("unknown delivery point {}", Quoted(name)));
        if (!IsFinalPointOf(*point, country.name))
            entry.Fail(fmt::format("delivery point {} belongs to another country", Quoted(name)));
        // Tested before the slot is taken, so a third point gets this message and not an exception
        // from at().
        if (next == country.finalPoints.size()) entry.Fail("has more than two delivery points");
        auto& slot = country.finalPoints.at(next++);
        slot = {name, worldread::Position(entry, value, name)};
        RequireInside(entry, country, slot.position, name);
    }
    if (next != country.finalPoints.size()) entry.Fail("needs both of its delivery points");
}

// The trailer waits behind the truck it is coupled to, in line with the slot's heading; anywhere else
// the two would start inside each other or the truck would have to turn round to reach it.
void RequireBehind(const ContentEntry& entry, const WorldSlot& slot) {
    constexpr float kMinGap = 5, kMaxGap = 25, kMaxSkewDegrees = 10;
    glm::vec2 back{slot.trailer.x - slot.truck.x, slot.trailer.z - slot.truck.z};
    float heading = glm::radians(slot.heading);
    glm::vec2 ahead{std::sin(heading), std::cos(heading)}; // clockwise from north (+z)
    float gap = glm::length(back);
    // Comes before the direction test, because it also rules out the zero gap that test would
    // divide by.
    if (gap < kMinGap || gap > kMaxGap)
        entry.Fail(fmt::format("trailer stands {:.1f} m from the truck, not {:.0f} to {:.0f} m", gap, kMinGap,
                               kMaxGap));
    // Both vectors have length 1, so their product is the cosine of the skew and must be at least
    // cos 10°, about 0.985. For a truck facing 90 degrees, a trailer 10 m west gives 1 and passes;
    // one also 2 m north gives about 0.981 and is refused.
    if (glm::dot(-back / gap, ahead) < std::cos(glm::radians(kMaxSkewDegrees)))
        entry.Fail(fmt::format("trailer is not behind the truck facing {:.0f} degrees", slot.heading));
}

// The first pass refuses unknown names; the second asks for the slots in enum order, so the order
// in the file does not matter.
void ReadSlots(ContentEntry& entry, WorldCountry& country) {
    const auto& slots = entry.Any("startingSlots");
    if (!slots.is_object()) entry.Fail("field 'startingSlots' must be an object");
    for (const auto& [name, value] : slots.items())
        if (!ParseTruckAndTrailerPosition(name))
            entry.Fail(fmt::format("unknown starting slot {}", Quoted(name)));
    ContentEntry list(entry.File(), fmt::format("country {}: startingSlots", country.name), slots);
    // Counts on the enum's values running from 0 to 11 and on MemberName having a name for each.
    for (int i = 0; i < 12; ++i) {
        std::string name(*MemberName(static_cast<TruckAndTrailerPosition>(i)));
        ContentEntry slot = list.Object(name);
        // Headings of -90 and 270 face the same way and are both accepted; the value is stored as
        // written.
        WorldSlot s{name, worldread::Position(slot, "truck"), worldread::Position(slot, "trailer"),
                    static_cast<float>(slot.Number("heading", -360, 360))};
        slot.Finish();
        RequireInside(slot, country, s.truck, "truck");
        RequireInside(slot, country, s.trailer, "trailer");
        RequireBehind(slot, s);
        country.slots.push_back(std::move(s));
    }
}

// A name's index becomes the enum value, so kGroundKindNames and GroundKind must keep the same
// order.
GroundKind ReadKind(ContentEntry& entry, std::string_view field) {
    std::string name = entry.Text(field, 20);
    for (std::size_t i = 0; i < kGroundKindNames.size(); ++i)
        if (name == kGroundKindNames.at(i)) return static_cast<GroundKind>(i);
    // No return follows, so the function relies on Fail never coming back.
    entry.Fail(fmt::format("field '{}': unknown ground kind {} (known: asphalt, grass, sand, snow)", field,
                           Quoted(name)));
}

// `raw` is the entry's own object, for the one field that may be left out.
WorldGround ReadGround(ContentEntry entry, const nlohmann::json& raw) {
    WorldGround ground;
    ground.kind = ReadKind(entry, "kind");
    ground.patches = ReadKind(entry, "patches");
    ground.patchShare = static_cast<float>(entry.Number("patchShare", 0, 1));
    // When left out, the height stays infinite and no ground lies above it.
    if (raw.contains("snowAbove"))
        ground.snowAbove = static_cast<float>(entry.Number("snowAbove", -1000, 5000));
    const auto& tints = entry.Any("tints");
    if (!tints.is_object()) entry.Fail("field 'tints' must be an object of colours by ground kind");
    // Kinds that are not listed keep the default tints of WorldGround, so an empty object is
    // accepted.
    for (const auto& [name, value] : tints.items()) {
        auto known = std::find(kGroundKindNames.begin(), kGroundKindNames.end(), name);
        if (known == kGroundKindNames.end())
            entry.Fail(fmt::format("field 'tints': unknown ground kind {} (known: asphalt, grass, sand, snow)",
                                   Quoted(name)));
        if (!value.is_array() || value.size() != 3 ||
            !std::all_of(value.begin(), value.end(),
                         [](const auto& v) { return v.is_number() && v.template get<double>() >= 0 &&
                                                    v.template get<double>() <= 1; }))
            entry.Fail(fmt::format("tint {} must be [red, green, blue], each 0 to 1", Quoted(name)));
        // The name's place in the table is its index: "sand" sets tints[2].
        ground.tints.at(static_cast<std::size_t>(known - kGroundKindNames.begin())) =
            glm::vec3(value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>());
    }
    entry.Finish();
    return ground;
}

// Reads the name under the country's number, then the remaining fields through a second entry that
// carries the name in its messages.
WorldCountry ReadCountry(const std::string& file, std::size_t index, const nlohmann::json& value) {
    ContentEntry entry(file, fmt::format("country {}", index + 1), value);
    WorldCountry country;
    country.name = entry.Text("name", 40);
    if (!countries::IsCountry(country.name))
        entry.Fail(fmt::format("unknown country {}", Quoted(country.name)));
    ContentEntry named(file, fmt::format("country {}", country.name), value);
    named.Text("name", 40);
    country.centre = worldread::Position(named, "centre");
    const auto& size = named.Array("size");
    if (size.size() != 2 || !size.at(0).is_number() || !size.at(1).is_number())
        named.Fail("field 'size' must be [width, depth]");
    country.width = size.at(0).get<float>();
    country.depth = size.at(1).get<float>();
    if (!(country.width > 0 && country.width <= kMaxCountrySize && country.depth > 0 &&
          country.depth <= kMaxCountrySize))
        named.Fail(fmt::format("field 'size' must be between 0 and {} m each way", kMaxCountrySize));
    // Tries the four corners, as a centre within the limit is not enough: at 10 km east, a ground
    // 6 km wide reaches 13 km.
    for (float dx : {-0.5f, 0.5f})
        for (float dz : {-0.5f, 0.5f})
            if (std::abs(country.centre.x + dx * country.width) > kWorldHalfExtent ||
                std::abs(country.centre.z + dz * country.depth) > kWorldHalfExtent)
                named.Fail("field 'size' takes the ground beyond 12 km from the origin");
    ReadFinalPoints(named, country);
    ReadSlots(named, country);
    country.fuelStation = ReadArea(named.Object("fuelStation"), country, "fuelStation");
    country.garageArea = ReadArea(named.Object("garageArea"), country, "garageArea");
    country.city = ReadArea(named.Object("city"), country, "city");
    // Looked at first as a plain value so that a wrong type gets this message; ReadGround then
    // needs the same object to see whether a field is present.
    const auto& ground = named.Any("ground");
    if (!ground.is_object()) named.Fail("field 'ground' must be an object");
    country.ground = ReadGround(named.Object("ground"), ground);
    named.Finish();
    return country;
}

// Repeats were refused during reading, so passing this means that each country and link of the two
// tables is there exactly once.
void RequireAll(const ContentEntry& root, const WorldLayout& layout) {
    for (auto name : countries::kRecordOrder)
        if (!layout.Country(name)) root.Fail(fmt::format("country {} is missing", Quoted(name)));
    for (const auto& link : roads::kLinks)
        if (!layout.Link(link.first, link.second))
            root.Fail(fmt::format("link {}-{} is missing", link.first, link.second));
}
} // namespace

// The text need not come from the asset reader, but messages still carry the world file's label.
WorldLayout ParseWorldLayout(std::string_view text) {
    const std::string file = ContentFileLabel(kFile);
    nlohmann::json json = ParseContentJson(file, text);
    ContentEntry root(file, "", json);
    WorldLayout layout;
    // Read before the links, since half of it decides whether a lane is on the road and how far
    // the road's edges reach over the ground.
    layout.roadWidth = static_cast<float>(root.Number("roadWidth", 6, 40));
    const auto& countryList = root.Array("countries");
    for (std::size_t i = 0; i < countryList.size(); ++i) {
        WorldCountry country = ReadCountry(file, i, countryList.at(i));
        // Must come before the push, or the country would find itself.
        if (layout.Country(country.name))
            root.Fail(fmt::format("country {} appears twice", Quoted(country.name)));
        layout.countries.push_back(std::move(country));
    }
    const auto& linkList = root.Array("links");
    for (std::size_t i = 0; i < linkList.size(); ++i) {
        WorldLink link = worldread::Link(file, i, linkList.at(i), layout);
        // The lookup ignores order, so a link A-B followed by B-A counts as a repeat.
        if (layout.Link(link.first, link.second))
            root.Fail(fmt::format("link {}-{} appears twice", link.first, link.second));
        layout.links.push_back(std::move(link));
    }
    root.Finish();
    RequireAll(root, layout);
    return layout;
}

// A failed read comes out as a ContentError, like the other failures reported here. Only the read
// is inside the try, so errors from parsing pass through unchanged.
WorldLayout LoadWorldLayout(const engine::files::AssetReader& reader) {
    std::string text;
    try {
        text = reader.ReadText(kFile);
    } catch (const engine::files::AssetError& e) {
        throw ContentError(fmt::format("{}: cannot be read: {}", ContentFileLabel(kFile), e.what()));
    }
    return ParseWorldLayout(text);
}

} // namespace game
