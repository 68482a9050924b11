#pragma once
// How the game driver presses what a player would: the first button, active in the hierarchy and
// interactable, that carries a binding for that type, operation and argument (an absent argument
// matches any binding of the operation). For a release: the first such button that is held.
#include <optional>
#include <string_view>

#include "engine/ui/ButtonBinding.h"

namespace engine {

class Button;
class Engine;

Button* FindButton(const Engine& engine, std::string_view type, std::string_view operation,
                   std::optional<std::string_view> argument = std::nullopt,
                   PointerEvent event = PointerEvent::Click);

} // namespace engine
