#pragma once
// The root of a piece of interface drawn over the screen. A root canvas fills the screen and scales
// its layout from a reference resolution; a canvas inside another one groups elements into a layer
// of their own when it overrides the sorting (a higher sorting order draws on top).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class UiSystem;

class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    // The screen size the layout was made for (ScaleWithScreenSize).
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
    // MatchWidthOrHeight blends the width's and the height's scale by matchWidthOrHeight; Expand takes
    // the smaller, so the whole reference resolution is always on the screen and a window of another
    // shape adds width or height to it (ScaleWithScreenSize).
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, in between a blend of both (ScaleWithScreenSize).
    float matchWidthOrHeight = 0.5f;
    // Canvas units to pixels (ConstantPixelSize).
    float constantScaleFactor = 1.0f;
    bool overrideSorting = false;
    int sortingOrder = 0;

    // No canvas above it.
    bool IsRoot() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // Screen pixels per canvas unit; nested canvases use their root's.
    float ScaleFactor() const;
    // The order this canvas draws in: its own when it is a root or overrides sorting, else its parent's.
    int EffectiveSortingOrder() const;
    glm::vec2 ScreenSize() const;

    // Makes sure the interface system (and with it the screen size) is there.
    void OnCreate() override;

    // The nearest canvas at or above the object (enabled or not), or nullptr.
    static Canvas* Above(const Object& object);

private:
    mutable Ref<UiSystem> system_; // found once: a find by type walks every component
};

} // namespace engine
