/*
 * Registers script commands that drive the player's vehicle and switch its engine, and conditions
 * on its speed and its trailer. The active vehicle is looked up afresh for each command or check
 * instead of being stored, so a change of vehicle is picked up. Commands and the speed condition
 * throw a DriverFailure when there is none; `coupled` just reads as false.
 */
#include "app/driver/VehicleCommands.h"

#include <charconv>

#include <fmt/format.h>

#include "app/driver/Driver.h"
#include "engine/core/Engine.h"
#include "game/drive/TrailerScript.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"

namespace app {
namespace {

using kits::vehicle::VehicleController;

VehicleController& requireVehicle(Driver& d) {
    VehicleController* v = kits::vehicle::ActivePlayerVehicle(d.GameEngine());
    if (!v) throw DriverFailure("there is no player vehicle");
    return *v;
}

// Both bounds are allowed values: with 0 to 1, `1` passes and `1.5` is refused. The whole word
// must be a number, so `0.5x` and an empty word fail too.
float parseNumber(const std::string& word, float lo, float hi, const std::string& what) {
    float x = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), x);
    if (ec != std::errc() || end != word.data() + word.size() || x < lo || x > hi)
        throw DriverFailure(fmt::format("'{}' is not a {} from {} to {}", word, what, lo, hi));
    return x;
}

// drive gas=G brake=B steer=S handbrake=H gear=D|R: the values are held until changed.
void drive(Driver& d, const std::vector<std::string>& args) {
    if (args.empty()) throw DriverFailure("usage: drive gas=G brake=B steer=S handbrake=H gear=D|R");
    // One HeldInputs is filled from all the words and handed over whole; a key not given keeps the
    // value HeldInputs is constructed with. A repeated key takes its last value.
    kits::vehicle::HeldInputs held;
    std::optional<int> direction;
    for (const std::string& a : args) {
        auto eq = a.find('=');
        // Without an `=`, substr(0, npos) makes the whole word the key and the value is empty, so
        // a bare `gas` fails in parseNumber.
        std::string key = a.substr(0, eq), value = eq == std::string::npos ? "" : a.substr(eq + 1);
        if (key == "gas")
            held.gas = parseNumber(value, 0, 1, "pedal");
        else if (key == "brake")
            held.brake = parseNumber(value, 0, 1, "pedal");
        else if (key == "handbrake")
            held.handbrake = parseNumber(value, 0, 1, "pedal");
        else if (key == "steer")
            held.steer = parseNumber(value, -1, 1, "steering");
        else if (key == "gear" && (value == "D" || value == "R"))
            direction = value == "D" ? 1 : -1;
        else
            throw DriverFailure(fmt::format("'{}' is not gas=, brake=, steer=, handbrake= or gear=D|R", a));
    }
    // The vehicle is touched only after every word has parsed, so a bad word leaves its inputs and
    // direction as they were.
    VehicleController& v = requireVehicle(d);
    v.SetHeldInputs(held);
    if (direction) v.SelectDirection(*direction);
}

Condition speedCondition(Driver& d, const std::vector<std::string>& args) {
    // The operator and the limit are checked while the condition is built, so a mistake shows
    // before any waiting. Both comparisons are strict: at exactly 30, neither `speed < 30` nor
    // `speed > 30` holds.
    if (args.at(0) != "<" && args.at(0) != ">") throw DriverFailure("usage: speed < X or speed > X");
    bool below = args.at(0) == "<";
    float limit = parseNumber(args.at(1), -1000, 1000, "speed");
    return {[&d, below, limit] {
                float s = requireVehicle(d).Speed();
                return below ? s < limit : s > limit;
            },
            [&d] { return fmt::format("the speed is {:.1f} km/h", requireVehicle(d).Speed()); }};
}

bool coupled(Driver& d) {
    VehicleController* v = kits::vehicle::ActivePlayerVehicle(d.GameEngine());
    // Being attached is not enough: the trailer's controller must be the player's own vehicle, so
    // one coupled to another vehicle does not count.
    for (auto* trailer : d.GameEngine().FindComponents<game::TrailerScript>())
        if (v && trailer->IsTrailerAttached && trailer->carController.get() == v) return true;
    return false;
}

} // namespace

void AddVehicleCommands(Driver& driver) {
    driver.AddCommand("drive", drive);
    driver.AddCommand("engine", [](Driver& d, const auto& args) {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
            throw DriverFailure("usage: engine on|off");
        VehicleController& v = requireVehicle(d);
        if (args[0] == "on")
            v.StartEngine();
        else
            v.KillEngine();
    });
    driver.AddCondition("speed", 2, speedCondition);
    driver.AddCondition("coupled", 0, [](Driver& d, const auto&) {
        return Condition{[&d] { return coupled(d); }, [] { return std::string("no trailer is coupled"); }};
    });
}

} // namespace app
