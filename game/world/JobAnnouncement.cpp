/*
 * Waits, gives the four audio sources their clips, plays them one after another and destroys its
 * own object.
 */
#include "game/world/JobAnnouncement.h"

#include "engine/core/Engine.h"
#include "game/state/GameController.h"

namespace game {

void JobAnnouncement::OnCreate() {
    StartRoutine("AnnounceCo", AnnounceCo());
}

const JobAnnouncement::Clip* JobAnnouncement::countryClip(std::string_view country, bool male) const {
    // Holds pointers to the members, so the result stays valid only as long as this component.
    const std::tuple<std::string_view, const Clip*, const Clip*> voices[] = {
        {"Pakistan", &PakMale, &PakFemale},     {"India", &IndiaMale, &IndiaFemale},
        {"China", &ChinaMale, &ChinaFemale},    {"Russia", &RussiaMale, &RussiaFemale},
        {"Europe", &EuropeMale, &EuropeFemale}, {"Turkey", &TurkeyMale, &TurkeyFemale},
        {"Egypt", &EgyptMale, &EgyptFemale},    {"Iran", &IranMale, &IranFemale},
        {"SaudiArabia", &SAMale, &SAFemale}};
    for (auto& [name, maleClip, femaleClip] : voices)
        if (name == country) return male ? maleClip : femaleClip;
    return nullptr;
}

engine::Routine JobAnnouncement::playCo(engine::Ref<engine::AudioSource> source, bool needsClip) {
    if (!source || (needsClip && !source->Clip())) co_return;
    source->Play();
    // Lets one frame pass before the first check of IsPlaying; the source is tested again each
    // frame because it may vanish during the wait.
    co_await engine::NextFrame{};
    while (source && source->IsPlaying())
        co_await engine::NextFrame{};
}

engine::Routine JobAnnouncement::AnnounceCo() {
    co_await engine::WaitSeconds{kDelay};
    // Any gender other than "Male" gets the female voice.
    bool male = GameController::PlayerGender == "Male";
    if (YourJobIsASrce) YourJobIsASrce->SetClip(male ? YourJobIsMale : YourJobIsFemale);
    if (ToASrce) ToASrce->SetClip(male ? ToMale : ToFemale);
    // An unknown country leaves the source's clip unchanged; if it has none, playCo skips that
    // source.
    if (const Clip* from = countryClip(GameController::JobCountry, male); from && FromCountryASrce)
        FromCountryASrce->SetClip(*from);
    if (const Clip* to = countryClip(GameController::ToCountry.value_or(""), male); to && ToCountryASrce)
        ToCountryASrce->SetClip(*to);
    co_await playCo(YourJobIsASrce, true);
    co_await playCo(FromCountryASrce, true);
    co_await playCo(ToASrce, false);
    co_await playCo(ToCountryASrce, false);
    engine().Destroy(object());
}

} // namespace game
