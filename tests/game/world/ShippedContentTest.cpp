// The content shipped with the game: complete, consistent with the catalogue, and paying more for
// longer routes.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/world/ContentLoader.h"
#include "game/world/Distances.h"
#include "game/world/TrailerTable.h"

namespace game {
namespace {

// The catalogue is loaded on first use and shared by all the tests here, which read it through a
// const reference.
const ContentCatalogue& Shipped() {
    static const ContentCatalogue catalogue = LoadContent(engine::files::AssetReader::Content());
    return catalogue;
}

// std::stod stops at the first character that is not part of the number, so "8200.1 KM" gives
// 8200.1. Text that does not start with a number would throw.
double Kilometres(const CatalogueJob& job) {
    return std::stod(job.distanceText);
}

TEST(ShippedContent, EveryCountryHasItsNumberOfJobsStartingThere) {
    // The counts follow the order of countries::kRecordOrder, so a change to that order or to the
    // number of jobs must be made here too. They add up to 362 jobs.
    const int expected[] = {41, 66, 38, 36, 39, 25, 26, 65, 26};
    for (std::size_t c = 0; c < countries::kCount; ++c) {
        auto country = countries::kRecordOrder.at(c);
        const auto& jobs = *Shipped().JobsOf(country);
        EXPECT_EQ(jobs.size(), static_cast<std::size_t>(expected[c])) << country;
        std::set<std::string_view> destinations;
        for (const auto& job : jobs) {
            EXPECT_EQ(MemberName(job.details.fromCountry), country);
            destinations.insert(*MemberName(job.details.toCountry));
        }
        // The set counts distinct destinations, so several jobs to one country count once and
        // every other country must still appear.
        EXPECT_EQ(destinations.size(), countries::kCount - 1)
            << country << " sends jobs to every other country";
    }
}

TEST(ShippedContent, AllCargosAreCarriedAndDistancesAreTheTables) {
    std::set<JobCargo> cargos;
    std::set<std::string> routes;
    for (const auto& jobs : Shipped().jobs)
        for (const auto& job : jobs) {
            cargos.insert(job.details.ThisJobCargo);
            auto from = *MemberName(job.details.fromCountry);
            auto to = *MemberName(job.details.toCountry);
            // The job's text has to equal the table's text exactly, not just the same number of
            // kilometres.
            EXPECT_EQ(job.distanceText, Distances::Between(from, to)) << job.title;
            EXPECT_TRUE(job.details.GetThisJobTrailerName().has_value()) << job.title;
            routes.insert(std::string(from) + "To" + std::string(to));
        }
    EXPECT_EQ(cargos.size(), kCargoCount);
    // Every ordered pair in the distance table must be used by at least one job.
    EXPECT_EQ(routes.size(), Distances::kCount);
}

TEST(ShippedContent, LongerRoutesOfTheSameCargoPayMore) {
    std::map<JobCargo, std::vector<const CatalogueJob*>> byCargo;
    for (const auto& jobs : Shipped().jobs)
        for (const auto& job : jobs)
            byCargo[job.details.ThisJobCargo].push_back(&job);
    for (const auto& [cargo, jobs] : byCargo) {
        for (auto a : jobs) {
            for (auto b : jobs) {
                // The 2000 km margin leaves routes of similar length free to pay alike. Routes of
                // 8200.1 and 6201 km are 1999.1 km apart and are not compared, while 10021.6
                // against 6201 km is.
                if (Kilometres(*a) > Kilometres(*b) + 2000) {
                    EXPECT_GT(a->details.ThisJobReward, b->details.ThisJobReward)
                        << a->title << " / " << b->title;
                }
            }
        }
    }
}

TEST(ShippedContent, TrucksAndUpgradesFitTheGarage) {
    const auto& trucks = Shipped().trucks;
    ASSERT_EQ(trucks.size(), kTruckCount);
    EXPECT_TRUE(trucks.at(0).ownedAtStart);
    EXPECT_EQ(trucks.at(0).price, 0);
    // Starts at the second truck because each one is compared with the truck before it. The first
    // is checked above as the free one owned from the start.
    for (std::size_t i = 1; i < trucks.size(); ++i) {
        EXPECT_FALSE(trucks.at(i).ownedAtStart) << i;
        EXPECT_GT(trucks.at(i).price, trucks.at(i - 1).price) << i;
        EXPECT_GT(trucks.at(i).torque, trucks.at(i - 1).torque) << "heavier trucks pull harder: " << i;
    }
    const auto& upgrades = Shipped().upgrades;
    ASSERT_EQ(upgrades.slots.size(), UpgradeCatalogue::kSlotNames.size());
    for (std::size_t i = 0; i < upgrades.slots.size(); ++i)
        EXPECT_EQ(upgrades.slots.at(i).name, UpgradeCatalogue::kSlotNames.at(i));
    EXPECT_EQ(upgrades.Slot("Tire")->items.at(0).price, 0);
    EXPECT_EQ(upgrades.Slot("Paint")->items.at(0).price, 0);
    // Slots are found by their exact name, and an unknown name gives a null pointer.
    EXPECT_EQ(upgrades.Slot("TruckTire"), nullptr);
    EXPECT_GT(upgrades.startingGold, 0);
}

TEST(ShippedContent, JobLookUpStaysInsideTheLists) {
    // Europe has 65 jobs, so index 64 is the last valid one and 65 is just past the end. A
    // negative index and an unknown country give null as well.
    EXPECT_NE(Shipped().Job("Europe", 64), nullptr);
    EXPECT_EQ(Shipped().Job("Europe", 65), nullptr);
    EXPECT_EQ(Shipped().Job("Europe", -1), nullptr);
    EXPECT_EQ(Shipped().Job("Atlantis", 0), nullptr);
}

} // namespace
} // namespace game
