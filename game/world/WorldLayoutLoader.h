#pragma once
// Loads and checks content/world.json. Every fault throws a ContentError naming the file, the entry
// and the field ("content/world.json: link Pakistan-India: piece 2: name 'IndiaPakistn' should be
// 'IndiaPakistan'"): every name the world refers to must exist, every link of the network must be there
// once with its two pieces, roads must be at least 3 km long with four or more bends, none tighter than
// 50 m, and no grade over 5 %, a road must lie on its countries' ground wherever it runs over it, and
// everything must lie within 12 km of the origin.
#include <string_view>

#include "engine/files/AssetReader.h"
#include "game/world/WorldLayout.h"

namespace game {

inline constexpr float kWorldHalfExtent = 12000;
inline constexpr float kMinLinkLength = 3000;
inline constexpr int kMinLinkCurves = 4;
inline constexpr float kMaxGrade = 0.05f;
inline constexpr float kMinBendRadius = 50;

WorldLayout ParseWorldLayout(std::string_view text);
WorldLayout LoadWorldLayout(const engine::files::AssetReader& reader);

} // namespace game
