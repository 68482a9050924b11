/*
 * Copies one spectrum band, scaled by the multiplier, into the slider each frame when both exist.
 */
#include "game/services/AudioBumper.h"

namespace game {

void AudioBumper::OnStart() {
    slider = GetComponent<engine::Slider>();
}

void AudioBumper::OnFrame() {
    if (!audioPeer || !slider) return;
    slider->SetValue(audioPeer->Band(frequencyBand) * multiplier);
}

} // namespace game
