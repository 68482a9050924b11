// The names a job's route switches on in the minimap, and the close-up each interchange shows.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/Countries.h"
#include "game/world/RoadNetwork.h"
#include "game/world/minimap/MiniMapRoute.h"

namespace game::minimap {
namespace {

using Names = std::set<std::string>;
using CloseUps = std::map<std::string, std::string>; // interchange → direction

// Splits on white space. An empty text gives an empty set, so a case with no required pieces runs
// its loop zero times.
Names words(const std::string& text) {
    std::istringstream in(text);
    Names out;
    for (std::string w; in >> w;)
        out.insert(w);
    return out;
}

// Keyed by interchange for lookup, which loses the order of travel; the ordered test below
// compares a vector instead.
CloseUps closeUpsOf(const RoutePieceNames& route) {
    CloseUps out;
    for (const auto& c : route.closeups)
        out[c.interchange] = c.direction;
    return out;
}

// One journey and what it must show. An exact piece list and a list of required pieces are
// alternatives, so a long route can be checked by the few names that matter.
struct Case {
    const char* from;
    const char* to;
    const char* pieces;   // every piece, or "" to check only the close-ups and `includes`
    const char* includes; // pieces that must be among them
    CloseUps closeUps;    // interchanges not named here are not checked
};

// The directions follow one rule: at either end of the road the close-up names the link just
// driven, and in between it names the neighbours before and after. Russia to Pakistan runs through
// China, so Inter_China shows RussiaToPakistan while Inter_Pakistan shows ChinaToPakistan. Pieces
// may use the short forms Pak and SA, but directions spell the country out.
const Case kCases[] = {
    {"Pakistan",
     "India",
     "Pak India Inter_Pakistan Inter_India PakIndiaMidRoad PakOutArrows PakToIndiaArrows IndiaInArrows",
     "",
     {{"Inter_Pakistan", "PakistanToIndia"}, {"Inter_India", "PakistanToIndia"}}},
    {"India",
     "Pakistan",
     "India Pak Inter_India Inter_Pakistan PakIndiaMidRoad IndiaOutArrows IndiaToPakArrows PakInArrows",
     "",
     {{"Inter_Pakistan", "IndiaToPakistan"}, {"Inter_India", "IndiaToPakistan"}}},
    {"Russia",
     "Pakistan",
     "Russia Pak Inter_Russia Inter_China Inter_Pakistan ChinaRussiaMidRoad PakChinaMidRoad RussiaOutArrows "
     "RussiaToChinaArrows ChinaToPakArrows PakInArrows",
     "",
     {{"Inter_Russia", "RussiaToChina"},
      {"Inter_China", "RussiaToPakistan"},
      {"Inter_Pakistan", "ChinaToPakistan"}}},
    {"China",
     "India",
     "",
     "ChinaIndiaMidRoad ChinaToIndiaArrows",
     {{"Inter_China", "ChinaToIndia"}, {"Inter_India", "ChinaToIndia"}}},
    {"Iran", "Egypt", "", "IranToEgyptArrows IranEgyptMidRoad", {}},
    {"Egypt", "Russia", "", "RussiaInArrows EgyptOutArrows EgyptToTurkeyArrows TurkeyToRussiaArrows", {}},
    {"Russia",
     "SaudiArabia",
     "",
     "SA Inter_SA EgyptSAMidRoad EgyptToSAArrows SAInArrows",
     {{"Inter_SA", "EgyptToSaudiArabia"}, {"Inter_Egypt", "TurkeyToSaudiArabia"}}},
    {"Pakistan",
     "SaudiArabia",
     "",
     "IranSAMidRoad IranToSAArrows",
     {{"Inter_Pakistan", "PakistanToIran"},
      {"Inter_Iran", "PakistanToSaudiArabia"},
      {"Inter_SA", "IranToSaudiArabia"}}},
};

TEST(MiniMapRoute, PiecesAndCloseUpsOfTheRoute) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        auto route = RoutePieces(c.from, c.to);
        // A set drops repeats, so a smaller size than the list's means a name was listed twice.
        Names pieces(route.pieces.begin(), route.pieces.end());
        EXPECT_EQ(pieces.size(), route.pieces.size()) << "a name listed twice";
        // An empty string here means the full list is not checked, not that the route should have
        // no pieces.
        if (*c.pieces) {
            EXPECT_EQ(pieces, words(c.pieces));
        }
        for (const auto& name : words(c.includes))
            EXPECT_TRUE(pieces.count(name)) << name;
        CloseUps shown = closeUpsOf(route);
        // Looking up a missing interchange inserts an empty direction, so a close-up that was
        // never listed fails as a mismatch.
        for (const auto& [interchange, direction] : c.closeUps)
            EXPECT_EQ(shown[interchange], direction) << interchange;
    }
}

