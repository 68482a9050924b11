#pragma once
// A picture shown flat in the world; the game also uses one as a holder that carries a sprite from one
// scene to the next.
#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/image/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1, 1, 1, 1};
};

} // namespace engine
