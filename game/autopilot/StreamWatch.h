#pragma once
// Counts what the world streams in and out around the truck during a drive: country scenery (the
// "<Country>Country" roots the truck's follower loads) and traffic cars and walkers. It only looks.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace game::autopilot {

// True when `o` is `whole` or lies under it.
bool IsPartOf(const engine::Object& o, const engine::Object* whole);

struct StreamCounts {
    int sceneryIn = 0, sceneryOut = 0;
    int trafficIn = 0, trafficOut = 0;
};

class StreamWatch {
public:
    // Looks at the scene once; call it every so often. `own` (the truck with its trailer) is no traffic.
    void Sample(const engine::Engine& engine, const engine::Object* own);
    const StreamCounts& Counts() const { return counts_; }

private:
    static void track(std::vector<engine::Ref<engine::Object>>& known,
                      const std::vector<engine::Object*>& now, int& in, int& out);

    std::vector<engine::Ref<engine::Object>> scenery_, traffic_;
    StreamCounts counts_;
};

} // namespace game::autopilot
