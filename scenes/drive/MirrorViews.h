#pragma once
// The side mirrors: each of the truck's mirror cameras draws the road behind into a picture of its
// own side, which the driving panel's mirror view on that side shows. The pictures live for the whole
// run, so every truck and every panel built meets the same two.
#include <memory>

#include "engine/core/Object.h"
#include "engine/image/Texture.h"
#include "engine/render/Camera.h"

namespace scenes {

enum class MirrorSide { Left, Right };

inline constexpr int kMirrorPixelsWide = 288, kMirrorPixelsHigh = 164;

std::shared_ptr<engine::Texture> MirrorPicture(MirrorSide side);

// A truck's mirror camera: a narrow, mirrored view back along the truck, drawn into its side's picture.
void SetUpMirrorCamera(engine::Camera& camera, MirrorSide side);

// The panel's mirror view: a framed picture of that side's mirror.
engine::Object& MirrorView(engine::Object& panel, const char* name, MirrorSide side, glm::vec2 offset);

} // namespace scenes
