#pragma once
// Advances every tween once a frame, after all movement (so tweens started during a frame begin
// moving in the next one), on the engine's clock: game time, or real time for tweens that ask for
// it. It lives on an object of its own that survives scene changes, made on first use.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenRunner : public Component {
public:
    static constexpr const char* kObjectName = "Tweens";

    static TweenRunner& Of(Engine& engine);

    Tween Start(std::shared_ptr<TweenState> state);
    // Kills (without completing) the tweens of one target, or of an object and all its components.
    int KillTarget(const void* target);
    int KillObject(const Object& object);
    std::size_t ActiveCount() const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnAfterMovement() override;

private:
    bool advance(TweenState& s, double seconds);
    void complete(TweenState& s);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::uint64_t nextId_ = 1;
};

} // namespace engine
