/*
 * Lays the controls out from two mirrored sets of offsets, and separately decides which steering
 * controls are visible. Placing never changes visibility, so the arrows and the wheel may overlap
 * until ShowSteeringControls has picked one kind.
 */
#include "game/drive/DrivingControlsLayout.h"

#include "engine/core/Object.h"

namespace game {

namespace {

constexpr glm::vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kCentre{0.5f, 0.5f};

// Positions are reference pixels from the anchor to the pivot; the pivot sits on the anchored
// corner, except for the wheel, which turns about its centre.
void place(const engine::Ref<engine::RectTransform>& rect, glm::vec2 anchor, glm::vec2 pivot,
           glm::vec2 position) {
    engine::RectTransform* r = rect.get();
    // A screen may lack some of the controls; those are skipped.
    if (!r) return;
    r->SetAnchors(anchor, anchor);
    r->pivot = pivot;
    r->anchoredPosition = position;
}

} // namespace

bool PlaceDrivingControls(const DrivingControls& c, std::string_view side, bool tilt) {
    if (side == "Right") {
        place(c.Gas, kBottomLeft, kBottomLeft, {50, 50});
        place(c.LeftArrow, kBottomRight, kBottomRight, {-275, 50});
        place(c.RightArrow, kBottomRight, kBottomRight, {-50, 50});
        // The offset is measured to the wheel's centre: 275 pixels in from the right edge and 225
        // up.
        place(c.Steering, kBottomRight, kCentre, {-275, 225});
        // With tilt the hand brake takes the right arrow's own place, which relies on the arrows
        // being hidden; otherwise it sits beside the pedal.
        if (tilt)
            place(c.Handbrake, kBottomRight, kBottomRight, {-50, 50});
        else
            place(c.Handbrake, kBottomLeft, kBottomLeft, {255, 50});
        return true;
    }
    if (side == "Left") {
        place(c.Gas, kBottomRight, kBottomRight, {-50, 50});
        place(c.LeftArrow, kBottomLeft, kBottomLeft, {50, 50});
        // The left arrow stays left of the right one on both sides, so here the right arrow is the
        // inner one.
        place(c.RightArrow, kBottomLeft, kBottomLeft, {275, 50});
        place(c.Steering, kBottomLeft, kCentre, {275, 225});
        if (tilt)
            place(c.Handbrake, kBottomLeft, kBottomLeft, {50, 50});
        else
            place(c.Handbrake, kBottomRight, kBottomRight, {-255, 50});
        return true;
    }
    return false;
}

void ShowSteeringControls(const DrivingControls& c, kits::vehicle::MobileInputKind kind) {
    using kits::vehicle::MobileInputKind;
    // Any kind other than touch or wheel hides all three.
    for (const auto* arrow : {&c.LeftArrow, &c.RightArrow})
        if (*arrow) (*arrow)->object().SetActive(kind == MobileInputKind::TouchScreen);
    if (c.Steering) c.Steering->object().SetActive(kind == MobileInputKind::SteeringWheel);
}

} // namespace game
