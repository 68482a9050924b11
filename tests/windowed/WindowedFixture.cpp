/*
 * Opens a real window for each test, steps its frames on a fixed 1/60 s clock and feeds it made-up
 * SDL events. SetUp opens the window first and then has it make the renderer; TearDown undoes this
 * in reverse. The event helpers just queue through Push, so a test sends its events, calls Frames
 * and then checks what they did. Screen points and pixel positions count y from the bottom and are
 * flipped here to the top-down order of SDL and of the image rows.
 */
#include "tests/windowed/WindowedFixture.h"

#include <cstring>

namespace test {

void WindowedFixture::SetUp() {
    app::Options options;
    options.width = kWidth;
    options.height = kHeight;
    std::string why;
    // A loaded virtual X server now and then refuses a connection right after the last one closed;
    // a few more tries tell that apart from having no display.
    for (int attempt = 0; attempt < 5 && !window; ++attempt)
        window = app::WindowedRuntime::Open(options, why);
    ASSERT_TRUE(window) << why;
    renderer = window->MakeRenderer(engine, input);
}

void WindowedFixture::TearDown() {
    renderer.reset(); // its GL objects go while the context is still there
    window.reset();
}

void WindowedFixture::Frames(int count) {
    for (int i = 0; i < count; ++i)
        window->StepFrame(engine, 1.0 / 60.0);
}

Rgb WindowedFixture::PixelAt(const engine::image::Image& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, image.height - 1 - y);
    return {p[0], p[1], p[2]};
}

void WindowedFixture::Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void WindowedFixture::MouseDown(glm::vec2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = int(screen.x);
    // SDL counts y from the top: a point 50 above the bottom goes out as 360 - 50 = 310.
    e.button.y = int(float(kHeight) - screen.y);
    Push(e);
}

void WindowedFixture::MouseUp(glm::vec2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_RELEASED;
    e.button.x = int(screen.x);
    e.button.y = int(float(kHeight) - screen.y);
    Push(e);
}

void WindowedFixture::MouseMove(glm::vec2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = int(screen.x);
    e.motion.y = int(float(kHeight) - screen.y);
    Push(e);
}

void WindowedFixture::Click(glm::vec2 screen) {
    MouseDown(screen);
    MouseUp(screen);
}

void WindowedFixture::TypeText(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The zeroed event and the byte held back keep the text terminated; longer text is cut.
    std::strncpy(e.text.text, text.c_str(), sizeof(e.text.text) - 1);
    Push(e);
}

void WindowedFixture::Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    Push(e);
}

} // namespace test
