#pragma once
// Draws the interface over the frame: every shown graphic back to front (canvases in sorting order),
// pictures with their tint, sprite and fill, labels from glyph atlases with their rich-text colours,
// and the shadows and outlines of the graphics drawn behind them, each cut to what the masks above
// it leave. The input field being typed into gets a caret.
#include <cstddef>
#include <memory>
#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/render/gl/GlTextureCache.h"
#include "engine/ui/gl/GlFont.h"
#include "engine/ui/gl/UiQuadBatch.h"

namespace engine {
class Engine;
class Graphic;
class Image;
class InputField;
class Text;
} // namespace engine

namespace engine::ui {

class GlUiPainter {
public:
    explicit GlUiPainter(gl::GlTextureCache& textures);

    void Draw(const Engine& engine, GLuint framebuffer, int width, int height);
    void SetFocusedField(const InputField* field) { focused_ = field; }
    std::size_t DrawCalls() const { return batch_.DrawCalls(); }
    void ResetCounters() { batch_.ResetCounters(); }

private:
    // How one copy of a graphic is drawn: shifted in element units, maybe in an effect's colour.
    struct Pass {
        glm::mat4 toScreen;
        glm::vec2 offset{0.0f};
        std::optional<Color> color;
    };
    void drawGraphic(const Graphic& graphic);
    void drawImage(const Image& image, const Pass& pass);
    void drawRadial(const Image& image, const Pass& pass, Color color);
    void drawText(const Text& text, const Pass& pass);
    void drawCaret(const Text& text, const Pass& pass, glm::vec2 at, float height, float unitsPerPixel);
    GlFont* fontFor(const Text& text);

    gl::GlTextureCache& textures_;
    UiQuadBatch batch_;
    std::unique_ptr<GlFont> regular_;
    std::unique_ptr<GlFont> bold_;
    bool fontsTried_ = false;
    const InputField* focused_ = nullptr;
};

} // namespace engine::ui
