// The player's own billboard picture: picked in the menu, stored with its size, shown on the preview
// and carried on the game controller into the drive, where the road billboards wear it; and every way
// a pick can fail or be someone else's.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/files/AtomicReplace.h"
#include "engine/image/PngCodec.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Image.h"
#include "game/garage/CustomBillboardImage.h"
#include "game/garage/RoadBillboardPicture.h"
#include "game/menu/GalleryPicker.h"
#include "game/menu/PickerController.h"
#include "tests/game/state/GameControllerFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::CustomBillboardImage;
using game::GameController;

std::vector<std::uint8_t> png(int width, int height) {
    engine::image::Image picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0x80);
    return engine::image::EncodePng(picture);
}

class BillboardTest : public test::GameControllerFixture {
protected:
    BillboardTest() {
        engine.RegisterScene("GamePlay", 1, [](engine::Engine&) {});
        engine.RegisterScene("PlayMode", 2, [](engine::Engine&) {});
    }

    // The menu's preview with its picker, as the scene builds it, over the authored picture.
    CustomBillboardImage& Preview() {
        engine::Object& o = engine.CreateObject("BillboardPreview");
        o.AddComponent<engine::Image>().sprite = authored;
        auto& billboard = o.AddComponent<CustomBillboardImage>();
        billboard.imagePicker = o.AddComponent<game::GalleryPicker>();
        Frames();
        return billboard;
    }
    std::filesystem::path Picture(const char* name, int width, int height) {
        engine::files::AtomicReplace(dir / name, png(width, height));
        return dir / name;
    }
    void Pick(CustomBillboardImage& billboard, const std::filesystem::path& file) {
        billboard.OnPressShowBillboardPicker();
        billboard.imagePicker->Answer(file);
        Frames(2);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0 / 60);
    }
    std::shared_ptr<engine::Sprite> Shown(CustomBillboardImage& billboard) {
        return billboard.GetComponent<engine::Image>()->sprite;
    }

    std::shared_ptr<engine::Sprite> authored =
        engine::Sprite::Whole(engine::Texture::Make("Authored", 4, 4, std::vector<std::uint8_t>(64)));
};

TEST_F(BillboardTest, APickedPictureIsStoredWithItsSizeShownAndCarried) {
    engine.LoadSceneNow("GamePlay");
    Create();
    auto& billboard = Preview();
    EXPECT_EQ(Prefs().GetString("IsCustomBillboards"), "No");
    EXPECT_EQ(Shown(billboard), authored);

    Pick(billboard, Picture("wide.png", 300, 200));
    EXPECT_EQ(GameController::ImagePickerCallFrom, "Billboard");
    EXPECT_EQ(Prefs().GetString("IsCustomBillboards"), "Yes");
    EXPECT_EQ(Prefs().GetInt("WBillboard"), 300);
    EXPECT_EQ(Prefs().GetInt("HBillboard"), 200);
    ASSERT_NE(Shown(billboard), authored);
    EXPECT_EQ(Shown(billboard)->rect.width, 300);
    EXPECT_EQ(Shown(billboard)->rect.height, 200);
    EXPECT_EQ(GameController::Instance().GetSprite(), Shown(billboard));
    // The gallery's copy sits in the data directory under the billboard's own name.
    EXPECT_TRUE(std::filesystem::exists(dir / "billboardcustomimage.sav"));
    auto stored = GameController::Instance().GetCustomeBillboard();
    ASSERT_TRUE(stored);
    EXPECT_EQ(engine::image::DecodePng(*stored).width, 300);

    // A picture larger than the picker's edge arrives scaled down, and that is the size stored.
    Pick(billboard, Picture("huge.png", 2048, 1024));
    EXPECT_EQ(Prefs().GetInt("WBillboard"), 1024);
    EXPECT_EQ(Prefs().GetInt("HBillboard"), 512);
    EXPECT_EQ(Shown(billboard)->rect.width, 1024);
}

