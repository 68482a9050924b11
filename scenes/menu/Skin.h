#pragma once
// Nine-sliced pictures for the menu's panels, cards, buttons and fields: the corners of a framed
// sprite (one with a border in ui/manifest.json) keep their size, the edges and the middle stretch,
// so one small picture frames an element of any size.
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace scenes::menu {

// Draws the sprite over the element's rectangle, behind its children, with its corners at
// `cornerScale` of their pixels (less where the element is too small for them). The element's own
// image stays as the pointer target, see-through; a button, field or slider on the element tints the
// picture as it tinted the image. Without the sprite in the content the element keeps its plain look.
void Skin(engine::Object& element, std::string_view sprite, float cornerScale = 0.5f,
          engine::Color color = engine::colors::White);

} // namespace scenes::menu
