/*
 * Picks and plays a border greeting by looking the country name up in a table of pointers to the
 * clip fields. OnCreate must run before PlayWelcome, since it fetches the source the greeting
 * plays on; it also switches off the start country's volume.
 */
#include "game/startup/WelcomeCountry.h"

#include <string_view>

#include "game/state/GameController.h"

namespace game {
namespace {

// Holds pointers to members, not clips, so the table can be constant while the clip itself is read
// from the greeter at play time.
struct Greeting {
    std::string_view country;
    WelcomeCountry::ClipPtr WelcomeCountry::*male;
    WelcomeCountry::ClipPtr WelcomeCountry::*female;
};

constexpr Greeting kGreetings[] = {
    {"Pakistan", &WelcomeCountry::WPakMale, &WelcomeCountry::WPakFemale},
    {"India", &WelcomeCountry::WIndiaMale, &WelcomeCountry::WIndiaFemale},
    {"China", &WelcomeCountry::WChinaMale, &WelcomeCountry::WChinaFemale},
    {"Russia", &WelcomeCountry::WRussiaMale, &WelcomeCountry::WRussiaFemale},
    {"Europe", &WelcomeCountry::WEuropeMale, &WelcomeCountry::WEuropeFemale},
    {"Turkey", &WelcomeCountry::WTurkeyMale, &WelcomeCountry::WTurkeyFemale},
    {"Egypt", &WelcomeCountry::WEgyptMale, &WelcomeCountry::WEgyptFemale},
    {"Iran", &WelcomeCountry::WIranMale, &WelcomeCountry::WIranFemale},
    {"SaudiArabia", &WelcomeCountry::WSAMale, &WelcomeCountry::WSAFemale},
};

} // namespace

void WelcomeCountry::OnCreate() {
    audioSource = GetComponent<engine::AudioSource>();
    // The driver is already in the job's start country: its border stays quiet.
    for (std::size_t i = 0; i < object().ChildCount(); ++i)
        if (engine::Object& volume = object().Child(i); volume.Name() == GameController::JobCountry) {
            volume.SetActive(false);
            break;
        }
}

void WelcomeCountry::PlayWelcome(std::string triggername) {
    for (const Greeting& g : kGreetings) {
        if (g.country != triggername) continue;
        // Any gender but "Male" gets the female voice: "Iran" with "Female" sets WIranFemale.
        audioSource->SetClip(this->*(GameController::PlayerGender == "Male" ? g.male : g.female));
        break;
    }
    audioSource->Play();
}

} // namespace game
