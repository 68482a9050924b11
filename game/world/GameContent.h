#pragma once
// The content loaded at start-up, for the scenes that read it (menu, garage, driving scene).
#include "game/world/ContentCatalogue.h"

namespace game {

// Throws std::logic_error when start-up has not loaded the content yet.
const ContentCatalogue& GameContent();
void SetGameContent(ContentCatalogue catalogue);
bool HasGameContent();

} // namespace game
