// Focus and sound in a real window: the window losing the focus pauses what plays, regaining it plays
// that on; what was stopped stays stopped.
#include <fstream>
#include <iterator>
#include <string>

#include <SDL.h>

#include "app/runtime/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "tests/audio_device/LoopbackDevice.h"
#include "tests/engine/audio/ToneClip.h"
#include "tests/support/TempDir.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

class WindowedFocusSound : public WindowedFixture {
protected:
    // Steps a frame after queuing, so the change of focus has been handled by the time this
    // returns.
    void Focus(bool gained) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        Push(e);
        Frames(1);
    }
    engine::AudioSource& Source(const char* name, bool loop) {
        auto& source = engine.CreateObject(name).AddComponent<engine::AudioSource>();
        source.SetClip(ToneClip(name, 2.0));
        source.loop = loop;
        return source;
    }
    static ALint State(ALuint source) {
        // No OpenAL state is -1, so a query that fails matches none of the expected states.
        ALint state = -1;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }
};

TEST_F(WindowedFocusSound, LosingTheFocusPausesTheSoundAndRegainingItPlaysItOn) {
    auto device = OpenLoopback();
    if (!device) GTEST_SKIP() << "this OpenAL has no loopback device";
    engine::OpenAlBackend audio(engine, std::move(*device));
    // A looping source does not run out by itself, so a change in its state during the test comes
    // from the focus.
    auto& engineLoop = Source("EngineLoop", true);
    auto& horn = Source("Horn", false);
    engineLoop.Play();
    horn.Play();
    Frames(3);
    // Stopped before the focus goes, the horn is the counter-check: a resume that simply played
    // every source would start it again.
    horn.Stop();
    Frames(1);
    // Looked up once and used to the end: the same OpenAL source must go from playing to paused
    // and back, not be replaced by a new one.
    ALuint loopAl = audio.SourceOf(engineLoop.VoiceId()), hornAl = audio.SourceOf(horn.VoiceId());
    ASSERT_EQ(State(loopAl), AL_PLAYING);
    ASSERT_EQ(State(hornAl), AL_STOPPED);

    Focus(false);
    EXPECT_TRUE(audio.Suspended());
    EXPECT_EQ(State(loopAl), AL_PAUSED);
    EXPECT_EQ(State(hornAl), AL_STOPPED);

    Focus(true);
    EXPECT_FALSE(audio.Suspended());
    EXPECT_EQ(State(loopAl), AL_PLAYING);
    EXPECT_EQ(State(hornAl), AL_STOPPED);
}

TEST(WindowedGameSound, TheWindowedGamePlaysThroughTheSoundDevice) {
    UseSilentDefaultDevice(); // a default device to open, on any machine
    TempDir dir;
    std::ofstream(dir / "run.script") << "wait 0.2\n";
    app::Options options;
    options.dataDir = dir / "data";
    options.script = (dir / "run.script").string();
    options.width = 640;
    options.height = 360;
    ASSERT_EQ(app::Runtime(options).Run(), 0);
    // Run has returned, so the game is over and its log can be read whole.
    std::ifstream in(dir / "data" / "logs" / "dravenko.log");
    std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A device that could not be opened skips the test; a log with neither message fails below and
    // is printed.
    if (log.find("sound: cannot open") != std::string::npos)
        GTEST_SKIP() << "OpenAL was set up by an earlier test without its silent driver";
    EXPECT_NE(log.find("sound: playing through"), std::string::npos) << log;
}

} // namespace
} // namespace test
