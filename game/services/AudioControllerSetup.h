#pragma once
// The audio controller as the entry scene holds it: an "AudioController" object with its three
// sources as children (effects and click on the effects group, music on the music group with its
// spectrum analyser), the effect clips and the three playlists from the sound manifest.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipBank.h"
#include "engine/core/Engine.h"
#include "game/services/AudioController.h"

namespace game {

// Throws audio::ClipError when a sound of the manifest cannot be loaded.
AudioController& CreateAudioController(engine::Engine& engine,
                                       engine::ClipBank& clips = engine::ClipBank::Shared(),
                                       engine::AudioMixer& mixer = engine::AudioMixer::Shared());

} // namespace game
