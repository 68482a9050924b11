/*
 * Plays the player's part at the game's on-screen keyboard: finds the visible one among the
 * scene's keyboards, then confirms, cancels or types.
 */
#include "app/driver/KeyboardCommand.h"

#include "app/driver/Driver.h"
#include "engine/core/Engine.h"
#include "game/garage/OnScreenKeyboard.h"

namespace app {

void AddKeyboardCommand(Driver& driver) {
    driver.AddCommand("keyboard", [](Driver& d, const auto& args) {
        if (args.size() != 1) throw DriverFailure("usage: keyboard TEXT|done|cancel");
        game::OnScreenKeyboard* open = nullptr;
        // If several are visible, the last one found is used.
        for (game::OnScreenKeyboard* keyboard : d.GameEngine().FindComponents<game::OnScreenKeyboard>())
            if (keyboard->IsVisible()) open = keyboard;
        if (!open) throw DriverFailure("no on-screen keyboard is open");
        // "done" and "cancel" are taken as actions, so these two words cannot be typed as text.
        if (args[0] == "done")
            open->Done();
        else if (args[0] == "cancel")
            open->Cancel();
        else
            open->Type(args[0]);
    });
}

} // namespace app
