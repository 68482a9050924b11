#pragma once
// An interchange of the minimap ("Inter_" + country): its children are the close-ups of the roads
// through it, each named after a direction of travel ("PakistanToIran").
#include <string>

#include "engine/core/Component.h"

namespace game {

class ActivateInnerMiniMap : public engine::Component {
public:
    // Shows the direct child of that name; a direction this interchange has no close-up for shows
    // nothing.
    void ActivaterInner(std::string minimaproadname);
};

} // namespace game
