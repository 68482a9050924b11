#pragma once
// The ears of the scene, usually on the camera: placed sources are heard relative to its object.
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    ~AudioListener() override;

    ListenerPose Pose() const;

    // The first active and enabled listener of that engine, or none.
    static AudioListener* Current(const Engine& engine);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
