#pragma once
// An audio controller as the entry scene sets it up, with short tone clips instead of the game's
// sounds: three sources and three playlists of 2-second tracks, on a fresh install.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/services/AudioController.h"
#include "tests/engine/audio/ToneClip.h"
#include "tests/game/state/GameControllerFixture.h"

namespace test {

class AudioControllerFixture : public GameControllerFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kTrackSeconds = 2.0;

    AudioControllerFixture() { game::AudioController::ResetStaticFields(); }
    ~AudioControllerFixture() override { game::AudioController::ResetStaticFields(); }

    static std::vector<game::AudioController::ClipPtr> Tracks(const std::string& list, int count) {
        std::vector<game::AudioController::ClipPtr> tracks;
        for (int i = 0; i < count; ++i)
            tracks.push_back(ToneClip(list + std::to_string(i), kTrackSeconds));
        return tracks;
    }

    game::AudioController& MakeController(int tracksPerList = 3) {
        engine::Object& holder = engine.CreateObject("AudioController");
        auto source = [&](const char* name) -> engine::AudioSource& {
            return engine.CreateObject(name, &holder).AddComponent<engine::AudioSource>();
        };
        auto& c = holder.AddComponent<game::AudioController>();
        c.SFX_AudioSource = source("SFX_AudioSource");
        c.BtnClick_AudioSource = source("BtnClick_AudioSource");
        c.BtnClick_AudioSource->SetClip(ToneClip("BtnClick", 0.1));
        c.PlaylistAudioSource = source("PlaylistAudioSource");
        c.TrailerAttachClip = ToneClip("TrailerAttach", 1);
        c.AchievementClip = ToneClip("Achievement", 1);
        c.ErrorClip = ToneClip("Error", 1);
        c.TransitionClip = ToneClip("Transition", 1);
        c.AlertClip = ToneClip("Alert", 1);
        c.InternationalTracks = Tracks("International", tracksPerList);
        c.DravenkoCountriesTracks = Tracks("Countries", tracksPerList);
        c.MixTracks = Tracks("Mix", tracksPerList);
        return c;
    }

    void Run(double seconds) {
        for (int i = 0, frames = static_cast<int>(seconds * 60 + 0.5); i < frames; ++i)
            engine.Frame(kFrame);
    }
    // The name of the clip the music source is playing, or "" when it is silent.
    static std::string Playing(const game::AudioController& c) {
        const auto& music = *c.PlaylistAudioSource;
        return music.IsPlaying() ? music.Clip()->Name() : "";
    }
};

} // namespace test
