// The routes of --content-report: for every ordered pair of countries the roads its jobs switch on
// and the traffic routes among them, as the loaded world has them, with the minimap's pieces and
// close-ups; without a world, no routes.
#include <gtest/gtest.h>

#include "game/world/ContentLoader.h"
#include "game/world/ContentReport.h"
#include "game/world/WorldLayoutLoader.h"

namespace game {
namespace {

TEST(RouteReport, EveryOrderedPairListsItsRoadsAndTraffic) {
    auto catalogue = LoadContent(engine::files::AssetReader::Content());
    EXPECT_FALSE(ContentReport(catalogue).contains("routes"));
    catalogue.world = LoadWorldLayout(engine::files::AssetReader::Content());
    auto routes = nlohmann::json::parse(ContentReport(catalogue).dump())["routes"];
    ASSERT_EQ(routes.size(), 72u);
    EXPECT_EQ(routes["PakistanToIndia"]["roads"],
              (nlohmann::json{"Pakistan", "India", "PakistanIndia", "IndiaPakistan"}));
    EXPECT_EQ(routes["PakistanToIndia"]["traffic"], (nlohmann::json{"PakistanIndia", "IndiaPakistan"}));
    EXPECT_EQ(routes["EuropeToPakistan"]["roads"].size(), 10u);
    EXPECT_EQ(routes["EuropeToPakistan"]["traffic"].size(), 8u);
    // The minimap's share, as the minimap itself names it.
    EXPECT_EQ(routes["PakistanToIndia"]["closeups"],
              (nlohmann::json{{"Inter_Pakistan", "PakistanToIndia"}, {"Inter_India", "PakistanToIndia"}}));
    EXPECT_FALSE(routes["PakistanToIndia"]["minimapPieces"].empty());
    EXPECT_EQ(routes["RussiaToPakistan"]["traffic"],
              (nlohmann::json{"RussiaChina", "ChinaRussia", "ChinaPakistan", "PakistanChina"}));
    auto links = ContentReport(catalogue)["links"];
    ASSERT_EQ(links.size(), 12u);
    for (const auto& l : links) {
        EXPECT_GE(l["length"].get<float>(), 3000) << l["countries"];
        EXPECT_GE(l["curves"].get<int>(), 4);
        EXPECT_LE(l["maxGrade"].get<float>(), 0.05f);
    }
    // A piece the world lost is not reported as a road to drive.
    auto& link = catalogue.world->links.front();
    link.pieces.at(0).name = "Elsewhere";
    routes = ContentReport(catalogue)["routes"];
    EXPECT_EQ(routes["PakistanToIndia"]["roads"], (nlohmann::json{"Pakistan", "India", "IndiaPakistan"}));
}

} // namespace
} // namespace game
