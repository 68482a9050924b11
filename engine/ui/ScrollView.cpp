/*
 * Stacks a list's entries and slides them by one stored offset, from 0 at the top to ScrollRange
 * at the bottom. Layout has to run again after entries are added, removed, resized or switched, as
 * the range and ScrollTo rely on what it wrote. Normalized positions are derived from the offset.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float ScrollView::frameHeight() const {
    auto* frame = GetComponent<RectTransform>();
    return frame ? frame->Size().y : 0;
}

void ScrollView::Layout() {
    if (!content) return;
    Object& list = content->object();
    float y = 0;
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        Object& entry = list.Child(i);
        auto* rect = entry.GetComponent<RectTransform>();
        if (!rect || !entry.ActiveSelf()) continue;
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->pivot = {0.5f, 1};
        // Pivot and anchor are both at the top, so y counts down: heights 50 and 50 with spacing
        // 10 land at 0 and -60.
        rect->anchoredPosition = {0, -y};
        y += rect->sizeDelta.y + spacing;
    }
    content->SetAnchors({0, 1}, {1, 1});
    content->pivot = {0.5f, 1};
    // Removes the spacing added after the last entry, 120 - 10 = 110 in that case; the maximum
    // covers an empty list.
    content->sizeDelta = {0, std::max(0.0f, y - spacing)};
    // Reapplies the offset against the new range: it stays the same distance if it fits, and is
    // pulled back if the list got shorter.
    SetNormalizedPosition(NormalizedPosition());
}

float ScrollView::ScrollRange() const {
    return content ? std::max(0.0f, content->sizeDelta.y - frameHeight()) : 0;
}

float ScrollView::NormalizedPosition() const {
    float range = ScrollRange();
    // A list that fits its frame reports 1, which also avoids dividing by zero.
    return range > 0 ? 1 - offset_ / range : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    offset_ = (1 - std::clamp(position, 0.0f, 1.0f)) * ScrollRange();
    if (content) content->anchoredPosition = {0, offset_};
}

void ScrollView::ScrollBy(float units) {
    float range = ScrollRange();
    offset_ = std::clamp(offset_ + units, 0.0f, range);
    // Positive y lifts the content, bringing lower entries into the frame.
    if (content) content->anchoredPosition = {0, offset_};
}

void ScrollView::ScrollTo(std::size_t index) {
    if (!content || index >= content->object().ChildCount()) return;
    auto* rect = content->object().Child(index).GetComponent<RectTransform>();
    if (!rect) return;
    offset_ = 0;
    // Starting from 0, the negated position is the distance from the top: an entry at -300 with a
    // range of 200 stops at 200.
    ScrollBy(-rect->anchoredPosition.y);
}

void ScrollView::OnFrame() {
    Input* input = Input::Of(engine());
    auto* frame = GetComponent<RectTransform>();
    if (!input || !frame || input->Scroll() == 0) return;
    // Negated so that a positive wheel value moves towards the top.
    if (frame->ContainsScreenPoint(input->PointerPosition())) ScrollBy(-input->Scroll() * pixelsPerNotch);
}

} // namespace engine
