#pragma once
// The fuel tank: capacity, level and how fast a running engine drinks from it.
namespace kits::vehicle {

class FuelTank {
public:
    float capacity = 300; // litres
    float level = 300;
    float consumptionRate = 1; // litres per second at 10 000 engine rpm
    bool consumptionEnabled = true;

    // Burns fuel for `seconds` at `engineRpm`; the level stays within 0 and the capacity.
    void Consume(float engineRpm, float seconds);
    void Refill() { level = capacity; }
    bool Empty() const { return level <= 0.0f; }
};

} // namespace kits::vehicle
