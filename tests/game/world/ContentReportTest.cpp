// The --content-report object: its shape, and that it reports what was loaded.
#include <gtest/gtest.h>

#include "game/world/ContentLoader.h"
#include "game/world/ContentReport.h"

namespace game {
namespace {

TEST(ContentReport, ListsTheWholeCatalogue) {
    auto catalogue = LoadContent(engine::files::AssetReader::Content());
    // dump throws on a string that is not valid UTF-8, so such text in the content fails here.
    auto report = nlohmann::json::parse(ContentReport(catalogue).dump()); // survives printing

    // A braced list of plain strings becomes a JSON array, so the order of the countries is
    // compared as well.
    EXPECT_EQ(report["countries"], (nlohmann::json{"Pakistan", "India", "China", "Russia", "Turkey", "Iran",
                                                   "SaudiArabia", "Europe", "Egypt"}));
    // ASSERT ends the test on a wrong size. Indexing past the end of a non-const JSON array would
    // otherwise add null elements and blur the failure.
    ASSERT_EQ(report["cargos"].size(), 128u);
    EXPECT_EQ(report["cargos"][65],
              (nlohmann::json{{"value", 65}, {"name", "Sugar"}, {"trailer", "CloseTrailer"}}));
    EXPECT_EQ(report["cargos"][127]["trailer"], "WoodLogsTrailer");

    ASSERT_EQ(report["jobs"]["Europe"].size(), 65u);
    const auto& job = report["jobs"]["Egypt"][3];
    // Taken from the catalogue, so the reward, cargo and trailer checks hold the report against
    // the loaded data and survive an edit to this job.
    const auto& loaded = catalogue.Job("Egypt", 3)->details;
    EXPECT_EQ(job["index"], 3);
    EXPECT_EQ(job["reward"], loaded.ThisJobReward);
    EXPECT_EQ(job["from"], "Egypt");
    EXPECT_EQ(job["cargo"], *MemberName(loaded.ThisJobCargo));
    EXPECT_EQ(job["trailer"], *loaded.GetThisJobTrailerName());
    for (auto key : {"to", "finalPoint", "slot", "title", "fromText", "toText", "distanceText"})
        EXPECT_TRUE(job[key].is_string()) << key;

    ASSERT_EQ(report["trucks"].size(), 15u);
    EXPECT_EQ(report["trucks"][0]["ownedAtStart"], true);
    EXPECT_TRUE(report["trucks"][14]["camera"]["farWithTrailer"]["distance"].is_number());
    EXPECT_EQ(report["upgrades"]["slots"][8]["slot"], "Paint");
    EXPECT_EQ(report["upgrades"]["slots"][0]["items"][0]["price"], 0);

    // Nine countries with eight other destinations each make 72 entries, one for each direction.
    ASSERT_EQ(report["distances"].size(), 72u);
    EXPECT_EQ(report["distances"]["PakistanToIndia"], "789.4 KM");
    EXPECT_EQ(report["distances"]["EuropeToIran"], "3533.6 KM");
}

} // namespace
} // namespace game
