// The driver's screenshot in the windowed game, run as the command line would run it.
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "app/runtime/Runtime.h"
#include "engine/image/PngCodec.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

TEST(WindowedScreenshot, TheFirstScreenIsWrittenAsAPngOfTheWindowsSize) {
    TempDir dir;
    std::ofstream(dir / "shot.script")
        << "wait-until active PrivacyPanel 3\nscreenshot " << (dir / "privacy.png").string() << "\n";
    app::Options options;
    options.dataDir = dir / "data";
    options.script = (dir / "shot.script").string();
    options.width = 800;
    options.height = 450;
    ASSERT_EQ(app::Runtime(options).Run(), 0);
    std::ifstream in(dir / "privacy.png", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::image::Image shot = engine::image::DecodePng(bytes);
    EXPECT_EQ(shot.width, 800);
    EXPECT_EQ(shot.height, 450);
    // Not one flat colour: the privacy panel, its buttons and its text are there.
    const std::uint8_t* first = shot.pixel(0, 0);
    bool varied = false;
    for (int y = 0; y < shot.height && !varied; y += 7)
        for (int x = 0; x < shot.width && !varied; x += 7)
            varied = !std::equal(first, first + 3, shot.pixel(x, y));
    EXPECT_TRUE(varied);
}

} // namespace
} // namespace test
