// The driving scene's minimap built from the shipped world layout: every piece and close-up a route
// can ask for is there, hidden, drawn along the real roads on a layer only the map cameras see;
// coupling shows the job's route and cities; the city volumes find the starting and delivery points;
// the map button moves the framing and the big map draws only while it is open.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindButton.h"
#include "engine/ui/RectTransform.h"
#include "game/drive/PlayController.h"
#include "game/world/Countries.h"
#include "game/world/WorldLayoutLoader.h"
#include "game/world/minimap/MiniMapDestinationCity.h"
#include "game/world/minimap/MiniMapDestinationRoad.h"
#include "game/world/minimap/MiniMapFollower.h"
#include "game/world/minimap/MiniMapRoute.h"
#include "scenes/layout/Layout.h"
#include "scenes/world/Minimap.h"
#include "scenes/world/MinimapShapes.h"

namespace {

using engine::Object;
using game::FromCountry;
using game::ToCountry;
using scenes::minimap::kMiniMapLayer;

constexpr double kFrame = 1.0 / 50.0;

// Loaded on the first call and shared by the tests as a constant, so the layout the map is built
// from is the same one the expectations are read from.
const game::WorldLayout& Layout() {
    static const game::WorldLayout layout = game::LoadWorldLayout(engine::files::AssetReader::Content());
    return layout;
}

class MinimapScene : public ::testing::Test {
protected:
    // Builds just what the minimap needs: a road camera to compare with, a canvas with the play
    // panel, and the controller. BuildMiniMap records what it makes on the controller, so the
    // tests reach the map through `pc`.
    MinimapScene() {
        engine.RegisterScene("Empty", 0, [](engine::Engine&) {});
        engine.LoadSceneNow("Empty");
        roadCamera = &engine.CreateObject("Camera").AddComponent<engine::Camera>();
        Object& canvas = scenes::layout::Canvas(engine, "DrivingCanvas");
        Object& play = engine.CreateObject("PlayPanel", &canvas);
        play.AddComponent<engine::RectTransform>().Stretch();
        pc = &engine.CreateObject("PlayController", nullptr, false).AddComponent<game::PlayController>();
        pc->PlayPanel = play;
        scenes::BuildMiniMap(engine, *pc, Layout());
        pc->MiniMapBase->SetActive(true); // as the start sequence does before the job is placed
        // The direct children of this object are the route pieces; an interchange piece holds its
        // close-ups one level further down.
        pieces = pc->MiniMapBase->FindChild("MiniMapDestination/MiniMapMidDestinationRoads");
    }

    // Plays the part of coupling a trailer: a job object carries the two countries, the
    // destination's first child is switched on, and the route then shows its road pieces and its
    // city roads in two separate calls.
    game::MiniMapDestinationRoad& couple(FromCountry from, ToCountry to) {
        auto& route =
            engine.CreateObject("DetailsJob (1)").AddComponent<game::MiniMapDestinationRoad>(from, to);
        engine.FindWithTag("MiniMapDestination")->Child(0).SetActive(true);
        route.ActivateMiniMapDestinationRoads();
        route.ActivaCityMiniMapDestinationRoads();
        return route;
    }
    // Names the direct children whose own flag is on. A hidden parent doesn't change the result,
    // and deeper objects such as close-ups need a call on their own parent.
    std::set<std::string> shown(const Object& parent) const {
        std::set<std::string> out;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (parent.Child(i).ActiveSelf()) out.insert(parent.Child(i).Name());
        return out;
    }
    Object& cities() const { return *pc->MiniMapBase->FindChild("MiniMapDestinationRoadCity"); }
    void Run(double seconds) {
        // The small margin keeps rounding in the summed steps from adding a frame: 0.1 s at 0.02 s
        // a step runs exactly five.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine.Frame(kFrame);
    }

