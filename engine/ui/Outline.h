#pragma once
// An outline around an element's graphic: the graphic drawn four times behind itself, offset by the
// effect distance diagonally each way. A kind of shadow, so finding an object's shadows finds it too.
#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {};

} // namespace engine
