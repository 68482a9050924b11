#pragma once
// The player's lasting progress: one record kept in the data directory (see RecordFile). Members
// carry their stored names and appear in stored order; a string or array member may be null.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct DravenkoGameData {
    using Text = std::optional<std::string>;
    using Flags = std::optional<std::vector<bool>>;
    using Numbers = std::optional<std::vector<std::int32_t>>;
    using Bytes = std::optional<std::vector<std::uint8_t>>;

    bool updateno274 = false; // the Europe job list has been lengthened
    std::int32_t TotalCash = 0;
    bool IsProfileCreated = false;
    Text PlayerName;
    Text PlayerGender;
    Text PlayerCompanyName;
    Text GameLanguage;
    std::int32_t PlayerCurrentImageNumber = 0;
    std::int32_t PlayerCompanyCurrentImageNumber = 0;
    std::int32_t PlayerCountryCurrentImageNumber = 0;
    Bytes texture; // the driver's gallery picture, PNG
    bool IsTrucksDataPopulated = false;
    std::int32_t TotalTrucks = 0;
    std::int32_t CurrentTruck = 0;
    Flags TruckUnlockedOrNot;
    Flags TrucksTireUnlockedOrNot;
    Flags TrucksBullBarUnlockedOrNot;
    Flags TrucksCountryFlagUnlockedOrNot;
    Flags TrucksExhaustUnlockedOrNot;
    Flags TrucksTopBarUnlockedOrNot;
    Flags TrucksHornUnlockedOrNot;
    Flags TrucksAntenaUnlockedOrNot;
    Flags TrucksSmallFlagUnlockedOrNot;
    Flags TrucksPaintUnlockedOrNot;
    Numbers TrucksCurrentTire; // per truck: fitted item index, -1 for none
    Numbers TrucksCurrentBullBar;
    Numbers TrucksCurrentCountryFlag;
    Numbers TrucksCurrentExhaust;
    Numbers TrucksCurrentTopBar;
    Numbers TrucksCurrentHorn;
    Numbers TrucksCurrentAntena;
    Numbers TrucksCurrentSmallFlag;
    Numbers TrucksCurrentPaint;
    Text NumberPlate;
    bool NumberPlaterUnlockedOrNot = false;
    Flags PakistanJobsStatus; // entry i: job i of the country delivered
    Flags IndiaJobsStatus;
    Flags ChinaJobsStatus;
    Flags RussiaJobsStatus;
    Flags TurkeyJobsStatus;
    Flags IranJobsStatus;
    Flags SaudiArabiaJobsStatus;
    Flags EuropeJobsStatus;
    Flags EgyptJobsStatus;
    Bytes CustomBillboardTexture; // PNG

    bool operator==(const DravenkoGameData&) const = default;

    // The values of a record made at the first start, with the given starting gold.
    static DravenkoGameData Fresh(std::int32_t startingGold);
    // The one-time lengthening of the Europe job list from 62 to 65 entries; true when applied (the
    // record still has the old list and has not been migrated before).
    bool MigrateEurope();

    // Calls visit(name, member) for every member in stored order; the codec, the JSON form and the
    // tests all walk the record this way.
    template <typename Record, typename Visitor> static void VisitMembers(Record& r, Visitor&& visit);

    // The delivered flags of each country's jobs, by country name, in the order above.
    struct CountryJobs {
        std::string_view name;
        Flags DravenkoGameData::*status;
    };
    static const std::array<CountryJobs, 9> kCountryJobs;
    // The entry of that country; null for a name that is no country.
    static const CountryJobs* FindCountryJobs(std::string_view name);
};

template <typename Record, typename Visitor> void DravenkoGameData::VisitMembers(Record& r, Visitor&& visit) {
    visit("updateno274", r.updateno274);
    visit("TotalCash", r.TotalCash);
    visit("IsProfileCreated", r.IsProfileCreated);
    visit("PlayerName", r.PlayerName);
    visit("PlayerGender", r.PlayerGender);
    visit("PlayerCompanyName", r.PlayerCompanyName);
    visit("GameLanguage", r.GameLanguage);
    visit("PlayerCurrentImageNumber", r.PlayerCurrentImageNumber);
    visit("PlayerCompanyCurrentImageNumber", r.PlayerCompanyCurrentImageNumber);
    visit("PlayerCountryCurrentImageNumber", r.PlayerCountryCurrentImageNumber);
    visit("texture", r.texture);
    visit("IsTrucksDataPopulated", r.IsTrucksDataPopulated);
    visit("TotalTrucks", r.TotalTrucks);
    visit("CurrentTruck", r.CurrentTruck);
    visit("TruckUnlockedOrNot", r.TruckUnlockedOrNot);
    visit("TrucksTireUnlockedOrNot", r.TrucksTireUnlockedOrNot);
    visit("TrucksBullBarUnlockedOrNot", r.TrucksBullBarUnlockedOrNot);
    visit("TrucksCountryFlagUnlockedOrNot", r.TrucksCountryFlagUnlockedOrNot);
    visit("TrucksExhaustUnlockedOrNot", r.TrucksExhaustUnlockedOrNot);
    visit("TrucksTopBarUnlockedOrNot", r.TrucksTopBarUnlockedOrNot);
    visit("TrucksHornUnlockedOrNot", r.TrucksHornUnlockedOrNot);
    visit("TrucksAntenaUnlockedOrNot", r.TrucksAntenaUnlockedOrNot);
    visit("TrucksSmallFlagUnlockedOrNot", r.TrucksSmallFlagUnlockedOrNot);
    visit("TrucksPaintUnlockedOrNot", r.TrucksPaintUnlockedOrNot);
    visit("TrucksCurrentTire", r.TrucksCurrentTire);
    visit("TrucksCurrentBullBar", r.TrucksCurrentBullBar);
    visit("TrucksCurrentCountryFlag", r.TrucksCurrentCountryFlag);
    visit("TrucksCurrentExhaust", r.TrucksCurrentExhaust);
    visit("TrucksCurrentTopBar", r.TrucksCurrentTopBar);
    visit("TrucksCurrentHorn", r.TrucksCurrentHorn);
    visit("TrucksCurrentAntena", r.TrucksCurrentAntena);
    visit("TrucksCurrentSmallFlag", r.TrucksCurrentSmallFlag);
    visit("TrucksCurrentPaint", r.TrucksCurrentPaint);
    visit("NumberPlate", r.NumberPlate);
    visit("NumberPlaterUnlockedOrNot", r.NumberPlaterUnlockedOrNot);
    visit("PakistanJobsStatus", r.PakistanJobsStatus);
    visit("IndiaJobsStatus", r.IndiaJobsStatus);
    visit("ChinaJobsStatus", r.ChinaJobsStatus);
    visit("RussiaJobsStatus", r.RussiaJobsStatus);
    visit("TurkeyJobsStatus", r.TurkeyJobsStatus);
    visit("IranJobsStatus", r.IranJobsStatus);
    visit("SaudiArabiaJobsStatus", r.SaudiArabiaJobsStatus);
    visit("EuropeJobsStatus", r.EuropeJobsStatus);
    visit("EgyptJobsStatus", r.EgyptJobsStatus);
    visit("CustomBillboardTexture", r.CustomBillboardTexture);
}

} // namespace game
