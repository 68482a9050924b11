/*
 * Gives the menu code short ways to switch objects, play sounds, read stored settings and encode
 * link text. The helpers that switch an object or control do nothing when it is null, so screens
 * may leave references unset.
 */
#include "game/menu/MenuUi.h"

#include "engine/render/Renderer.h"
#include "game/services/AudioController.h"

namespace game::menu {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get()) o->SetActive(shown);
}

void SetChildActive(const engine::Ref<engine::Object>& parent, std::string_view child, bool active) {
    if (!parent) return;
    if (engine::Object* c = parent->FindChild(child)) c->SetActive(active);
}

void ShowUnlocked(const engine::Ref<engine::Object>& holder, bool unlocked) {
    SetChildActive(holder, "Unlocked", unlocked);
    SetChildActive(holder, "Locked", !unlocked);
}

void SetSelectable(engine::Selectable* control, bool selectable) {
    if (control) control->SetInteractable(selectable);
}

void PlaySfx(std::string_view name) {
    AudioController::Instance().PlaySFX(name);
}

bool IsYes(std::string_view key) {
    return Prefs().GetString(key) == "Yes";
}

// Null when the engine has no renderer, so callers must test the result.
engine::GraphicsQuality* Quality(engine::Engine& engine) {
    engine::Renderer* renderer = engine::Renderer::Of(engine);
    return renderer ? &renderer->quality() : nullptr;
}

// Keeps a value that is already stored, even an empty one, since the test is for the key.
void StoreDefault(std::string_view key, std::string_view value) {
    if (!Prefs().HasKey(key)) Prefs().SetString(key, value);
}

} // namespace game::menu

namespace game::menu {

// Works byte by byte: a space (0x20) becomes "%20", and a UTF-8 letter of two bytes becomes two
// escapes.
std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 128 up give a table index of 0 to 15 instead of a negative one.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace game::menu
