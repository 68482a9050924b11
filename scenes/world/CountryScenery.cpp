// "GamePlay/<country>Country": the scenery of each country, loaded while the truck is inside it — a
// town round the middle, trees across the land and one landmark, in the country's own colours and
// shapes. Each country's scenery is three meshes made once and shared by every copy.
#include <cmath>

#include "engine/core/Engine.h"
#include "scenes/templates/TruckTemplatesParts.h"
#include "scenes/world/CountryLook.h"
#include "scenes/world/KeepClear.h"
#include "scenes/world/WorldLife.h"
#include "scenes/world/WorldShared.h"

namespace scenes::world {

namespace {
using engine::Color;
using engine::Object;

// Each value selects a branch in the function that builds the shape. A new value needs a branch
// there too, since the switches have no default and would add nothing.
enum class Roof { Flat, Hipped, Tall };
enum class Tree { Round, Conifer, Palm, Birch, Cypress };
enum class Landmark { Mosque, Palace, Pagoda, OnionChurch, Minarets, BlueDome, Tower, Spire, Pyramids };

// The table below fills this by position, so moving a field means reordering every entry.
struct Style {
    const char* country;
    // The six colours follow the order of the material slots, which the list of paints relies on
    // as well.
    Color wallA, wallB, roof, trunk, foliage, accent;
    Roof roof_;
    Tree tree;
    Landmark landmark;
    float storeyLow, storeyHigh; // building heights, in storeys of 3 m
};

// What makes each country recognisable from the cab.
const Style kStyles[] = {
    {"Pakistan",
     {0.85f, 0.8f, 0.66f, 1},
     {0.95f, 0.93f, 0.88f, 1},
     {0.45f, 0.55f, 0.35f, 1},
     {0.4f, 0.3f, 0.2f, 1},
     {0.2f, 0.45f, 0.2f, 1},
     {0.1f, 0.45f, 0.25f, 1},
     Roof::Flat,
     Tree::Round,
     Landmark::Mosque,
     1,
     3},
    {"India",
     {0.92f, 0.6f, 0.55f, 1},
     {0.98f, 0.75f, 0.35f, 1},
     {0.7f, 0.3f, 0.2f, 1},
     {0.45f, 0.32f, 0.2f, 1},
     {0.25f, 0.55f, 0.2f, 1},
     {0.96f, 0.96f, 0.94f, 1},
     Roof::Flat,
     Tree::Palm,
     Landmark::Palace,
     1,
     4},
    {"China",
     {0.75f, 0.74f, 0.72f, 1},
     {0.85f, 0.8f, 0.7f, 1},
     {0.7f, 0.1f, 0.08f, 1},
     {0.35f, 0.25f, 0.15f, 1},
     {0.25f, 0.5f, 0.3f, 1},
     {0.8f, 0.15f, 0.1f, 1},
     Roof::Hipped,
     Tree::Conifer,
     Landmark::Pagoda,
     2,
     8},
    {"Russia",
     {0.55f, 0.38f, 0.25f, 1},
     {0.85f, 0.82f, 0.7f, 1},
     {0.2f, 0.45f, 0.3f, 1},
     {0.92f, 0.92f, 0.88f, 1},
     {0.35f, 0.55f, 0.25f, 1},
     {0.85f, 0.7f, 0.2f, 1},
     Roof::Tall,
     Tree::Birch,
     Landmark::OnionChurch,
     1,
     5},
    {"Turkey",
     {0.95f, 0.94f, 0.9f, 1},
     {0.9f, 0.85f, 0.72f, 1},
     {0.75f, 0.35f, 0.2f, 1},
     {0.35f, 0.28f, 0.2f, 1},
     {0.15f, 0.35f, 0.2f, 1},
     {0.7f, 0.72f, 0.75f, 1},
     Roof::Hipped,
     Tree::Cypress,
     Landmark::Minarets,
     1,
     4},
    {"Iran",
     {0.82f, 0.72f, 0.55f, 1},
     {0.75f, 0.65f, 0.5f, 1},
     {0.6f, 0.5f, 0.38f, 1},
     {0.4f, 0.3f, 0.2f, 1},
     {0.35f, 0.5f, 0.25f, 1},
     {0.15f, 0.45f, 0.75f, 1},
     Roof::Flat,
     Tree::Cypress,
     Landmark::BlueDome,
     1,
     3},
    {"SaudiArabia",
     {0.9f, 0.82f, 0.65f, 1},
     {0.96f, 0.94f, 0.88f, 1},
     {0.8f, 0.72f, 0.55f, 1},
     {0.5f, 0.38f, 0.22f, 1},
     {0.3f, 0.5f, 0.2f, 1},
     {0.55f, 0.6f, 0.65f, 1},
     Roof::Flat,
     Tree::Palm,
     Landmark::Tower,
     1,
     6},
    {"Europe",
     {0.95f, 0.92f, 0.82f, 1},
     {0.8f, 0.75f, 0.65f, 1},
     {0.7f, 0.25f, 0.15f, 1},
     {0.4f, 0.3f, 0.2f, 1},
     {0.2f, 0.5f, 0.2f, 1},
     {0.55f, 0.55f, 0.58f, 1},
     Roof::Tall,
     Tree::Round,
     Landmark::Spire,
     2,
     4},
    {"Egypt",
     {0.88f, 0.76f, 0.52f, 1},
     {0.8f, 0.7f, 0.5f, 1},
     {0.7f, 0.6f, 0.42f, 1},
     {0.5f, 0.38f, 0.22f, 1},
     {0.3f, 0.5f, 0.2f, 1},
     {0.85f, 0.72f, 0.45f, 1},
     Roof::Flat,
     Tree::Palm,
     Landmark::Pyramids,
     1,
     3},
};

// Returns a reference into the table itself, not a copy. The paint lookup depends on this, because
// it works out the entry's index from its address.
const Style& styleOf(std::string_view country) {
    for (const Style& s : kStyles)
        if (s.country == country) return s;
    return kStyles[0];
}

// The position is the middle of the footprint at ground level. Boxes are placed by their centre,
// so the walls are raised by half their height: two storeys give 6 m, centred at 3 m.
void house(SceneryMesh& m, const Style& s, glm::vec3 at, glm::vec2 size, float storeys, float yaw, bool b) {
    float height = 3 * storeys;
    m.Box(b ? kWallB : kWallA, at + glm::vec3(0, height / 2, 0), {size.x, height, size.y}, yaw);
    glm::vec3 top = at + glm::vec3(0, height, 0);
    switch (s.roof_) {
    case Roof::Flat:
        // The slab is 0.6 m thick and centred 0.3 m above the walls, so it rests on them, and it
        // juts out 0.3 m on each side.
        m.Box(kRoof, top + glm::vec3(0, 0.3f, 0), {size.x + 0.6f, 0.6f, size.y + 0.6f}, yaw);
        break;
    case Roof::Hipped:
        // The eaves reach 1 m past each wall. The rise follows the shorter side, so a 10 by 20 m
        // house gets a roof 3 m high.
        m.Pyramid(kRoof, top, size + glm::vec2(2), 0.3f * std::min(size.x, size.y), yaw);
        break;
    case Roof::Tall:
        // Steeper, with eaves of half a metre: the same 10 by 20 m house gets a roof 6 m high.
        m.Pyramid(kRoof, top, size + glm::vec2(1), 0.6f * std::min(size.x, size.y), yaw);
        break;
    }
}

// The scale multiplies every length, so proportions hold at any size. Crowns start at or below the
// trunk's top to leave no gap.
void tree(SceneryMesh& m, const Style& s, glm::vec3 at, float scale) {
    switch (s.tree) {
    case Tree::Round:
        m.Cylinder(kTrunk, at, 0.3f * scale, 3 * scale, 5);
        // At scale 1 the crown spans 2.1 m to 6.9 m and swallows the top 0.9 m of the 3 m trunk.
        m.Sphere(kFoliage, at + glm::vec3(0, 4.5f * scale, 0), 2.4f * scale);
        break;
    case Tree::Conifer:
        m.Cylinder(kTrunk, at, 0.3f * scale, 2 * scale, 5);
        m.Cone(kFoliage, at + glm::vec3(0, 1.5f * scale, 0), 2.2f * scale, 7 * scale, 7);
        break;
    case Tree::Palm:
        m.Cylinder(kTrunk, at, 0.25f * scale, 7 * scale, 5);
        // Five fronds, 72 degrees apart. Each is 3.2 m long at scale 1 and pushed out by half of
        // that, so its inner end meets the trunk.
        for (float yaw : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f})
            m.Box(kFoliage, at + glm::vec3(0, 7 * scale, 0) + Yaw(yaw) * glm::vec3(0, 0, 1.6f * scale),
                  {0.6f * scale, 0.15f * scale, 3.2f * scale}, yaw);
        break;
    case Tree::Birch:
        m.Cylinder(kTrunk, at, 0.18f * scale, 6 * scale, 5);
        m.Sphere(kFoliage, at + glm::vec3(0, 6 * scale, 0), 1.8f * scale);
        break;
    case Tree::Cypress:
        m.Cylinder(kTrunk, at, 0.2f * scale, 1 * scale, 5);
        m.Cone(kFoliage, at + glm::vec3(0, 0.8f * scale, 0), 1.1f * scale, 9 * scale, 6);
        break;
    }
}

// The height is that of the shaft alone; the cone adds 4 m, so 34 gives 38 m in all.
void minaret(SceneryMesh& m, glm::vec3 at, float height) {
    m.Cylinder(kWallB, at, 1.2f, height, 8);
    m.Cone(kAccent, at + glm::vec3(0, height, 0), 1.5f, 4, 8);
}

// All offsets are in metres from the ground point passed in, and the parts overlap on purpose
// where one rises out of another.
void landmark(SceneryMesh& m, const Style& s, glm::vec3 at) {
    switch (s.landmark) {
    case Landmark::Mosque:
        m.Box(kWallB, at + glm::vec3(0, 6, 0), {40, 12, 40});
        // The sphere spans 3 m to 25 m, so the 12 m high hall hides its lower part and a dome
        // remains.
        m.Sphere(kAccent, at + glm::vec3(0, 14, 0), 11);
        for (float x : {-22.0f, 22.0f})
            for (float z : {-22.0f, 22.0f})
                minaret(m, at + glm::vec3(x, 0, z), 34);
        break;
    case Landmark::Palace:
        // The plinth is 2 m high, which is why the hall starts at 2 m and the four minarets are
        // raised by 2 m.
        m.Box(kAccent, at + glm::vec3(0, 1, 0), {70, 2, 70});
        m.Box(kAccent, at + glm::vec3(0, 12, 0), {36, 20, 36});
        m.Sphere(kAccent, at + glm::vec3(0, 26, 0), 12);
        m.Cone(kAccent, at + glm::vec3(0, 36, 0), 1.5f, 6, 8);
        for (float x : {-30.0f, 30.0f})
            for (float z : {-30.0f, 30.0f})
                minaret(m, at + glm::vec3(x, 2, z), 36);
        break;
    case Landmark::Pagoda:
        // Each level is 2.8 m narrower and starts 7 m above the last: widths run 18, 15.2, 12.4,
        // 9.6 and 6.8. A storey with its roof is 7.5 m high, so each roof's tip ends half a metre
        // inside the next storey.
        for (int level = 0; level < 5; ++level) {
            float w = 18 - 2.8f * static_cast<float>(level);
            glm::vec3 base = at + glm::vec3(0, 7.0f * static_cast<float>(level), 0);
            m.Box(kWallB, base + glm::vec3(0, 2.5f, 0), {w, 5, w});
            m.Pyramid(kAccent, base + glm::vec3(0, 5, 0), {w + 6, w + 6}, 2.5f);
        }
        break;
    case Landmark::OnionChurch:
        m.Box(kWallB, at + glm::vec3(0, 9, 0), {22, 18, 30});
        for (float z : {-10.0f, 0.0f, 10.0f}) {
            // The middle tower is taller. Comparing floats exactly works because z comes straight
            // from the literals above.
            float h = z == 0 ? 30.0f : 22.0f;
            m.Cylinder(kWallB, at + glm::vec3(0, 0, z), 4, h, 8);
            // The sphere starts 1.5 m below the tower's top and the cone 1 m below the sphere's,
            // which joins the three. The middle tip ends at 42.5 m.
            m.Sphere(kAccent, at + glm::vec3(0, h + 3.5f, z), 5);
            m.Cone(kAccent, at + glm::vec3(0, h + 7.5f, z), 2, 5, 8);
        }
        break;
    case Landmark::Minarets:
        m.Box(kWallA, at + glm::vec3(0, 7, 0), {44, 14, 44});
        m.Sphere(kAccent, at + glm::vec3(0, 16, 0), 15);
        for (float x : {-26.0f, 26.0f})
            minaret(m, at + glm::vec3(x, 0, 0), 42);
        break;
    case Landmark::BlueDome:
        m.Box(kWallA, at + glm::vec3(0, 8, 0), {40, 16, 40});
        // The drum has the dome's radius and fills 16 m to 22 m, carrying the dome clear of the
        // hall.
        m.Cylinder(kWallA, at + glm::vec3(0, 16, 0), 13, 6, 12);
        m.Sphere(kAccent, at + glm::vec3(0, 24, 0), 13);
        break;
    case Landmark::Tower:
        m.Box(kWallB, at + glm::vec3(0, 3, 0), {40, 6, 40});
        m.Box(kAccent, at + glm::vec3(0, 60, 0), {14, 120, 14});
        m.Cone(kAccent, at + glm::vec3(0, 120, 0), 4, 30, 8);
        break;
    case Landmark::Spire:
        m.Box(kWallA, at + glm::vec3(0, 8, 0), {20, 16, 40});
        m.Pyramid(kRoof, at + glm::vec3(0, 16, 0), {22, 42}, 10);
        // The hall ends at z -20 and the tower reaches -19, so they overlap by 1 m and no gap
        // shows between them.
        m.Box(kWallA, at + glm::vec3(0, 16, -24), {10, 32, 10});
        m.Pyramid(kAccent, at + glm::vec3(0, 32, -24), {11, 11}, 24);
        break;
    case Landmark::Pyramids:
        m.Pyramid(kAccent, at, {140, 140}, 90);
        m.Pyramid(kAccent, at + glm::vec3(170, 0, 90), {110, 110}, 70, 10);
        m.Pyramid(kAccent, at + glm::vec3(-150, 0, 140), {70, 70}, 45, -8);
        break;
    }
}

// Places the town on a loose grid round the middle, thinning out towards its edge.
void town(SceneryMesh& m, const Style& s, const game::WorldCountry& c, const KeepClear& clear, Scatter& rnd) {
    constexpr float kStep = 42, kReach = 700;
    for (float x = -kReach; x <= kReach; x += kStep)
        for (float z = -kReach; z <= kReach; z += kStep) {
            float r = std::hypot(x, z);
            if (rnd.Next() > 1.1f - r / kReach) {
                glm::vec2 size(rnd.Range(10, 20), rnd.Range(10, 20));
                // The shift of up to 8 m can bring neighbours from 42 m to 26 m apart. Even a 20 m
                // house with hipped eaves, turned by 8 degrees, spans just under 25 m, so houses
                // do not run into each other. Raising the shift or the size uses up that margin.
                glm::vec3 at = c.centre + glm::vec3(x + rnd.Range(-8, 8), 0, z + rnd.Range(-8, 8));
                // The offsets give each whole number a nearly equal share. For 1 to 3 storeys, a
                // draw of 1.0 becomes 0.51 and rounds to 1, and a draw of 3.9 becomes 3.41 and
                // rounds to 3.
                float storeys = std::round(rnd.Range(s.storeyLow, s.storeyHigh + 0.99f) - 0.49f);
                // The radius covers the house at any angle: a 20 by 20 m footprint has a half
                // diagonal of 14.1 m and 15 m is tested. The angle and wall colour are drawn only
                // for a free spot, so a change in what is blocked shifts all later draws.
                if (clear.Free(at, 0.75f * std::max(size.x, size.y)))
                    house(m, s, at, size, std::max(storeys, 1.0f), rnd.Range(-8, 8), rnd.Next() < 0.5f);
            } else {
                rnd.Next(), rnd.Next();
            }
        }
}

void trees(SceneryMesh& m, const Style& s, const game::WorldCountry& c, const KeepClear& clear,
           Scatter& rnd) {
    // This is an upper limit, since a blocked spot is skipped and not tried again elsewhere.
    constexpr int kTries = 420;
    for (int i = 0; i < kTries; ++i) {
        glm::vec3 at = c.centre + glm::vec3(rnd.Range(-c.width / 2, c.width / 2), 0,
                                            rnd.Range(-c.depth / 2, c.depth / 2));
        // Drawn before the test, so each try uses three draws whether or not the tree is placed.
        float scale = rnd.Range(0.8f, 1.4f);
        if (clear.Free(at, 3)) tree(m, s, at, scale);
    }
}

// Candidates are tried in order and the first with 90 m free around it wins, so the order is a
// preference. If all are blocked, the last return gives a fixed place without testing it, and the
// caller gets a position in every case.
glm::vec3 landmarkPlace(const game::WorldCountry& c, const KeepClear& clear) {
    const glm::vec2 tries[] = {{450, -550}, {-550, -550}, {550, 150}, {-600, 150}, {0, 650}, {850, -850}};
    for (glm::vec2 t : tries) {
        glm::vec3 at = c.centre + glm::vec3(t.x, 0, t.y);
        if (clear.Free(at, 90)) return at;
    }
    return c.centre + glm::vec3(850, 0, 850);
}

// Paint names join country and slot, as in IndiaRoof, which keeps them distinct between countries.
// The order must match the slot enum, because meshes refer to paints by slot number.
Paints paints(const Style& s) {
    std::string n(s.country);
    return {parts::Paint(n + "WallA", s.wallA),     parts::Paint(n + "WallB", s.wallB),
            parts::Paint(n + "Roof", s.roof),       parts::Paint(n + "Trunk", s.trunk),
            parts::Paint(n + "Foliage", s.foliage), parts::Paint(n + "Accent", s.accent)};
}
} // namespace

