// Masks: what a scroll view or a RectMask clips away is neither drawn nor hit by the pointer there.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiRaycast.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Engine;
using engine::Image;
using engine::Object;
using engine::UiRect;

namespace {

std::optional<UiRect> clipOf(const Engine& engine, const Object& o) {
    for (const engine::UiDrawItem& item : engine::DrawList(engine))
        if (&item.graphic->object() == &o) return item.clip;
    ADD_FAILURE() << o.Name() << " is not drawn";
    return std::nullopt;
}

bool drawn(const Engine& engine, const Object& o) {
    for (const engine::UiDrawItem& item : engine::DrawList(engine))
        if (&item.graphic->object() == &o) return true;
    return false;
}

std::string hitName(const Engine& engine, glm::vec2 p) {
    engine::Graphic* g = engine::RaycastAt(engine, p);
    return g ? g->Name() : "nothing";
}

// A full-screen backdrop with a button, and over it a 600x400 list frame in the middle of the screen
// (y 340 to 740) holding five 300-high cards, 10 apart.
struct JobList : ::testing::Test {
    Engine engine;
    Object& canvas = test::MakeCanvas(engine);
    Object& backdrop = test::MakeElement(canvas, "Backdrop", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Object& frame = test::MakeElement(canvas, "List", {.size = {600, 400}});
    engine::ScrollView& scroll = frame.AddComponent<engine::ScrollView>();
    Object& holder = test::MakeElement(frame, "Holder", {.size = {600, 0}});
    std::vector<Object*> cards;

    void SetUp() override {
        backdrop.AddComponent<Image>();
        backdrop.AddComponent<engine::Button>();
        scroll.content = holder.GetComponent<engine::RectTransform>();
        for (int i = 0; i < 5; ++i) {
            Object& card = test::MakeElement(holder, "Card" + std::to_string(i), {.size = {560, 300}});
            card.AddComponent<Image>();
            card.AddComponent<engine::Button>();
            cards.push_back(&card);
        }
        scroll.Layout();
    }
};

TEST_F(JobList, CardsScrolledOutOfTheFrameAreNotHitThere) {
    scroll.ScrollTo(1);
    scroll.ScrollBy(-100); // card 0 y 650 … 950, its top part above the frame; card 2 below it
    struct Case {
        glm::vec2 at;
        const char* hit;
    };
    const Case cases[] = {
        {{960, 900}, "Backdrop"},                           // on card 0, above the frame
        {{960, 745}, "Backdrop"},                           // on card 0, just above the frame
        {{960, 700}, "Card0"},                              // on its part inside the frame
        {{960, 500}, "Card1"},    {{960, 200}, "Backdrop"}, // on card 2, below the frame
        {{1250, 500}, "List"}, // beside the cards: the frame's own picture, which it does not clip
    };
    frame.AddComponent<Image>();
    for (const Case& c : cases)
        EXPECT_EQ(hitName(engine, c.at), c.hit) << c.at.x << "," << c.at.y;
    // A click goes to what is hit: the card out of view is not chosen.
    EXPECT_EQ(engine::ClickAt(engine, {960, 900}), backdrop.GetComponent<engine::Button>());
}

TEST_F(JobList, EveryEntryIsDrawnCutToTheFrame) {
    scroll.ScrollTo(3);
    UiRect frameRect = frame.GetComponent<engine::RectTransform>()->ScreenRect();
    for (Object* card : cards) {
        auto clip = clipOf(engine, *card);
        ASSERT_TRUE(clip) << card->Name();
        EXPECT_EQ(*clip, frameRect) << card->Name();
    }
    EXPECT_FALSE(clipOf(engine, backdrop));
    // Switched off, the frame clips nothing: the list is drawn and hit in full.
    scroll.SetEnabled(false);
    EXPECT_FALSE(clipOf(engine, *cards.front()));
    EXPECT_EQ(hitName(engine, {960, 900}), "Card2");
}

TEST(RectMasks, NestedMasksClipToTheirOverlap) {
    Engine engine;
    Object& canvas = test::MakeCanvas(engine);
    Object& outer = test::MakeElement(canvas, "Outer", {.size = {600, 400}}); // x 660 … 1260
    outer.AddComponent<engine::RectMask>();
    Object& inner =
        test::MakeElement(outer, "Inner", {.position = {250, 0}, .size = {300, 300}}); // x 1060 … 1360
    auto& innerMask = inner.AddComponent<engine::RectMask>();
    Object& picture = test::MakeElement(inner, "Picture", {.size = {2000, 2000}});
    picture.AddComponent<Image>();

    EXPECT_EQ(clipOf(engine, picture), (UiRect{{1060, 390}, {1260, 690}}));
    EXPECT_EQ(hitName(engine, {1100, 540}), "Picture");
    EXPECT_EQ(hitName(engine, {1300, 540}), "nothing"); // inside the inner mask only
    EXPECT_EQ(hitName(engine, {700, 540}), "nothing");  // inside the outer mask only

    // Masks that do not overlap leave nothing to draw.
    inner.GetComponent<engine::RectTransform>()->anchoredPosition = {800, 0};
    EXPECT_FALSE(drawn(engine, picture));
    EXPECT_EQ(hitName(engine, {1700, 540}), "nothing");
    innerMask.SetEnabled(false);
    EXPECT_EQ(clipOf(engine, picture), (UiRect{{660, 340}, {1260, 740}}));
}

} // namespace
