#pragma once
// A picture in an interface element: a sprite (or a plain rectangle of its colour without one),
// optionally kept to the sprite's proportions, and optionally only partly filled, as progress
// bars and the parking gauge draw.
#include <memory>

#include "engine/image/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    // Horizontal and vertical fill from an edge; Radial360 sweeps around the centre.
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left, Right; vertical: Bottom, Top; radial: where the sweep starts.
    enum class FillOrigin { Left = 0, Bottom = 0, Right = 1, Top = 1 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true; // radial only
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount); // clamped to 0..1

    // Sizes the element to the sprite's pixels.
    void SetNativeSize();

    // The part of the element's rectangle the picture covers (element space): the whole rectangle, or
    // the largest one of the sprite's proportions centred in it when preserving the aspect.
    UiRect DrawRect() const;

    // What a Filled image shows of its draw rectangle and of the sprite (uv 0..1, y up). For the
    // radial fill the rectangle is the whole one; the renderer cuts the sweep.
    struct FillRegion {
        UiRect rect;
        UiRect uv;
    };
    FillRegion Fill() const;

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
