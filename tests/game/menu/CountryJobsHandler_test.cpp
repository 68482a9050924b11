// Taps on a country's job list: selection, destination pins, completed jobs and unlock keys.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/menu/GamePlayUIController.h"
#include "game/services/AudioController.h"
#include "game/world/CountryJobsHandler.h"
#include "tests/game/state/GameControllerFixture.h"

namespace {

using game::CountryJobsHandler;
using game::GameController;
using game::ToCountry;

// The job number is the index everywhere: in PakistanM, among the children of the holder and in
// the record. Buttons must therefore be created in job order, one for each of the kJobs entries.
// The handler gets its fields while its object is inactive, and each test calls SetupStart itself
// after preparing the record.
class CountryJobsHandlerTest : public test::GameControllerFixture {
protected:
    static constexpr int kJobs = 41; // the record's length of Pakistan's list
    CountryJobsHandlerTest() {
        // The audio controller's static fields outlive a test, so they are reset before the menu
        // is built and again in the destructor.
        game::AudioController::ResetStaticFields();
        Create();
        // Pakistan's jobs: 3 and 5 go to India, the others to China.
        ui = &engine.CreateObject("Menu", nullptr, false).AddComponent<game::GamePlayUIController>();
        for (int i = 0; i < kJobs; ++i) {
            game::JobRecord job;
            // The reward carries the job number, so a value such as 1004 shows that it came from
            // job 4.
            job.ThisJobReward = 1000 + i;
            job.toCountry = (i == 3 || i == 5) ? ToCountry::India : ToCountry::China;
            ui->PakistanM.push_back(job);
        }
        holder = &engine.CreateObject("JobsButtonsHolder");
        for (int i = 0; i < kJobs; ++i)
            jobButton(i);
        play = &engine.CreateObject("LetsPlayBtn");
        engine.CreateObject("Unlocked", play);
        engine.CreateObject("Locked", play);
        engine::Object& map = engine.CreateObject("Map");
        for (const char* country : {"Pakistan", "India", "China"}) {
            // Pins start hidden, so a visible one was shown by a tap. Their order fixes the
            // indexes used below: 0 is Pakistan, 1 is India and 2 is China.
            engine::Object& pin = engine.CreateObject(country, &map, false);
            engine.CreateObject("Text", &pin).AddComponent<engine::Text>();
            pins.push_back(pin);
        }
        // Set up as a scene would: fields first, then creation.
        engine::Object& button = engine.CreateObject("Pakistan", nullptr, false);
        handler = &button.AddComponent<CountryJobsHandler>();
        handler->_GamePlayUIController = *ui;
        handler->MyCountryName = "Pakistan";
        handler->JobsButtonsHolder = *holder;
        handler->LetsPlayBtnObj = *play;
        handler->Locations = pins;
        button.SetActive(true);
    }
    ~CountryJobsHandlerTest() override { game::AudioController::ResetStaticFields(); }

    void jobButton(int i) {
        engine::Object& b = engine.CreateObject("Job", holder);
        b.AddComponent<engine::Button>();
        // The mark of a completed job starts hidden and both outlines start disabled, so a test
        // that finds them changed knows the handler did it.
        engine.CreateObject("Completed", &b, false);
        engine.CreateObject("JobImageP", &b).AddComponent<engine::Outline>().SetEnabled(false);
        engine::Object& details = engine.CreateObject("JobDetails", &b);
        details.AddComponent<engine::Outline>().SetEnabled(false);
        // The label texts carry the job number too. A text found later in the static fields of
        // GameController then tells which button it was copied from.
        for (const char* label :
             {"JobText", "CountryFromText", "CountryToText", "DistanceText", "RewardText"})
            engine.CreateObject(label, &details).AddComponent<engine::Text>().text =
                std::string(label) + std::to_string(i);
    }
    bool interactable(int i) {
        return holder->Child(std::size_t(i)).GetComponent<engine::Button>()->Interactable();
    }
    bool pinShown(int i) { return pins.at(std::size_t(i))->ActiveSelf(); }
    std::string pinText(int i) {
        return pins.at(std::size_t(i))->FindChild("Text")->GetComponent<engine::Text>()->text;
    }

