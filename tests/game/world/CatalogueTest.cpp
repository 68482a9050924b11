// The catalogue's fixed tables: countries, enumerations, the trailer for a cargo, cargo set-up and the
// template names the driving scene loads.
#include <gtest/gtest.h>

#include "game/world/CargoSelection.h"
#include "game/world/Countries.h"
#include "game/world/FinalPoint.h"
#include "game/world/FromCountry.h"
#include "game/world/JobRecord.h"
#include "game/world/TemplateNames.h"
#include "game/world/ToCountry.h"
#include "game/world/TrailerTable.h"
#include "game/world/TruckAndTrailerPosition.h"

namespace game {
namespace {

// The cast makes no range check, so numbers without an enumerator, such as 128 or -1, reach the
// lookup the same way as a real cargo.
std::optional<std::string> TrailerOfValue(int value) {
    JobRecord job;
    job.ThisJobCargo = static_cast<JobCargo>(value);
    return job.GetThisJobTrailerName();
}

// The pairs sit on the edges of the ranges. 65 is the last cargo of CloseTrailer and 66 the first
// of FlatFullOpenTrailer, so a limit moved by one fails here. 127 is the last valid cargo, and 128
// must give no trailer rather than the nearest one.
TEST(TrailerForCargo, BoundariesOfTheTableAndValuesOutsideIt) {
    struct Case {
        int value;
        std::optional<std::string> trailer;
    } cases[] = {{0, "AnimalTrailer"},        {65, "CloseTrailer"},
                 {66, "FlatFullOpenTrailer"}, {88, "FlatOpenLongArmsTrailer"},
                 {127, "WoodLogsTrailer"},    {128, std::nullopt},
                 {-1, std::nullopt},          {100000, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(TrailerOfValue(c.value), c.trailer) << "cargo value " << c.value;
}

TEST(TrailerForCargo, EveryTrailerOwnsOneConsecutiveRangeCoveringAllCargos) {
    // Holds the first cargo value that no kind has claimed yet. Because each kind must start
    // exactly there, a gap and an overlap both fail. If a kind ended at 65, next would become 66
    // and the following kind would have to begin at 66.
    int next = 0;
    for (const auto& kind : TrailerTable::Kinds()) {
        EXPECT_EQ(static_cast<int>(kind.first), next) << kind.name;
        for (auto cargo : TrailerTable::CargoList(kind))
            EXPECT_EQ(TrailerTable::TrailerForCargo(cargo), kind.name) << cargo;
        next = static_cast<int>(kind.last) + 1;
    }
    // Without this check, a table that stopped early would still pass the loop, since the loop
    // only compares neighbours.
    EXPECT_EQ(next, static_cast<int>(kCargoCount));
    EXPECT_EQ(TrailerTable::CargoListName(TrailerTable::Kinds().at(0)), "AnimalTrailerCargos");
    // The list name is the kind's name with "Cargos" added. at() throws if the table has fewer
    // than 19 kinds, which fails the test instead of reading past the end.
    EXPECT_EQ(TrailerTable::CargoListName(TrailerTable::Kinds().at(18)), "WoodLogsTrailerCargos");
}

TEST(JobCargo, NamesAreKeptExactlyAsAuthoredMisspellingsIncluded) {
    EXPECT_EQ(static_cast<int>(JobCargo::Sugar), 65);
    EXPECT_EQ(static_cast<int>(JobCargo::AppleContainer), 66);
    EXPECT_EQ(MemberName(JobCargo::JungleWoodLogs), "JungleWoodLogs");
    // A round trip from name to value and back, so both directions must keep the odd spelling.
    // value() throws when a name is not known, and that also fails the test.
    for (auto name : {"BotledWater", "Dryermachine", "MedicalEquipement", "BrakeFuildsContainer"})
        EXPECT_EQ(MemberName(ParseJobCargo(name).value()), name);
    // Matching is exact: neither the usual spelling nor another letter case is accepted as a
    // substitute.
    EXPECT_EQ(ParseJobCargo("BottledWater"), std::nullopt);
    EXPECT_EQ(ParseJobCargo("sugar"), std::nullopt);
    EXPECT_EQ(TrailerTable::TrailerForCargo("sugar"), std::nullopt);
    EXPECT_EQ(MemberName(static_cast<JobCargo>(128)), std::nullopt);
}

TEST(JobRecord, ANewRecordPaysTheDefaultReward) {
    EXPECT_EQ(JobRecord{}.ThisJobReward, 900);
}

// The enumerations and the record order number the countries differently. Russia is 8 in ToCountry
// but sits at index 3 of kRecordOrder, so a position from one must not be used as an index into
// another; convert through the name.
TEST(Countries, ThreeOrdersShortFormsAndCounts) {
    EXPECT_EQ(static_cast<int>(FromCountry::SaudiArabia), 3);
    EXPECT_EQ(static_cast<int>(ToCountry::Russia), 8);
    EXPECT_EQ(MemberName(FromCountry::Egypt), "Egypt");
    EXPECT_EQ(MemberName(static_cast<ToCountry>(9)), std::nullopt);
    EXPECT_EQ(ParseToCountry("saudiarabia"), std::nullopt);
    EXPECT_EQ(countries::kRecordOrder.at(3), "Russia");
    EXPECT_EQ(countries::MenuArrayName("SaudiArabia"), "SAM");
    EXPECT_EQ(countries::MenuArrayName("Europe"), "EuropeM");
    // A country without an abbreviation keeps its full name, as Iran does. The lookup takes full
    // names only, so a short form cannot be passed through it again.
    EXPECT_EQ(countries::ShortForm("Pakistan"), "Pak");
    EXPECT_EQ(countries::ShortForm("SaudiArabia"), "SA");
    EXPECT_EQ(countries::ShortForm("Iran"), "Iran");
    EXPECT_EQ(countries::ShortForm("Pak"), std::nullopt);
    EXPECT_EQ(countries::JobCount("Europe"), 65);
    EXPECT_EQ(countries::JobCount("Iran"), 25);
    // An unknown name gives 0 rather than an empty optional, so callers see it as a country
    // without jobs.
    EXPECT_EQ(countries::JobCount("europe"), 0);
}

TEST(Countries, DeliveryPointsAndStartingSlots) {
    EXPECT_EQ(static_cast<int>(FinalPoint::RussiaFinalPoint2), 17);
    EXPECT_EQ(ParseFinalPoint("SaudiArabiaFinalPoint1"), FinalPoint::SaudiArabiaFinalPoint1);
    EXPECT_TRUE(IsFinalPointOf(FinalPoint::EgyptFinalPoint2, "Egypt"));
    EXPECT_FALSE(IsFinalPointOf(FinalPoint::EgyptFinalPoint2, "Europe"));
    // 18 comes directly after Russia's second point, 17, but is no delivery point and must not be
    // counted as Russia's.
    EXPECT_FALSE(IsFinalPointOf(static_cast<FinalPoint>(18), "Russia"));
    EXPECT_EQ(static_cast<int>(TruckAndTrailerPosition::G2S6), 11);
    EXPECT_EQ(MemberName(TruckAndTrailerPosition::G2S1), "G2S1");
    EXPECT_EQ(ParseTruckAndTrailerPosition("G3S1"), std::nullopt);
}

// Indexes start at 0 and the names at 1, so Europe's index 64 gives "(65)". The index must stay
// below the country's job count: Europe has 65 jobs, so index 65 yields no name.
TEST(TemplateNames, JobsCountFromOneAndTrailersUseTheirKindName) {
    EXPECT_EQ(templates::JobTemplateName("Egypt", 0), "Jobs/EgyptJobs/DetailsJob (1)");
    EXPECT_EQ(templates::JobTemplateName("Europe", 64), "Jobs/EuropeJobs/DetailsJob (65)");
    EXPECT_EQ(templates::JobTemplateName("SaudiArabia", 25), "Jobs/SaudiArabiaJobs/DetailsJob (26)");
    EXPECT_EQ(templates::JobTemplateName("Europe", 65), std::nullopt);
    EXPECT_EQ(templates::JobTemplateName("Egypt", -1), std::nullopt);
    EXPECT_EQ(templates::JobTemplateName("egypt", 0), std::nullopt);
    EXPECT_EQ(templates::TrailerTemplateName("CageTrailer"), "Trailers/CageTrailer");
    EXPECT_EQ(templates::TrailerTemplateName("Cage"), std::nullopt);
}

// The result is a mask with one flag per child, in the children's order. Duplicates are all kept,
// so "Gravel" sets flags 1 and 3, while a cargo without a match still gives a mask of full length,
// all false.
TEST(CargoSelection, KeepsOnlyChildrenNamedExactlyLikeTheCargo) {
    std::vector<std::string> children{"Coal", "Gravel", "Scrap", "Gravel", "gravel"};
    EXPECT_EQ(SelectCargoChildren("Gravel", children), (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(SelectCargoChildren("Soil", children), std::vector<bool>(5, false));
    EXPECT_EQ(SelectCargoChildren("", children), std::vector<bool>(5, false));
    EXPECT_TRUE(SelectCargoChildren("Coal", {}).empty());
}

} // namespace
} // namespace game
