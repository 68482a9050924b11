#pragma once
// A vertical list longer than its frame: the content's children are stacked top down, and the content
// slides inside the frame (this element) by the scroll wheel over it or by the calls below. Position
// 1 shows the top of the list, 0 its bottom. The frame is a mask: entries slid out of it are neither
// drawn nor hit there.
#include "engine/core/Ref.h"
#include "engine/ui/RectMask.h"

namespace engine {

class RectTransform;

class ScrollView : public RectMask {
public:
    Ref<RectTransform> content;
    float spacing = 10;         // between two entries, canvas units
    float pixelsPerNotch = 120; // of the scroll wheel

    // Stacks the content's children and sizes the content to hold them.
    void Layout();
    float ScrollRange() const; // how far the content can move
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position); // clamped to 0 … 1
    void ScrollBy(float units);                 // positive moves towards the bottom
    // Scrolls so that the content's child `index` sits at the top of the frame (or as near as it goes).
    void ScrollTo(std::size_t index);

    void OnStart() override { Layout(); }
    void OnFrame() override;

private:
    float frameHeight() const;
    float offset_ = 0; // content moved up by this much
};

} // namespace engine
