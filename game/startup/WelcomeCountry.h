#pragma once
// The driving scene's border greeting: a voice welcomes the driver to each country the truck enters,
// in the player's gender, except in the country the job starts in. Its children are the border
// volumes, tagged "Welcome" and named after their countries.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class WelcomeCountry : public engine::Component {
public:
    using ClipPtr = std::shared_ptr<const engine::audio::Clip>;

    engine::Ref<engine::AudioSource> audioSource; // the one on this object, taken at creation
    ClipPtr WPakMale, WPakFemale, WIndiaMale, WIndiaFemale, WChinaMale, WChinaFemale, WRussiaMale,
        WRussiaFemale, WEuropeMale, WEuropeFemale, WTurkeyMale, WTurkeyFemale, WEgyptMale, WEgyptFemale,
        WIranMale, WIranFemale, WSAMale, WSAFemale;

    // Greets the country of that name; any other name replays the clip the source holds.
    void PlayWelcome(std::string triggername);

    void OnCreate() override;
};

} // namespace game
