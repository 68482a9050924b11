/*
 * Builds the AudioController object and fills in everything it plays from. The parent object comes
 * first because each of the three sources is made as its child; the source references, the effect
 * clips and the playlists are then set on the controller. One build scope spans all of it, so the
 * controller starts only when the function returns with these fields filled.
 */
#include "game/services/AudioControllerSetup.h"

#include "engine/audio/SpectrumAnalyser.h"

namespace game {
namespace {

// Gives each source a child object of its own, so that it can be found by that object's name, and
// puts it in the mixer group whose level governs it.
engine::AudioSource& addSource(engine::Engine& engine, engine::Object& parent, std::string name,
                               std::shared_ptr<engine::AudioMixerGroup> group) {
    auto& source = engine.CreateObject(std::move(name), &parent).AddComponent<engine::AudioSource>();
    source.group = std::move(group);
    return source;
}

} // namespace

AudioController& CreateAudioController(engine::Engine& engine, engine::ClipBank& clips,
                                       engine::AudioMixer& mixer) {
    engine::Engine::BuildScope scope(engine); // everything is in place before it starts
    engine::Object& holder = engine.CreateObject("AudioController");
    auto& controller = holder.AddComponent<AudioController>();

    controller.SFX_AudioSource = addSource(engine, holder, "SFX_AudioSource", mixer.Sfx());
    auto& click = addSource(engine, holder, "BtnClick_AudioSource", mixer.Sfx());
    click.SetClip(clips.Get("BtnClick"));
    controller.BtnClick_AudioSource = click;
    auto& music = addSource(engine, holder, "PlaylistAudioSource", mixer.Music());
    music.loop = false; // the watcher moves on when a track ends
    music.object().AddComponent<engine::SpectrumAnalyser>().buffered = true;
    controller.PlaylistAudioSource = music;

    controller.TrailerAttachClip = clips.Get("TrailerAttach");
    controller.AchievementClip = clips.Get("Achievement");
    controller.ErrorClip = clips.Get("Error");
    controller.TransitionClip = clips.Get("Transition");
    controller.AlertClip = clips.Get("Alert");
    controller.InternationalTracks = clips.Playlist("International");
    controller.DravenkoCountriesTracks = clips.Playlist("Countries");
    controller.MixTracks = clips.Playlist("Mix");
    return controller;
}

} // namespace game
