#pragma once
// The mouse and the fingers over the interface, each pointer on its own: presses and releases go to
// the buttons (a click runs the bindings), a press on a slider grabs it and dragging moves its value
// along its length, and a press decides which input field has the keyboard. Two fingers hold two
// buttons at once (a pedal and a steering arrow). Positions are screen pixels, origin bottom-left.
#include <map>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/platform/sdl/UiTextEntry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiPointer.h"

namespace engine::platform {

class UiPointerRouter {
public:
    explicit UiPointerRouter(Engine& engine) : engine_(engine) {}

    void Down(int pointer, glm::vec2 screen);
    void Move(int pointer, glm::vec2 screen);
    void Up(int pointer, glm::vec2 screen);
    // Lets go of every held button and slider without clicking (focus lost).
    void ReleaseAll();
    UiTextEntry& TextEntry() { return text_; }

private:
    struct Held {
        explicit Held(Engine& engine) : pointer(engine) {}
        UiPointer pointer;
        Ref<Slider> dragged;
    };
    Held& held(int pointer);
    static void drag(Slider* slider, glm::vec2 screen);

    Engine& engine_;
    std::map<int, Held> pointers_;
    UiTextEntry text_;
};

} // namespace engine::platform
