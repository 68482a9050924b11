// The settings screen against the engine's quality settings, and the gold rewards, on a controller
// with only the fields each case needs.
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "game/menu/GamePlayUIController.h"
#include "game/menu/MenuUi.h"
#include "game/menu/SettingOption.h"
#include "game/services/AudioController.h"
#include "tests/game/state/GameControllerFixture.h"

namespace {

using game::GamePlayUIController;
using Quality = engine::GraphicsQuality;

// The settings travel through the stored preferences: a test writes the "Graphics" name,
// SetGraphicsProfile reads it, and the results show up in the renderer's quality, in the other
// preferences and on the few widgets created here. The cash starts at 100, which is part of every
// sum checked below.
class MenuSettingsTest : public test::GameControllerFixture {
protected:
    MenuSettingsTest() {
        game::AudioController::ResetStaticFields();
        Create(100);
        ui = &engine.CreateObject("Menu").AddComponent<GamePlayUIController>();
        shadowMarks = &marks("ShadowsBg", 4);
        ui->ShadowsBg = *shadowMarks;
        ui->ShadowsStateText = engine.CreateObject("ShadowsStateText").AddComponent<engine::Text>();
        ui->EffectsText = engine.CreateObject("EffectsText").AddComponent<engine::Text>();
    }
    ~MenuSettingsTest() override { game::AudioController::ResetStaticFields(); }

    engine::Object& marks(const char* name, int count) {
        engine::Object& row = engine.CreateObject(name);
        // The names count from 1 like the option numbers, while children count from 0. That is why
        // markColor subtracts one.
        for (int n = 1; n <= count; ++n)
            engine.CreateObject("Option (" + std::to_string(n) + ")", &row).AddComponent<engine::Image>();
        return row;
    }
    engine::Color markColor(int n) {
        return shadowMarks->Child(std::size_t(n - 1)).GetComponent<engine::Image>()->color;
    }
    Quality& quality() { return renderer.quality(); }
    std::string pref(const char* key) { return Prefs().GetString(key); }

