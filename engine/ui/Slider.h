#pragma once
// A bar between a minimum and a maximum (volumes, gauges, the loading bar). Setting the value keeps
// it in range (and whole when asked) and, when that changes it, runs the value-changed handlers;
// a player moving it goes through Move, which also needs the slider to be interactable. The fill
// and handle rectangles, when set, follow the value so a renderer draws them as they are.
#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    using Handler = std::function<void(float)>;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    // As a player drags it; false (and no change) when it cannot be operated.
    bool Move(float value);

    void AddValueChanged(Handler handler) { handlers_.push_back(std::move(handler)); }

    // The bar that grows from the left (its anchors are set) and the knob that rides on it.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

private:
    float constrain(float value) const;
    bool assign(float value);
    void notify();
    void place();

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    std::vector<Handler> handlers_;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

} // namespace engine
