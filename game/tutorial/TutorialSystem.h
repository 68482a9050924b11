#pragma once
// Draws an interface element above all others by giving it a canvas layer of its own.
#include "engine/core/Component.h"

namespace game {

class TutorialSystem : public engine::Component {
public:
    static constexpr int kFrontSortingOrder = 2;

    void BringOnFront(engine::Object& bringOnFront);
};

} // namespace game
