#pragma once
// Mixer levels are set in decibels, as the settings sliders show them; the voices need plain gains.
namespace engine {

// At or below this level a group is silent (a gain of exactly 0, not a tiny one).
inline constexpr float kSilentDecibels = -80.0f;
// Above this a level would clip far more than it would be louder.
inline constexpr float kLoudestDecibels = 20.0f;

// 0 dB is 1; every -20 dB divides by ten; kSilentDecibels and below are 0.
float DecibelsToGain(float decibels);

} // namespace engine
