#pragma once
// The order the interface is drawn in and what a pointer hits. Graphics draw canvas by canvas in
// rising sorting order and, within one, in hierarchy order (a later sibling over an earlier one,
// a child over its parent); a hit is the topmost graphic under the point that catches the pointer.
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Engine;
class Graphic;

// Every shown graphic, back to front.
std::vector<Graphic*> DrawOrder(const Engine& engine);
// The topmost graphic at a screen point that catches the pointer, or nullptr.
Graphic* RaycastAt(const Engine& engine, glm::vec2 screen);
// Every graphic at the point that catches the pointer, topmost first.
std::vector<Graphic*> RaycastAll(const Engine& engine, glm::vec2 screen);

} // namespace engine
