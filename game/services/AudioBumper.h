#pragma once
// Makes a slider bounce with the music: each frame its value follows one band of the music's
// spectrum.
#include <cstdint>

#include "engine/audio/SpectrumAnalyser.h"
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace game {

class AudioBumper : public engine::Component {
public:
    engine::Ref<engine::SpectrumAnalyser> audioPeer;
    std::int32_t frequencyBand = 0;
    float multiplier = 0.2f;
    engine::Ref<engine::Slider> slider; // the one on this object, taken at start

    void OnStart() override;
    void OnFrame() override;
};

} // namespace game