    // The renderer is a member and the engine belongs to the base class, so the engine exists
    // before the renderer and outlives it.
    engine::NullRenderer renderer{engine};
    GamePlayUIController* ui = nullptr;
    engine::Object* shadowMarks = nullptr;
};

TEST(SettingOption, StepsWrapAroundAtBothEnds) {
    using game::menu::kGraphics;
    // Numbers run from 1 to 5, not from 0. One step back from 1 gives 5, one step on from 5 gives
    // 1, and a step of 0 keeps the number.
    struct Case {
        int from, by, want;
    } cases[] = {{1, -1, 5}, {5, 1, 1}, {3, 0, 3}, {2, 1, 3}, {4, -1, 3}};
    for (auto c : cases)
        EXPECT_EQ(kGraphics.Step(c.from, c.by), c.want) << c.from << " by " << c.by;
    EXPECT_EQ(game::menu::kShadows.NumberOf("Medium"), 3);
    // The name is matched with its exact case. An unknown one gives an empty result instead of a
    // default number, so callers have to check it.
    EXPECT_FALSE(game::menu::kShadows.NumberOf("medium"));
}

TEST_F(MenuSettingsTest, TwoTimesAntiAliasingUsesTwoSamples) {
    Prefs().SetString("Graphics", "Special");
    ui->SetGraphicsProfile();
    EXPECT_EQ(quality().MsaaSamples(), 2);
    EXPECT_EQ(pref("AntiAliasing"), "2X");
    ui->ChangeAntiAliasing(1);
    EXPECT_EQ(quality().MsaaSamples(), 0);
    // Changing a single option by hand means the settings no longer match a preset, so the stored
    // choice turns into "Custom".
    EXPECT_EQ(pref("Graphics"), "Custom");
}

TEST_F(MenuSettingsTest, SpecialPresetStoresItsValuesAndTintsTheMarks) {
    Prefs().SetString("Graphics", "Special");
    ui->SetGraphicsProfile();
    EXPECT_EQ(pref("Shadows"), "High");
    EXPECT_EQ(pref("CameraFar"), "1000m");
    EXPECT_EQ(pref("Effects"), "On");
    EXPECT_EQ(quality().GetShadowResolution(), Quality::ShadowResolution::High);
    EXPECT_EQ(ui->ShadowsStateText->text, "HIGH");
    // High is the fourth shadow option, so its mark turns red and the others, such as the first,
    // are white.
    EXPECT_EQ(markColor(4), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(markColor(1), (engine::Color{1, 1, 1, 1}));
}

TEST_F(MenuSettingsTest, ShadowsStepPastHighSwitchesThemOffAndMakesTheChoiceCustom) {
    Prefs().SetString("Graphics", "Special");
    ui->SetGraphicsProfile();
    // High is the last option, so one step further wraps round to the first, which is Off.
    ui->ChangeShadows(1);
    EXPECT_EQ(pref("Shadows"), "Off");
    EXPECT_EQ(pref("Graphics"), "Custom");
    EXPECT_FALSE(quality().ShadowsEnabled());
    // Medium only changes the resolution: shadows switched off stay off.
    Prefs().SetString("Graphics", "High");
    ui->SetGraphicsProfile();
    EXPECT_EQ(pref("Shadows"), "Medium");
    EXPECT_FALSE(quality().ShadowsEnabled());
    EXPECT_EQ(quality().GetShadowResolution(), Quality::ShadowResolution::Medium);
}

TEST_F(MenuSettingsTest, EffectsLabelShowsTheNewValueOnlyAtTheNextRedraw) {
    // SetSettings is what writes the label. ChangeEffects stores the new value only, so the text
    // stays "OFF" until SetSettings runs again.
    ui->SetSettings();
    EXPECT_EQ(ui->EffectsText->text, "OFF");
    ui->ChangeEffects(1);
    EXPECT_EQ(pref("Effects"), "On");
    EXPECT_EQ(ui->EffectsText->text, "OFF");
    ui->SetSettings();
    EXPECT_EQ(ui->EffectsText->text, "ON");
}

TEST_F(MenuSettingsTest, HiddenGoldPaysOnTheFifteenthTapOnly) {
    // Fourteen taps leave the 100 alone, and the fifteenth adds 150000. The run up to 40 passes
    // the thirtieth tap, which would pay again if the count started over after each reward.
    for (int tap = 1; tap <= 14; ++tap)
        ui->HiddenGold();
    EXPECT_EQ(game::GameController::Instance().GetTotalCash(), 100);
    ui->HiddenGold();
    EXPECT_EQ(game::GameController::Instance().GetTotalCash(), 150100);
    for (int tap = 16; tap <= 40; ++tap)
        ui->HiddenGold();
    EXPECT_EQ(game::GameController::Instance().GetTotalCash(), 150100);
    // The next visit of the menu counts from 0 again.
    auto& again = engine.CreateObject("NextVisit").AddComponent<GamePlayUIController>();
    for (int tap = 1; tap <= 15; ++tap)
        again.HiddenGold();
    EXPECT_EQ(game::GameController::Instance().GetTotalCash(), 300100);
}

TEST_F(MenuSettingsTest, TwoFreeGoldAdvertsPayFiftyAndEachNoticeStaysTwoSeconds) {
    engine::Object& notice = engine.CreateObject("RewardedOrNotPanel", nullptr, false);
    ui->RewardedOrNotPanel = notice;
    // Both rounds together add 50 to the starting 100. The second round also shows that the notice
    // gets its full time again after having been hidden once.
    for (int round = 1; round <= 2; ++round) {
        ui->RunRewardedAdOperation("FreeGoldRewardedOrNot", true);
        EXPECT_TRUE(notice.ActiveSelf());
        // 110 frames are about 1.83 seconds, just before the notice goes, and the 20 after them
        // bring the total to about 2.17, just after. The margins keep the test independent of the
        // exact frame.
        for (int frame = 0; frame < 110; ++frame)
            engine.Frame(1.0 / 60);
        EXPECT_TRUE(notice.ActiveSelf()) << "round " << round;
        for (int frame = 0; frame < 20; ++frame)
            engine.Frame(1.0 / 60);
        EXPECT_FALSE(notice.ActiveSelf()) << "round " << round;
    }
    EXPECT_EQ(game::GameController::Instance().GetTotalCash(), 150);
}

TEST(MailLink, SubjectIsPercentEncoded) {
    EXPECT_EQ(game::menu::PercentEncode("Player Feedback | Dravenko Truck Simulator"),
              "Player%20Feedback%20%7C%20Dravenko%20Truck%20Simulator");
    // Hyphen, underscore, dot and tilde pass unchanged. The ampersand and the equals sign are
    // encoded because they would split the query of a link.
    EXPECT_EQ(game::menu::PercentEncode("a-b_c.d~e&f=g"), "a-b_c.d~e%26f%3Dg");
}

} // namespace
