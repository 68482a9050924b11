#include "scenes/playmode/DriveStartVoice.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/core/Engine.h"
#include "game/world/JobAnnouncement.h"

namespace scenes::playmode {

namespace {
using game::JobAnnouncement;

engine::AudioSource& voice(engine::Object& holder, const char* name) {
    auto& source = holder.Owner().CreateObject(name, &holder).AddComponent<engine::AudioSource>();
    source.followsTimeScale = true; // a paused drive holds the announcement with it
    return source;
}

// Both versions of a line: the clip files are named after the fields.
void pair(JobAnnouncement::Clip& male, JobAnnouncement::Clip& female, const std::string& stem) {
    engine::ClipBank& bank = engine::ClipBank::Shared();
    male = bank.Get(stem + "Male");
    female = bank.Get(stem + "Female");
}
} // namespace

engine::Object& PlaceJobAnnouncement(engine::Engine& engine) {
    engine::Object& holder = engine.CreateObject("JobAnnouncement");
    // Sources and clips are in place before the announcement's wait is over; it reads them only then.
    auto& a = holder.AddComponent<JobAnnouncement>();
    a.YourJobIsASrce = voice(holder, "YourJobIsASrce");
    a.FromCountryASrce = voice(holder, "FromCountryASrce");
    a.ToASrce = voice(holder, "ToASrce");
    a.ToCountryASrce = voice(holder, "ToCountryASrce");
    pair(a.YourJobIsMale, a.YourJobIsFemale, "YourJobIs");
    pair(a.ToMale, a.ToFemale, "To");
    pair(a.PakMale, a.PakFemale, "Pak");
    pair(a.IndiaMale, a.IndiaFemale, "India");
    pair(a.ChinaMale, a.ChinaFemale, "China");
    pair(a.RussiaMale, a.RussiaFemale, "Russia");
    pair(a.EuropeMale, a.EuropeFemale, "Europe");
    pair(a.TurkeyMale, a.TurkeyFemale, "Turkey");
    pair(a.EgyptMale, a.EgyptFemale, "Egypt");
    pair(a.IranMale, a.IranFemale, "Iran");
    pair(a.SAMale, a.SAFemale, "SA");
    return holder;
}

} // namespace scenes::playmode
