/*
 * Turns the autopilot's counters into two outputs, a JSON object and a block of readable text.
 * Both read the autopilot through a const reference, and both leave out the route part without a
 * plan and the completion part without result rows. Figures that belong to the run rather than to
 * the autopilot, such as gold and wall time, reach the text through DemoFigures.
 */
#include "game/autopilot/DriveReport.h"

#include <fmt/format.h>

#include "game/autopilot/Autopilot.h"

namespace game::autopilot {

namespace {
// Rounds to whole seconds before splitting, so 119.6 becomes 120 and prints as 2:00 rather than
// 1:60. Minutes are not carried into hours: 3725 s reads 62:05.
std::string clock(double seconds) {
    int s = int(seconds + 0.5);
    return fmt::format("{}:{:02}", s / 60, s % 60);
}
} // namespace

nlohmann::json DriveReport(const Autopilot& a) {
    // Scaling by ten around the rounding keeps one decimal: 12.34 becomes 123.4, then 123, then
    // 12.3.
    nlohmann::json out{{"phase", PhaseName(a.CurrentPhase())},
                       {"message", a.Message()},
                       {"odometer", std::round(double(a.Odometer()) * 10) / 10},
                       {"seconds", std::round(a.DrivingSeconds() * 10) / 10},
                       {"collisions", a.Collisions()},
                       {"tollsPaid", a.TollsPaid()},
                       {"refuels", a.Refuels()},
                       {"inspections", a.Inspections()}};
    // Without a plan these keys are absent, not null, so a reader has to test for them.
    if (const RoutePlan* plan = a.Plan()) {
        out["route"] = std::round(double(plan->path.Length()));
        out["progress"] = std::round(double(a.Progress()));
        nlohmann::json stops = nlohmann::json::array();
        for (const RouteStop& s : plan->stops)
            stops.push_back(
                {{"kind", StopName(s.kind)}, {"at", std::round(double(s.at))}, {"where", s.where}});
        out["stops"] = stops;
        out["fuelStops"] = plan->fuelStops;
    }
    const StreamCounts& c = a.Streams();
    out["streamed"] = {{"sceneryIn", c.sceneryIn},
                       {"sceneryOut", c.sceneryOut},
                       {"trafficIn", c.trafficIn},
                       {"trafficOut", c.trafficOut}};
    // The same goes for `complete`, which exists once there are rows to show.
    if (const auto& rows = a.Complete())
        out["complete"] = {{"reward", rows->reward},
                           {"deduction", rows->deduction},
                           {"bonus", rows->bonus},
                           {"total", rows->total}};
    return out;
}

std::string DemoSummary(const Autopilot& a, const DemoFigures& f) {
    std::string s;
    s += fmt::format("demo: {}\n", f.job);
    s += fmt::format("  result:        {} — {}\n", PhaseName(a.CurrentPhase()), a.Message());
    if (const RoutePlan* plan = a.Plan())
        s += fmt::format(
            "  route:         {:.1f} km planned, {} stops{}\n", plan->path.Length() / 1000,
            plan->stops.size(),
            plan->fuelStops.empty() ? "" : fmt::format(", fuel in {}", fmt::join(plan->fuelStops, ", ")));
    s += fmt::format("  driven:        {:.2f} km in {} of game time ({:.1f} s on the wall clock)\n",
                     a.Odometer() / 1000, clock(a.DrivingSeconds()), f.wallSeconds);
    s += fmt::format("  on the way:    {} tolls paid, {} inspections, {} refuels, {} collisions\n",
                     a.TollsPaid(), a.Inspections(), a.Refuels(), a.Collisions());
    // The plus flag gives gains a sign too: 500 before and 620 after ends in (+120).
    s += fmt::format("  gold:          {} before, {} after ({:+d})\n", f.goldBefore, f.goldAfter,
                     f.goldAfter - f.goldBefore);
    if (const auto& rows = a.Complete())
        s += fmt::format("  complete panel: reward {}, deductions {}, on-time bonus {}, total {}\n",
                         rows->reward, rows->deduction, rows->bonus, rows->total);
    const StreamCounts& c = a.Streams();
    s += fmt::format("  streamed:      scenery {} in / {} out, traffic {} in / {} out\n", c.sceneryIn,
                     c.sceneryOut, c.trafficIn, c.trafficOut);
    return s;
}

} // namespace game::autopilot
