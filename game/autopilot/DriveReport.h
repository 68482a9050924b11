#pragma once
// What the autopilot did, as JSON (the game driver's "print autopilot") and as the lines the demo
// prints at its end.
#include <string>

#include <nlohmann/json.hpp>

namespace game::autopilot {

class Autopilot;

nlohmann::json DriveReport(const Autopilot& autopilot);

// The demo's closing summary: the job, distance and time driven, gold before and after, the complete
// panel's rows and the streaming counts.
struct DemoFigures {
    std::string job; // "Europe job 0: MOTOR OIL TO RUSSIA"
    int goldBefore = 0, goldAfter = 0;
    double wallSeconds = 0;
};
std::string DemoSummary(const Autopilot& autopilot, const DemoFigures& figures);

} // namespace game::autopilot
