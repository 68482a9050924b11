#include "scenes/drive/MirrorViews.h"

#include <vector>

#include "engine/image/Sprite.h"
#include "engine/render/LayerMask.h"
#include "engine/ui/Image.h"
#include "scenes/layout/Layout.h"
#include "scenes/world/MinimapShapes.h"

namespace scenes {

namespace {
using namespace layout;
constexpr engine::Color kFrameColor{0.08f, 0.09f, 0.10f, 1};
constexpr glm::vec2 kViewSize{232, 132};
constexpr float kFrame = 8;
} // namespace

std::shared_ptr<engine::Texture> MirrorPicture(MirrorSide side) {
    // Dark until the camera first draws, so a view never flashes white.
    auto make = [](const char* name) {
        std::vector<std::uint8_t> dark(std::size_t(kMirrorPixelsWide) * kMirrorPixelsHigh * 4, 20);
        return engine::Texture::Make(name, kMirrorPixelsWide, kMirrorPixelsHigh, std::move(dark));
    };
    static const auto left = make("SideMirrorLeftView"), right = make("SideMirrorRightView");
    return side == MirrorSide::Left ? left : right;
}

void SetUpMirrorCamera(engine::Camera& camera, MirrorSide side) {
    camera.target = MirrorPicture(side);
    camera.mirrored = true;
    camera.fieldOfView = 28;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 400; // what is further back is too small to matter in a mirror
    camera.shadows = false;    // a shadow map of its own would cost more draw calls than the whole view
    camera.cullingMask &= ~engine::LayerBit(minimap::kMiniMapLayer);
}

engine::Object& MirrorView(engine::Object& panel, const char* name, MirrorSide side, glm::vec2 offset) {
    engine::Object& frame = Card(panel, name, {kTop, kViewSize + glm::vec2(2 * kFrame), offset}, kFrameColor);
    engine::Image& picture =
        Picture(frame, "MirrorPicture", {kCenter, kViewSize, {0, 0}}, engine::colors::White);
    picture.sprite = engine::Sprite::Whole(MirrorPicture(side));
    return frame;
}

} // namespace scenes
