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
        {"ads", "ads (the advert service)"},
        {"tilt", "tilt (the tilt steering)"},
        {"screenshot", "screenshot (the windowed mode)"},
        {"playing", "playing (the sound)"},
        {"speed", "speed (the vehicle)"},
        {"coupled", "coupled (the trailer)"},
    };
    for (auto& [verb, what] : later)
        driver.MarkNotYetAvailable(verb, what);
}

} // namespace app
