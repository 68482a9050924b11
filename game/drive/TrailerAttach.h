#pragma once
// On the trailer's coupling volume: when the truck's hitch (tagged "Anchor") backs into it, couples
// the trailer, hands its lights to the truck and removes itself and every hitch, so a trailer couples
// once and never again.
#include "engine/core/Component.h"

namespace game {

class TrailerAttach : public engine::Component {
public:
    static constexpr const char* kAnchorTag = "Anchor";

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
