// How a paint item or a truck body sets the body's material when its object is enabled.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/garage/TruckPaintManager.h"

namespace {

using engine::Material;

// One body material is shared by every paint made from the same rig, so two paints on one rig
// compete for a single colour. The body starts grey, which is the colour a test expects back once
// no paint is on.
struct PaintRig {
    engine::Engine engine;
    std::shared_ptr<Material> body = std::make_shared<Material>("Body");
    std::shared_ptr<engine::Texture> own = std::make_shared<engine::Texture>();
    std::shared_ptr<engine::Texture> white = std::make_shared<engine::Texture>();

    PaintRig() { body->SetMainColor({0.5f, 0.5f, 0.5f, 1}); }
    engine::Object& paint(bool isPaint, const char* truck, engine::Color color) {
        // The object starts inactive so that the fields below are filled in before the caller
        // enables it. Enabling is the step that reads them.
        engine::Object& o = engine.CreateObject("Paint", nullptr, false);
        auto& m = o.AddComponent<game::TruckPaintManager>();
        m.MyBodyPaintMaterial = body;
        m.MyTexture = own;
        m.Truck15WhiteTexture = white;
        m.IsPaintTruck = isPaint;
        m.Truckname = truck;
        m.IfPaintTruckColor = color;
        return o;
    }
};

TEST(TruckPaintManager, EnablingSetsTheBodyByKindAndTruck) {
    constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1}, kRed{1, 0, 0, 1};
    // Truck15 is the special case on both sides. There a truck body takes the colour as well as
    // its own map, and a paint takes the white map. On Truck3 a body keeps its grey, and a paint
    // changes the colour without setting either map.
    struct Case {
        bool isPaint;
        const char* truck;
        bool ownMap, whiteMap;
        engine::Color color;
    } cases[] = {
        {false, "Truck3", true, false, kGrey},
        {false, "Truck15", true, false, kRed},
        {true, "Truck15", false, true, kRed},
        {true, "Truck3", false, false, kRed},
    };
    for (auto c : cases) {
        PaintRig rig;
        rig.paint(c.isPaint, c.truck, kRed).SetActive(true);
        auto map = rig.body->GetTexture(Material::kEmissionMap);
        EXPECT_EQ(map == rig.own, c.ownMap) << c.isPaint << c.truck;
        EXPECT_EQ(map == rig.white, c.whiteMap) << c.isPaint << c.truck;
        EXPECT_EQ(rig.body->MainColor(), c.color) << c.isPaint << c.truck;
    }
}

TEST(TruckPaintManager, TakingAPaintOffGivesTheBodyItsColourBackUnlessAnotherPaintTookOver) {
    PaintRig rig;
    engine::Object& red = rig.paint(true, "Truck3", {1, 0, 0, 1});
    engine::Object& blue = rig.paint(true, "Truck3", {0, 0, 1, 1});
    red.SetActive(true);
    red.SetActive(false);
    EXPECT_EQ(rig.body->MainColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    red.SetActive(true);
    blue.SetActive(true);
    // Blue was enabled last and owns the colour now, so disabling red must not bring the grey
    // back.
    red.SetActive(false);
    EXPECT_EQ(rig.body->MainColor(), (engine::Color{0, 0, 1, 1}));
}

} // namespace
