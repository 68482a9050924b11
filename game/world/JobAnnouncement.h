#pragma once
// The spoken job announcement at the start of a drive: "your job is", the start country, "to", the
// destination country, in the male or female voice of the player's profile; then it removes itself.
#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class JobAnnouncement : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::audio::Clip>;
    static constexpr double kDelay = 8.0;

    engine::Ref<engine::AudioSource> YourJobIsASrce, FromCountryASrce, ToASrce, ToCountryASrce;
    Clip YourJobIsMale, YourJobIsFemale, ToMale, ToFemale;
    Clip PakMale, PakFemale, IndiaMale, IndiaFemale, ChinaMale, ChinaFemale, RussiaMale, RussiaFemale,
        EuropeMale, EuropeFemale, TurkeyMale, TurkeyFemale, EgyptMale, EgyptFemale, IranMale, IranFemale,
        SAMale, SAFemale;

    void OnCreate() override;
    engine::Routine AnnounceCo();

private:
    // The clip naming a country in one voice; nullptr for a name that is none of the nine.
    const Clip* countryClip(std::string_view country, bool male) const;
    engine::Routine playCo(engine::Ref<engine::AudioSource> source, bool needsClip);
};

} // namespace game
