#include "app/driver/LaterCommands.h"

#include "app/driver/Driver.h"

namespace app {

void AddLaterCommands(Driver& driver) {
    const char* later[][2] = {
        {"keyboard", "keyboard (the number plate keyboard)"},
        {"pick", "pick (the gallery picker)"},
        {"drive", "drive (the vehicle)"},
        {"engine", "engine (the vehicle)"},
        {"autopilot", "autopilot (the route driver)"},
        {"teleport", "teleport (the driving scene)"},
        {"screenshot", "screenshot (the windowed mode)"},
        {"speed", "speed (the vehicle)"},
        {"coupled", "coupled (the trailer)"},
    };
    for (auto& [verb, what] : later)
        driver.MarkNotYetAvailable(verb, what);
}

} // namespace app
