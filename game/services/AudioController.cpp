/*
 * Plays button clicks, effects and a music playlist, each through its own audio source. The "Play"
 * action sets PlaylistState to "Playing", and from then on a watcher moves to the next track when
 * the playlist source has fallen silent. A track change picks a list from the preferences, moves
 * CurrentTrackNumber and sets the clip. The instance and the track number are static, so they
 * outlast a single component until ResetStaticFields clears them.
 */
#include "game/services/AudioController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"

namespace game {
namespace {

engine::Ref<AudioController> g_instance;

bool isPlaying(const engine::Ref<engine::AudioSource>& source) {
    return source && source->IsPlaying();
}

// Sources the scene did not set are left out, as every call on an absent object is.
void play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Play();
}

} // namespace

// -1 means no track yet, so the first step of +1 in list order gives track 0.
std::int32_t AudioController::CurrentTrackNumber = -1;

AudioController& AudioController::Instance() {
    if (AudioController* live = g_instance.get()) return *live;
    engine::Object& holder = engine::Engine::Current().CreateObject("AudioController");
    holder.AddComponent<AudioController>();
    return *g_instance;
}

// Unlike Instance, this creates nothing and returns null when there is no controller.
AudioController* AudioController::Live() {
    return g_instance.get();
}

void AudioController::ResetStaticFields() {
    CurrentTrackNumber = -1;
    g_instance.reset();
}

void AudioController::OnCreate() {
    if (AudioController* live = g_instance.get(); live && live != this) {
        engine().Destroy(object());
        return;
    }
    g_instance = this;
    engine().SurviveSceneChanges(object());
    StartRoutine("PlaylistWatcherCo", PlaylistWatcherCo());
}

// Game time: the playlist stands still while the game is paused.
engine::Routine AudioController::PlaylistWatcherCo() {
    for (;;) {
        co_await engine::WaitSeconds{1};
        // The state test keeps a playlist stopped on purpose from starting again. A finished track
        // is noticed within about a second of game time.
        if (PlaylistState == "Playing" && !isPlaying(PlaylistAudioSource)) Playlist(+1);
    }
}

void AudioController::PlaySFX(std::string_view SfxName) {
    // A new sound cuts off the running effect, and so does a button click requested here, although
    // it plays on another source.
    if (isPlaying(SFX_AudioSource)) SFX_AudioSource->Stop();
    if (SfxName == "BtnClick") {
        play(BtnClick_AudioSource);
        return;
    }
    if (!SFX_AudioSource) return;
    // An unknown name leaves the clip as it was, and the source plays that one.
    if (const ClipPtr* clip = effectClip(SfxName)) SFX_AudioSource->SetClip(*clip);
    SFX_AudioSource->Play();
}

// Unlike PlaySFX("BtnClick"), this leaves a running effect alone.
void AudioController::PlayButtonClick() {
    play(BtnClick_AudioSource);
}

const AudioController::ClipPtr* AudioController::effectClip(std::string_view SfxName) const {
    if (SfxName == "Transition") return &TransitionClip;
    if (SfxName == "Achievement") return &AchievementClip;
    if (SfxName == "Error") return &ErrorClip;
    if (SfxName == "Alert") return &AlertClip;
    if (SfxName == "TrailerAttach") return &TrailerAttachClip;
    return nullptr;
}

bool AudioController::IsEffectPlaying(std::string_view SfxName) const {
    if (SfxName == "BtnClick") return isPlaying(BtnClick_AudioSource);
    const ClipPtr* clip = effectClip(SfxName);
    // All effects share one source, so the clip tells which of them is playing. An effect without
    // a clip is reported as not playing.
    return clip && *clip && isPlaying(SFX_AudioSource) && SFX_AudioSource->Clip() == *clip;
}

void AudioController::PlaylistControl(std::string_view Action) {
    if (Action == "Play") {
        play(PlaylistAudioSource);
        PlaylistState = "Playing";
    } else if (Action == "Stop") {
        // The state has to change as well, or the watcher would take the silence for a finished
        // track and start the next one.
        PlaylistState = "Stop";
        if (PlaylistAudioSource) PlaylistAudioSource->Stop();
    } else if (Action == "NextTrack") {
        // Stepping leaves PlaylistState alone: after "Stop" the new track plays, but the watcher
        // does not follow it with another.
        Playlist(+1);
    } else if (Action == "PreviousTrack") {
        Playlist(-1);
    }
}

// An absent "PlaylistType" counts as "International"; an unknown one chooses no list.
const std::vector<AudioController::ClipPtr>* AudioController::chosenPlaylist() const {
    std::string type = engine::prefs::PrefStore::Shared().GetString("PlaylistType", "International");
    if (type == "International") return &InternationalTracks;
    if (type == "Countries") return &DravenkoCountriesTracks;
    if (type == "Mix") return &MixTracks;
    return nullptr;
}

void AudioController::moveTrackNumber(std::size_t trackCount, std::int32_t PosOrNeg) {
    const auto count = static_cast<std::int64_t>(trackCount);
    // Only a stored "No" steps through the list in order; any other value picks at random.
    if (engine::prefs::PrefStore::Shared().GetString("PlaylistRandom") == "No") {
        // Wide enough that a number set from outside cannot overflow.
        std::int64_t next = std::int64_t{CurrentTrackNumber} + PosOrNeg;
        // With 5 tracks, 4 + 1 = 5 wraps to 0, and 0 - 1 = -1 wraps to 4.
        if (next >= count)
            next = 0;
        else if (next < 0)
            next = count - 1;
        CurrentTrackNumber = static_cast<std::int32_t>(next);
    } else {
        // The same track may come again; an empty list gives 0, which plays nothing new.
        CurrentTrackNumber = engine().random().Range(0, static_cast<int>(count));
    }
}

void AudioController::Playlist(std::int32_t PosOrNeg) {
    if (const std::vector<ClipPtr>* tracks = chosenPlaylist()) {
        moveTrackNumber(tracks->size(), PosOrNeg);
        // An empty list leaves the number at 0 or -1 with no track behind it; the check then keeps
        // the clip already set.
        bool valid = CurrentTrackNumber >= 0 && static_cast<std::size_t>(CurrentTrackNumber) < tracks->size();
        if (valid && PlaylistAudioSource)
            PlaylistAudioSource->SetClip(tracks->at(static_cast<std::size_t>(CurrentTrackNumber)));
    }
    // Stands outside the branch above, so an unknown playlist type starts the current clip again.
    if (PlaylistAudioSource && PlaylistAudioSource->Clip()) PlaylistAudioSource->Play();
}

// Writes two keys into the caller's object and leaves its other keys untouched.
void AudioController::Describe(nlohmann::json& out) const {
    out["PlaylistState"] = PlaylistState;
    out["CurrentTrackNumber"] = CurrentTrackNumber;
}

} // namespace game
