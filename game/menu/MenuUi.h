#pragma once
// Small helpers the menu's operations share: switching scene objects and their named children, tinting
// option marks, playing the interface sounds and reading the preference flags.
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Engine;
}

namespace game::menu {

// Shows or hides an object; a field the scene left empty is dropped.
void Show(const engine::Ref<engine::Object>& object, bool shown);
// Shows the child "Unlocked" and hides "Locked", or the reverse.
void ShowUnlocked(const engine::Ref<engine::Object>& holder, bool unlocked);
void SetChildActive(const engine::Ref<engine::Object>& parent, std::string_view child, bool active);
// Selectable = the player can press it.
void SetSelectable(engine::Selectable* control, bool selectable);
template <typename T> void SetSelectable(const engine::Ref<T>& control, bool selectable) {
    SetSelectable(static_cast<engine::Selectable*>(control.get()), selectable);
}
void PlaySfx(std::string_view name);
inline engine::prefs::PrefStore& Prefs() {
    return engine::prefs::PrefStore::Shared();
}
bool IsYes(std::string_view key);
// The engine's quality settings; nullptr when the engine draws nothing at all.
engine::GraphicsQuality* Quality(engine::Engine& engine);
// Writes `value` under `key` unless the key exists.
void StoreDefault(std::string_view key, std::string_view value);

} // namespace game::menu

namespace game::menu {
// Percent-encodes everything but the unreserved characters of an address (letters, digits, "-._~").
std::string PercentEncode(std::string_view text);
} // namespace game::menu
