/*
 * Computes an element's rectangle and its transform to the screen by walking up the parents until
 * a root canvas or an object without a laid-out parent. Place is the core, and the corner, bounds
 * and hit queries all derive from it. No result is cached, so a changed anchor or parent shows in
 * the next call, at the cost of another walk.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

glm::mat4 scale2(float s) {
    return glm::scale(glm::mat4(1.0f), glm::vec3(s, s, 1.0f));
}

glm::mat4 translate2(glm::vec2 p) {
    return glm::translate(glm::mat4(1.0f), glm::vec3(p, 0.0f));
}

} // namespace

RectTransform::Placement RectTransform::Place() const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (canvas && canvas->IsRoot()) {
        // A root canvas covers the screen whatever its own values say.
        float sf = canvas->ScaleFactor();
        glm::vec2 size = canvas->ScreenSize() / sf;
        // The move is in canvas units and is scaled afterwards, which puts the rectangle's
        // bottom-left corner at pixel 0, 0 for any pivot.
        return {scale2(sf) * translate2(size * pivot), {-size * pivot, size * (1.0f - pivot)}};
    }
    Placement parent = parentPlacement();
    glm::vec2 parentSize = parent.local.Size();
    // In a parent 800 wide, anchors 0 and 1 with sizeDelta -40 give 760; equal anchors leave
    // sizeDelta alone as the size.
    glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    // When the anchors are apart, the pivot picks the point between them: 0.2 and 0.6 with pivot
    // 0.5 give 0.4.
    glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    // Parent space has its origin at the parent's pivot, so the anchor is measured from local.min:
    // -400 + 800 * 0.5 is 0 for a centred pivot.
    glm::vec2 at = parent.local.min + parentSize * anchor + anchoredPosition;
    // Applied right to left: scale, turn, then move. Moving first would swing the element around
    // its parent's pivot instead of its own.
    glm::mat4 local = translate2(at) * glm::mat4_cast(object().LocalRotation()) *
                      glm::scale(glm::mat4(1.0f), object().LocalScale());
    return {parent.toScreen * local, {-size * pivot, size * (1.0f - pivot)}};
}

RectTransform::Placement RectTransform::parentPlacement() const {
    if (const Object* p = object().Parent())
        if (const auto* rect = p->GetComponent<RectTransform>()) return rect->Place();
    // Outside any laid-out parent: the screen, in the units of the canvas above.
    const Canvas* canvas = Canvas::Above(object());
    float sf = canvas ? canvas->ScaleFactor() : 1.0f;
    // Dividing by the scale factor gives the size in canvas units, which the matrix turns back
    // into pixels.
    glm::vec2 screen = canvas ? canvas->ScreenSize() : UiSystem::ScreenSizeOf(engine());
    return {scale2(sf), {{0.0f, 0.0f}, screen / sf}};
}

float RectTransform::ScaleFactor() const {
    const Canvas* canvas = Canvas::Above(object());
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

glm::vec2 RectTransform::ToScreen(glm::vec2 local) const {
    return glm::vec2(Place().toScreen * glm::vec4(local, 0.0f, 1.0f));
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    Placement p = Place();
    auto at = [&](float x, float y) { return glm::vec2(p.toScreen * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(p.local.min.x, p.local.min.y), at(p.local.min.x, p.local.max.y),
            at(p.local.max.x, p.local.max.y), at(p.local.max.x, p.local.min.y)};
}

UiRect RectTransform::ScreenRect() const {
    auto corners = ScreenCorners();
    // Starts from a real corner; starting from zero would stretch the bounds to the screen's
    // origin.
    UiRect r{corners[0], corners[0]};
    for (glm::vec2 c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

UiRect RectTransform::CanvasRect() const {
    UiRect r = ScreenRect();
    float sf = ScaleFactor();
    return {r.min / sf, r.max / sf};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    Placement p = Place();
    // A flattened element (scale 0 on an axis) covers nothing.
    glm::mat2 linear(p.toScreen);
    // Also keeps the inverse below from dividing by zero.
    if (std::abs(glm::determinant(linear)) < 1e-9f) return false;
    glm::vec2 offset = glm::vec2(p.toScreen[3]);
    // Undoes the placement in reverse, offset first, so the test is made against the unturned
    // rectangle.
    glm::vec2 local = glm::inverse(linear) * (screen - offset);
    return p.local.Contains(local);
}

void RectTransform::Stretch(float inset) {
    SetAnchors({0, 0}, {1, 1});
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    // The inset comes off both sides: 10 in a parent 800 wide gives 780, leaving 10 at each edge
    // around the centred pivot.
    sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::Pin(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    // The pivot is left as it was, so a caller wanting another one sets it separately.
    SetAnchors(anchor, anchor);
    sizeDelta = size;
    anchoredPosition = position;
}

} // namespace engine
