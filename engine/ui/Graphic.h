#pragma once
// Something an interface draws in its element's rectangle (a picture or a label): its colour, and
// whether pointer hits stop at it. The colour drawn also carries the tint of the selectable that
// targets the graphic and the alpha of the canvas groups above it.
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Canvas;
class RectTransform;
class Selectable;

class Graphic : public Component {
public:
    Color color = colors::White;
    bool raycastTarget = true;

    RectTransform* Rect() const;
    Canvas* OwningCanvas() const;
    // Active, enabled, and under a canvas whose every canvas on the way up is enabled.
    bool IsShown() const;
    // colour × selectable tint × group alpha: what the renderer draws with.
    Color DrawColor() const;
    float GroupAlpha() const;
    // Pointer hits can stop here: shown, a raycast target, not let through by a canvas group.
    bool CatchesPointer() const;
    // Draw order key: the effective sorting order of the canvas it is on.
    int SortingOrder() const;

    // The selectable that tints this graphic (one on the same object by default).
    void SetTintSource(Selectable* selectable);
    Selectable* TintSource() const;

private:
    Ref<Selectable> tintSource_;
    bool tintSourceSet_ = false;
};

} // namespace engine
