/*
 * Follows the loading scene's component along its routes to the next scene. While the story is
 * untold it shows the feedback panel, then the story line by line; once told, it goes straight to
 * the loading panel and on to the tutorial or the game. Stored preferences and the game
 * controller's static flags choose the route, so the tests set them before MakeLoading. The
 * fixture's scene callbacks record where it went.
 */
#include "game/startup/GameLoading.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/state/GameController.h"
#include "tests/game/startup/StartupFixture.h"

namespace {

using game::GameController;
using game::GameLoading;

// Keeps what a label showed at the end of each frame, for the test once its scene has gone.
struct LastText : engine::Component {
    explicit LastText(std::string& out) : out(out) {}
    void OnAfterMovement() override { out = GetComponent<engine::Text>()->text; }
    // Refers to a string the test owns, which has to outlive this component; the component itself
    // goes with its scene.
    std::string& out;
};

struct GameLoadingTest : test::StartupFixture {
    // A test may put a new mixer here, but has to do so before MakeLoading, which hands over its
    // music group.
    std::shared_ptr<engine::AudioMixer> mixer = std::make_shared<engine::AudioMixer>();

    GameLoading& MakeLoading(std::vector<std::string> lines = {"One. ", "Two. ", "Three."}) {
        engine::Engine::BuildScope scope(engine); // wired before it is created, as a scene is
        auto& loading = engine.CreateObject("GameLoading").AddComponent<GameLoading>();
        loading.AboutFeedbackPanel = Panel("AboutFeedbackPanel");
        loading.AboutUsPanel = Panel("AboutUsPanel");
        loading.LoadingPanel = Panel("LoadingPanel");
        // Both buttons start hidden, so a test can see the moment the component shows them.
        loading.LetsGoFdbk = Button("LetsGoFdbk", false);
        loading.LetsGo = Button("LetsGo", false);
        loading.Dialogues = std::move(lines);
        loading.Dialoguetext = Label("Dialoguetext");
        loading.LoadingPanelText = Label("LoadingPanelText");
        loading.MusicAMG = mixer->Music();
        return loading;
    }
    // Marks the story as told, which makes the component open on the loading panel. It has to run
    // before MakeLoading.
    void Told() { Prefs().SetString("IsAboutUsTold", "Yes"); }
};

TEST_F(GameLoadingTest, BackFromAJobItSaysLoadingGameAssetsForTwoSecondsAndOpensTheMenu) {
    Create();
    Told();
    Prefs().SetString("IsTruckTutorial", "No");
    GameController::IsFirstTime = false; // the menu has loaded once in this process
    GameController::IsFromPlay = true;
    // An empty renderer is enough here, since the test asks only whether the component is gone
    // from the game controller after loading.
    GameController::Instance().AddSpriteRenderer(nullptr); // the billboard picture the menu handed on
    auto& loading = MakeLoading();
    EXPECT_FALSE(loading.AboutFeedbackPanel->ActiveSelf());
    EXPECT_TRUE(loading.LoadingPanel->ActiveSelf());
    EXPECT_EQ(loading.LoadingPanelText->text, "LOADING GAME ASSETS");
    // 1.9 s and then 0.2 s more put the checks on either side of the two-second wait.
    Run(1.9);
    EXPECT_EQ(LastLoaded(), "");
    Run(0.2);
    EXPECT_EQ(LastLoaded(), "GamePlay");
    EXPECT_EQ(GameController::Instance().GetComponent<engine::SpriteRenderer>(), nullptr);
}

TEST_F(GameLoadingTest, WhileTheTutorialIsDueItSaysLoadingTutorialAndOpensIt) {
    Create(); // fresh install: "IsTruckTutorial" is "Yes"
    Told();
    auto& loading = MakeLoading();
    // The label first says STARTING GAME, changes later and is destroyed with its scene, so its
    // last words have to be copied out frame by frame.
    std::string lastText;
    loading.LoadingPanelText->object().AddComponent<LastText>(lastText);
    EXPECT_EQ(loading.LoadingPanelText->text, "STARTING GAME");
    Run(2.1);
    EXPECT_EQ(loaded, std::vector<std::string>{"PlayTutorial"});
    EXPECT_EQ(lastText, "LOADING TUTORIAL");
}

TEST_F(GameLoadingTest, TheStoryAddsALineEveryTwoSecondsOfRealTimeThenOffersTheWayOn) {
    Create();
    // The story plays the Transition effect, so the test needs a controller with real clips to
    // hear it.
    MakeController();
    auto& loading = MakeLoading();
    EXPECT_EQ(Prefs().GetString("IsAboutUsTold"), "No");
    EXPECT_TRUE(loading.AboutFeedbackPanel->ActiveSelf());
    loading.OnLetsGoFdbkClick();
    EXPECT_TRUE(loading.AboutUsPanel->ActiveSelf());
    EXPECT_FALSE(loading.LoadingPanel->ActiveSelf());
    engine::SetTimeScale(0); // the story counts real time
    EXPECT_EQ(loading.Dialoguetext->text, "One. ");
    // The first line shows at once. Runs of 2.05, 2 and 2 s reach 2.05, 4.05 and 6.05 s, each just
    // past a step: the second line, the third, and then the button.
    Run(2.05);
    EXPECT_EQ(loading.Dialoguetext->text, "One. Two. ");
    EXPECT_TRUE(game::AudioController::Live()->IsEffectPlaying("Transition"));
    Run(2);
    EXPECT_EQ(loading.Dialoguetext->text, "One. Two. Three.");
    EXPECT_FALSE(loading.LetsGo->object().ActiveSelf());
    Run(2);
    EXPECT_TRUE(loading.LetsGo->object().ActiveSelf());
    // Three lines told leave the number at 3, one past the last index.
    EXPECT_EQ(loading.dialoguenumber, 3);
    loading.LetsGoOn();
    EXPECT_EQ(Prefs().GetString("IsAboutUsTold"), "Yes");
    EXPECT_FALSE(loading.AboutUsPanel->ActiveSelf());
    EXPECT_EQ(loading.LoadingPanelText->text, "STARTING GAME");
}

TEST_F(GameLoadingTest, WithoutLinesTheWayOnShowsAtOnce) {
    Create();
    MakeController();
    // With no lines there is nothing to wait for, so the button and the effect must be there
    // before any frame has run.
    auto& loading = MakeLoading({});
    loading.OnLetsGoFdbkClick();
    EXPECT_TRUE(loading.LetsGo->object().ActiveSelf());
    EXPECT_TRUE(game::AudioController::Live()->IsEffectPlaying("Transition"));
}

TEST_F(GameLoadingTest, TheFeedbackButtonComesAfterEightSecondsOfGameTime) {
    Create();
    auto& loading = MakeLoading();
    Run(7.9);
    EXPECT_FALSE(loading.LetsGoFdbk->object().ActiveSelf());
    engine::SetTimeScale(0); // a delay in game time stands still while paused
    // Were this second counted, the total would be 8.9 s and the button would show. Without it,
    // 7.9 + 0.2 = 8.1 s crosses the mark after the pause.
    Run(1);
    EXPECT_FALSE(loading.LetsGoFdbk->object().ActiveSelf());
    engine::SetTimeScale(1);
    Run(0.2);
    EXPECT_TRUE(loading.LetsGoFdbk->object().ActiveSelf());
}

TEST_F(GameLoadingTest, TheStoredMusicLevelIsAppliedAndAnAbsentOneLeavesTheMixer) {
    struct Case {
        bool stored;
        float level;
    };
    for (Case c : {Case{true, -12.5f}, Case{false, -3.0f}}) {
        SCOPED_TRACE(c.stored);
        // Each case gets its own mixer, set to -3, and its own store. Otherwise the -12.5 of the
        // first case would remain and hide whether an absent level leaves the mixer alone.
        mixer = std::make_shared<engine::AudioMixer>();
        mixer->SetExposedLevel("MusicEx", -3);
        engine::prefs::PrefStore::SetShared(std::make_unique<engine::prefs::PrefStore>());
        if (c.stored) Prefs().SetFloat("MusicVolume", -12.5f);
        MakeLoading();
        Run(0.1);
        EXPECT_EQ(mixer->ExposedLevel("MusicEx"), c.level);
    }
}

} // namespace
