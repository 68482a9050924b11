/*
 * Builds a new player's record, finds a country's job list by name and lengthens a record's Europe
 * list. Each list holds one done flag per job and is reached through a member pointer, so one
 * constant table serves every record. Fresh gives Europe 62 jobs and leaves the growth to 65 to
 * MigrateEurope.
 */
#include "game/state/DravenkoGameData.h"

namespace game {

namespace {

constexpr std::size_t kEuropeJobsBefore = 62;
constexpr std::size_t kEuropeJobs = 65;

std::vector<bool> NoJobsDone(std::size_t jobs) {
    return std::vector<bool>(jobs, false);
}

} // namespace

const std::array<DravenkoGameData::CountryJobs, 9> DravenkoGameData::kCountryJobs{{
    {"Pakistan", &DravenkoGameData::PakistanJobsStatus},
    {"India", &DravenkoGameData::IndiaJobsStatus},
    {"China", &DravenkoGameData::ChinaJobsStatus},
    {"Russia", &DravenkoGameData::RussiaJobsStatus},
    {"Turkey", &DravenkoGameData::TurkeyJobsStatus},
    {"Iran", &DravenkoGameData::IranJobsStatus},
    {"SaudiArabia", &DravenkoGameData::SaudiArabiaJobsStatus},
    {"Europe", &DravenkoGameData::EuropeJobsStatus},
    {"Egypt", &DravenkoGameData::EgyptJobsStatus},
}};

// The match is exact, and the result points into the constant table; null means the name is not
// listed.
const DravenkoGameData::CountryJobs* DravenkoGameData::FindCountryJobs(std::string_view name) {
    for (const CountryJobs& c : kCountryJobs)
        if (c.name == name) return &c;
    return nullptr;
}

DravenkoGameData DravenkoGameData::Fresh(std::int32_t startingGold) {
    DravenkoGameData r;
    r.TotalCash = startingGold;
    r.PlayerName = "Player Name";
    r.PlayerGender = "Male";
    r.PlayerCompanyName = "Compnay Name";
    r.GameLanguage = "English";
    r.PlayerCurrentImageNumber = 1;
    r.PlayerCompanyCurrentImageNumber = 1;
    r.PlayerCountryCurrentImageNumber = 1;
    r.PakistanJobsStatus = NoJobsDone(41);
    r.IndiaJobsStatus = NoJobsDone(66);
    r.ChinaJobsStatus = NoJobsDone(38);
    r.RussiaJobsStatus = NoJobsDone(36);
    r.TurkeyJobsStatus = NoJobsDone(39);
    r.IranJobsStatus = NoJobsDone(25);
    r.SaudiArabiaJobsStatus = NoJobsDone(26);
    r.EuropeJobsStatus = NoJobsDone(kEuropeJobsBefore);
    r.EgyptJobsStatus = NoJobsDone(26);
    return r;
}

// A set flag, a missing list or a length other than 62 ends it with the record unchanged.
// Otherwise the 62 existing entries keep their places, and entries 62 to 64, counted from 0, are
// added as not done. True tells the caller that the record changed.
bool DravenkoGameData::MigrateEurope() {
    if (updateno274 || !EuropeJobsStatus || EuropeJobsStatus->size() != kEuropeJobsBefore) return false;
    updateno274 = true;
    EuropeJobsStatus->resize(kEuropeJobs, false);
    return true;
}

} // namespace game
