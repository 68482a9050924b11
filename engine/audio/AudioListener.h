#pragma once
// The ears of the scene, usually on the camera: placed sources are heard relative to its object.
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioBackend;

class AudioListener : public Component {
public:
    ~AudioListener() override;

    ListenerPose Pose() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioBackend;
    AudioBackend* backend_ = nullptr; // set while it is heard through a backend
};

} // namespace engine
