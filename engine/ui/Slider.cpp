/*
 * Keeps a number inside a range and moves the fill and handle anchors with it. The value setters
 * go through assign, which constrains and stores the value and places the rectangles; SetValue
 * then runs the handlers if the value changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::constrain(float value) const {
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    float v = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

bool Slider::assign(float value) {
    float v = constrain(value);
    if (v == value_) return false;
    value_ = v;
    place();
    return true;
}

void Slider::notify() {
    Ref<Slider> self(this);
    // Handlers run from a copy, since one may add another and reallocate the vector; the Ref ends
    // the loop if one destroys the slider.
    auto handlers = handlers_;
    for (auto& h : handlers) {
        if (!self) return;
        SafeCall(this, "slider value changed", [&] { h(value_); });
    }
}

void Slider::SetValue(float value) {
    if (assign(value)) notify();
}

void Slider::SetValueWithoutNotify(float value) {
    assign(value);
}

bool Slider::Move(float value) {
    if (!IsInteractable()) return false;
    SetValue(value);
    return true;
}

void Slider::SetMinValue(float min) {
    min_ = min;
    SetValue(value_);
    // assign skips place when the value stays the same, yet its position may shift: 5 in 0..10
    // sits at 0.5, but with the minimum at 4 it sits at about 0.17.
    place();
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    SetValue(value_);
    place();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

float Slider::NormalizedValue() const {
    return max_ == min_ ? 0.0f : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    place();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    place();
}

void Slider::place() {
    float t = NormalizedValue();
    if (RectTransform* fill = fill_.get())
        fill->SetAnchors({0.0f, fill->anchorMin.y}, {t, fill->anchorMax.y});
    if (RectTransform* handle = handle_.get())
        handle->SetAnchors({t, handle->anchorMin.y}, {t, handle->anchorMax.y});
}

} // namespace engine
