/*
 * Sets the two object lists active or inactive independently, skipping references that are empty.
 */
#include "game/drive/TruckInterior.h"

namespace game {

void TruckInterior::InteriorOnOff(bool body, bool interior) {
    for (const auto& o : Body)
        if (o) o->SetActive(body);
    for (const auto& o : Interior)
        if (o) o->SetActive(interior);
}

} // namespace game
