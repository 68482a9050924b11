/*
 * Holds the one content catalogue behind a function-local static, created empty on first use and
 * filled by SetGameContent.
 */
#include "game/world/GameContent.h"

#include <memory>
#include <stdexcept>

namespace game {
namespace {
std::unique_ptr<ContentCatalogue>& loaded() {
    static std::unique_ptr<ContentCatalogue> catalogue;
    return catalogue;
}
} // namespace

const ContentCatalogue& GameContent() {
    if (!loaded()) throw std::logic_error("the game content is not loaded");
    return *loaded();
}

// A second call destroys the previous catalogue, so references obtained from GameContent before it
// must not be used afterwards.
void SetGameContent(ContentCatalogue catalogue) {
    loaded() = std::make_unique<ContentCatalogue>(std::move(catalogue));
}

bool HasGameContent() {
    return loaded() != nullptr;
}

} // namespace game
