#pragma once
// The minimap's drawing of the world: the always-shown base map (countries, cities, every road) and
// the route pieces that a job switches on by name — country icons, interchanges with a close-up for
// every way through them, mid roads and arrows — all drawn along the world layout's real roads.
#include "engine/core/Object.h"
#include "game/world/WorldLayout.h"

namespace scenes::minimap {

void BuildBaseMap(engine::Object& parent, const game::WorldLayout& layout);
// Every piece any pair of countries needs, as inactive children of `holder`, which gets the
// InnerMiniMapHolder listing the interchanges.
void BuildRoutePieces(engine::Object& holder, const game::WorldLayout& layout);

} // namespace scenes::minimap
