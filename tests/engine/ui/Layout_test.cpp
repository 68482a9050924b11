/*
 * Checks where interface elements land on the screen, how a canvas picks its scale and how an
 * image fits its rectangle. A table of cases feeds one parameterised test: each case builds an
 * element under a new canvas, and its screen rectangle is compared with one worked out by hand. No
 * frame is run, so rectangles and scale factors must be right as soon as a property changes.
 * Coordinates start at the bottom left with y pointing up, and the canvas is designed for 1920 by
 * 1080 units, so at that screen size one unit is one pixel.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Engine;
using engine::Object;
using engine::RectTransform;
using engine::UiRect;
using test::Layout;

namespace {

struct LayoutCase {
    // Becomes part of the test's name, so it must be unique and use only letters and digits.
    const char* name;
    glm::vec2 screen;
    // 0 scales by the screen's width, 1 by its height, and values between blend the two.
    float match;
    // Adds what the case needs under the canvas and returns the element to measure, which need not
    // be the only one created.
    std::function<RectTransform&(Object& canvas)> build;
    UiRect expected; // screen pixels
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, ScreenRectFollowsAnchorsPivotsParentsAndScaling) {
    Engine engine;
    // Each case sets its own size here, so none depends on the default.
    engine::UiSystem::Of(engine).SetScreenSize(GetParam().screen);
    Object& canvas = test::MakeCanvas(engine);
    canvas.GetComponent<engine::Canvas>()->matchWidthOrHeight = GetParam().match;
    UiRect r = GetParam().build(canvas).ScreenRect();
    EXPECT_NEAR(r.min.x, GetParam().expected.min.x, 1e-3);
    EXPECT_NEAR(r.min.y, GetParam().expected.min.y, 1e-3);
    EXPECT_NEAR(r.max.x, GetParam().expected.max.x, 1e-3);
    EXPECT_NEAR(r.max.y, GetParam().expected.max.y, 1e-3);
}

// Layout values given by position are the lower anchor, upper anchor, pivot, position and size. An
// empty Layout is a centred 100 by 100 element: 960 - 50 = 910 to 1010 across and 490 to 590 up.
RectTransform& element(Object& parent, const Layout& l) {
    return *test::MakeElement(parent, "E", l).GetComponent<RectTransform>();
}

const glm::vec2 kFullHd{1920, 1080};

INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(LayoutCase{"CentredOnTheScreen",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& { return element(c, {}); },
                                 {{910, 490}, {1010, 590}}},
                      LayoutCase{"StretchedWithInset",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     auto& r = element(c, {});
                                     // An inset of 10 on each side, so the far edges are 1920 - 10
                                     // and 1080 - 10.
                                     r.Stretch(10);
                                     return r;
                                 },
                                 {{10, 10}, {1910, 1070}}},
                      LayoutCase{"BottomLeftPivotAndOffset",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     return element(c, {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 100}});
                                 },
                                 {{20, 30}, {220, 130}}},
                      LayoutCase{"TopRightCorner",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     // The pivot is the element's own top right corner, placed 5
                                     // in from the screen's: 1920 - 5 = 1915, and 50 less is 1865.
                                     return element(c, {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}});
                                 },
                                 {{1865, 1025}, {1915, 1075}}},
                      LayoutCase{"StretchedHorizontallyOnly",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     // Where the anchors are apart, size is added to the span
                                     // between them: 1920 - 40 = 1880 wide. Vertically they
                                     // coincide, so 80 is the plain height, hanging from the top
                                     // edge.
                                     return element(c, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-40, 80}});
                                 },
                                 {{20, 1000}, {1900, 1080}}},
                      LayoutCase{"NestedInAHalfScreenPanel",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     // The panel covers the left half, 0 to 960, so the child's
                                     // centre is at 480 + 10 = 490.
                                     Object& panel = test::MakeElement(
                                         c, "Panel", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
                                     return element(panel, {.position = {10, 0}});
                                 },
                                 {{440, 490}, {540, 590}}},
                      LayoutCase{"NestedUnderAnOffsetPivot",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     // With its top right pivot at (600, 400) the panel starts at
                                     // (200, 200). The child is placed from that corner and not
                                     // from the pivot, which gives (210, 220).
                                     Object& panel = test::MakeElement(
                                         c, "Panel", {{0, 0}, {0, 0}, {1, 1}, {600, 400}, {400, 200}});
                                     return element(panel, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}});
                                 },
                                 {{210, 220}, {240, 260}}},
                      LayoutCase{"HalfSizeScreenScalesEverything",
                                 {960, 540},
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     // The scale is 0.5, so both the offset and the size halve:
                                     // 100 becomes 50 and 300 becomes 150.
                                     return element(c, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}});
                                 },
                                 {{50, 50}, {150, 150}}},
                      LayoutCase{"WideScreenMatchingWidth",
                                 {1920, 540},
                                 0.0f,
                                 [](Object& c) -> RectTransform& { return element(c, {}); },
                                 {{910, 220}, {1010, 320}}},
                      LayoutCase{"WideScreenMatchingHeight",
                                 {1920, 540},
                                 1.0f,
                                 [](Object& c) -> RectTransform& { return element(c, {}); },
                                 {{935, 245}, {985, 295}}},
                      LayoutCase{"ScaledAboutThePivot",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     auto& r = element(c, {});
                                     // The centre stays put while the size becomes 200 by 50.
                                     r.object().SetLocalScale({2, 0.5f, 1});
                                     return r;
                                 },
                                 {{860, 515}, {1060, 565}}},
                      LayoutCase{"TurnedAQuarter",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     auto& r = element(c, {.size = {200, 100}});
                                     // The result is the upright box around the turned element, so
                                     // 200 by 100 becomes 100 by 200 about the same centre.
                                     r.object().SetLocalEuler({0, 0, 90});
                                     return r;
                                 },
                                 {{910, 440}, {1010, 640}}},
                      LayoutCase{"ParentScaleReachesChildren",
                                 kFullHd,
                                 0.5f,
                                 [](Object& c) -> RectTransform& {
                                     Object& panel = test::MakeElement(c, "Panel", {.size = {400, 400}});
                                     // The panel shrinks to 200 by 200 about its centre, with its
                                     // top right corner at (1060, 640). The child in that corner
                                     // shrinks as well, from 100 to 50.
                                     panel.SetLocalScale({0.5f, 0.5f, 1});
                                     return element(panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
                                 },
                                 {{1010, 590}, {1060, 640}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScale, BlendsWidthAndHeightInRatio) {
    Engine engine;
    // The ratios are 2 and 0.5. Blended as powers they cancel out, 2^0.5 * 0.5^0.5 = 1, where a
    // plain average would give 1.25.
    engine::UiSystem::Of(engine).SetScreenSize({3840, 540}); // twice as wide, half as high
    auto& canvas = *test::MakeCanvas(engine).GetComponent<engine::Canvas>();
    canvas.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas.ScaleFactor(), 1.0f, 1e-6);
    // In this mode the screen size no longer matters and the factor is the constant alone.
    canvas.scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    canvas.constantScaleFactor = 2;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
}

// Expand takes the smaller of the two ratios. For 1024 by 768 these are 0.533 and 0.711, so width
// decides; for 2400 by 1080 they are 1.25 and 1, so height does.
TEST(CanvasScale, ExpandKeepsTheWholeReferenceResolutionOnScreen) {
    Engine engine;
    auto& canvas = *test::MakeCanvas(engine).GetComponent<engine::Canvas>();
    canvas.screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
    struct Case {
        glm::vec2 screen;
        float scale;
    } cases[] = {
        {{1280, 720}, 2.0f / 3}, {{2400, 1080}, 1}, {{1024, 768}, 1024.0f / 1920}, {{720, 1280}, 0.375f}};
    for (const Case& c : cases) {
        engine::UiSystem::Of(engine).SetScreenSize(c.screen);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-6) << c.screen.x << "x" << c.screen.y;
        // The screen measured in canvas units must cover the reference size both ways: 720 by 1280
        // at 0.375 is 1920 by about 3413. The small slack absorbs float rounding.
        glm::vec2 units = c.screen / canvas.ScaleFactor();
        EXPECT_GE(units.x, 1920 - 1e-3f);
        EXPECT_GE(units.y, 1080 - 1e-3f);
    }
}

TEST(CanvasScale, NestedCanvasUsesTheRootScaleAndKeepsLayingOut) {
    Engine engine;
    engine::UiSystem::Of(engine).SetScreenSize({960, 540});
    Object& root = test::MakeCanvas(engine);
    Object& layer = test::MakeElement(root, "Layer", {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {400, 400}});
    // A canvas inside another must not apply the scale again. The inner element sits at 200 to 300
    // in root units, which at 0.5 is 100 to 150 pixels.
    layer.AddComponent<engine::Canvas>().overrideSorting = true;
    auto& inner = *test::MakeElement(layer, "Inner", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}})
                       .GetComponent<RectTransform>();
    EXPECT_EQ(inner.ScreenRect(), (UiRect{{100, 100}, {150, 150}}));
    EXPECT_EQ(inner.CanvasRect(), (UiRect{{200, 200}, {300, 300}}));
}

TEST(CanvasScale, ScreenSizeMustBePositive) {
    Engine engine;
    EXPECT_THROW(engine::UiSystem::Of(engine).SetScreenSize({0, 1080}), std::invalid_argument);
    // The rejected size must leave the previous one in place.
    EXPECT_EQ(engine::UiSystem::Of(engine).ScreenSize(), engine::UiSystem::kDefaultScreenSize);
}

TEST(ImageGeometry, NativeSizePreservedAspectAndFill) {
    Engine engine;
    Object& canvas = test::MakeCanvas(engine);
    Object& o = test::MakeElement(canvas, "Picture", {.size = {400, 100}});
    auto& image = o.AddComponent<engine::Image>();
    image.sprite = std::make_shared<engine::Sprite>();
    image.sprite->rect = {0, 0, 50, 100};

    image.preserveAspect = true;
    // The 50 by 100 sprite fits the 400 by 100 rectangle at min(400 / 50, 100 / 100) = 1 and is
    // centred. The result is relative to the pivot, hence the negative corner.
    EXPECT_EQ(image.DrawRect(), (UiRect{{-25, -50}, {25, 50}}));

    image.preserveAspect = false;
    image.type = engine::Image::Type::Filled;
    // Fill amounts above 1 are clamped.
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(0.25f);
    // A quarter of 400 is 100 units, taken from the left edge at -200.
    EXPECT_EQ(image.Fill().rect, (UiRect{{-200, -50}, {-100, 50}}));
    image.fillOrigin = engine::Image::FillOrigin::Right;
    // Filling from the right must also show the right quarter of the picture, so the texture range
    // moves along with the rectangle.
    EXPECT_EQ(image.Fill().uv, (UiRect{{0.75f, 0}, {1, 1}}));

    // Native size inside a stretched parent still comes out at the sprite's pixels.
    o.GetComponent<RectTransform>()->SetAnchors({0, 0}, {0.5f, 1});
    // With the anchors apart, the stored size is only a difference from their span, so the call
    // must subtract that span to arrive at 50 by 100.
    image.SetNativeSize();
    EXPECT_EQ(o.GetComponent<RectTransform>()->Size(), glm::vec2(50, 100));
}

} // namespace
