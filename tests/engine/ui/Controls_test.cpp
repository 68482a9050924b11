/*
 * Drives an input field and a slider through their own methods and checks the resulting value, the
 * child objects that display it and the notifications sent. Both fixtures collect notifications in
 * a list, which shows order and also the calls that must not happen. The tests keep apart changes
 * made as a user (Type, Move), which a locked control refuses, and changes made by code, which go
 * through the setters.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Engine;
using engine::InputField;
using engine::Object;
using engine::Slider;

namespace {

// A name input built as the profile panel has it: a label child and a "Placeholder" child.
struct NameInput : ::testing::Test {
    Engine engine;
    Object& canvas = test::MakeCanvas(engine);
    Object& root = test::MakeElement(canvas, "PlayerNameInputField");
    Object& label = test::MakeElement(root, "Text");
    Object& placeholder = test::MakeElement(root, "Placeholder");
    InputField* field = nullptr;
    std::vector<std::string> events;

    NameInput() {
        label.AddComponent<engine::Text>();
        placeholder.AddComponent<engine::Text>().text = "Player Name";
        root.AddComponent<engine::Image>();
        // Added once both Text children are in place. No call here hands them over, so the field
        // finds them itself.
        field = &root.AddComponent<InputField>();
        // The prefixes let one list hold both kinds of event, so their relative order can be
        // checked.
        field->AddValueChanged([this](const std::string& t) { events.push_back("changed:" + t); });
        field->AddEndEdit([this](const std::string& t) { events.push_back("end:" + t); });
    }
};

TEST_F(NameInput, PlaceholderShowsOnlyWhileEmpty) {
    EXPECT_TRUE(placeholder.ActiveSelf());
    field->SetText("Ali");
    EXPECT_FALSE(placeholder.ActiveSelf());
    field->SetText("");
    EXPECT_TRUE(placeholder.ActiveSelf());
}

TEST_F(NameInput, TypingRunsChangeThenEndEditAndShowsTheTextLiterally) {
    // One Type call is a complete edit: a change followed by an end-edit. The label must show the
    // tags as typed and not treat them as markup.
    EXPECT_TRUE(field->Type("<color=red>Ali</color>"));
    EXPECT_EQ(events,
              (std::vector<std::string>{"changed:<color=red>Ali</color>", "end:<color=red>Ali</color>"}));
    EXPECT_EQ(label.GetComponent<engine::Text>()->PlainText(), "<color=red>Ali</color>");
}

TEST_F(NameInput, SettingFromCodeNotifiesOnlyChanges) {
    field->SetText("Ali");
    field->SetText("Ali");
    // Skips the listeners but must still update the label. None of these setters sends an
    // end-edit.
    field->SetTextWithoutNotify("Sara");
    EXPECT_EQ(events, std::vector<std::string>{"changed:Ali"});
    EXPECT_EQ(field->TextValue(), "Sara");
    EXPECT_EQ(label.GetComponent<engine::Text>()->text, "Sara");
}

TEST_F(NameInput, LimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(4);
    field->Type("Ahmad");
    EXPECT_EQ(field->TextValue(), "Ahma");
    // Typing replaces the old text. The four characters kept take 3 * 2 + 3 = 9 bytes, so a limit
    // counted in bytes would cut after two letters.
    field->Type("علی‌رضا"); // two-byte letters and a three-byte joiner
    EXPECT_EQ(field->TextValue(), "علی‌");
    field->Type("ab");
    EXPECT_EQ(field->TextValue(), "ab");
    // Lowering the limit also shortens text that is already there.
    field->SetCharacterLimit(1);
    EXPECT_EQ(field->TextValue(), "a");
    // Two characters of four bytes each; the cut must fall between them, never inside one.
    EXPECT_EQ(engine::TruncateCharacters("\xF0\x9F\x9A\x9A\xF0\x9F\x9A\x9A", 1), "\xF0\x9F\x9A\x9A");
}

TEST_F(NameInput, LockedFieldTakesNoTyping) {
    field->SetInteractable(false);
    EXPECT_FALSE(field->Type("Ali"));
    EXPECT_EQ(field->TextValue(), "");
    EXPECT_TRUE(events.empty());
}

struct Gauge : ::testing::Test {
    Engine engine;
    Object& canvas = test::MakeCanvas(engine);
    Object& bar = test::MakeElement(canvas, "LoadingSlider", {.size = {400, 20}});
    Object& fill = test::MakeElement(bar, "Fill");
    Slider& slider = bar.AddComponent<Slider>();
    std::vector<float> seen;

    Gauge() {
        // Set before the listener is added, so the list holds only what a test itself causes.
        slider.SetMaxValue(100);
        slider.AddValueChanged([this](float v) { seen.push_back(v); });
    }
};

TEST_F(Gauge, WholeNumbersRoundAndTheRangeClamps) {
    slider.SetWholeNumbers(true);
    slider.SetValue(40.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 41);
    slider.SetValue(41.2f); // rounds to the same value: no change, no call
    // Clamped to the maximum of 100 and reported as 100, not as the requested 250.
    slider.SetValue(250);
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    // Shrinking the range pulls the value from 100 to 50, which counts as a change and is
    // reported.
    slider.SetMaxValue(50);
    EXPECT_FLOAT_EQ(slider.Value(), 50);
    EXPECT_EQ(seen, (std::vector<float>{41, 100, 50}));
}

TEST_F(Gauge, MovingNeedsAnInteractableSliderAndTheFillFollows) {
    auto& fillRect = *fill.GetComponent<engine::RectTransform>();
    slider.SetFillRect(&fillRect);
    EXPECT_TRUE(slider.Move(25));
    // The fill follows through its anchor: 25 of 100 puts the right edge at a quarter of the
    // parent's width.
    EXPECT_FLOAT_EQ(fillRect.anchorMax.x, 0.25f);
    slider.SetInteractable(false);
    EXPECT_FALSE(slider.Move(75));
    // The lock stops Move but not the setters, and this one leaves the list as it was.
    slider.SetValueWithoutNotify(60); // code may still set it
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.6f);
    EXPECT_EQ(seen, std::vector<float>{25});
}

} // namespace