// The worked example, in the order the pieces are listed: icons, interchanges, mid roads, arrows.
TEST(MiniMapRoute, PakistanToEuropeInOrder) {
    // Four links join five countries: 2 icons, 5 interchanges, 4 mid roads and 6 arrow pieces make
    // 17 names. The arrows run from the way out of Pakistan through the links to the way into
    // Europe.
    auto route = RoutePieces("Pakistan", "Europe");
    const std::vector<std::string> expected{"Pak",
                                            "Europe",
                                            "Inter_Pakistan",
                                            "Inter_Iran",
                                            "Inter_Egypt",
                                            "Inter_Turkey",
                                            "Inter_Europe",
                                            "IranPakMidRoad",
                                            "IranEgyptMidRoad",
                                            "TurkeyEgyptMidRoad",
                                            "EuropeTurkeyMidRoad",
                                            "PakOutArrows",
                                            "PakToIranArrows",
                                            "IranToEgyptArrows",
                                            "EgyptToTurkeyArrows",
                                            "TurkeyToEuropeArrows",
                                            "EuropeInArrows"};
    EXPECT_EQ(route.pieces, expected);
    std::vector<std::pair<std::string, std::string>> closeUps;
    for (const auto& c : route.closeups)
        closeUps.emplace_back(c.interchange, c.direction);
    // In order of travel. Inter_Iran lies between Pakistan and Egypt, so its direction skips its
    // own country: PakistanToEgypt.
    const std::vector<std::pair<std::string, std::string>> expectedCloseUps{
        {"Inter_Pakistan", "PakistanToIran"},
        {"Inter_Iran", "PakistanToEgypt"},
        {"Inter_Egypt", "IranToTurkey"},
        {"Inter_Turkey", "EgyptToEurope"},
        {"Inter_Europe", "TurkeyToEurope"}};
    EXPECT_EQ(closeUps, expectedCloseUps);
}

TEST(MiniMapRoute, NoRouteBetweenACountryAndItselfOrAName) {
    // The same country twice, an unknown name, an empty name and a name in the wrong case: names
    // are matched exactly, and one bad end is enough to give nothing.
    for (auto [from, to] : {std::pair{"Pakistan", "Pakistan"}, std::pair{"Pakistan", "Atlantis"},
                            std::pair{"", "India"}, std::pair{"pakistan", "India"}}) {
        auto route = RoutePieces(from, to);
        EXPECT_TRUE(route.pieces.empty()) << from << " to " << to;
        EXPECT_TRUE(route.closeups.empty()) << from << " to " << to;
    }
}

// For every ordered pair: 3n + 5 distinct pieces for n links, one close-up per country on the road,
// and the mid road the same either way while the arrows turn round.
TEST(MiniMapRoute, EveryPairFollowsItsRoute) {
    for (std::string_view from : countries::kRecordOrder)
        for (std::string_view to : countries::kRecordOrder) {
            if (from == to) continue;
            SCOPED_TRACE(std::string(from) + " to " + std::string(to));
            auto countriesOnRoad = roads::RouteCountries(from, to);
            // Fatal, because the unsigned subtraction below would wrap round on an empty list and
            // the loop over links would run away.
            ASSERT_GE(countriesOnRoad.size(), 2u);
            std::size_t links = countriesOnRoad.size() - 1;
            auto there = RoutePieces(from, to), back = RoutePieces(to, from);
            Names pieces(there.pieces.begin(), there.pieces.end());
            // For n links there are 2 icons, n + 1 interchanges, n mid roads and n + 2 arrow
            // pieces: one out, one per link and one in. A single link gives 8.
            EXPECT_EQ(there.pieces.size(), 3 * links + 5);
            EXPECT_EQ(pieces.size(), there.pieces.size());
            EXPECT_EQ(there.closeups.size(), links + 1);
            for (std::size_t i = 0; i < links; ++i) {
                EXPECT_FALSE(MidRoadName(countriesOnRoad.at(i), countriesOnRoad.at(i + 1)).empty());
                EXPECT_TRUE(pieces.count(LinkArrowsName(countriesOnRoad.at(i), countriesOnRoad.at(i + 1))));
                // The arrows of the opposite direction must stay out, or the minimap would point
                // both ways on one link.
                EXPECT_FALSE(pieces.count(LinkArrowsName(countriesOnRoad.at(i + 1), countriesOnRoad.at(i))));
            }
            // Sets, because the way back lists the same mid roads in reverse order.
            Names mid, midBack;
            for (const auto& p : there.pieces)
                if (p.ends_with("MidRoad")) mid.insert(p);
            for (const auto& p : back.pieces)
                if (p.ends_with("MidRoad")) midBack.insert(p);
            EXPECT_EQ(mid, midBack);
        }
}

TEST(MiniMapRoute, MidRoadsNameTheTwelveLinksOnly) {
    Names names;
    // Asked with the two ends swapped, so the lookup must not depend on the order in which the
    // table holds them.
    for (const auto& link : roads::kLinks)
        names.insert(std::string(MidRoadName(link.second, link.first)));
    // As many distinct names as links means no two links share one. An empty name would count as
    // one of them, so it is ruled out separately.
    EXPECT_EQ(names.size(), roads::kLinkCount);
    EXPECT_FALSE(names.count(""));
    // These two are joined by a route but not by a direct link, so there is no mid road to name.
    EXPECT_EQ(MidRoadName("Pakistan", "Europe"), "");
    // Saudi Arabia is shortened in interchange names, while Pakistan, shortened to Pak for its
    // icon, is written in full.
    EXPECT_EQ(InterchangeName("SaudiArabia"), "Inter_SA");
    EXPECT_EQ(InterchangeName("Pakistan"), "Inter_Pakistan");
}

} // namespace
} // namespace game::minimap
