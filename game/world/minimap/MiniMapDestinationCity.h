#pragma once
// A city's trigger volume on the minimap: when the starting point or the delivery point is found
// inside it, one of its road layouts (children 0 and 1) shows its start roads (the layout's child 1)
// or its finish roads (child 0). A city with two layouts picks one at random each time.
#include "engine/core/Component.h"

namespace game {

class MiniMapDestinationCity : public engine::Component {
public:
    static constexpr const char* kStartingTag = "StartingPoint";
    static constexpr const char* kFinishTag = "FinishPoint";

    bool OneOfTwo = false;
    bool IsOnStarting = false;
    bool IsOnFinish = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    void showLayout(std::size_t roads);
};

} // namespace game
