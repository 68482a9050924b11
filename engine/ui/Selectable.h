#pragma once
// What a player can operate: buttons, sliders and input fields. It can be made non-interactable,
// and tints its target graphic with the normal or the disabled colour accordingly. Switched off, it
// takes no input and tints as in its normal state, so the graphic's own colour shows what the game
// wants to show of it.
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Graphic;

class Selectable : public Component {
public:
    Color normalColor = colors::White;
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable itself, running, and not locked by a canvas group above it.
    bool IsInteractable() const;
    void Describe(nlohmann::json& out) const override;
    Color CurrentTint() const { return !Enabled() || IsInteractable() ? normalColor : disabledColor; }

    // The graphic that shows the tint: the one on this object unless another is set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

private:
    bool interactable_ = true;
    Ref<Graphic> target_;
    bool targetSet_ = false;
};

} // namespace engine