TEST_F(BillboardTest, TheMenuBuildsTheStoredPictureAgainOrKeepsTheAuthoredOne) {
    engine.LoadSceneNow("GamePlay");
    GameController& gc = Create();
    gc.SetCustomeBillboard(png(64, 32));
    Prefs().SetString("IsCustomBillboards", "Yes");
    Prefs().SetInt("WBillboard", 64);
    Prefs().SetInt("HBillboard", 32);
    auto& again = Preview();
    ASSERT_NE(Shown(again), authored);
    EXPECT_EQ(Shown(again)->rect.width, 64);
    EXPECT_EQ(gc.GetSprite(), Shown(again));

    // "Yes" with no size stored: the authored picture stays and nothing is carried.
    gc.DeleteSpriteRenderer();
    Frames();
    Prefs().SetInt("WBillboard", 0);
    auto& sizeless = Preview();
    EXPECT_EQ(Shown(sizeless), authored);
    EXPECT_EQ(gc.GetSprite(), nullptr);
}

TEST_F(BillboardTest, AFailedLoadTurnsTheBillboardsOffAndKeepsTheOldPicture) {
    engine.LoadSceneNow("GamePlay");
    Create();
    auto& billboard = Preview();
    Pick(billboard, Picture("first.png", 40, 30));
    auto before = GameController::Instance().GetCustomeBillboard();

    struct Case {
        const char* what;
        std::function<std::filesystem::path()> file;
    };
    const Case cases[] = {
        {"missing", [&] { return dir / "gone.png"; }},
        {"not a picture",
         [&] {
             std::ofstream(dir / "notes.png") << "not a picture";
             return dir / "notes.png";
         }},
        // Past the picker's edge: only a file that did not come through the picker can be.
        {"oversized", [&] { return Picture("big.png", 1500, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs().SetString("IsCustomBillboards", "Yes");
        test::LogCapture log;
        std::filesystem::path file = c.file();
        billboard.StartRoutine(billboard.LoadImageB(file.string()));
        Frames(2);
        EXPECT_TRUE(log.Contains("Failed to load texture url:file://" + file.string()));
        EXPECT_EQ(Prefs().GetString("IsCustomBillboards"), "No");
        EXPECT_EQ(Prefs().GetInt("WBillboard"), 40);
        EXPECT_EQ(GameController::Instance().GetCustomeBillboard(), before);
    }
}

TEST_F(BillboardTest, RefusedCancelledAndOtherPicksLeaveTheBillboardAlone) {
    engine.LoadSceneNow("GamePlay");
    Create();
    auto& billboard = Preview();
    std::ofstream(dir / "broken.png") << "\x89PNG broken";

    // A file that is no picture is refused by the gallery, which stays open for another choice.
    billboard.OnPressShowBillboardPicker();
    EXPECT_ANY_THROW(billboard.imagePicker->Answer(dir / "broken.png"));
    EXPECT_TRUE(billboard.imagePicker->IsOpen());
    billboard.imagePicker->Cancel();
    Frames(2);
    EXPECT_FALSE(Prefs().HasKey("WBillboard"));
    EXPECT_EQ(Prefs().GetString("IsCustomBillboards"), "No");

    // The profile asked for a picture after the billboard did: the answer is not the billboard's.
    billboard.OnPressShowBillboardPicker();
    GameController::ImagePickerCallFrom = "Profile";
    billboard.imagePicker->Answer(Picture("face.png", 50, 50));
    Frames(2);
    EXPECT_FALSE(Prefs().HasKey("WBillboard"));

    // The profile's own picker stores the driver's picture and nothing of the billboard.
    engine::Object& o = engine.CreateObject("PickerController");
    auto& profile = o.AddComponent<game::PickerController>();
    profile.imagePicker = o.AddComponent<game::GalleryPicker>();
    profile.OnPressShowPicker();
    profile.imagePicker->Answer(Picture("face.png", 50, 50));
    Frames(2);
    EXPECT_EQ(Prefs().GetInt("W"), 50);
    EXPECT_FALSE(Prefs().HasKey("WBillboard"));
    EXPECT_FALSE(GameController::Instance().GetCustomeBillboard());
    EXPECT_EQ(Shown(billboard), authored);
}

// --- the drive

class RoadBillboardTest : public BillboardTest {
protected:
    RoadBillboardTest() {
        engine.LoadSceneNow("PlayMode");
        Create();
        shared->SetMainColor({0.2f, 0.3f, 0.4f, 1});
    }
    engine::MeshRenderer& Billboard(const char* name, bool active = true) {
        engine::Object& o = engine.CreateObject(name, nullptr, active);
        o.SetTag("RoadBillboard");
        engine::Object& surface = engine.CreateObject("Picture", &o);
        return surface.AddComponent<engine::MeshRenderer>(engine::shapes::Quad(4, 2), shared);
    }
    std::shared_ptr<engine::Texture> Worn(engine::MeshRenderer& r) {
        return r.SharedMaterial()->GetTexture(engine::Material::kColorMap);
    }
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Billboard");
    std::shared_ptr<engine::Sprite> carried =
        engine::Sprite::Whole(engine::Texture::Make("Custom", 2, 2, std::vector<std::uint8_t>(16, 0xff)));
};

TEST_F(RoadBillboardTest, EveryBillboardWearsTheCarriedPictureAlsoOnesThatStreamInLater) {
    Prefs().SetString("IsCustomBillboards", "Yes");
    GameController::Instance().AddSpriteRenderer(carried);
    auto& near = Billboard("Billboard (1)");
    auto& later = Billboard("Billboard (2)", false);
    engine::Object& other = engine.CreateObject("Sign");
    auto& untagged = engine.CreateObject("Picture", &other)
                         .AddComponent<engine::MeshRenderer>(engine::shapes::Quad(), shared);
    engine.CreateObject("RoadBillboardPicture").AddComponent<game::RoadBillboardPicture>();
    Frames();
    EXPECT_EQ(Worn(near), carried->texture);
    EXPECT_EQ(near.SharedMaterial()->MainColor().r, 1);
    EXPECT_EQ(Worn(later), nullptr);
    EXPECT_EQ(Worn(untagged), nullptr);
    EXPECT_EQ(shared->GetTexture(engine::Material::kColorMap), nullptr); // the authored material stays

    later.object().Parent()->SetActive(true);
    for (int i = 0; i < 70; ++i)
        Frames();
    EXPECT_EQ(Worn(later), carried->texture);
}

TEST_F(RoadBillboardTest, WithoutACarriedPictureOrWithTheBillboardsOffTheyKeepTheirOwn) {
    auto& billboard = Billboard("Billboard (1)");
    auto& picture = engine.CreateObject("Picture surface").AddComponent<engine::Image>();
    picture.sprite = authored;
    // The menu set a picture in another process: "Yes", but nothing carried in this one.
    Prefs().SetString("IsCustomBillboards", "Yes");
    picture.object().AddComponent<CustomBillboardImage>();
    engine.CreateObject("RoadBillboardPicture").AddComponent<game::RoadBillboardPicture>();
    Frames();
    EXPECT_EQ(Worn(billboard), nullptr);
    EXPECT_EQ(picture.sprite, authored);

    // Carried, but switched off by a failed pick: the authored pictures stay.
    GameController::Instance().AddSpriteRenderer(carried);
    Prefs().SetString("IsCustomBillboards", "No");
    engine.CreateObject("RoadBillboardPicture (2)").AddComponent<game::RoadBillboardPicture>();
    Frames();
    EXPECT_EQ(Worn(billboard), nullptr);

    // Carried and on: an image surface of the drive shows it too.
    Prefs().SetString("IsCustomBillboards", "Yes");
    auto& surface = engine.CreateObject("Picture surface (2)").AddComponent<engine::Image>();
    surface.object().AddComponent<CustomBillboardImage>();
    Frames();
    EXPECT_EQ(surface.sprite, carried);
}

} // namespace
