// Coupling's side of the minimap: the route component switches on the pieces, the close-ups and the
// two cities' roads of a small prepared map.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/world/minimap/ActivateInnerMiniMap.h"
#include "game/world/minimap/InnerMiniMapHolder.h"
#include "game/world/minimap/MiniMapDestinationRoad.h"
#include "game/world/minimap/MiniMapDestinationRoadCity.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using engine::Object;

// A map with the pieces of Pakistan–India and Pakistan–China, each interchange with the close-ups
// named in `closeUps`, and the nine cities' road holders.
class MiniMapFixture : public ::testing::Test {
protected:
    // Builds the map in its state before any job: the tagged parent is active, while the pieces,
    // interchanges, close-ups and city roads are all hidden.
    MiniMapFixture() {
        Object& destination = engine.CreateObject("MiniMapDestination");
        destination.SetTag("MiniMapDestination");
        pieces = &engine.CreateObject("MiniMapMidDestinationRoads", &destination, false);
        pieces->SetTag(MiniMapDestinationRoad::kPiecesTag);
        holder = &pieces->AddComponent<InnerMiniMapHolder>();
        for (const char* name :
             {"Pak", "India", "China", "PakIndiaMidRoad", "PakChinaMidRoad", "PakOutArrows", "IndiaOutArrows",
              "PakToIndiaArrows", "IndiaToPakArrows", "IndiaInArrows", "PakInArrows", "PakToChinaArrows"})
            engine.CreateObject(name, pieces, false);
        // These calls need `pieces` and `holder` to be set already. The close-ups differ on
        // purpose: Pakistan and India have both directions of their road, but "ChinaToPakistan" is
        // at neither end, which a later test relies on.
        interchange("Inter_Pakistan", {"PakistanToIndia", "IndiaToPakistan", "PakistanToChina"});
        interchange("Inter_India", {"PakistanToIndia", "IndiaToPakistan"});
        interchange("Inter_China", {"PakistanToChina"});

        Object& cities = engine.CreateObject("MiniMapDestinationRoadCity");
        city = &cities.AddComponent<MiniMapDestinationRoadCity>();
        // Runs parallel to `names` below: entry i of one belongs to entry i of the other, so a
        // change in order must be made in both. The entries are pointers so that the loop fills
        // the component's own fields.
        MiniMapDestinationRoadCity::ObjectRef* fields[] = {
            &city->PakDestinationRoads,    &city->IndiaDestinationRoads,  &city->ChinaDestinationRoads,
            &city->RussiaDestinationRoads, &city->TurkeyDestinationRoads, &city->EuropeDestinationRoads,
            &city->EgyptDestinationRoads,  &city->IranDestinationRoads,   &city->SADestinationRoads};
        const char* names[] = {"PakDestinationRoads",    "IndiaDestinationRoads",  "ChinaDestinationRoads",
                               "RussiaDestinationRoads", "TurkeyDestinationRoads", "EuropeDestinationRoads",
                               "EgyptDestinationRoads",  "IranDestinationRoads",   "SADestinationRoads"};
        for (std::size_t i = 0; i < 9; ++i)
            *fields[i] = engine.CreateObject(names[i], &cities, false);
    }

    // Adds the interchange to the holder's list as well as to the pieces. Close-ups become
    // children in the order given, so Child(0) is the first one named.
    Object& interchange(const char* name, std::initializer_list<const char*> closeUps) {
        Object& o = engine.CreateObject(name, pieces, false);
        holder->Innerminimaps.emplace_back(o.AddComponent<ActivateInnerMiniMap>());
        for (const char* c : closeUps)
            engine.CreateObject(c, &o, false);
        return o;
    }

    // What the coupling does: the tagged object's first child, then the two calls.
    MiniMapDestinationRoad& couple(FromCountry from, ToCountry to) {
        auto& route = engine.CreateObject("DetailsJob (1)").AddComponent<MiniMapDestinationRoad>(from, to);
        // The pieces holder has to be active before the route looks for it; without this step
        // nothing is switched on, as a test below shows. It is Child(0) because it is the only
        // object created under the destination.
        engine.FindWithTag("MiniMapDestination")->Child(0).SetActive(true);
        route.ActivateMiniMapDestinationRoads();
        route.ActivaCityMiniMapDestinationRoads();
        return route;
    }

    // Reads each piece's own flag, so the answer does not depend on whether the holder above it is
    // shown. Only direct children are listed; close-ups are read separately.
    std::set<std::string> shownPieces() const {
        std::set<std::string> out;
        for (std::size_t i = 0; i < pieces->ChildCount(); ++i)
            if (pieces->Child(i).ActiveSelf()) out.insert(pieces->Child(i).Name());
        return out;
    }
    std::set<std::string> shownCloseUps(const char* interchange) const {
        std::set<std::string> out;
        // The result is dereferenced unchecked, so the name must be that of an existing
        // interchange.
        Object& o = *pieces->FindChild(interchange);
        for (std::size_t i = 0; i < o.ChildCount(); ++i)
            if (o.Child(i).ActiveSelf()) out.insert(o.Child(i).Name());
        return out;
    }
    std::set<std::string> shownCities() const {
        std::set<std::string> out;
        for (std::size_t i = 0; i < city->object().ChildCount(); ++i)
            if (city->object().Child(i).ActiveSelf()) out.insert(city->object().Child(i).Name());
        return out;
    }

    // Owns the objects the pointers below refer to. They stay in use while further objects are
    // created, so they count on existing objects keeping their address.
    engine::Engine engine;
    Object* pieces = nullptr;
    InnerMiniMapHolder* holder = nullptr;
    MiniMapDestinationRoadCity* city = nullptr;
};

