#pragma once
// The scene component that starts the job once a trailer is coupled: the driving scene's controller
// derives from this, and the trailer starts the routine on it half a second after coupling.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class TrailerCouplingListener : public engine::Component {
public:
    virtual engine::Routine OnTrailerAttached(engine::Ref<engine::Rigidbody> trailerrigibody) = 0;
};

} // namespace game
