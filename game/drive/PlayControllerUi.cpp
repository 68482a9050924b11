/*
 * Each helper changes one property of a scene object, label or image and does nothing when the
 * reference, or the child looked up by name, is absent, so callers need no checks of their own.
 * They keep no state here: Toggle and IsShown read the object's own active flag, and sounds go
 * straight to the AudioController singleton.
 */
#include "game/drive/PlayControllerUi.h"

#include "game/services/AudioController.h"

namespace game::drive {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.get()) o->SetActive(shown);
}

void Toggle(const engine::Ref<engine::Object>& object) {
    if (engine::Object* o = object.get()) o->SetActive(!o->ActiveSelf());
}

// A missing object counts as not shown.
bool IsShown(const engine::Ref<engine::Object>& object) {
    return object && object->ActiveSelf();
}

void SetChildActive(const engine::Ref<engine::Object>& parent, const char* child, bool active) {
    if (!parent) return;
    if (engine::Object* o = parent->FindChild(child)) o->SetActive(active);
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->text = std::move(text);
}

void setColor(const engine::Ref<engine::Text>& label, engine::Color color) {
    if (engine::Text* t = label.get()) t->color = color;
}

// A child that has no Graphic component keeps its look, just as a missing child is passed over.
void SetChildColor(const engine::Ref<engine::Object>& parent, const char* child, engine::Color color) {
    if (!parent) return;
    if (engine::Object* o = parent->FindChild(child))
        if (auto* g = o->GetComponent<engine::Graphic>()) g->color = color;
}

void Click() {
    AudioController::Instance().PlaySFX("BtnClick");
}

void Sfx(const char* name) {
    AudioController::Instance().PlaySFX(name);
}

void Tint(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.get()) i->color = color;
}

} // namespace game::drive
