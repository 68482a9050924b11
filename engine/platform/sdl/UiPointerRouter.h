#pragma once
// The mouse over the interface: presses and releases go to the buttons (a click runs the bindings),
// a press on a slider grabs it and dragging moves its value along its length, and a press decides
// which input field has the keyboard. Positions are screen pixels, origin bottom-left.
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/platform/sdl/UiTextEntry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiPointer.h"

namespace engine::platform {

class UiPointerRouter {
public:
    explicit UiPointerRouter(Engine& engine) : engine_(engine), pointer_(engine) {}

    void Down(glm::vec2 screen);
    void Move(glm::vec2 screen);
    void Up(glm::vec2 screen);
    UiTextEntry& TextEntry() { return text_; }

private:
    void drag(glm::vec2 screen);

    Engine& engine_;
    UiPointer pointer_;
    Ref<Slider> dragged_;
    UiTextEntry text_;
};

} // namespace engine::platform
