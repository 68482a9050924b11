#pragma once
// The border greeting's voices as the driving scene sets them: the eighteen clips of the sound
// manifest, each named as the field that holds it.
#include "engine/audio/ClipBank.h"
#include "game/startup/WelcomeCountry.h"

namespace game {

// Throws audio::ClipError when a greeting of the manifest cannot be loaded.
void LoadWelcomeClips(WelcomeCountry& greeter, engine::ClipBank& clips = engine::ClipBank::Shared());

} // namespace game
