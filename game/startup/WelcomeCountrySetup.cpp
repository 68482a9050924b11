/*
 * Fills the greeter's clip fields by walking a table that pairs each clip name with the field to
 * receive it.
 */
#include "game/startup/WelcomeCountrySetup.h"

namespace game {
namespace {

struct Voice {
    const char* clip;
    WelcomeCountry::ClipPtr WelcomeCountry::*field;
};

// The strings are the names asked of the clip bank, so a renamed clip needs its string changed
// here and a renamed field only its pointer.
constexpr Voice kVoices[] = {
    {"WPakMale", &WelcomeCountry::WPakMale},       {"WPakFemale", &WelcomeCountry::WPakFemale},
    {"WIndiaMale", &WelcomeCountry::WIndiaMale},   {"WIndiaFemale", &WelcomeCountry::WIndiaFemale},
    {"WChinaMale", &WelcomeCountry::WChinaMale},   {"WChinaFemale", &WelcomeCountry::WChinaFemale},
    {"WRussiaMale", &WelcomeCountry::WRussiaMale}, {"WRussiaFemale", &WelcomeCountry::WRussiaFemale},
    {"WEuropeMale", &WelcomeCountry::WEuropeMale}, {"WEuropeFemale", &WelcomeCountry::WEuropeFemale},
    {"WTurkeyMale", &WelcomeCountry::WTurkeyMale}, {"WTurkeyFemale", &WelcomeCountry::WTurkeyFemale},
    {"WEgyptMale", &WelcomeCountry::WEgyptMale},   {"WEgyptFemale", &WelcomeCountry::WEgyptFemale},
    {"WIranMale", &WelcomeCountry::WIranMale},     {"WIranFemale", &WelcomeCountry::WIranFemale},
    {"WSAMale", &WelcomeCountry::WSAMale},         {"WSAFemale", &WelcomeCountry::WSAFemale},
};

} // namespace

void LoadWelcomeClips(WelcomeCountry& greeter, engine::ClipBank& clips) {
    // The plain dot binds tighter than the member-pointer operator, so v.field is read first and
    // then selects the field of greeter.
    for (const Voice& v : kVoices)
        greeter.*v.field = clips.Get(v.clip);
}

} // namespace game
