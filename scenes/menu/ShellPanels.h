#pragma once
// The menu's exit confirmation and country request form, built apart so that the menu scene places
// them as they are.
#include "engine/core/Object.h"
#include "game/startup/ExitGameHandler.h"
#include "game/startup/RequestCountry.h"
#include "scenes/layout/Layout.h"

namespace scenes {

// The confirmation panel and the closing panel over the whole canvas, hiding `mainPanel` while open;
// the caller puts the button that opens it (ExitGameHandler.OnExitPanelOpen) on its main screen.
game::ExitGameHandler& BuildExitConfirmation(engine::Object& canvas, engine::Object& mainPanel);

// The form as a card: a button per country the game may add, the chosen name and the submit button.
game::RequestCountry& BuildRequestCountryForm(engine::Object& parent, layout::Place place);

} // namespace scenes
