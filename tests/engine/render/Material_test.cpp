/*
 * Checks how materials store named properties and how mesh renderers share them. Renderers given
 * the same material point to one object, so a change to it shows on each of them, until a renderer
 * asks for its own copy and goes its own way. The last test covers how submesh numbers map to
 * material slots when the two counts differ.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "tests/engine/render/RenderScene.h"

using engine::Color;
using engine::Material;

namespace {

const Color kOff{0.2f, 0.2f, 0.2f, 1};

TEST(Material, ChangingASharedMaterialShowsOnEveryRendererUsingIt) {
    test::RenderScene s;
    auto signal = std::make_shared<Material>("TollplazaSignalLight");
    auto& first = s.AddBox("PlazaA", {0, 0, 10});
    auto& second = s.AddBox("PlazaB", {5, 0, 10});
    first.SetSharedMaterial(signal);
    second.SetSharedMaterial(signal);

    signal->SetMainColor(engine::colors::Green);
    EXPECT_EQ(first.MaterialForSubMesh(0)->MainColor(), engine::colors::Green);
    EXPECT_EQ(second.MaterialForSubMesh(0)->MainColor(), engine::colors::Green);
}

TEST(Material, ARenderersOwnCopyChangesThatRendererOnly) {
    test::RenderScene s;
    auto body = std::make_shared<Material>("Body");
    auto& truck = s.AddBox("Truck", {0, 0, 10});
    auto& other = s.AddBox("Other", {5, 0, 10});
    truck.SetSharedMaterial(body);
    other.SetSharedMaterial(body);
    body->SetColor(Material::kEmissionColor, kOff);

    auto own = truck.OwnMaterial();
    // A second call must return the same object; otherwise a pointer kept by a caller would stop
    // steering what the renderer draws.
    EXPECT_EQ(own, truck.OwnMaterial()) << "the copy is made once";
    EXPECT_TRUE(truck.HasOwnMaterial());
    EXPECT_EQ(own->GetColor(Material::kEmissionColor), kOff) << "the copy starts from the shared values";
    // Both sides change after the copy was made, which shows that neither change reaches the
    // other.
    own->SetMainColor(engine::colors::Red);
    body->SetMainColor(engine::colors::Green);

    EXPECT_EQ(truck.MaterialForSubMesh(0)->MainColor(), engine::colors::Red);
    EXPECT_EQ(other.MaterialForSubMesh(0)->MainColor(), engine::colors::Green);
    EXPECT_EQ(body->MainColor(), engine::colors::Green);

    truck.SetSharedMaterial(body);
    EXPECT_FALSE(truck.HasOwnMaterial()) << "setting a shared material shares again";
}

TEST(Material, NamedPropertiesHoldColoursTexturesAndFloats) {
    Material m("Paint");
    // Four bytes per pixel: 2 × 2 × 4 = 16.
    auto map = engine::Texture::Make("Truck15White", 2, 2, std::vector<std::uint8_t>(16, 255));
    auto v0 = m.Version();
    m.SetTexture(Material::kEmissionMap, map);
    m.SetFloat("_Shine", 0.7f);
    m.SetColor(Material::kEmissionColor, kOff);
    EXPECT_GT(m.Version(), v0);
    EXPECT_EQ(m.GetTexture(Material::kEmissionMap), map);
    EXPECT_FLOAT_EQ(m.GetFloat("_Shine"), 0.7f);
    EXPECT_EQ(m.GetColor(Material::kEmissionColor), kOff);
    EXPECT_EQ(m.MainColor(), engine::colors::White) << "a new material is white";
    // The fallback is returned without being stored, so the property still counts as missing
    // afterwards.
    EXPECT_EQ(m.GetColor("_Missing", engine::colors::Black), engine::colors::Black);
    EXPECT_FALSE(m.HasProperty("_Missing"));

    auto copy = m.Clone();
    EXPECT_EQ(copy->Name(), "Paint (Instance)");
    EXPECT_EQ(copy->GetTexture(Material::kEmissionMap), map) << "textures are shared, not copied";
    // Setting a null texture removes the property instead of storing a null. The clone has its own
    // property table and keeps its entry.
    m.SetTexture(Material::kEmissionMap, nullptr);
    EXPECT_FALSE(m.HasProperty(Material::kEmissionMap));
    EXPECT_TRUE(copy->HasProperty(Material::kEmissionMap));
}

TEST(MeshRenderer, SubmeshesBeyondTheMaterialSlotsUseTheLastSlot) {
    test::RenderScene s;
    auto& r = s.AddBox("Box", {0, 0, 10});
    auto a = std::make_shared<Material>("A"), b = std::make_shared<Material>("B");
    r.SetSharedMaterials({a, b});
    EXPECT_EQ(r.MaterialForSubMesh(0), a.get());
    // Submesh 5 falls back to slot 1, the last of two. SharedMaterial(7) has no such fallback and
    // gives null for a slot that does not exist.
    EXPECT_EQ(r.MaterialForSubMesh(5), b.get());
    EXPECT_EQ(r.SharedMaterial(7), nullptr);
    // Asking for slot 3 grows the list from two slots to four. The name lacks the "(Instance)"
    // ending of a clone, which shows that nothing was copied.
    auto own = r.OwnMaterial(3); // an empty slot gets a fresh material
    EXPECT_EQ(r.SharedMaterials().size(), 4u);
    EXPECT_EQ(own->Name(), "Material");
}

} // namespace
