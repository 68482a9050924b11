#pragma once
// How the land looks: the "Terrain" material of a stretch of ground, its splat picture made from the
// weights of its cells, and the small tiling detail pictures of the four ground kinds, made once in
// code (the same every run).
#include <memory>
#include <span>
#include <string>

#include "engine/image/Texture.h"
#include "engine/render/Material.h"
#include "game/world/WorldLayout.h"

namespace scenes::world {

// The detail picture of ground kind `layer` (asphalt grit, grass, sand ripples, snow), shared by all.
const std::shared_ptr<engine::Texture>& GroundDetail(int layer);
// A splat picture of `width` × `height` cells from their weights (4 a cell, x fastest): pixel (x, z)
// holds the weights of cell (x, z) as red, green, blue and alpha.
std::shared_ptr<engine::Texture> SplatPicture(std::string name, int width, int height, std::span<const float> weights);
// A "Terrain" material over `splat` in the colours of `country`'s ground.
std::shared_ptr<engine::Material> TerrainMaterial(std::string name, std::shared_ptr<engine::Texture> splat,
                                                  const game::WorldGround& ground);

} // namespace scenes::world
