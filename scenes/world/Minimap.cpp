#include "scenes/world/Minimap.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/drive/PlayController.h"
#include "game/world/GameContent.h"
#include "game/world/minimap/MiniMapDestinationRoad.h"
#include "game/world/minimap/MiniMapFollower.h"
#include "game/world/minimap/MiniMapPlayerIcon.h"
#include "scenes/layout/Layout.h"
#include "scenes/world/MinimapCities.h"
#include "scenes/world/MinimapPieces.h"
#include "scenes/world/MinimapShapes.h"
#include "scenes/world/MinimapViews.h"

namespace scenes {

namespace {
using engine::Object;
using namespace minimap;

// Each framing: height over the map, distance behind the truck, and how steeply it looks down.
struct Framing {
    const char* name;
    float height, behind, pitch;
};
constexpr Framing kNear{"MiniMapNear", 600, 160, 65}, kFar{"MiniMapFar", 1300, 350, 65},
    kTop{"MiniMapTop", 2600, 0, 90};
constexpr float kPlayerArrowLength = 80, kPlayerArrowWidth = 64;

// A framing as a pose under the rig, which itself hangs at the follower's height.
void placeFraming(Object& o, const Framing& f, float followerHeight) {
    o.SetLocalPosition({0, kMapPlane + f.height - followerHeight, -f.behind});
    o.SetLocalEuler({f.pitch, 0, 0});
}

// The truck's arrow on the map, under the rig and turning with it; its size is right for the "Near"
// framing and it grows with the camera's distance in the others.
void playerArrow(Object& rig, const game::MiniMapFollower& follower) {
    MapMesh arrow("MiniMapPlayer", 0);
    arrow.Disc({0, 0}, kPlayerArrowWidth * 0.75f, 0, colour::kArrow)
        .Arrow({0, kPlayerArrowLength * 0.6f}, {0, 1}, kPlayerArrowLength, kPlayerArrowWidth, 0.5f,
               colour::kPlayer);
    Object& icon = MapObject(rig, "MiniMapPlayer", arrow.Build());
    icon.SetLocalPosition({0, kMapPlane + height::kPlayer - follower.FollowerHeight, 0});
    auto& size = icon.AddComponent<game::MiniMapPlayerIcon>();
    size.MiniMapCamera = follower.MiniMapCamera;
    size.ReferenceDistance = glm::length(glm::vec2(kNear.height - height::kPlayer, kNear.behind));
}

game::MiniMapFollower& cameraRig(engine::Engine& e, Object& root, std::shared_ptr<engine::Texture> view) {
    Object& rig = e.CreateObject("miniMapFollower", &root);
    rig.SetLayer(kMiniMapLayer);
    auto& follower = rig.AddComponent<game::MiniMapFollower>();
    rig.SetPosition({0, follower.FollowerHeight, 0});
    // The framings look ahead of the truck and turn with it, so the rig itself stays over the truck.
    follower.Distance_Between_Player_And_Follower = 0;
    for (const Framing* f : {&kNear, &kFar, &kTop}) {
        Object& framing = e.CreateObject(f->name, &rig);
        placeFraming(framing, *f, follower.FollowerHeight);
        (f == &kNear  ? follower.MiniMapNear
         : f == &kFar ? follower.MiniMapFar
                      : follower.MiniMapTop) = framing;
    }
    Object& cameraObject = e.CreateObject("MiniMapCamera", &rig);
    placeFraming(cameraObject, kNear, follower.FollowerHeight); // "Near" until the truck is set
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    SetUpMapCamera(camera, std::move(view));
    camera.fieldOfView = 60;
    camera.nearClipPlane = 10;
    camera.farClipPlane = 6000;
    follower.MiniMapCamera = cameraObject;
    playerArrow(rig, follower);
    return follower;
}

// The route pieces under the object tagged "MiniMapDestination": its first child, the pieces' holder,
// is switched on when the trailer is coupled.
void routePieces(Object& root, const game::WorldLayout& layout) {
    Object& destination = MapHolder(root, "MiniMapDestination");
    destination.SetTag("MiniMapDestination");
    Object& pieces = MapHolder(destination, "MiniMapMidDestinationRoads", false);
    pieces.SetTag(game::MiniMapDestinationRoad::kPiecesTag);
    BuildRoutePieces(pieces, layout);
}

// The road's own cameras never draw the map, which lies under the world on a layer of its own.
void hideMapFromOtherCameras(engine::Engine& e, const engine::Camera& mapCamera) {
    for (engine::Camera* camera : e.FindComponents<engine::Camera>())
        if (camera != &mapCamera) camera->cullingMask &= ~engine::LayerBit(kMiniMapLayer);
}
} // namespace

void BuildMiniMap(engine::Engine& engine, game::PlayController& controller, const game::WorldLayout& layout) {
    Object& root = engine.CreateObject("MiniMapBase", nullptr, false);
    root.SetLayer(kMiniMapLayer);
    BuildBaseMap(root, layout);
    routePieces(root, layout);
    BuildCityRoads(root, layout);
    auto view = engine::Texture::Make("MiniMapView", kMiniMapViewPixels, kMiniMapViewPixels, {});
    auto& follower = cameraRig(engine, root, view);
    controller.MiniMapBase = root;
    controller.miniMapFollower = follower;
    if (follower.MiniMapCamera)
        hideMapFromOtherCameras(engine, *follower.MiniMapCamera->GetComponent<engine::Camera>());
    if (controller.PlayPanel) BuildMapPanels(*controller.PlayPanel, controller, layout, view);
}

void BuildMiniMap(engine::Engine& engine, game::PlayController& controller) {
    const auto& world = game::GameContent().world;
    if (!world) throw std::logic_error("minimap: the world layout is not loaded");
    BuildMiniMap(engine, controller, *world);
}

} // namespace scenes
