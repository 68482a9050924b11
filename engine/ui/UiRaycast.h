#pragma once
// The order the interface is drawn in and what a pointer hits. Graphics draw canvas by canvas in
// rising sorting order and, within one, in hierarchy order (a later sibling over an earlier one,
// a child over its parent); a hit is the topmost graphic under the point that catches the pointer
// and is not clipped away there by a mask above it.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiRect.h"

namespace engine {

class Engine;
class Graphic;

// A graphic to draw and the screen rectangle the masks above it leave (none: nothing clips it).
struct UiDrawItem {
    Graphic* graphic;
    std::optional<UiRect> clip;
};

// Every shown graphic that a mask does not hide entirely, back to front.
std::vector<UiDrawItem> DrawList(const Engine& engine);
std::vector<Graphic*> DrawOrder(const Engine& engine);
// The topmost graphic at a screen point that catches the pointer, or nullptr.
Graphic* RaycastAt(const Engine& engine, glm::vec2 screen);
// Every graphic at the point that catches the pointer, topmost first.
std::vector<Graphic*> RaycastAll(const Engine& engine, glm::vec2 screen);

} // namespace engine
