// The world layout: the shipped world.json loads and meets the road rules, and broken files stop with a
// message naming the file, the entry and the field.
#include <algorithm>
#include <functional>
#include <string>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/world/ContentError.h"
#include "game/world/RoadNetwork.h"
#include "game/world/WorldLayoutGeometry.h"
#include "game/world/WorldLayoutLoader.h"
#include "kits/traffic/PathLine.h"

namespace game {
namespace {

// The raw text is kept as well as the parsed layout because the validation tests edit it before
// parsing.
const std::string& ShippedText() {
    static const std::string text = engine::files::AssetReader::Content().ReadText("world.json");
    return text;
}

// Parsing checks the road rules as well, so if the shipped file broke one, each test that calls
// this would fail with the thrown ContentError.
const WorldLayout& Shipped() {
    static const WorldLayout layout = ParseWorldLayout(ShippedText());
    return layout;
}

TEST(ShippedWorld, EveryLinkIsAtLeastThreeKilometresWithFourCurvesAndGentleGrades) {
    ASSERT_EQ(Shipped().links.size(), roads::kLinkCount);
    for (const auto& link : roads::kLinks) {
        const WorldLink* found = Shipped().Link(link.first, link.second);
        ASSERT_NE(found, nullptr) << link.first << "-" << link.second;
        // The last index is included, so size() - 1 takes in the whole road from the first country
        // to the second.
        auto figures = geometry::Measure(geometry::CentreLine(found->points, 0, found->points.size() - 1));
        std::string name = fmt::format("{}-{}", link.first, link.second);
        EXPECT_GE(figures.length, 3000) << name;
        EXPECT_GE(figures.curves, 4) << name;
        // Grades are fractions, so 0.05 means 5 m of climb over 100 m. The record below multiplies
        // by 100, which writes 0.032 as "3.20 %".
        EXPECT_LE(figures.maxGrade, 0.05f) << name;
        RecordProperty(
            name, fmt::format("length {:.0f} m, curves {}, max grade {:.2f} %, tightest bend {:.0f} m",
                              figures.length, figures.curves, figures.maxGrade * 100, figures.minRadius));
    }
}

TEST(ShippedWorld, PiecesSplitEachRoadAndTheirLanesRunBothWays) {
    for (const auto& link : Shipped().links) {
        // Piece names join the two country names, starting with the country the piece lies nearer
        // in the list: PakistanIndia comes first and IndiaPakistan second.
        EXPECT_EQ(link.pieces.at(0).name, link.first + link.second);
        EXPECT_EQ(link.pieces.at(1).name, link.second + link.first);
        // Both pieces hold the point where they meet, so the road has no gap between them.
        EXPECT_EQ(link.pieces.at(0).lastPoint, link.pieces.at(1).firstPoint) << link.first << link.second;
        for (const auto& piece : link.pieces) {
            ASSERT_EQ(piece.lanes.size(), 4u);
            for (const auto& lane : piece.lanes)
                EXPECT_GE(lane.points.size(), 10u) << piece.name;
        }
    }
}

TEST(ShippedWorld, EveryLaneFeedsATrafficPathAlongItsPieceSlowerInTheBends) {
    for (const auto& link : Shipped().links)
        for (const auto& piece : link.pieces) {
            // Takes the part of the road that belongs to this piece, in the link's own order, from
            // the first country towards the second. Lanes in both directions are compared with
            // this one line.
            auto centre = geometry::CentreLine(link.points, piece.firstPoint, piece.lastPoint);
            float length = geometry::Measure(centre).length;
            for (const auto& lane : piece.lanes) {
                kits::traffic::PathLine path(lane.points, false);
                // Inner and outer lanes of the bends even out over a piece.
                EXPECT_NEAR(path.Length(), length, 0.03f * length) << piece.name;
                // The lane ends where its country is.
                const glm::vec3& end = lane.towards == link.second ? centre.back() : centre.front();
                EXPECT_LT(glm::distance(path.Points().back().position, end), 10.0f) << piece.name;
                // Both extremes start from the first point, so the loop needs no made-up limits
                // and the path must have at least one point.
                float slowest = path.Points().front().speedKmh, fastest = slowest;
                for (const auto& p : path.Points()) {
                    slowest = std::min(slowest, p.speedKmh);
                    fastest = std::max(fastest, p.speedKmh);
                }
                EXPECT_EQ(fastest, 80) << piece.name;
                EXPECT_LT(slowest, fastest) << piece.name; // every piece has a bend taken slower
            }
        }
}

TEST(ShippedWorld, CountriesLieAsOnTheMapInsideTheBox) {
    // The country pointer is followed without a check, so a misspelt name here would crash the
    // test instead of failing it.
    auto at = [](std::string_view name) { return Shipped().Country(name)->centre; };
    ASSERT_EQ(Shipped().countries.size(), countries::kCount);
    EXPECT_LT(at("Europe").x, at("Turkey").x); // x runs east
    EXPECT_GT(at("Russia").z, at("Turkey").z); // z runs north
    EXPECT_LT(at("Egypt").z, at("Turkey").z);
    EXPECT_LT(at("Iran").x, at("Pakistan").x);
    EXPECT_LT(at("Pakistan").x, at("India").x);
    EXPECT_GT(at("China").x, at("Iran").x);
    EXPECT_GT(at("China").z, at("Pakistan").z);
    for (const auto& country : Shipped().countries) {
        // Adding half the width to the distance from the origin tests the country's outer edge,
        // whichever side of the origin it is on.
        EXPECT_LE(std::abs(country.centre.x) + country.width / 2, kWorldHalfExtent) << country.name;
        EXPECT_LE(std::abs(country.centre.z) + country.depth / 2, kWorldHalfExtent) << country.name;
        EXPECT_EQ(country.slots.size(), 12u);
        EXPECT_EQ(country.finalPoints.at(0).name, country.name + "FinalPoint1");
    }
}

// A broken copy of the shipped file and the message it must give.
struct Broken {
    const char* what;
    // Changes the JSON in place. The case gets its own copy of the shipped world, so an edit
    // cannot reach the next case.
    std::function<void(nlohmann::json&)> edit;
    // The thrown text must begin with this. It may stop early where the rest is a measured figure,
    // as in "trailer (0, ".
    std::string message;
};

// Reaches into the first link, Pakistan-India. Indices count from 0 while the messages count from
// 1, so Lane(w, 0, 1) is reported as lane 2 of piece PakistanIndia.
nlohmann::json& Lane(nlohmann::json& w, int piece, int lane) {
    return w["links"][0]["pieces"][piece]["lanes"][lane];
}

TEST(WorldValidation, BrokenFilesNameFileEntryAndField) {
    // Each edit breaks one rule and leaves the rest of the file good enough for the loader to get
    // as far as that rule. When a check is added or moved, a case may start to report a different
    // message.
    const Broken cases[] = {
        {"unknown country", [](nlohmann::json& w) { w["countries"][0]["name"] = "Eurpe"; },
         "content/world.json: country 1: unknown country 'Eurpe'"},
        {"country twice", [](nlohmann::json& w) { w["countries"][1] = w["countries"][0]; },
         "content/world.json: country 'Europe' appears twice"},
        {"missing link", [](nlohmann::json& w) { w["links"].erase(11); },
         "content/world.json: link Iran-SaudiArabia is missing"},
        {"link twice", [](nlohmann::json& w) { w["links"][1] = w["links"][0]; },
         "content/world.json: link Pakistan-India appears twice"},
        {"not a link", [](nlohmann::json& w) { w["links"][0]["countries"][1] = "Turkey"; },
         "content/world.json: link 1: Pakistan and Turkey are not joined by a link"},
        {"unknown delivery point",
         [](nlohmann::json& w) {
             // Renames the key by copying the entry and then erasing the old one, so the number of
             // delivery points stays the same and the name is what is wrong.
             auto& fp = w["countries"][0]["finalPoints"];
             fp["EuropeFinalPoint3"] = fp["EuropeFinalPoint2"];
             fp.erase("EuropeFinalPoint2");
         },
         "content/world.json: country Europe: unknown delivery point 'EuropeFinalPoint3'"},
        {"another country's delivery point",
         [](nlohmann::json& w) {
             // IndiaFinalPoint1 is a known name, so it passes the spelling check and is refused
             // for standing under Europe.
             auto& fp = w["countries"][0]["finalPoints"];
             fp["IndiaFinalPoint1"] = fp["EuropeFinalPoint1"];
             fp.erase("EuropeFinalPoint1");
         },
         "content/world.json: country Europe: delivery point 'IndiaFinalPoint1' belongs to another country"},
        {"missing slot", [](nlohmann::json& w) { w["countries"][2]["startingSlots"].erase("G2S6"); },
         "content/world.json: country Turkey: startingSlots: missing field 'G2S6'"},
        {"unknown slot",
         [](nlohmann::json& w) { w["countries"][2]["startingSlots"]["G3S1"] = nlohmann::json::object(); },
         "content/world.json: country Turkey: unknown starting slot 'G3S1'"},
        {"slot off the ground",
         [](nlohmann::json& w) { w["countries"][2]["startingSlots"]["G1S3"]["trailer"][0] = 0; },
         "content/world.json: country Turkey: startingSlots: G1S3: trailer (0, "},
        {"trailer in front of the truck",
         [](nlohmann::json& w) {
             // The trailer now stands where the truck was, which puts it ahead of the truck. The
             // distance between them is unchanged, so the direction check is the one that fails.
             auto& slot = w["countries"][2]["startingSlots"]["G2S1"];
             std::swap(slot["truck"], slot["trailer"]);
         },
         "content/world.json: country Turkey: startingSlots: G2S1: trailer is not behind the truck facing 0 "
         "degrees"},
        {"trailer far from the truck",
         [](nlohmann::json& w) { w["countries"][2]["startingSlots"]["G2S2"]["trailer"][2] = 1200; },
         "content/world.json: country Turkey: startingSlots: G2S2: trailer stands"},
        {"unknown ground kind", [](nlohmann::json& w) { w["countries"][1]["ground"]["kind"] = "mud"; },
         "content/world.json: country Russia: ground: field 'kind': unknown ground kind 'mud' (known: asphalt, "
         "grass, sand, snow)"},
        {"unknown patch kind", [](nlohmann::json& w) { w["countries"][2]["ground"]["patches"] = "Snow"; },
         "content/world.json: country Turkey: ground: field 'patches': unknown ground kind 'Snow'"},
        {"tint of an unknown kind",
         [](nlohmann::json& w) { w["countries"][2]["ground"]["tints"]["dirt"] = {0.5, 0.4, 0.3}; },
         "content/world.json: country Turkey: ground: field 'tints': unknown ground kind 'dirt'"},
        {"tint out of range", [](nlohmann::json& w) { w["countries"][2]["ground"]["tints"]["sand"][1] = 2; },
         "content/world.json: country Turkey: ground: tint 'sand' must be [red, green, blue]"},
        {"misspelt piece", [](nlohmann::json& w) { w["links"][0]["pieces"][1]["name"] = "IndiaPakistn"; },
         "content/world.json: link Pakistan-India: piece 2: name 'IndiaPakistn' should be 'IndiaPakistan'"},
        {"pieces swapped",
         [](nlohmann::json& w) {
             std::swap(w["links"][0]["pieces"][0]["name"], w["links"][0]["pieces"][1]["name"]);
         },
         "content/world.json: link Pakistan-India: piece 1: name 'IndiaPakistan' should be 'PakistanIndia'"},
        {"too steep",
         [](nlohmann::json& w) {
             // A control point is [x, height, z], so index 1 is the height. Lifting one point by
             // 90 m makes the road on either side of it too steep.
             w["links"][0]["points"][3][1] = w["links"][0]["points"][3].at(1).get<double>() + 90;
         },
         "content/world.json: link Pakistan-India: road climbs at"},
        {"road sunk into the ground",
         [](nlohmann::json& w) {
             // The second control point is level with Pakistan's ground in the shipped file, so
             // lowering it by 3 m is reported as exactly 3.0 m under.
             w["links"][0]["points"][1][1] = w["links"][0]["points"][1].at(1).get<double>() - 3;
         },
         "content/world.json: link Pakistan-India: road runs 3.0 m under Pakistan's ground"},
        {"road standing off the ground",
         [](nlohmann::json& w) {
             // The same point raised by 2 m is refused as well: the road has to meet the country's
             // ground from neither above nor below.
             w["links"][0]["points"][1][1] = w["links"][0]["points"][1].at(1).get<double>() + 2;
         },
         "content/world.json: link Pakistan-India: road runs 2.0 m above Pakistan's ground"},
        {"road turning back on itself",
         [](nlohmann::json& w) {
             // Puts the third point 5 m east and 5 m north of the second, about 7 m away. The line
             // has to turn within that short distance and its radius becomes far too small.
             auto& p = w["links"][0]["points"];
             p[2] = nlohmann::json::array({p[1][0].get<double>() + 5, p[1][1], p[1][2].get<double>() + 5});
         },
         "content/world.json: link Pakistan-India: road bends at a radius of"},
        {"beyond the box", [](nlohmann::json& w) { w["links"][3]["points"][4][0] = 12500; },
         "content/world.json: link India-China: control point 5 (12500,"},
        {"road through a third country",
         [](nlohmann::json& w) {
             // Moves one point of the India-China road onto Pakistan's ground, a country that the
             // link does not join.
             w["links"][3]["points"][6] = nlohmann::json::array({6500, 30, -4000});
         },
         "content/world.json: link India-China: road runs across Pakistan's ground"},
        {"straight road",
         [](nlohmann::json& w) {
             // The first and last points are each used twice, which still gives four control
             // points but a road without a bend. The new array is built from copies before p is
             // overwritten.
             auto& p = w["links"][0]["points"];
             p = nlohmann::json::array({p.front(), p.front(), p.back(), p.back()});
         },
         "content/world.json: link Pakistan-India: road has 0 curves, fewer than 4"},
        {"lane off the road",
         [](nlohmann::json& w) {
             // Shifts the fifth point of the lane 30 m along x, which takes it off the road while
             // its neighbours stay on it.
             Lane(w, 0, 1)["points"][4][0] = Lane(w, 0, 1)["points"][4].at(0).get<double>() + 30;
         },
         "content/world.json: link Pakistan-India: piece PakistanIndia: lane 2: point 5 lies"},
        {"lane cutting the bends",
         [](nlohmann::json& w) {
             // Both remaining points lie on the road, so checking points alone would accept this
             // lane. The straight way between them leaves the road, and that is what must be
             // found.
             auto& pts = Lane(w, 0, 0)["points"];
             pts = nlohmann::json::array({pts.front(), pts.back()});
         },
         "content/world.json: link Pakistan-India: piece PakistanIndia: lane 1: the way from point 1 to 2 "
         "lies"},
        {"lane driving the wrong way",
         [](nlohmann::json& w) {
             // The points stay where they are and only their order is turned round, so the lane
             // still lies on the road but runs away from the country it names.
             auto& pts = Lane(w, 1, 0)["points"];
             std::reverse(pts.begin(), pts.end());
         },
         "content/world.json: link Pakistan-India: piece IndiaPakistan: lane 1: runs away from India"},
        {"standing lane", [](nlohmann::json& w) { Lane(w, 0, 2)["points"][0][3] = 0; },
         "content/world.json: link Pakistan-India: piece PakistanIndia: lane 3: point 1: speed 0 must be "
         "above 0"},
        {"unknown lane country", [](nlohmann::json& w) { Lane(w, 0, 3)["towards"] = "Iraq"; },
         "content/world.json: link Pakistan-India: piece PakistanIndia: lane 4: field 'towards' is 'Iraq'"},
        {"three lanes", [](nlohmann::json& w) { w["links"][0]["pieces"][0]["lanes"].erase(3); },
         "content/world.json: link Pakistan-India: piece 1: field 'lanes' must hold four lanes"},
        {"one way only",
         [](nlohmann::json& w) {
             // The piece still holds four lanes, so the count is accepted. All of them now lead
             // the same way, which leaves none for the other country.
             Lane(w, 0, 2) = Lane(w, 0, 0);
             Lane(w, 0, 3) = Lane(w, 0, 1);
         },
         "content/world.json: link Pakistan-India: piece 1: field 'lanes' must hold two lanes towards each"},
        {"misspelt field",
         [](nlohmann::json& w) {
             // The file now has a missing field and an unknown one at once. The expected message
             // shows that the missing field is reported first.
             w["links"][0]["tolPlaza"] = w["links"][0]["tollPlaza"];
             w["links"][0].erase("tollPlaza");
         },
         "content/world.json: link Pakistan-India: missing field 'tollPlaza'"},
        {"unknown field", [](nlohmann::json& w) { w["countries"][0]["colour"] = "blue"; },
         "content/world.json: country Europe: unknown field 'colour'"},
        {"toll plaza beyond the road", [](nlohmann::json& w) { w["links"][0]["checkPoint"] = 99999; },
         "content/world.json: link Pakistan-India: field 'checkPoint' must be between 100 and"},
        {"stations on top of each other",
         [](nlohmann::json& w) { w["links"][0]["checkPoint"] = w["links"][0]["tollPlaza"]; },
         "content/world.json: link Pakistan-India: toll plaza and check point are closer than 200 m"},
        {"railway crossing in the toll plaza",
         [](nlohmann::json& w) { w["links"][0]["railway"] = w["links"][0]["tollPlaza"].get<double>() + 20; },
         "content/world.json: link Pakistan-India: railway crossing at"},
        {"road works out of order",
         [](nlohmann::json& w) {
             // The list on the right copies both entries before the assignment replaces them, so
             // this is a true swap.
             auto& works = w["links"][1]["roadWorks"];
             works = {works[1], works[0]};
         },
         "content/world.json: link Pakistan-China: field 'roadWorks' must be in order along the road"},
        {"billboard beyond the road", [](nlohmann::json& w) { w["links"][2]["billboards"][0] = 50; },
         "content/world.json: link Pakistan-Iran: field 'billboards': 50 lies outside 100 to"},
        {"scenery as text", [](nlohmann::json& w) { w["links"][3]["scenery"][0] = "village"; },
         "content/world.json: link India-China: field 'scenery' must hold distances in metres"},
    };
    nlohmann::json shipped = nlohmann::json::parse(ShippedText());
    // The edits address links and countries by index, while the messages name them. If the shipped
    // file were reordered, these checks stop the test here instead of letting the cases fail in
    // confusing ways.
    ASSERT_EQ(shipped["links"][0]["countries"], nlohmann::json::array({"Pakistan", "India"}));
    ASSERT_EQ(shipped["countries"][0]["name"], "Europe");
    ASSERT_EQ(shipped["countries"][2]["name"], "Turkey");
    for (const auto& c : cases) {
        nlohmann::json world = shipped;
        c.edit(world);
        try {
            // The edited world goes back to text so that it takes the same path as a real file,
            // from parsing through to the last check.
            ParseWorldLayout(world.dump());
            // Getting here means that the broken file was accepted. The failure does not end the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const ContentError& e) {
            // Only the start of the message is compared, and the full text is printed on a
            // mismatch. An exception of another type is not caught here and fails the test.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << c.what << ": " << e.what();
        }
    }
}

TEST(WorldValidation, NotJsonOrNotAnObject) {
    // The first text is cut off, the second is valid JSON but an array, and the third is empty.
    // All three must end in a ContentError, not in the JSON library's own exception.
    EXPECT_THROW(ParseWorldLayout("{"), ContentError);
    EXPECT_THROW(ParseWorldLayout("[]"), ContentError);
    EXPECT_THROW(ParseWorldLayout(""), ContentError);
}

TEST(RoadGeometry, CentreLinePassesItsPointsAndMeasuresBendsAndGrades) {
    // Four bends left and right over 4 km, climbing 40 m over 2 km and then descending.
    std::vector<glm::vec3> points{{0, 0, 0},       {800, 20, 150},  {1600, 40, -150},
                                  {2400, 20, 150}, {3200, 0, -150}, {4000, 0, 0}};
    // The six points joined by straight lines measure about 4190 m, which is why the length below
    // must lie between 4000 and 4300 m. The four inner points are the four bends.
    auto line = geometry::CentreLine(points, 0, points.size() - 1);
    EXPECT_EQ(line.front(), points.front());
    EXPECT_EQ(line.back(), points.back());
    auto figures = geometry::Measure(line);
    EXPECT_GT(figures.length, 4000);
    EXPECT_LT(figures.length, 4300);
    EXPECT_EQ(figures.curves, 4);
    // The steepest straight stretch climbs 20 m over about 814 m, or 2.5%. The upper limit leaves
    // room for the curve to be a little steeper between its points.
    EXPECT_GT(figures.maxGrade, 0.02f);
    EXPECT_LT(figures.maxGrade, 0.05f);
    // Two points make a straight road, so a bend counted here would come from the measuring and
    // not from the road.
    EXPECT_EQ(geometry::Measure(geometry::CentreLine({{0, 0, 0}, {0, 0, 1000}}, 0, 1)).curves, 0);
    // The grade is the climb over the flat distance, 60 / 1000 = 0.06. Dividing by the length
    // along the slope, about 1001.8 m, would give 0.05989 and miss the tolerance.
    EXPECT_NEAR(geometry::Measure(geometry::CentreLine({{0, 0, 0}, {0, 60, 1000}}, 0, 1)).maxGrade, 0.06f,
                1e-4f);
    // Height is left out of the distance: the point is 500 m up but straight above the road, so
    // the result is about 0.
    EXPECT_NEAR(geometry::FlatDistanceTo(line, {2000, 500, 0}), 0, 1.0f); // the road crosses the middle
    // A stretch needs two different points, so equal first and last indices are refused.
    EXPECT_THROW(geometry::CentreLine(points, 3, 3), std::invalid_argument);
    // Distances before the start or past the end are held to the line's two ends, so callers may
    // overshoot without going out of range.
    EXPECT_EQ(geometry::PointAt(line, -5), line.front());
    EXPECT_EQ(geometry::PointAt(line, 1e6f), line.back());
}

} // namespace
} // namespace game
