/*
 * Answers the gallery picker that is open at that moment with the path given in the script, and
 * fails if there is none.
 */
#include "app/driver/PickCommand.h"

#include <fmt/format.h>

#include "app/driver/Driver.h"
#include "engine/core/Engine.h"
#include "game/menu/GalleryPicker.h"

namespace app {

void AddPickCommand(Driver& driver) {
    driver.AddCommand("pick", [](Driver& d, const auto& args) {
        if (args.size() != 1) throw DriverFailure("usage: pick PATH");
        game::GalleryPicker* open = nullptr;
        // With several open pickers the last one found gets the answer.
        for (game::GalleryPicker* picker : d.GameEngine().FindComponents<game::GalleryPicker>())
            if (picker->IsOpen()) open = picker;
        if (!open) throw DriverFailure("no gallery picker is open");
        try {
            open->Answer(args[0]);
        } catch (const std::exception& e) {
            // Adds the path to the picker's own reason.
            throw DriverFailure(fmt::format("cannot pick '{}': {}", args[0], e.what()));
        }
    });
}

} // namespace app
