#pragma once
// A game window for tests: an engine with input, the GL renderer and the event pump of a 640x360
// window, frames stepped on the virtual clock, and helpers to read pixels and send mouse and keyboard
// events through SDL's queue as a player's would arrive.
#include <memory>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "app/runtime/Options.h"
#include "app/runtime/WindowedRuntime.h"
#include "engine/core/Engine.h"
#include "engine/image/Image.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace test {

struct Rgb {
    int r, g, b;
};

class WindowedFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 640, kHeight = 360;

    void SetUp() override;
    void TearDown() override;
    void Frames(int count);
    engine::image::Image Shot() { return window->Capture(); }
    // y counted from the bottom, as the interface counts.
    static Rgb PixelAt(const engine::image::Image& image, int x, int y);

    // Events at a screen point (origin bottom-left).
    void MouseDown(glm::vec2 screen);
    void MouseMove(glm::vec2 screen);
    void MouseUp(glm::vec2 screen);
    void Click(glm::vec2 screen);
    void TypeText(const std::string& text);
    void Key(SDL_Scancode code, bool down);
    void Push(SDL_Event event);

    engine::Engine engine;
    engine::Input input{engine};
    std::unique_ptr<app::WindowedRuntime> window;
    std::unique_ptr<engine::Renderer> renderer;
};

} // namespace test
