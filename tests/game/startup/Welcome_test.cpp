/*
 * Times the opening scene from a dark logo to the next scene. After one second the start sound and
 * a five-second fade begin together; then the headphone panel waits for the player, or, if that
 * was settled earlier, the scene moves on by itself. The component works on the objects wired in
 * MakeWelcome, and the tests read their colours and the recorded scene names.
 */
#include "game/startup/Welcome.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "tests/engine/audio/ToneClip.h"
#include "tests/game/startup/StartupFixture.h"

namespace {

using game::Welcome;

// The logo's colour at the end of the fade. It starts as the same colour with alpha 0, so only the
// alpha has to change.
constexpr engine::Color kOrange{0.996f, 0.4156f, 0, 1};

struct WelcomeTest : test::StartupFixture {
    Welcome& MakeWelcome() {
        engine::Engine::BuildScope scope(engine);
        auto& welcome = engine.CreateObject("Welcome").AddComponent<Welcome>();
        welcome.HeadphonePanel = Panel("HeadphonePanel");
        auto& sound = engine.CreateObject("StartAS").AddComponent<engine::AudioSource>();
        sound.SetClip(test::ToneClip("StartSound", 3));
        welcome.StartAS = sound;
        auto& logo = engine.CreateObject("Logo").AddComponent<engine::Image>();
        logo.color = engine::WithAlpha(kOrange, 0);
        welcome.Logo = logo;
        welcome.text = Label("text", "DRAVENKO");
        welcome.text->color = {1, 1, 1, 0};
        return welcome;
    }
};

TEST_F(WelcomeTest, TheLogoFadesInWithTheStartSoundAfterASecondThenTheHeadphonePanelAsks) {
    Create(); // fresh install: "UseHeadphone" is "No"
    auto& welcome = MakeWelcome();
    EXPECT_TRUE(engine::platform::Platform::Current().KeepScreenAwake());
    Run(0.95);
    EXPECT_FALSE(welcome.StartAS->IsPlaying());
    EXPECT_EQ(welcome.Logo->color.a, 0.0f);
    Run(0.1);
    EXPECT_TRUE(welcome.StartAS->IsPlaying());
    // Total time is now 0.95 + 0.1 + 2.5 = 3.55 s, so about 2.55 s of the fade are done. The loose
    // bounds ask for a fade under way, not for an exact curve.
    Run(2.5); // halfway through the fade
    EXPECT_GT(welcome.Logo->color.a, 0.2f);
    EXPECT_LT(welcome.text->color.a, 0.95f);
    // Reaches 5.95 s, just before the fade ends at 6 s; the next 0.1 s passes it.
    Run(2.4);
    EXPECT_FALSE(welcome.HeadphonePanel->ActiveSelf());
    Run(0.1);
    EXPECT_EQ(welcome.Logo->color, kOrange);
    EXPECT_EQ(welcome.text->color, engine::colors::White);
    EXPECT_TRUE(welcome.HeadphonePanel->ActiveSelf());
    // The panel holds the scene here: nothing is loaded until LetsGo is called.
    EXPECT_EQ(LastLoaded(), "");

    welcome.LetsGo();
    EXPECT_FALSE(welcome.HeadphonePanel->ActiveSelf());
    EXPECT_EQ(Prefs().GetString("UseHeadphone"), "Yes");
    // A single short step is enough, so confirming adds no further wait.
    Run(0.02);
    EXPECT_EQ(LastLoaded(), "GameLoading");
}

TEST_F(WelcomeTest, OnceConfirmedItGoesOnAfterSixSecondsOfRealTimeEvenPaused) {
    for (const char* stored : {"Yes", ""}) { // confirmed, or a store without the key
        SCOPED_TRACE(stored);
        // Without this the second pass would still see the scene recorded by the first and fail
        // its check at 5.95 s.
        loaded.clear();
        engine::prefs::PrefStore::SetShared(std::make_unique<engine::prefs::PrefStore>());
        if (*stored) Prefs().SetString("UseHeadphone", stored);
        MakeWelcome();
        engine::SetTimeScale(0);
        Run(5.95);
        EXPECT_EQ(LastLoaded(), "");
        Run(0.1); // the scene goes, and the welcome with it
        EXPECT_EQ(LastLoaded(), "GameLoading");
        // The time scale outlasts the pass, so it is set back before the next welcome is made.
        engine::SetTimeScale(1);
    }
}

} // namespace
