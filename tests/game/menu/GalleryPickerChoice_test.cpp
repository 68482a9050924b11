// The gallery on the desktop: its request opens the system's chooser, whose answer (or a dropped file)
// is copied, scaled and handed to the requester; a cancel closes the gallery, a file that is no picture
// leaves it open for another, and a gallery that is answered or goes away closes its chooser.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AtomicReplace.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/PngCodec.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/menu/GalleryPicker.h"
#include "tests/support/ChooserPlatform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::platform::Platform;

// The chooser is a test platform that the fixture installs as the current one. CloseChooser plays
// the user's answer, DropFile plays a dropped file, and `closed` counts the closings over the
// whole test. `heard` collects each path handed to the requester.
class GalleryPickerChoiceTest : public ::testing::Test {
protected:
    GalleryPickerChoiceTest() {
        auto owned = std::make_unique<test::ChooserPlatform>();
        // The platform is handed over in the next line, so the fixture keeps a plain pointer to
        // it. That pointer may be used only until the destructor installs another platform.
        desktop = owned.get();
        Platform::SetCurrent(std::move(owned));
        engine.RegisterScene("Menu", 0, [](engine::Engine&) {});
        engine.LoadSceneNow("Menu");
        picker = &engine.CreateObject("Picker").AddComponent<game::GalleryPicker>();
    }
    ~GalleryPickerChoiceTest() override {
        // This runs before the members are destroyed, so the engine and the gallery still have a
        // current platform to talk to when they go away.
        Platform::SetCurrent(std::make_unique<engine::platform::HeadlessPlatform>());
    }
    void Open() {
        picker->Open({"Select Image", dir / "ProfilePicture.png", 64},
                     [this](const std::string& path) { heard.push_back(path); });
    }
    std::filesystem::path Picture(int width, int height) {
        engine::image::Image picture;
        picture.width = width;
        picture.height = height;
        // Four bytes per pixel, all with the same value. Every call writes the same chosen.png, so
        // a later picture replaces an earlier one.
        picture.pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0x80);
        engine::files::AtomicReplace(dir / "chosen.png", engine::image::EncodePng(picture));
        return dir / "chosen.png";
    }

    test::TempDir dir;
    test::ChooserPlatform* desktop = nullptr;
    engine::Engine engine;
    game::GalleryPicker* picker = nullptr;
    std::vector<std::string> heard;
};

TEST_F(GalleryPickerChoiceTest, TheChoosersFileIsCopiedScaledAndHeardAndTheChooserCloses) {
    Open();
    EXPECT_EQ(desktop->opened, std::vector<std::string>{"Select Image"});
    desktop->CloseChooser(Picture(256, 128).string());
    ASSERT_EQ(heard, std::vector<std::string>{(dir / "ProfilePicture.png").string()});
    engine::image::Image copy = engine::image::DecodeImageFile(dir / "ProfilePicture.png");
    // The limit of 64 applies to the longer side and the ratio is kept: 256 to 64 is a quarter, so
    // 128 becomes 32.
    EXPECT_EQ(copy.width, 64);
    EXPECT_EQ(copy.height, 32);
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_FALSE(desktop->PictureChoiceOpen());
    EXPECT_EQ(desktop->closed, 1);
}

TEST_F(GalleryPickerChoiceTest, ClosingTheChooserWithoutChoosingCancelsThePick) {
    Open();
    desktop->CloseChooser(std::nullopt);
    EXPECT_FALSE(picker->IsOpen());
    // A good picture dropped after the cancel must find no requester, otherwise a closed gallery
    // would still change the profile.
    desktop->DropFile(Picture(8, 8).string());
    EXPECT_TRUE(heard.empty());
}

TEST_F(GalleryPickerChoiceTest, AFileThatIsNoPictureIsReportedAndADropThenAnswers) {
    Open();
    std::ofstream(dir / "notes.png") << "not a picture";
    test::LogCapture log;
    desktop->CloseChooser((dir / "notes.png").string());
    EXPECT_TRUE(log.Contains("the gallery cannot use"));
    // The chooser has answered, but the pick is not over: the gallery keeps its requester, so the
    // drop below is heard once and closes it.
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_TRUE(heard.empty());
    desktop->DropFile(Picture(8, 8).string());
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(picker->IsOpen());
}

TEST_F(GalleryPickerChoiceTest, AScriptsAnswerACancelOrTheGalleryGoingAwayClosesTheChooser) {
    Open();
    picker->Answer(Picture(8, 8)); // as `pick PATH` does
    EXPECT_EQ(desktop->closed, 1);
    Open();
    picker->Cancel();
    EXPECT_EQ(desktop->closed, 2);
    Open();
    engine.Destroy(picker->object());
    // The frame gives the engine the chance to carry out the destruction before the closings are
    // counted.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(desktop->closed, 3);
    EXPECT_FALSE(desktop->PictureChoiceOpen());
    desktop->DropFile(Picture(8, 8).string());
    // The one path heard is from the scripted answer. The cancel and the drop after the gallery
    // was gone added nothing.
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
