/*
 * Checks which greeting plays for a country and a gender, and which country stays quiet.
 * MakeGreeter builds an object with a source, the greeter and one tagged child per country, and
 * gives every clip its field's name, so a test can read the choice off the source. PlayWelcome
 * takes a country name and reads the static player gender on each call. The last test swaps the
 * tones for the clips of the sound manifest.
 */
#include "game/startup/WelcomeCountry.h"

#include <gtest/gtest.h>

#include "engine/audio/ClipBank.h"
#include "game/startup/WelcomeCountrySetup.h"
#include "game/state/GameController.h"
#include "tests/engine/audio/ToneClip.h"
#include "tests/game/startup/StartupFixture.h"

namespace {

using game::GameController;
using game::WelcomeCountry;

// Used as the names of the child objects, which must match the trigger names letter for letter;
// SaudiArabia has no space.
constexpr const char* kCountries[] = {"Pakistan", "India", "China",       "Russia", "Europe",
                                      "Turkey",   "Egypt", "SaudiArabia", "Iran"};

struct WelcomeCountryTest : test::StartupFixture {
    // Every clip carries its field's name, so the test reads which one plays.
    WelcomeCountry& MakeGreeter() {
        // Holds creation back until the children and clips are in place, so the greeter finds them
        // when it starts.
        engine::Engine::BuildScope scope(engine);
        engine::Object& holder = engine.CreateObject("WelcomeCountry");
        // The greeter is given no source by the test. It has to find this one on its own object,
        // which the first test asserts before using it.
        holder.AddComponent<engine::AudioSource>();
        auto& w = holder.AddComponent<WelcomeCountry>();
        for (const char* country : kCountries)
            engine.CreateObject(country, &holder).SetTag("Welcome");
        // Pairs a pointer to a clip member with that member's name, so one loop can fill all the
        // fields.
        struct Field {
            WelcomeCountry::ClipPtr WelcomeCountry::*clip;
            const char* name;
        };
        const Field fields[] = {
            {&WelcomeCountry::WPakMale, "WPakMale"},       {&WelcomeCountry::WPakFemale, "WPakFemale"},
            {&WelcomeCountry::WIndiaMale, "WIndiaMale"},   {&WelcomeCountry::WIndiaFemale, "WIndiaFemale"},
            {&WelcomeCountry::WChinaMale, "WChinaMale"},   {&WelcomeCountry::WChinaFemale, "WChinaFemale"},
            {&WelcomeCountry::WRussiaMale, "WRussiaMale"}, {&WelcomeCountry::WRussiaFemale, "WRussiaFemale"},
            {&WelcomeCountry::WEuropeMale, "WEuropeMale"}, {&WelcomeCountry::WEuropeFemale, "WEuropeFemale"},
            {&WelcomeCountry::WTurkeyMale, "WTurkeyMale"}, {&WelcomeCountry::WTurkeyFemale, "WTurkeyFemale"},
            {&WelcomeCountry::WEgyptMale, "WEgyptMale"},   {&WelcomeCountry::WEgyptFemale, "WEgyptFemale"},
            {&WelcomeCountry::WIranMale, "WIranMale"},     {&WelcomeCountry::WIranFemale, "WIranFemale"},
            {&WelcomeCountry::WSAMale, "WSAMale"},         {&WelcomeCountry::WSAFemale, "WSAFemale"},
        };
        // w.*f.clip selects the member of this greeter that the entry points to.
        for (const Field& f : fields)
            w.*f.clip = test::ToneClip(f.name, 1);
        return w;
    }
    // A stopped source still holds its clip, so the name is returned only while it plays.
    static std::string Playing(const WelcomeCountry& w) {
        return w.audioSource->IsPlaying() ? w.audioSource->Clip()->Name() : "";
    }
};

TEST_F(WelcomeCountryTest, EachCountryGreetsInThePlayersGender) {
    struct Case {
        const char* trigger;
        const char* gender;
        const char* clip;
    };
    // The expected clip is written out for each case because the field names shorten some
    // countries: Pakistan becomes WPak and SaudiArabia becomes WSA. An empty gender falls to the
    // female voice, like anything else that is not exactly "Male".
    const Case cases[] = {
        {"Pakistan", "Male", "WPakMale"},       {"India", "Female", "WIndiaFemale"},
        {"China", "Male", "WChinaMale"},        {"Russia", "Female", "WRussiaFemale"},
        {"Europe", "Male", "WEuropeMale"},      {"Turkey", "Female", "WTurkeyFemale"},
        {"Egypt", "Male", "WEgyptMale"},        {"Iran", "Female", "WIranFemale"},
        {"SaudiArabia", "Female", "WSAFemale"}, {"SaudiArabia", "Male", "WSAMale"},
        {"Pakistan", "male", "WPakFemale"}, // only exactly "Male" picks the male voice
        {"India", "", "WIndiaFemale"},
    };
    auto& w = MakeGreeter();
    ASSERT_NE(w.audioSource.get(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + " " + c.gender);
        // Setting the gender between calls on one greeter shows that it is read anew each time and
        // not kept from creation.
        GameController::PlayerGender = c.gender;
        w.PlayWelcome(c.trigger);
        EXPECT_EQ(Playing(w), c.clip);
    }
}

TEST_F(WelcomeCountryTest, ANameOutsideTheListReplaysTheClipTheSourceHolds) {
    auto& w = MakeGreeter();
    w.audioSource->Stop();
    // The match is exact: a difference in case or an added space already makes the name unknown.
    for (const char* name : {"Nowhere", "saudiarabia", "Saudi Arabia"}) {
        SCOPED_TRACE(name);
        w.PlayWelcome(name);
        EXPECT_FALSE(w.audioSource->IsPlaying()); // nothing held yet: silent
    }
    w.PlayWelcome("Egypt");
    // Half a second into the clip, a position of 0.0 after the next call proves a restart.
    Run(0.5);
    w.PlayWelcome("Nowhere");
    EXPECT_EQ(Playing(w), "WEgyptMale");
    EXPECT_EQ(w.audioSource->Time(), 0.0); // from its start again
}

TEST_F(WelcomeCountryTest, TheJobsStartCountryStaysQuiet) {
    // Has to be set before MakeGreeter, because the greeter switches off the matching child when
    // it starts.
    GameController::JobCountry = "SaudiArabia";
    auto& w = MakeGreeter();
    // Checks the other eight as well, so switching off too many children would fail here too.
    for (const char* country : kCountries)
        EXPECT_EQ(w.object().FindChild(country)->ActiveSelf(), std::string(country) != "SaudiArabia")
            << country;
}

TEST_F(WelcomeCountryTest, TheShippedVoicesGreetFromTheSoundManifest) {
    engine::ClipBank bank;
    auto& w = MakeGreeter();
    // Puts the bank's clips in place of the tones that MakeGreeter wired.
    game::LoadWelcomeClips(w, bank);
    GameController::PlayerGender = "Female";
    w.PlayWelcome("SaudiArabia");
    EXPECT_EQ(Playing(w), "WSAFemale");
    GameController::PlayerGender = "Male";
    w.PlayWelcome("Pakistan");
    EXPECT_EQ(Playing(w), "WPakMale");
    // The right name alone does not show that there is sound behind it; a length over half a
    // second rules out an empty clip.
    EXPECT_GT(w.audioSource->Clip()->Length(), 0.5f);
}

} // namespace
