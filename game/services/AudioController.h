#pragma once
// The one scene-independent owner of the music playlists and the short interface sound effects. It
// plays one of three playlists in order or at random, moves on by itself when a track ends, and plays
// named effects; volumes are levels of the audio mixer, not kept here.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/core/Component.h"

namespace game {

class AudioController : public engine::Component {
public:
    using ClipPtr = std::shared_ptr<const engine::audio::Clip>;

    engine::Ref<engine::AudioSource> SFX_AudioSource;
    engine::Ref<engine::AudioSource> BtnClick_AudioSource; // its clip is set on the source
    ClipPtr TrailerAttachClip, AchievementClip, ErrorClip, TransitionClip, AlertClip;
    engine::Ref<engine::AudioSource> PlaylistAudioSource;
    std::vector<ClipPtr> InternationalTracks;
    std::vector<ClipPtr> DravenkoCountriesTracks;
    std::vector<ClipPtr> MixTracks;

    // The current track of whichever playlist is chosen; lives for the process.
    static std::int32_t CurrentTrackNumber;
    // "None" until the first command, then "Playing" or "Stop".
    std::string PlaylistState = "None";

    // The live controller; makes a bare one named "AudioController" (no sources, so silent) when
    // there is none.
    static AudioController& Instance();
    // The live controller, or none; never makes one.
    static AudioController* Live();
    // Back to the start of a process (tests).
    static void ResetStaticFields();

    // "BtnClick", "Transition", "Achievement", "Error", "Alert" or "TrailerAttach". A new effect cuts
    // the one that is sounding; another name replays the last effect.
    void PlaySFX(std::string_view SfxName);
    void PlayButtonClick();
    // "Play", "Stop", "NextTrack" or "PreviousTrack"; anything else is ignored.
    void PlaylistControl(std::string_view Action);
    // +1 the next track, -1 the previous one, 0 the current number again.
    void Playlist(std::int32_t PosOrNeg);

    // Whether the effect of that PlaySFX name is sounding now.
    bool IsEffectPlaying(std::string_view SfxName) const;

    void OnCreate() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine PlaylistWatcherCo();
    const std::vector<ClipPtr>* chosenPlaylist() const;
    void moveTrackNumber(std::size_t trackCount, std::int32_t PosOrNeg);
    const ClipPtr* effectClip(std::string_view SfxName) const;
};

} // namespace game
