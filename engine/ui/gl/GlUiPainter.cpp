/*
 * Draws the interface into a framebuffer by turning images and labels into coloured, textured
 * triangles for batch_. Draw takes the items back to front, and drawGraphic runs each one through
 * its effect passes before its own. A pass carries the screen transform, an offset in the
 * graphic's units and a colour that is set only for effects. Images go through drawImage or
 * drawRadial; drawText lays labels out in pixels and converts the result back to units.
 */
#include "engine/ui/gl/GlUiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/gl/FontPath.h"
#include "engine/ui/gl/TextLayout.h"

namespace engine::ui {
namespace {

glm::vec2 toScreen(const glm::mat4& m, glm::vec2 p) {
    glm::vec4 s = m * glm::vec4(p, 0.0f, 1.0f);
    return {s.x, s.y};
}

// The sprite's rectangle in texture coordinates (v up; the sprite's pixel rectangle counts rows from
// the top of the picture, as the picture is stored).
UiRect spriteUv(const Sprite* sprite) {
    if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0)
        return {{0, 0}, {1, 1}};
    float w = float(sprite->texture->width), h = float(sprite->texture->height);
    const PixelRect& r = sprite->rect;
    if (r.width <= 0 || r.height <= 0) return {{0, 0}, {1, 1}};
    // Rows are counted from the top but v from the bottom, so the edges swap: in a picture 200
    // high, y 20 with height 40 gives v from 0.7 to 0.9.
    return {{float(r.x) / w, 1.0f - float(r.y + r.height) / h},
            {float(r.x + r.width) / w, 1.0f - float(r.y) / h}};
}

glm::vec2 lerp(const UiRect& r, glm::vec2 t) {
    return r.min + (r.max - r.min) * t;
}

float pixelsPerUnit(const glm::mat4& m) {
    // Measures the scale along the x axis only; the floor keeps it above zero for the division in
    // drawText.
    return std::max(glm::length(glm::vec2(m[0])), 1e-4f);
}

} // namespace

GlUiPainter::GlUiPainter(gl::GlTextureCache& textures) : textures_(textures) {}

void GlUiPainter::Draw(const Engine& engine, GLuint framebuffer, int width, int height) {
    batch_.Begin(framebuffer, width, height);
    for (const UiDrawItem& item : DrawList(engine)) {
        batch_.SetClip(item.clip);
        drawGraphic(*item.graphic);
    }
    batch_.End();
}

void GlUiPainter::drawGraphic(const Graphic& graphic) {
    const RectTransform* rect = graphic.Rect();
    if (!rect) return;
    glm::mat4 m = rect->Place().toScreen;
    auto draw = [&](const Pass& pass) {
        if (auto* image = dynamic_cast<const Image*>(&graphic))
            drawImage(*image, pass);
        else if (auto* text = dynamic_cast<const Text*>(&graphic))
            drawText(*text, pass);
    };
    // Effects go behind the graphic: an outline four times diagonally, a shadow once.
    float alpha = graphic.DrawColor().a;
    for (const Shadow* shadow : graphic.object().GetComponents<Shadow>()) {
        if (!shadow->IsActiveAndEnabled()) continue;
        Color c = shadow->effectColor;
        if (shadow->useGraphicAlpha) c.a *= alpha;
        glm::vec2 d = shadow->effectDistance;
        if (dynamic_cast<const Outline*>(shadow)) {
            // A distance of (1, -1) gives copies at (1, -1), (-1, -1), (1, 1) and (-1, 1), one
            // towards each corner.
            for (glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)})
                draw({m, d * sign, c});
        } else {
            draw({m, d, c});
        }
    }
    draw({m, {0, 0}, std::nullopt});
}

