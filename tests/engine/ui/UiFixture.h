/*
 * Builds canvases and rect elements for the UI tests. MakeCanvas makes a root, and MakeElement
 * creates a child under a given parent and hands it to Place, which sets its rect from a Layout.
 * Elements made later under the same parent are later siblings, so the order of calls decides what
 * is drawn on top.
 */
#pragma once
// A canvas on the default 1920x1080 screen and a shorthand for laying out elements on it.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace test {

// The defaults give a 100x100 element centred in its parent. With anchors spread from {0, 0} to
// {1, 1}, size is added to the parent's size, so {0, 0} fills it.
struct Layout {
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
};

inline engine::Object& MakeCanvas(engine::Engine& e, std::string name = "Canvas", int sortingOrder = 0) {
    engine::Object& o = e.CreateObject(std::move(name));
    o.AddComponent<engine::RectTransform>();
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    return o;
}

inline engine::RectTransform& Place(engine::Object& o, const Layout& l) {
    // An existing rect is reused, so Place can also lay out an object again or one created without
    // a rect.
    auto* rect = o.GetComponent<engine::RectTransform>();
    if (!rect) rect = &o.AddComponent<engine::RectTransform>();
    rect->SetAnchors(l.anchorMin, l.anchorMax);
    rect->pivot = l.pivot;
    rect->anchoredPosition = l.position;
    rect->sizeDelta = l.size;
    return *rect;
}

inline engine::Object& MakeElement(engine::Object& parent, std::string name, const Layout& l = {}) {
    engine::Object& o = parent.Owner().CreateObject(std::move(name), &parent);
    Place(o, l);
    return o;
}

} // namespace test
