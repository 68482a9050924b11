// The driving scene's job announcement as placed there, stepped on the virtual clock: after 8 s its
// four voices speak one after the other in the profile's voice, then the announcement is gone.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/core/Engine.h"
#include "game/state/GameController.h"
#include "scenes/playmode/DriveStartVoice.h"

namespace {

// Start times are only as fine as this step of 0.02 s, well inside the 0.1 s allowed on the first
// one.
constexpr double kFrame = 1.0 / 50.0;
const char* const kSources[] = {"YourJobIsASrce", "FromCountryASrce", "ToASrce", "ToCountryASrce"};

struct Spoken {
    std::string source;
    std::string clip;
    double at;
    // The time is left out of equality, so expected lines can be written with 0 and the order of
    // voices compared by source and clip alone; the first start time is checked separately.
    bool operator==(const Spoken& o) const { return source == o.source && clip == o.clip; }
};

// Every start of a clip, in order, until the announcement has removed itself (or 60 s have passed).
std::vector<Spoken> Listen(engine::Engine& e, bool& overlapped, bool& removed) {
    std::vector<Spoken> heard;
    // Holds whether each source was playing on the previous frame, so a clip is recorded once,
    // when its source goes from silent to playing, and not on every frame it lasts.
    std::vector<bool> was(std::size(kSources), false);
    overlapped = false;
    for (double t = 0; t < 60; t += kFrame) {
        e.Frame(kFrame);
        // The holder is looked up again after each frame because the announcement removes itself;
        // a pointer kept from an earlier frame would dangle.
        engine::Object* holder = e.Find("JobAnnouncement");
        if (!holder) {
            removed = true;
            return heard;
        }
        int playing = 0;
        for (std::size_t i = 0; i < std::size(kSources); ++i) {
            auto* source = holder->FindChild(kSources[i])->GetComponent<engine::AudioSource>();
            bool now = source->IsPlaying();
            // The bool adds 0 or 1, so a sum above 1 means two voices sounded in the same frame.
            // One such frame marks the whole run as overlapped.
            playing += now;
            if (now && !was[i]) heard.push_back({kSources[i], source->Clip()->Name(), t});
            was[i] = now;
        }
        overlapped = overlapped || playing > 1;
    }
    removed = false;
    return heard;
}

// Expected clips go through the same bank and are compared by the clip's own name, so the test
// doesn't depend on that name matching the key it is looked up with.
std::string NameOf(const char* clip) {
    return engine::ClipBank::Shared().Get(clip)->Name();
}

TEST(JobAnnouncementVoice, SpeaksTheJobInTheProfilesVoiceAfterEightSecondsThenRemovesItself) {
    struct Case {
        const char* gender;
        const char* from;
        const char* to;
        std::vector<std::pair<const char*, const char*>> lines;
    };
    const Case kCases[] = {
        {"Female",
         "Pakistan",
         "India",
         {{"YourJobIsASrce", "YourJobIsFemale"},
          {"FromCountryASrce", "PakFemale"},
          {"ToASrce", "ToFemale"},
          {"ToCountryASrce", "IndiaFemale"}}},
        {"Male",
         "SaudiArabia",
         "Europe",
         {{"YourJobIsASrce", "YourJobIsMale"},
          {"FromCountryASrce", "SAMale"},
          {"ToASrce", "ToMale"},
          {"ToCountryASrce", "EuropeMale"}}},
        // A destination that is none of the nine has no clip: its line is left out.
        {"Male",
         "Egypt",
         "Atlantis",
         {{"YourJobIsASrce", "YourJobIsMale"}, {"FromCountryASrce", "EgyptMale"}, {"ToASrce", "ToMale"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.gender) + " " + c.from + " to " + c.to);
        // The gender and countries are static and outlive each case's engine, so they are reset
        // and set before the scene that speaks them is loaded.
        game::GameController::ResetStaticFields();
        game::GameController::PlayerGender = c.gender;
        game::GameController::JobCountry = c.from;
        game::GameController::ToCountry = c.to;
        engine::Engine e;
        e.RegisterScene("Empty", 0,
                        [](engine::Engine& scene) { scenes::playmode::PlaceJobAnnouncement(scene); });
        e.LoadSceneNow("Empty");
        bool overlapped = false, removed = false;
        std::vector<Spoken> heard = Listen(e, overlapped, removed);
        std::vector<Spoken> want;
        for (const auto& [source, clip] : c.lines)
            want.push_back({source, NameOf(clip), 0});
        EXPECT_EQ(heard, want);
        // Stops here if nothing was heard, since front() on an empty vector is undefined.
        ASSERT_FALSE(heard.empty());
        // Listen records the time before the step, so a voice starting in the frame that ends at
        // 8.00 s is noted as 7.98.
        EXPECT_NEAR(heard.front().at, 8.0, 0.1);
        EXPECT_FALSE(overlapped);
        EXPECT_TRUE(removed);
    }
    game::GameController::ResetStaticFields();
}

} // namespace
