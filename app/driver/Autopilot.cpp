/*
 * Connects the script driver to the game's autopilot. A command switches it on or off, a condition
 * compares its current phase with a word, and a print target returns its drive report as JSON. The
 * condition and the print target look the autopilot up again at each use, so no pointer to it is
 * kept from one frame to the next.
 */
#include "app/driver/Autopilot.h"

#include <array>

#include <fmt/format.h>

#include "app/driver/Driver.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/DriveReport.h"

namespace app {

namespace {
using game::autopilot::Autopilot;
using game::autopilot::Phase;

// The phases a script may name. The condition refuses a phase that is not listed here, even if the
// autopilot can be in it.
constexpr std::array kPhases{Phase::Starting, Phase::Coupling,  Phase::Driving, Phase::Stopping,
                             Phase::Parked,   Phase::Delivered, Phase::Holding, Phase::GaveUp};

std::string phaseList() {
    std::string names;
    for (Phase p : kPhases)
        names += (names.empty() ? "" : ", ") + std::string(game::autopilot::PhaseName(p));
    return names;
}

std::string describe(Driver& d) {
    Autopilot* a = Autopilot::Find(d.GameEngine());
    if (!a) return "no autopilot has driven in this scene";
    return fmt::format("the autopilot is {}: {}", game::autopilot::PhaseName(a->CurrentPhase()),
                       a->Message());
}
} // namespace

void AddAutopilotCommands(Driver& driver) {
    driver.AddCommand("autopilot", [](Driver& d, const auto& args) {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
            throw DriverFailure("usage: autopilot on|off");
        if (args[0] == "on") {
            try {
                Autopilot::TakeOver(d.GameEngine());
            } catch (const std::runtime_error& e) {
                // Passed on as DriverFailure, so the script error carries the autopilot's own
                // reason.
                throw DriverFailure(e.what());
            }
        } else if (!Autopilot::HandBack(d.GameEngine())) {
            throw DriverFailure("the autopilot is not driving");
        }
    });
    driver.AddCondition("autopilot", 1, [](Driver& d, const auto& args) {
        const std::string& want = args[0];
        bool known = false;
        // The word is checked when the condition is parsed, so a misspelt phase fails at once
        // instead of letting wait-until run to its limit.
        for (Phase p : kPhases)
            known = known || want == game::autopilot::PhaseName(p);
        if (!known) throw DriverFailure(fmt::format("'{}' is not one of {}", want, phaseList()));
        // `want` is captured by copy because `args` is gone by the time the condition is checked.
        return Condition{[&d, want] {
                             Autopilot* a = Autopilot::Find(d.GameEngine());
                             return a && want == game::autopilot::PhaseName(a->CurrentPhase());
                         },
                         [&d] { return describe(d); }};
    });
    driver.AddPrintTarget("autopilot", [&driver] {
        Autopilot* a = Autopilot::Find(driver.GameEngine());
        if (!a) throw DriverFailure("no autopilot has driven in this scene");
        return game::autopilot::DriveReport(*a);
    });
}

} // namespace app
