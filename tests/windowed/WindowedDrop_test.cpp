// A picture dropped onto the window answers the gallery while it is choosing, and is ignored (with a
// line in the log) while it is not.
#include <fstream>

#include "engine/core/Log.h"
#include "engine/files/AtomicReplace.h"
#include "engine/image/PngCodec.h"
#include "game/menu/GalleryPicker.h"
#include "tests/support/TempDir.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

// Puts SDL drop events on the window's queue and checks what a gallery picker makes of them. Setup
// starts a log listener and writes a small PNG into a temporary folder; a drop takes effect only
// when the next frame runs, so each one is followed by a frame before its result is read.
class WindowedDrop : public WindowedFixture {
protected:
    void SetUp() override {
        WindowedFixture::SetUp();
        logId = engine::log::AddListener(
            [this](engine::log::Level, std::string_view line) { logged.emplace_back(line); });
        engine::image::Image picture;
        picture.width = picture.height = 4;
        // Four bytes for each of the 4 x 4 pixels: 4 * 4 * 4 = 64.
        picture.pixels.assign(64, 0xff);
        engine::files::AtomicReplace(dir / "dropped.png", engine::image::EncodePng(picture));
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        engine::log::RemoveListener(logId);
        WindowedFixture::TearDown();
    }
    void Drop(const std::filesystem::path& file) {
        SDL_Event e{};
        e.type = SDL_DROPFILE;
        e.drop.file = SDL_strdup(file.c_str()); // the pump frees it, as it does SDL's own
        Push(e);
    }
    bool Logged(std::string_view text) const {
        for (const std::string& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    TempDir dir;
    int logId = 0;
    // Lines of every level since setup, never cleared between steps.
    std::vector<std::string> logged;
};

TEST_F(WindowedDrop, ADropAnswersTheOpenGalleryAndIsIgnoredWhenNoneIsOpen) {
    auto& picker = engine.CreateObject("Picker").AddComponent<game::GalleryPicker>();
    // The picker exists but has not been opened, so this drop must find no taker.
    Drop(dir / "dropped.png");
    Frames(1);
    EXPECT_TRUE(Logged("no picture is being chosen, ignored"));

    std::vector<std::string> heard;
    picker.Open({"Select Image", dir / "ProfilePicture.png", 1024},
                [&](const std::string& path) { heard.push_back(path); });
    Drop(dir / "dropped.png");
    Frames(1);
    // One entry exactly: the earlier drop was not kept for later, and the path heard is the
    // destination given to Open, not the dropped file's.
    EXPECT_EQ(heard, std::vector<std::string>{(dir / "ProfilePicture.png").string()});
    EXPECT_TRUE(std::filesystem::exists(dir / "ProfilePicture.png"));
    EXPECT_FALSE(picker.IsOpen());
}

} // namespace
} // namespace test
