#pragma once
// A rectangle of a texture drawn by interface images, with its pivot (0..1 of the rectangle).
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/image/Texture.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect rect;
    glm::vec2 pivot{0.5f, 0.5f};

    glm::vec2 Size() const { return {float(rect.width), float(rect.height)}; }

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, glm::vec2 pivot = {0.5f, 0.5f}) {
        auto s = std::make_shared<Sprite>();
        s->name = texture ? texture->name : "";
        s->rect = {0, 0, texture ? texture->width : 0, texture ? texture->height : 0};
        s->pivot = pivot;
        s->texture = std::move(texture);
        return s;
    }
};

} // namespace engine
