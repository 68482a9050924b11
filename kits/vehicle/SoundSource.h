#pragma once
// A sound the vehicle wants heard — the skid squeal of a wheel, the engine — as plain state: which
// clip, how loud, what pitch, looping, playing, and the distances over which it fades. The vehicle
// only writes this state; the game's audio layer plays what it says.
#include <string>

#include "engine/core/Component.h"

namespace kits::vehicle {

class SoundSource : public engine::Component {
public:
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float minDistance = 1;
    float maxDistance = 500;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

} // namespace kits::vehicle
