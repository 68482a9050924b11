#pragma once
// Marks the object that holds a job's trailer and its cargo.
#include "engine/core/Component.h"

namespace game {

class JobTrailerAndCargo : public engine::Component {};

} // namespace game