void AddHouse(SceneryMesh& mesh, std::string_view country, glm::vec3 at, glm::vec2 size, float storeys,
              float yaw, bool secondWall) {
    house(mesh, styleOf(country), at, size, storeys, yaw, secondWall);
}

void AddTree(SceneryMesh& mesh, std::string_view country, glm::vec3 at, float scale) {
    tree(mesh, styleOf(country), at, scale);
}

const Paints& CountryPaints(std::string_view country) {
    // Built on the first call and unchanged afterwards, so the references handed out stay valid.
    // The entries follow the order of the style table.
    static const auto kAll = [] {
        std::vector<Paints> all;
        for (const Style& s : kStyles)
            all.push_back(paints(s));
        return all;
    }();
    const Style& s = styleOf(country);
    // The address difference is the entry's index: India is the second style, so it gives 1. An
    // unknown country resolves to the first style and so to index 0.
    return kAll.at(static_cast<std::size_t>(&s - kStyles));
}

namespace {

SceneryMesh::Built buildCountry(const WorldShared& world, const game::WorldCountry& c, const Style& s) {
    KeepClear clear(world.layout, c);
    // One sequence, started from the country's name, serves the town and then the trees. Swapping
    // those two calls, or adding a draw to the town, moves everything placed later.
    Scatter rnd(c.name);
    SceneryMesh m(kLookSlots);
    town(m, s, c, clear, rnd);
    trees(m, s, c, clear, rnd);
    // The landmark uses no random draws, so changing it leaves houses and trees where they are.
    landmark(m, s, landmarkPlace(c, clear));
    return m.Finish(c.name + "Country", CountryPaints(c.name));
}
} // namespace

// Registers one template per country and builds nothing yet. Each template captures the shared
// world and an index, not a reference to the country, so the world stays alive as long as the
// template does.
void RegisterCountrySceneryTemplates(engine::Engine& engine, const std::shared_ptr<WorldShared>& world) {
    for (std::size_t i = 0; i < world->layout.countries.size(); ++i) {
        const std::string& name = world->layout.countries.at(i).name;
        engine.RegisterTemplate(
            "GamePlay/" + name + "Country", [world, i](engine::Engine& e, Object* parent) -> Object& {
                const game::WorldCountry& c = world->layout.countries.at(i);
                Object& root = e.CreateObject(c.name + "Country", parent);
                // The mesh is requested under the country's key together with a function that can
                // build it, so the costly town, tree and landmark work is not done here directly.
                SceneryMesh::Show(e.CreateObject("Town", &root), world->Scenery(c.name + "Country", [&] {
                    return buildCountry(*world, c, styleOf(c.name));
                }));
                // Runs for every copy created, outside the shared mesh.
                AddCityLife(root, c);
                return root;
            });
    }
}

} // namespace scenes::world
