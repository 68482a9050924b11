/*
 * Reserves names that the driver answers with a short description for as long as no command or
 * condition is registered under them.
 */
#include "app/driver/LaterCommands.h"

#include "app/driver/Driver.h"

namespace app {

void AddLaterCommands(Driver& driver) {
    const char* later[][2] = {
        {"pick", "pick (the gallery picker)"},
        {"autopilot", "autopilot (the route driver)"},
        {"screenshot", "screenshot (the windowed mode)"},
    };
    for (auto& [verb, what] : later)
        driver.MarkNotYetAvailable(verb, what);
}

} // namespace app