TEST_F(MiniMapFixture, CouplingShowsTheRouteItsCloseUpsAndBothCities) {
    pieces->FindChild("PakChinaMidRoad")->SetActive(true); // shown before: left as it is
    auto& route = couple(FromCountry::Pakistan, ToCountry::India);
    // Eight pieces come from the route and the ninth, PakChinaMidRoad, was on before. The arrows
    // follow the direction: out at Pakistan, along to India, in at India. Those for the way back
    // stay hidden.
    EXPECT_EQ(shownPieces(), (std::set<std::string>{"Pak", "India", "Inter_Pakistan", "Inter_India",
                                                    "PakIndiaMidRoad", "PakOutArrows", "PakToIndiaArrows",
                                                    "IndiaInArrows", "PakChinaMidRoad"}));
    EXPECT_EQ(shownCloseUps("Inter_Pakistan"), std::set<std::string>{"PakistanToIndia"});
    EXPECT_EQ(shownCloseUps("Inter_India"), std::set<std::string>{"PakistanToIndia"});
    // This asks for the whole chain: the pieces holder, the interchange and the close-up must all
    // be on for it to be visible.
    EXPECT_TRUE(pieces->FindChild("Inter_India/PakistanToIndia")->ActiveInHierarchy());
    EXPECT_EQ(shownCities(), (std::set<std::string>{"PakDestinationRoads", "IndiaDestinationRoads"}));
    // The list holds every direct child, shown or not: 12 pieces and 3 interchanges, 15 in all.
    EXPECT_EQ(route._MiniMapDestinationRoads.size(), pieces->ChildCount());
    // Inter_China is counted too, although this route does not pass it.
    EXPECT_EQ(route.Interchanges.size(), 3u);
}

TEST_F(MiniMapFixture, TheWayBackTurnsTheArrowsAndCloseUpsRound) {
    couple(FromCountry::India, ToCountry::Pakistan);
    // The middle road is the same piece in both directions; only the arrows have a version for
    // each.
    EXPECT_EQ(shownPieces(),
              (std::set<std::string>{"India", "Pak", "Inter_India", "Inter_Pakistan", "PakIndiaMidRoad",
                                     "IndiaOutArrows", "IndiaToPakArrows", "PakInArrows"}));
    // Both ends show the close-up named after the direction of travel, not after the interchange
    // it belongs to.
    EXPECT_EQ(shownCloseUps("Inter_Pakistan"), std::set<std::string>{"IndiaToPakistan"});
    EXPECT_EQ(shownCloseUps("Inter_India"), std::set<std::string>{"IndiaToPakistan"});
}

TEST_F(MiniMapFixture, EqualCountriesShowOnlyThatCitysRoads) {
    couple(FromCountry::China, ToCountry::China);
    // Not even the country's own piece or interchange comes on, since there is no route to drive.
    EXPECT_TRUE(shownPieces().empty());
    EXPECT_EQ(shownCities(), std::set<std::string>{"ChinaDestinationRoads"});
}

TEST_F(MiniMapFixture, AnInterchangeWithoutTheCloseUpShowsNothingThereAndIsNoError) {
    test::LogCapture log;
    couple(FromCountry::China, ToCountry::Pakistan); // "ChinaToPakistan" exists at neither end
    EXPECT_TRUE(shownCloseUps("Inter_Pakistan").empty());
    EXPECT_TRUE(shownCloseUps("Inter_China").empty());
    // The interchange itself is still switched on; only its close-up is left out.
    EXPECT_TRUE(pieces->FindChild("Inter_China")->ActiveSelf());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(MiniMapFixture, WithoutTheShownPiecesHolderNothingIsSwitchedOn) {
    // Set up by hand because couple() would activate the holder first.
    auto& route = engine.CreateObject("Job").AddComponent<MiniMapDestinationRoad>(FromCountry::Pakistan,
                                                                                  ToCountry::India);
    route.ActivateMiniMapDestinationRoads(); // the tagged object's child is still hidden
    EXPECT_TRUE(shownPieces().empty());
    // The list of pieces is empty as well, so the children are not collected while the holder is
    // hidden.
    EXPECT_TRUE(route._MiniMapDestinationRoads.empty());
}

TEST_F(MiniMapFixture, CitiesAreShownForEitherCountryInAnyOrder) {
    // The city component takes full country names, here "SaudiArabia" for the SADestinationRoads
    // field, and the order of the two does not matter.
    city->ActiveCityDestinationRoads("SaudiArabia", "Pakistan");
    EXPECT_EQ(shownCities(), (std::set<std::string>{"PakDestinationRoads", "SADestinationRoads"}));
    city->ActiveCityDestinationRoads("Atlantis", "");
    // Unknown and empty names switch nothing on, and a later call does not hide what an earlier
    // one showed, so the two cities remain.
    EXPECT_EQ(shownCities().size(), 2u);
}

TEST_F(MiniMapFixture, ACloseUpIsFoundAmongDirectChildrenOnly) {
    Object& inter = *pieces->FindChild("Inter_China");
    // Child(0) is "PakistanToChina", the only close-up of this interchange, so the new object sits
    // one level too deep to be found.
    engine.CreateObject("ChinaToIndia", &inter.Child(0), false); // a grandchild of that name
    inter.GetComponent<ActivateInnerMiniMap>()->ActivaterInner("ChinaToIndia");
    EXPECT_FALSE(inter.Child(0).Child(0).ActiveSelf());
    // Shows that the same component does switch on a direct child, so the check above did not pass
    // merely because nothing works.
    inter.GetComponent<ActivateInnerMiniMap>()->ActivaterInner("PakistanToChina");
    EXPECT_TRUE(inter.Child(0).ActiveSelf());
}

} // namespace
} // namespace game
