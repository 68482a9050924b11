#pragma once
// The gold price of one garage item (or of the number plate) and whether it is counted in the bill
// of the items being tried on.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

class MyUpgradePrice : public engine::Component {
public:
    static constexpr const char* kNotAdded = "NotAdded";
    static constexpr const char* kAdded = "Added";

    std::int32_t MyPrice = 0;
    std::string MyPriceStateForTotalBill = kNotAdded;

    bool IsAdded() const { return MyPriceStateForTotalBill == kAdded; }
};

} // namespace game
