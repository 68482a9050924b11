/*
 * Pins down the audio controller in three groups: playlists, effects and the single instance. The
 * playlist tests write the list type and order to the stored preferences, move the controller with
 * text commands or a step of -1, 0 or +1, and then read which clip sounds. The track number is
 * static, so it belongs to no one list or controller. Time moves through Run and engine.Frame,
 * which lets the tests tell the watcher's once-a-second look in game time from music that plays in
 * real time.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/services/AudioController.h"
#include "tests/game/services/AudioControllerFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::AudioController;

struct Playlists : test::AudioControllerFixture {
    // Both keys are read again at each move, not once at creation, so a test may change them while
    // a controller lives.
    void InOrder(const char* type = "Mix") {
        Prefs().SetString("PlaylistType", type);
        Prefs().SetString("PlaylistRandom", "No");
    }
};

TEST_F(Playlists, TheFirstPlayOnAFreshInstallStartsTrackZeroOfTheMixWithinASecond) {
    Create(); // the game controller writes the defaults: "Mix", in order
    auto& c = MakeController();
    c.PlaylistControl("Play");
    EXPECT_EQ(c.PlaylistState, "Playing");
    EXPECT_EQ(Playing(c), ""); // no clip yet
    Run(1.0);
    EXPECT_EQ(Playing(c), "Mix0");
    EXPECT_EQ(AudioController::CurrentTrackNumber, 0);
}

TEST_F(Playlists, NextAndPreviousWrapAroundInOrder) {
    InOrder();
    auto& c = MakeController(3);
    struct Step {
        const char* action;
        int track;
    };
    // From the fresh -1: next is 0, previous from 0 is the last, next from the last is 0.
    for (Step s : {Step{"NextTrack", 0}, Step{"PreviousTrack", 2}, Step{"PreviousTrack", 1},
                   Step{"NextTrack", 2}, Step{"NextTrack", 0}}) {
        SCOPED_TRACE(s.action);
        c.PlaylistControl(s.action);
        EXPECT_EQ(AudioController::CurrentTrackNumber, s.track);
        EXPECT_EQ(Playing(c), "Mix" + std::to_string(s.track));
    }
    EXPECT_EQ(c.PlaylistState, "None"); // next and previous are not play commands
}

TEST_F(Playlists, ReplayingTheCurrentNumberStartsTheTrackAgain) {
    InOrder("Countries");
    auto& c = MakeController();
    // Sets the static number directly, so that a step of 0 gives 1 + 0 = 1 and plays the second
    // track.
    AudioController::CurrentTrackNumber = 1;
    c.Playlist(0);
    Run(1.0);
    // A second of the track has played by now, so a position of 0.0 below can only come from a
    // restart.
    c.Playlist(0);
    EXPECT_EQ(Playing(c), "Countries1");
    EXPECT_EQ(c.PlaylistAudioSource->Time(), 0.0);
}

TEST_F(Playlists, TheWatcherMovesOnWhenATrackEndsWhilePlaying) {
    InOrder("International");
    auto& c = MakeController();
    // NextTrack comes first because it sounds at once, which gives the list of heard names a real
    // first entry. Play then sets the state that lets the watcher go on to later tracks.
    c.PlaylistControl("NextTrack");
    c.PlaylistControl("Play");
    std::vector<std::string> heard{Playing(c)};
    int silentFrames = 0, longestSilence = 0;
    // At worst 3 x (2 + 1) = 9 s pass before the fourth track starts, so 9.5 s is long enough to
    // hear the wrap back to the first.
    for (int frame = 0; frame < 570; ++frame) { // 9.5 s: three tracks of 2 s, a gap of up to 1 s after each
        engine.Frame(kFrame);
        std::string now = Playing(c);
        // A frame with sound sets the count back to 0, so the maximum is the longest unbroken
        // silence and not the sum of the gaps.
        silentFrames = now.empty() ? silentFrames + 1 : 0;
        longestSilence = std::max(longestSilence, silentFrames);
        if (!now.empty() && now != heard.back()) heard.push_back(now);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"International0", "International1", "International2",
                                               "International0"}));
    // One second is 60 frames at this step, and one more is allowed for the frame on which the
    // watcher acts.
    EXPECT_LE(longestSilence, 61); // the watcher looks once a second
}

TEST_F(Playlists, AfterStopNextPlaysOneTrackAndTheWatcherDoesNotGoOn) {
    InOrder();
    auto& c = MakeController();
    c.PlaylistControl("NextTrack");
    c.PlaylistControl("Play");
    Run(0.5);
    c.PlaylistControl("Stop");
    EXPECT_EQ(c.PlaylistState, "Stop");
    EXPECT_EQ(Playing(c), "");
    // NextTrack works in the Stop state but does not set it back to Playing, so the watcher has no
    // leave to continue after this track.
    c.PlaylistControl("NextTrack");
    EXPECT_EQ(Playing(c), "Mix1");
    // Three seconds beyond the track's end give the watcher several looks; the number staying at 1
    // shows that it let them all pass.
    Run(kTrackSeconds + 3.0);
    EXPECT_EQ(Playing(c), "");
    EXPECT_EQ(AudioController::CurrentTrackNumber, 1);
}

TEST_F(Playlists, OtherCommandsAreIgnored) {
    InOrder();
    auto& c = MakeController();
    // Commands must match exactly, case included: "play" is not "Play", and "Next" is not
    // "NextTrack". None of these may touch the state or the number.
    for (const char* action : {"play", "Pause", "", "Next"})
        c.PlaylistControl(action);
    EXPECT_EQ(c.PlaylistState, "None");
    EXPECT_EQ(AudioController::CurrentTrackNumber, -1);
}

TEST_F(Playlists, PausingTheGameAtTheEndOfATrackLeavesSilenceUntilItResumes) {
    InOrder();
    auto& c = MakeController();
    c.PlaylistControl("NextTrack");
    c.PlaylistControl("Play");
    // Leaves half a second of the track, so it ends during the pause that follows.
    Run(kTrackSeconds - 0.5);
    engine.clock().SetTimeScale(0);
    Run(5.0); // the music plays out in real time; the watcher stands still with the game
    EXPECT_EQ(Playing(c), "");
    EXPECT_EQ(AudioController::CurrentTrackNumber, 0);
    engine.clock().SetTimeScale(1);
    // One second of game time is the longest the watcher can take to look again, and it then moves
    // from 0 to 1.
    Run(1.0);
    EXPECT_EQ(Playing(c), "Mix1");
}

TEST_F(Playlists, RandomOrderDrawsFromTheGameRandomness) {
    Prefs().SetString("PlaylistType", "Mix");
    Prefs().SetString("PlaylistRandom", "Yes");
    auto& c = MakeController(5);
    engine.random().Seed(42);
    // A second generator with the same seed foretells the draws. It stays in step only while each
    // move takes exactly one Range(0, 5) from the engine's generator and nothing else draws from
    // it.
    engine::Random expected(42);
    for (int i = 0; i < 20; ++i) {
        c.Playlist(i % 2 ? -1 : +1); // the direction does not matter
        int track = expected.Range(0, 5);
        ASSERT_EQ(AudioController::CurrentTrackNumber, track);
        EXPECT_EQ(Playing(c), "Mix" + std::to_string(track));
    }
}

TEST_F(Playlists, AnAbsentTypeMeansInternationalAndAnUnknownOneKeepsTheTrack) {
    Prefs().SetString("PlaylistRandom", "No");
    auto& c = MakeController();
    c.Playlist(+1);
    EXPECT_EQ(Playing(c), "International0");
    Prefs().SetString("PlaylistType", "Polka");
    // Moves the position away from zero, so the restart checked at the end can be told from a
    // track that simply played on.
    Run(0.5);
    c.Playlist(+1);
    EXPECT_EQ(AudioController::CurrentTrackNumber, 0);
    EXPECT_EQ(Playing(c), "International0");
    EXPECT_EQ(c.PlaylistAudioSource->Time(), 0.0); // played again from its start
}

TEST_F(Playlists, AnEmptyListSetsNoClip) {
    struct Case {
        const char* random;
        int pos, track;
    };
    // From the fresh -1, a step forward gives 0, a step back gives -1, the last index of a list of
    // no tracks (0 - 1), and random order gives 0. No case may read a track at these numbers.
    for (Case k : {Case{"No", +1, 0}, Case{"No", -1, -1}, Case{"Yes", +1, 0}}) {
        SCOPED_TRACE(testing::Message() << k.random << " " << k.pos);
        // The number is static and would carry over: without this the second case would start from
        // the 0 left by the first and not from -1.
        AudioController::ResetStaticFields();
        Prefs().SetString("PlaylistType", "Mix");
        Prefs().SetString("PlaylistRandom", k.random);
        auto& c = MakeController(0);
        c.Playlist(k.pos);
        EXPECT_EQ(AudioController::CurrentTrackNumber, k.track);
        EXPECT_EQ(Playing(c), "");
        // Whatever the source holds plays on.
        c.PlaylistAudioSource->SetClip(test::ToneClip("Left", 1));
        c.Playlist(k.pos);
        EXPECT_EQ(Playing(c), "Left");
        // The old controller has to go before the next pass makes its own, because a later copy
        // destroys itself while the first one lives.
        engine.Destroy(c.object());
        engine.Frame(kFrame);
    }
}

TEST_F(Playlists, SwitchingListsKeepsTheNumber) {
    InOrder("International");
    auto& c = MakeController();
    c.Playlist(+1);
    // Two steps from -1 reach 1. The lists share that number, so the step of 0 after the switch
    // plays entry 1 of Countries.
    c.Playlist(+1);
    Prefs().SetString("PlaylistType", "Countries");
    c.Playlist(0);
    EXPECT_EQ(Playing(c), "Countries1");
}

struct Effects : test::AudioControllerFixture {
    // The source keeps its clip after it stops, so the name counts only while it is playing;
    // silence gives an empty string.
    std::string Effect(const AudioController& c) {
        const auto& sfx = *c.SFX_AudioSource;
        return sfx.IsPlaying() ? sfx.Clip()->Name() : "";
    }
};

TEST_F(Effects, ANewEffectCutsTheOneSounding) {
    auto& c = MakeController();
    c.PlaySFX("Error");
    Run(0.5);
    EXPECT_TRUE(c.IsEffectPlaying("Error"));
    c.PlaySFX("Achievement");
    EXPECT_EQ(Effect(c), "Achievement");
    EXPECT_EQ(c.SFX_AudioSource->Time(), 0.0);
    // Both effects use one source, so the answer follows the clip it holds now, and Error stops
    // counting once it is replaced.
    EXPECT_FALSE(c.IsEffectPlaying("Error"));
    EXPECT_TRUE(c.IsEffectPlaying("Achievement"));
}

TEST_F(Effects, AClickCutsTheEffectAndPlaysTheClickSource) {
    auto& c = MakeController();
    c.PlaySFX("Alert");
    // The click has its own source, yet asking for it through PlaySFX also stops the effects
    // source. PlayButtonClick, tried further down, starts the click alone.
    c.PlaySFX("BtnClick");
    EXPECT_EQ(Effect(c), "");
    EXPECT_TRUE(c.BtnClick_AudioSource->IsPlaying());
    EXPECT_TRUE(c.IsEffectPlaying("BtnClick"));
    EXPECT_EQ(c.SFX_AudioSource->Clip()->Name(), "Alert"); // the clip stays for the next unknown name

    // Silences the click first, so that the last check can only be met by PlayButtonClick.
    c.BtnClick_AudioSource->Stop();
    c.PlaySFX("Transition");
    c.PlayButtonClick(); // the editor-wired click leaves the effect alone
    EXPECT_EQ(Effect(c), "Transition");
    EXPECT_TRUE(c.BtnClick_AudioSource->IsPlaying());
}

TEST_F(Effects, EachNamePlaysItsClipAndAnUnknownNameReplaysTheLast) {
    auto& c = MakeController();
    for (const char* name : {"Transition", "Achievement", "Error", "Alert", "TrailerAttach"}) {
        c.PlaySFX(name);
        EXPECT_EQ(Effect(c), name);
    }
    Run(0.5);
    // An unknown name leaves the clip as it was and plays it from the start; the half second
    // before makes that restart visible.
    c.PlaySFX("Horn");
    EXPECT_EQ(Effect(c), "TrailerAttach");
    EXPECT_EQ(c.SFX_AudioSource->Time(), 0.0);
    // Names are case-sensitive, so this takes the path of an unknown name and does not reach the
    // click source.
    c.PlaySFX("btnclick");
    EXPECT_EQ(Effect(c), "TrailerAttach");
    EXPECT_FALSE(c.IsEffectPlaying("Horn"));
}

TEST_F(Effects, AnEffectEndsWithItsClip) {
    auto& c = MakeController();
    c.PlaySFX("Error");
    // Nobody calls Stop here: the answer has to turn false because the source ran out, not because
    // a request was withdrawn.
    Run(1.1);
    EXPECT_FALSE(c.IsEffectPlaying("Error"));
}

struct Singleton : test::AudioControllerFixture {};

TEST_F(Singleton, ALaterCopyDestroysItselfAndTheFirstSurvivesSceneChanges) {
    engine.RegisterScene("Entry", 0, [](engine::Engine&) {});
    engine.RegisterScene("Menu", 1, [](engine::Engine&) {});
    engine.LoadSceneNow("Entry");
    auto& first = MakeController();
    auto& second = MakeController();
    EXPECT_EQ(&AudioController::Instance(), &first);
    EXPECT_TRUE(second.IsDestroyed());
    // A scene change must not take the first controller with it. Playing an effect afterwards
    // shows that its sources came along too.
    engine.LoadSceneNow("Menu");
    ASSERT_EQ(AudioController::Live(), &first);
    EXPECT_FALSE(first.IsDestroyed());
    first.PlaySFX("Error");
    EXPECT_TRUE(first.IsEffectPlaying("Error"));
}

TEST_F(Singleton, ABareInstanceIsMadeWhenNoneExistsAndStaysSilent) {
    // Captures from before the instance is made, so errors logged during its creation count as
    // well.
    test::LogCapture log;
    // Live only looks and may give null, while Instance makes a controller when there is none;
    // asking Live first keeps this check from creating one.
    ASSERT_EQ(AudioController::Live(), nullptr);
    AudioController& bare = AudioController::Instance();
    EXPECT_EQ(bare.Name(), "AudioController");
    EXPECT_EQ(&AudioController::Instance(), &bare);
    Prefs().SetString("PlaylistType", "Mix");
    Prefs().SetString("PlaylistRandom", "No");
    bare.PlaySFX("Error");
    bare.PlaySFX("BtnClick");
    bare.PlayButtonClick();
    bare.PlaylistControl("Play");
    Run(3.0); // the watcher keeps trying, with nothing to play
    // The first look steps from -1 to 0. With no tracks each further step comes back to 0, so the
    // number does not climb while the watcher keeps trying.
    EXPECT_EQ(AudioController::CurrentTrackNumber, 0);
    bare.PlaylistControl("Stop");
    EXPECT_FALSE(bare.IsEffectPlaying("Error"));
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

} // namespace