    // Declared before the physics world and the renderer, which are built with it: members are
    // constructed in this order and destroyed in reverse, so the engine outlives both.
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::NullRenderer renderer{engine};
    engine::Camera* roadCamera = nullptr;
    game::PlayController* pc = nullptr;
    Object* pieces = nullptr;
};

// Everything is built hidden, and nothing is built that no route asks for.
TEST_F(MinimapScene, EveryPieceAndCloseUpOfEveryPairIsThereHidden) {
    ASSERT_NE(pieces, nullptr);
    std::set<std::string> needed;
    // Both loops walk the same list without skipping equal names, so a job that starts and ends in
    // one country is covered too.
    for (std::string_view from : game::countries::kRecordOrder)
        for (std::string_view to : game::countries::kRecordOrder) {
            auto route = game::minimap::RoutePieces(from, to);
            for (const auto& name : route.pieces) {
                needed.insert(name);
                Object* piece = pieces->FindChild(name);
                ASSERT_NE(piece, nullptr) << name;
                EXPECT_FALSE(piece->ActiveSelf()) << name;
            }
            for (const auto& c : route.closeups) {
                // A close-up has its own flag apart from its interchange's, so it is checked
                // separately: showing the interchange must not bring up every direction at once.
                Object* closeUp = pieces->FindChild(c.interchange)->FindChild(c.direction);
                ASSERT_NE(closeUp, nullptr) << c.interchange << "/" << c.direction;
                EXPECT_FALSE(closeUp->ActiveSelf());
            }
        }
    EXPECT_EQ(shown(*pieces).size(), 0u);
    // Equal sets mean no piece is missing and none is extra. A set drops repeated names, though,
    // so the child count is compared as well to catch a piece built twice.
    std::set<std::string> built;
    for (std::size_t i = 0; i < pieces->ChildCount(); ++i)
        built.insert(pieces->Child(i).Name());
    EXPECT_EQ(built, needed);
    EXPECT_EQ(pieces->ChildCount(), needed.size()) << "a piece built twice";
}

TEST_F(MinimapScene, CouplingShowsTheJobsRouteAndItsTwoCities) {
    couple(FromCountry::Pakistan, ToCountry::Europe);
    auto route = game::minimap::RoutePieces("Pakistan", "Europe");
    // The whole set is compared, so a piece shown for some other route fails the test just as a
    // missing one does.
    EXPECT_EQ(shown(*pieces), std::set<std::string>(route.pieces.begin(), route.pieces.end()));
    // Each interchange on the route shows a single direction; a second one would draw two roads
    // through the same country.
    for (const auto& c : route.closeups)
        EXPECT_EQ(shown(*pieces->FindChild(c.interchange)), std::set<std::string>{c.direction})
            << c.interchange;
    EXPECT_EQ(shown(cities()), (std::set<std::string>{"PakDestinationRoads", "EuropeDestinationRoads"}));
}

// The map lies on its own layer under the world: the road's camera draws none of it, the map camera
// only it, without the weather's fog, into the picture the driving panel shows.
TEST_F(MinimapScene, OnlyTheMapCamerasDrawTheMap) {
    couple(FromCountry::India, ToCountry::Turkey);
    engine::Object& mapCamera = *pc->miniMapFollower->MiniMapCamera;
    auto& camera = *mapCamera.GetComponent<engine::Camera>();
    EXPECT_FALSE(camera.fog);
    EXPECT_FALSE(roadCamera->SeesLayer(kMiniMapLayer));
    // Starts above any real height so the first country replaces it. Every map mesh must then have
    // its top more than 100 below the lowest country centre: with that centre at 0, below -100.
    float lowestGround = 1e9f;
    for (const auto& c : Layout().countries)
        lowestGround = std::min(lowestGround, c.centre.y);
    // Passing true takes in hidden meshes, so pieces of routes other than this one are held to the
    // layer and depth as well.
    for (auto* r : pc->MiniMapBase->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        EXPECT_EQ(r->object().Layer(), kMiniMapLayer) << r->object().Path();
        EXPECT_LT(r->WorldBounds().Max().y, lowestGround - 100) << r->object().Path();
    }
    Object* view = engine.FindAny("MiniMapView");
    ASSERT_NE(view, nullptr);
    // The panel's picture and the camera's target must be the same texture, or the panel would
    // show something the map camera never draws into.
    EXPECT_EQ(view->GetComponent<engine::Image>()->sprite->texture, camera.target);

    Object& truck = engine.CreateObject("Truck (1)");
    // The truck stands at a real starting slot in India so that the follower, once given it as the
    // player, has the map's land and roads around it. The five frames that follow let it take up
    // its place before the views are collected.
    truck.SetPosition(Layout().Country("India")->slots.at(0).truck);
    pc->miniMapFollower->SetPlayer(truck);
    Run(0.1);
    auto frame = renderer.Collect();
    // The layer checks run only inside views that were found. These flags make the test fail if
    // either camera has no view, where the loops alone would pass without checking anything.
    bool roadViewSeen = false, mapViewSeen = false;
    for (const auto& v : frame.views) {
        if (v.camera == roadCamera) {
            roadViewSeen = true;
            for (const auto& item : v.opaque)
                EXPECT_NE(item.renderer->object().Layer(), kMiniMapLayer);
        }
        if (v.camera == &camera) {
            mapViewSeen = true;
            EXPECT_GT(v.visibleObjects, 3u) << "the land, the roads, the route and the truck's arrow";
            for (const auto& item : v.opaque)
                EXPECT_EQ(item.renderer->object().Layer(), kMiniMapLayer);
        }
    }
    EXPECT_TRUE(roadViewSeen);
    EXPECT_TRUE(mapViewSeen);
}

// A mid road covers its link from end to end, and a close-up runs from the country's centre to where
// the road leaves it.
TEST_F(MinimapScene, PiecesLieAlongTheRealRoads) {
    for (const auto& link : Layout().links) {
        std::string mid(game::minimap::MidRoadName(link.first, link.second));
        auto bounds = pieces->FindChild(mid)->GetComponent<engine::MeshRenderer>()->WorldBounds();
        // Only x and z are compared, because the map lies far below the real roads and the heights
        // can't agree.
        for (const auto& p : link.points) {
            EXPECT_GE(p.x, bounds.Min().x) << mid;
            EXPECT_LE(p.x, bounds.Max().x) << mid;
            EXPECT_GE(p.z, bounds.Min().z) << mid;
            EXPECT_LE(p.z, bounds.Max().z) << mid;
        }
    }
    const auto& link = *Layout().Link("Pakistan", "India");
    // A link is stored once for the pair, with either country first, so the end of the road on
    // Pakistan's side may be the first point or the last.
    glm::vec3 gate = link.first == "Pakistan" ? link.points.front() : link.points.back();
    glm::vec3 hub = Layout().Country("Pakistan")->centre;
    auto bounds = pieces->FindChild("Inter_Pakistan/PakistanToIndia")
                      ->GetComponent<engine::MeshRenderer>()
                      ->WorldBounds();
    for (const glm::vec3& p : {gate, hub}) {
        EXPECT_GE(p.x, bounds.Min().x);
        EXPECT_LE(p.x, bounds.Max().x);
        EXPECT_GE(p.z, bounds.Min().z);
        EXPECT_LE(p.z, bounds.Max().z);
    }
    // The bounds contain both ends, and this keeps the close-up from running on past the gate. The
    // 200 leaves room beyond the straight distance: with gate and hub 1000 apart, the width in x
    // must stay under 1200.
    EXPECT_LT(bounds.Max().x - bounds.Min().x, glm::distance(gate, hub) + 200) << "no further than the gate";
}

// The starting point in the start city and the delivery point in the destination city each show
// their roads once the two cities' roads are switched on at coupling.
TEST_F(MinimapScene, CityVolumesFindTheStartingAndTheDeliveryPoint) {
    // Makes a tagged trigger box in place of the job's own starting or delivery point, for the
    // city volumes to find.
    auto point = [&](const char* tag, glm::vec3 at) {
        Object& o = engine.CreateObject(tag);
        o.SetTag(tag);
        o.SetPosition(at);
        o.AddComponent<engine::BoxCollider>(glm::vec3(6, 4, 6)).SetTrigger(true);
    };
    point("StartingPoint", Layout().Country("Pakistan")->slots.at(3).truck);
    point("FinishPoint", Layout().Country("India")->finalPoints.at(1).position);
    // Both points are in place before the city roads are switched on, and the frames after it give
    // physics time to report the overlaps. Without them the flags below would be read too early.
    couple(FromCountry::Pakistan, ToCountry::India);
    Run(0.1);
    auto* start =
        cities().FindChild("PakDestinationRoads/MiniMapCity")->GetComponent<game::MiniMapDestinationCity>();
    auto* finish =
        cities().FindChild("IndiaDestinationRoads/MiniMapCity")->GetComponent<game::MiniMapDestinationCity>();
    ASSERT_TRUE(start && finish);
    EXPECT_TRUE(start->IsOnStarting);
    EXPECT_FALSE(start->IsOnFinish);
    EXPECT_TRUE(finish->IsOnFinish);
    EXPECT_FALSE(finish->IsOnStarting);
    // Counts the city's layouts that are shown and also show the named roads. A hidden layout
    // isn't counted even if its roads are on, so 1 means a single layout is visible with them.
    auto roadsShown = [](const game::MiniMapDestinationCity& city, const char* roads) {
        int n = 0;
        for (std::size_t i = 0; i < city.object().ChildCount(); ++i) {
            const Object& layout = city.object().Child(i);
            n += layout.ActiveSelf() && layout.FindChild(roads)->ActiveSelf();
        }
        return n;
    };
    EXPECT_EQ(roadsShown(*start, "StartRoads"), 1);
    EXPECT_EQ(roadsShown(*start, "FinishRoads"), 0);
    EXPECT_EQ(roadsShown(*finish, "FinishRoads"), 1);
    EXPECT_EQ(roadsShown(*finish, "StartRoads"), 0);
}

TEST_F(MinimapScene, TheMapButtonMovesTheFramingAndTheBigMapDrawsOnlyWhileOpen) {
    auto& follower = *pc->miniMapFollower;
    Object& truck = engine.CreateObject("Truck (1)");
    follower.SetPlayer(truck);
    EXPECT_EQ(follower.MiniMapCameraPosition, "Far");
    engine::Button* map = engine::FindButton(engine, "PlayController", "MiniMapNearOrFarSwitch");
    ASSERT_NE(map, nullptr);
    map->Click();
    EXPECT_EQ(follower.MiniMapCameraPosition, "Top");
    // No frame runs between the click and this check, so the camera has to move to the new framing
    // within the click itself.
    EXPECT_LT(glm::distance(follower.MiniMapCamera->Position(), follower.MiniMapTop->Position()), 1e-3f);

    ASSERT_TRUE(pc->MiniMapBig);
    // Looked up while the big map is still closed. The checks use the camera's effective state,
    // since a camera under a hidden parent draws nothing even if its own switch is on.
    auto* bigCamera = pc->MiniMapBig->FindChild("MiniMapBigCamera")->GetComponent<engine::Camera>();
    EXPECT_FALSE(bigCamera->IsActiveAndEnabled());
    // Several buttons can call OnBtnClick, so the argument is needed to pick out the one that
    // opens the big map.
    engine::Button* open = engine::FindButton(engine, "PlayController", "OnBtnClick", "MiniMapBig");
    ASSERT_NE(open, nullptr);
    open->Click();
    EXPECT_TRUE(pc->MiniMapBig->ActiveSelf());
    EXPECT_TRUE(bigCamera->IsActiveAndEnabled());
    EXPECT_FALSE(bigCamera->SeesLayer(0));

    ASSERT_EQ(pc->MiniMapBigCountries.size(), game::countries::kCount);
    for (const auto& marker : pc->MiniMapBigCountries) {
        EXPECT_TRUE(game::countries::IsCountry(marker->Name()));
        EXPECT_FALSE(marker->ActiveSelf());
        // The markers are hidden at this point, so the search has to include inactive objects to
        // find their text.
        EXPECT_NE(marker->GetComponentInChildren<engine::Text>(true), nullptr);
    }
}

} // namespace
