/*
 * Opens the SDL window with its OpenGL context and converts between window units and framebuffer
 * pixels. The constructor starts SDL, rejects an off-screen driver nobody asked for, creates the
 * window and then tries the context kinds in turn. Each failure after SDL has started undoes the
 * earlier steps before the WindowError leaves. The object owns SDL as a whole: its destructor
 * shuts down every subsystem, so nothing that uses SDL may outlive it.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <algorithm>

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

namespace engine::platform {
namespace {

struct ContextKind {
    int profile, major, minor;
};
// Tried in this order, so OpenGL ES is used only when no desktop core context can be made.
constexpr ContextKind kContexts[] = {{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}, {SDL_GL_CONTEXT_PROFILE_ES, 3, 0}};

void requestContext(const ContextKind& kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is drawn into the renderer's own targets; the window needs colour only.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    // Only the game's own request (while driving) keeps the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0)
        throw WindowError(fmt::format("no display: {}", SDL_GetError()));
    // With no display SDL falls back to drawing off screen; a player would see nothing, so that only
    // counts as a window when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, a "dummy" driver is an error; with it set to "dummy", the same
    // driver is accepted.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_Quit();
        throw WindowError("no display");
    }
    // SDL picks the window's pixel format from these attributes, so they must be set before the
    // window is created.
    requestContext(kContexts[0]);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // Copied before SDL_Quit, which may discard SDL's error text.
        std::string why = SDL_GetError();
        SDL_Quit();
        throw WindowError(fmt::format("cannot open a window: {}", why));
    }
    // The destructor does not run when a constructor throws, so the window and SDL are released
    // here.
    try {
        createContext();
    } catch (...) {
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw;
    }
}

void SdlWindow::createContext() {
    std::string why;
    for (const ContextKind& kind : kContexts) {
        // SDL reads the attributes when it creates the context, so each attempt sets its own.
        requestContext(kind);
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        why = SDL_GetError();
    }
    if (!context_) throw WindowError(fmt::format("no OpenGL 3.3 or OpenGL ES 3.0 context: {}", why));
    // These queries need a current context; SDL_GL_CreateContext has just made this one current.
    bool desktop = epoxy_is_desktop_gl();
    int version = epoxy_gl_version();
    // Epoxy gives the version as ten times major plus minor, so 33 is 3.3. A driver may hand out
    // something other than what was requested, hence the check.
    if (version < (desktop ? 33 : 30)) {
        SDL_GL_DeleteContext(context_);
        throw WindowError(fmt::format("the context is OpenGL {}{}.{}, older than the game needs",
                                      desktop ? "" : "ES ", version / 10, version % 10));
    }
    description_ = fmt::format("OpenGL {}{}.{} ({})", desktop ? "" : "ES ", version / 10, version % 10,
                               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

SdlWindow::~SdlWindow() {
    // The context goes before its window, and both before SDL itself.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // At least 1 each way, so that dividing by the size stays defined.
    return {std::max(w, 1), std::max(h, 1)};
}

glm::ivec2 SdlWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {std::max(w, 1), std::max(h, 1)};
}

glm::vec2 SdlWindow::ToScreen(int x, int y) const {
    glm::vec2 drawable(DrawableSize()), window(WindowSize());
    // Pixels per window unit. The half added below aims at the middle of the unit: with an 800x600
    // window on a 1600x1200 drawable, (0, 0) becomes (1, 1199).
    glm::vec2 k = drawable / window;
    return {(float(x) + 0.5f) * k.x, drawable.y - (float(y) + 0.5f) * k.y};
}

void SdlWindow::ToggleFullscreen() {
    // SDL's desktop flag includes the plain full-screen bit, so either kind counts as full.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SetVsync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

} // namespace engine::platform
