/*
 * Builds the driving panel's two maps and hooks their buttons to the play controller.
 * BuildMapPanels lays out the small view over a texture its caller hands in, then the big map,
 * which makes its own texture and a camera looking straight down on the map plane. One WorldSquare
 * sets both that camera's extent and the places of the country names and markers, so they land on
 * the countries drawn.
 */
#include "scenes/world/MinimapViews.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/drive/PlayController.h"
#include "game/world/Countries.h"
#include "scenes/layout/Layout.h"
#include "scenes/world/MinimapShapes.h"

namespace scenes::minimap {

namespace {
using engine::Object;
using game::PlayController;
using namespace layout;

constexpr float kViewSize = 320, kBigMapSize = 900, kWorldMargin = 600;
constexpr float kBigMapCameraHeight = 3000;
constexpr engine::Color kFrameColor{0.95f, 0.62f, 0.12f, 1};

engine::Button& command(Object& parent, PlayController& pc, const char* name, const char* caption,
                        const char* commandName, Place place) {
    engine::Button& button = Button(parent, name, caption, place);
    OnClick(button, pc, "OnBtnClick", &PlayController::OnBtnClick, commandName, std::string(commandName));
    return button;
}

engine::Image& mapPicture(Object& parent, const char* name, Place place,
                          std::shared_ptr<engine::Texture> texture) {
    engine::Image& picture = Picture(parent, name, place, engine::colors::White);
    picture.sprite = engine::Sprite::Whole(std::move(texture));
    return picture;
}

// The part of the world the big map shows: every country with a margin, square.
struct WorldSquare {
    glm::vec2 centre{0};
    float half = 1;

    // Gives an offset from the picture's centre, with world z running up the map. With `half` 1600
    // and a map of 900, a point 800 m along x lands at 800 / 3200 * 900 = 225.
    glm::vec2 OnMap(const glm::vec3& world, float mapSize) const {
        return (glm::vec2(world.x, world.z) - centre) / (2 * half) * mapSize;
    }
};

// Bounds the countries' edges, not just their centres, and pads half the longer side. A lone
// country 2000 by 1000 gives a half of 1000 + 600 = 1600.
WorldSquare worldSquare(const game::WorldLayout& layout) {
    glm::vec2 low{1e9f}, high{-1e9f};
    for (const auto& c : layout.countries) {
        glm::vec2 half{c.width / 2, c.depth / 2}, at{c.centre.x, c.centre.z};
        low = glm::min(low, at - half);
        high = glm::max(high, at + half);
    }
    // With no country the bounds are still inverted, low above high; the default square's half of
    // 1 keeps OnMap from dividing by zero.
    if (layout.countries.empty()) return {};
    glm::vec2 size = high - low;
    return {(low + high) * 0.5f, std::max(size.x, size.y) / 2 + kWorldMargin};
}

void mapView(Object& panel, PlayController& pc, std::shared_ptr<engine::Texture> view) {
    Card(panel, "MiniMapFrame", {kTop, {kViewSize + 12, kViewSize + 12}, {-390, -270}}, kFrameColor);
    engine::Image& picture =
        mapPicture(panel, "MiniMapView", {kTop, {kViewSize, kViewSize}, {-390, -270}}, view);
    auto& button = picture.object().AddComponent<engine::Button>();
    button.SetTargetGraphic(&picture);
    OnClick(button, pc, "MiniMapNearOrFarSwitch", &PlayController::MiniMapNearOrFarSwitch);
    command(panel, pc, "MiniMapBigBtn", "MAP", "MiniMapBig", {kTop, {140, 60}, {-390, -470}});
}

// Each country's name, and its marker, shown as START or FINISH when the job starts or ends there.
void countryMarkers(Object& map, PlayController& pc, const game::WorldLayout& layout,
                    const WorldSquare& square) {
    for (const auto& c : layout.countries) {
        glm::vec2 at = square.OnMap(c.centre, kBigMapSize);
        // Half the country's depth in map units: 1000 m in a square with half 1600 gives 500 /
        // 3200 * 900, about 141. The name touches the lower edge and the marker clears the upper
        // one by 4.
        float half = square.OnMap(c.centre + glm::vec3(0, 0, c.depth / 2), kBigMapSize).y - at.y;
        Label(map, c.name + "Label", c.name, {kCenter, {260, 36}, at - glm::vec2(0, half + 18)}, 24);
        Object& marker = Card(map, c.name, {kCenter, {150, 40}, at + glm::vec2(0, half + 24)}, kFrameColor);
        Label(marker, "MarkerText", "", {kCenter, {150, 40}, {0, 0}}, 24).color = engine::colors::Black;
        marker.SetActive(false);
        // Appended in the order of the layout's countries; building the panels twice for one
        // controller would add a second set.
        pc.MiniMapBigCountries.emplace_back(marker);
    }
}

void bigMap(Object& panel, PlayController& pc, const game::WorldLayout& layout) {
    Object& big =
        Card(panel, "MiniMapBig", {kCenter, {kBigMapSize + 60, kBigMapSize + 120}, {0, 0}}, kPanelColor);
    pc.MiniMapBig = big;
    Label(big, "MiniMapBigTitle", "ROUTE MAP", {kTop, {600, 60}, {0, -40}}, 40);
    // Sends the same command as the MAP button, so that one command serves both buttons.
    command(big, pc, "MiniMapBigClose", "X", "MiniMapBig", {kTopRight, {80, 80}, {-50, -45}});
    auto texture = engine::Texture::Make("MiniMapBigView", kBigMapPixels, kBigMapPixels, {});
    engine::Image& map = mapPicture(
        big, "MiniMapBigView", {kBottom, {kBigMapSize, kBigMapSize}, {0, 30 + kBigMapSize / 2}}, texture);
    WorldSquare square = worldSquare(layout);
    // The camera lives under the panel, so it draws only while the big map is open.
    Object& eye = big.Owner().CreateObject("MiniMapBigCamera", &big);
    eye.SetPosition({square.centre.x, kMapPlane + kBigMapCameraHeight, square.centre.y});
    eye.SetEuler({90, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    SetUpMapCamera(camera, texture);
    camera.orthographic = true;
    // Must be the half that OnMap divides by, or the names and markers drift off the countries in
    // the picture.
    camera.orthographicHalfHeight = square.half;
    camera.nearClipPlane = 10;
    // The camera hangs 3000 over the map plane, so this reaches 100 past it and keeps the lowest
    // shapes in range.
    camera.farClipPlane = kBigMapCameraHeight + 100;
    countryMarkers(map.object(), pc, layout, square);
    big.SetActive(false);
}
} // namespace

// Leaves the position, projection and clip planes to the caller; bigMap sets them itself.
void SetUpMapCamera(engine::Camera& camera, std::shared_ptr<engine::Texture> target) {
    camera.clear = engine::Camera::Clear::Color;
    camera.clearColor = colour::kBackground;
    camera.cullingMask = engine::LayerBit(kMiniMapLayer);
    camera.fog = false;
    camera.target = std::move(target);
}

void BuildMapPanels(Object& playPanel, PlayController& controller, const game::WorldLayout& layout,
                    std::shared_ptr<engine::Texture> view) {
    mapView(playPanel, controller, std::move(view));
    bigMap(playPanel, controller, layout);
}

} // namespace scenes::minimap