    game::GamePlayUIController* ui = nullptr;
    engine::Object* holder = nullptr;
    engine::Object* play = nullptr;
    std::vector<engine::Ref<engine::Object>> pins; // Pakistan, India, China
    CountryJobsHandler* handler = nullptr;
};

TEST_F(CountryJobsHandlerTest, SetUpMarksCompletedJobsAndFillsEveryReward) {
    // The record is changed before SetupStart because setup is what turns a completed job into a
    // locked button with its mark shown.
    GameController::Instance().SetThisCountryJobsStatus("Pakistan", 2, true);
    handler->SetupStart();
    EXPECT_FALSE(interactable(2));
    EXPECT_TRUE(holder->Child(2).FindChild("Completed")->ActiveSelf());
    // Setup replaces the placeholder "RewardText2" with the reward of the job record, 1000 + 2.
    // This happens for a completed job as well.
    EXPECT_EQ(holder->Child(2).FindChild("JobDetails/RewardText")->GetComponent<engine::Text>()->text,
              "1002");
    EXPECT_TRUE(interactable(1));
    // Setup also stores the key that unlocks job 0, so there is a job to play before anything has
    // been bought or finished.
    EXPECT_EQ(Prefs().GetString("Pakistan_CargoJob_0_IsUnlocked"), "Yes");
}

TEST_F(CountryJobsHandlerTest, ASecondTapReleasesTheFirstAndMovesTheHandOff) {
    handler->SetupStart();
    handler->CountryJob(3);
    EXPECT_TRUE(pinShown(1)); // India
    EXPECT_FALSE(interactable(3));
    // The tap itself writes "No" for a job that has no unlock key yet, and the play button then
    // shows its locked face.
    EXPECT_EQ(Prefs().GetString("Pakistan_CargoJob_3_IsUnlocked"), "No");
    EXPECT_TRUE(play->FindChild("Locked")->ActiveSelf());
    handler->CountryJob(4);
    // The second tap undoes the first before it selects: button 3 can be pressed again, its
    // outline goes off and its India pin is hidden. Only then does the China pin of job 4 stand
    // alone with the start pin.
    EXPECT_TRUE(interactable(3));
    EXPECT_FALSE(holder->Child(3).FindChild("JobImageP")->GetComponent<engine::Outline>()->Enabled());
    EXPECT_FALSE(pinShown(1));
    EXPECT_TRUE(pinShown(2)); // China
    EXPECT_EQ(GameController::CountryJobNumberIndex, 4);
    // The title and the distance are read from the texts on the tapped button, so what the job
    // scene receives is what the player saw.
    EXPECT_EQ(GameController::JobTitle, "JobText4");
    EXPECT_EQ(GameController::DistanceBtwCountries, "DistanceText4");
    EXPECT_EQ(GameController::JobRewardAmount, 1004);
    EXPECT_EQ(GameController::ToCountry, "China");
    EXPECT_TRUE(pinShown(0));
    EXPECT_EQ(pinText(0), "START");
    EXPECT_EQ(pinText(1), "FINISH"); // hidden pins are labelled too
    // Job 0 was never tapped: unlocked from the start.
    handler->CountryJob(0);
    EXPECT_TRUE(play->FindChild("Unlocked")->ActiveSelf());
}

TEST_F(CountryJobsHandlerTest, ACompletedPreviousSelectionStaysLockedWithItsPin) {
    GameController::Instance().SetThisCountryJobsStatus("Pakistan", 3, true);
    handler->SetupStart();
    handler->CountryJob(3);
    handler->CountryJob(1);
    EXPECT_FALSE(interactable(3));
    // Releasing the previous selection is skipped as a whole when that job is completed. Its
    // button must stay locked, and its pin stays up along with it.
    EXPECT_TRUE(pinShown(1)); // job 3's India pin is not taken down
}

TEST_F(CountryJobsHandlerTest, TheFirstTapTreatsJobZeroAsThePreviousSelection) {
    handler->SetupStart();
    // Job 0 is put by hand into the state of a selected job, with its button locked and its China
    // pin shown. The first tap then releases it, although nobody tapped it: the previous selection
    // starts out as index 0.
    holder->Child(0).GetComponent<engine::Button>()->SetInteractable(false);
    pins.at(2)->SetActive(true); // job 0 goes to China
    handler->CountryJob(5);
    EXPECT_TRUE(interactable(0));
    EXPECT_FALSE(pinShown(2));
    EXPECT_TRUE(pinShown(1));
}

} // namespace
