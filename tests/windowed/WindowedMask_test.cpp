// A scroll view in a real window: entries slid out of its frame are cut off on the screen, and a
// click where they no longer show does not reach them.
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scenes/layout/Layout.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

using namespace engine;
namespace layout = scenes::layout;

constexpr Color kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};

class WindowedMask : public WindowedFixture {
protected:
    // A blue screen, and in its middle a list frame of 600x600 reference units (200x200 pixels at
    // 640x360: x 220 … 420, y 80 … 280) holding a red and a green card, 500 high and 10 apart,
    // scrolled so that the red one sticks out of the top and the green one out of the bottom.
    void SetUp() override {
        WindowedFixture::SetUp();
        Object& canvas = layout::Canvas(engine, "Canvas");
        layout::Picture(canvas, "Backdrop", {layout::kCenter, {1920, 1080}}, kBlue);
        Object& frame = layout::Group(canvas, "List", {layout::kCenter, {600, 600}});
        auto& scroll = frame.AddComponent<ScrollView>();
        Object& holder = layout::Group(frame, "Holder", {layout::kTop, {600, 0}});
        scroll.content = holder.GetComponent<RectTransform>();
        Image& red = layout::Picture(holder, "Red", {layout::kTop, {560, 500}}, kRed);
        layout::Picture(holder, "Green", {layout::kTop, {560, 500}}, kGreen);
        redButton = &red.object().AddComponent<Button>();
        redButton->AddBinding("Test", "OnRed", "", [this] { ++redClicks; });
        scroll.Layout();
        scroll.ScrollBy(300); // red: y 213 … 380 pixels, green: y 43 … 210
    }
    Button* redButton = nullptr;
    int redClicks = 0;
};

TEST_F(WindowedMask, EntriesAreCutAtTheFrameAndNotClickedOutsideIt) {
    Frames(2);
    image::Image shot = Shot();
    struct Case {
        int y;
        Rgb expected;
        const char* where;
    };
    const Case cases[] = {
        {320, {0, 0, 255}, "red card above the frame"},
        {283, {0, 0, 255}, "just above the frame"},
        {276, {255, 0, 0}, "red card just inside the frame"},
        {100, {0, 255, 0}, "green card inside the frame"},
        {60, {0, 0, 255}, "green card below the frame"},
    };
    for (const Case& c : cases) {
        Rgb p = PixelAt(shot, 320, c.y);
        EXPECT_EQ(p.r, c.expected.r) << c.where;
        EXPECT_EQ(p.g, c.expected.g) << c.where;
        EXPECT_EQ(p.b, c.expected.b) << c.where;
    }
    Rgb beside = PixelAt(shot, 150, 320);
    EXPECT_EQ(beside.b, 255);

    Click({320, 320});
    Frames(1);
    EXPECT_EQ(redClicks, 0);
    Click({320, 250});
    Frames(1);
    EXPECT_EQ(redClicks, 1);
}

} // namespace
} // namespace test