void GlUiPainter::drawImage(const Image& image, const Pass& pass) {
    Color color = pass.color ? *pass.color : image.DrawColor();
    if (color.a <= 0) return;
    // Set before the branch, since drawRadial adds triangles without choosing a texture.
    batch_.SetTexture(textures_.Get(image.sprite ? image.sprite->texture : nullptr));
    if (image.type == Image::Type::Filled && image.fillMethod == Image::FillMethod::Radial360) {
        drawRadial(image, pass, color);
        return;
    }
    Image::FillRegion region = image.Fill();
    if (region.rect.Size().x <= 0 || region.rect.Size().y <= 0) return;
    UiRect uv = spriteUv(image.sprite.get());
    // The same t picks a point in the filled rectangle and in the region's uv, which is then
    // mapped into the sprite's part of the texture: for a sprite at u 0.5 to 1, region u 0.5
    // becomes 0.75.
    auto corner = [&](glm::vec2 t) {
        glm::vec2 p = lerp(region.rect, t) + pass.offset;
        return UiVertex{toScreen(pass.toScreen, p), lerp(uv, lerp(region.uv, t)), color};
    };
    batch_.Quad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void GlUiPainter::drawRadial(const Image& image, const Pass& pass, Color color) {
    float amount = image.FillAmount();
    if (amount <= 0) return;
    UiRect r = image.DrawRect();
    UiRect uv = spriteUv(image.sprite.get());
    glm::vec2 center = r.Center(), half = r.Size() * 0.5f;
    // The sweep starts at the bottom (origin 0) or the top (origin 1) and runs clockwise or not.
    float start = image.fillOrigin == Image::FillOrigin::Bottom ? -std::numbers::pi_v<float> / 2
                                                                : std::numbers::pi_v<float> / 2;
    // Angles grow anticlockwise with y up, so clockwise is negative: a quarter from the bottom
    // runs from -90 to -180 degrees, ending at the left.
    float sweep = 2 * std::numbers::pi_v<float> * amount * (image.fillClockwise ? -1.0f : 1.0f);
    // Finds where a ray from the centre leaves the rectangle, by the nearer of its vertical and
    // horizontal sides. With half size (50, 20) at 45 degrees, t is the lesser of 70.7 and 28.3,
    // landing 20 right and 20 up.
    auto edgePoint = [&](float angle) {
        glm::vec2 d(std::cos(angle), std::sin(angle));
        float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
        return center + d * t;
    };
    auto vertex = [&](glm::vec2 p) {
        glm::vec2 t = (p - r.min) / glm::max(r.Size(), glm::vec2(1e-4f));
        return UiVertex{toScreen(pass.toScreen, p + pass.offset), lerp(uv, t), color};
    };
    constexpr int kSteps = 72; // fine enough that the rectangle's corners are not cut visibly
    // The number of wedges follows the fill, so their angle stays about the same: a quarter takes
    // 18 of 5 degrees.
    int steps = std::max(1, int(std::ceil(kSteps * amount)));
    UiVertex middle = vertex(center);
    glm::vec2 previous = edgePoint(start);
    for (int i = 1; i <= steps; ++i) {
        glm::vec2 next = edgePoint(start + sweep * float(i) / float(steps));
        batch_.Triangle(middle, vertex(previous), vertex(next));
        previous = next;
    }
}

GlFont* GlUiPainter::fontFor(const Text& text) {
    if (!fontsTried_) {
        // Set before loading, so a missing font is not searched for again with each label.
        fontsTried_ = true;
        auto load = [](std::string_view name) -> std::unique_ptr<GlFont> {
            auto path = FindFontFile(name);
            if (!path) {
                log::Warning(
                    "interface: no font file found (install fonts-dejavu-core); labels are not drawn");
                return nullptr;
            }
            try {
                return std::make_unique<GlFont>(*path);
            } catch (const std::exception& e) {
                log::Warning("interface: {}", e.what());
                return nullptr;
            }
        };
        regular_ = load("");
        bold_ = load("Bold");
    }
    // Bold labels use the regular face when the bold one did not load.
    GlFont* bold = bold_ ? bold_.get() : regular_.get();
    return IsBoldFont(text.font) ? bold : regular_.get();
}

void GlUiPainter::drawText(const Text& text, const Pass& pass) {
    GlFont* font = fontFor(text);
    if (!font) return;
    bool caret = focused_ && focused_->TextComponent() == &text;
    // An empty label with the focus still goes on, since its caret needs the layout.
    if (text.text.empty() && !caret) return;
    float scale = pixelsPerUnit(pass.toScreen);
    // Layout works in screen pixels: size 14 at scale 2 uses 28 px glyphs, and a unitsPerPixel of
    // 0.5 brings positions back to the label's units.
    float pixelSize = text.fontSize * scale;
    if (pixelSize < 1) return;
    const GlFontAtlas& atlas = font->AtlasFor(pixelSize);
    const RectTransform* rect = text.Rect();
    UiRect local = rect->LocalRect();
    RichText parsed = text.Parsed();
    // The runs carry the label's alpha already; add the tint and the groups' fading.
    Color tint = text.TintSource() ? text.TintSource()->CurrentTint() : colors::White;
    tint.a *= text.GroupAlpha();
    // Effect copies take one flat colour, so coloured words do not show in them, but each run's
    // alpha still counts.
    for (TextRun& run : parsed.runs)
        run.color = pass.color
                        ? Color{pass.color->r, pass.color->g, pass.color->b, pass.color->a * run.color.a}
                        : run.color * tint;
    TextBlock block =
        LayoutText(DecodeRuns(parsed.runs), atlas, pixelSize, local.Size() * scale, text.alignment);
    batch_.SetTexture(atlas.Texture());
    float unitsPerPixel = 1.0f / scale;
    glm::vec2 origin = local.min + pass.offset;
    for (const PlacedGlyph& g : block.glyphs) {
        auto corner = [&](glm::vec2 t) {
            glm::vec2 p = origin + (g.min + (g.max - g.min) * t) * unitsPerPixel;
            return UiVertex{toScreen(pass.toScreen, p), g.uvMin + (g.uvMax - g.uvMin) * t, g.color};
        };
        batch_.Quad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    }
    // Effect passes carry a colour, so the caret gets no shadow or outline.
    if (caret && !pass.color)
        drawCaret(text, pass, origin + block.caret * unitsPerPixel, block.caretHeight, unitsPerPixel);
}

void GlUiPainter::drawCaret(const Text& text, const Pass& pass, glm::vec2 at, float height,
                            float unitsPerPixel) {
    batch_.SetTexture(textures_.White());
    Color c = text.DrawColor();
    // Eight percent of the height but at least 2 pixels: 20 high gives 2, 50 gives 4.
    float w = std::max(2.0f, height * 0.08f) * unitsPerPixel;
    // The bar starts a pixel to the right and 22 percent of its height below the caret point; 50
    // high, it reaches from 11 below to 39 above.
    glm::vec2 lo = at + glm::vec2(1 * unitsPerPixel, -height * 0.22f * unitsPerPixel);
    glm::vec2 hi = lo + glm::vec2(w, height * unitsPerPixel);
    auto v = [&](glm::vec2 p) { return UiVertex{toScreen(pass.toScreen, p), {0.5f, 0.5f}, c}; };
    batch_.Quad(v(lo), v({lo.x, hi.y}), v(hi), v({hi.x, lo.y}));
}

} // namespace engine::ui
