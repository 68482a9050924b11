// The settings panel: seven sections behind their tabs, each option a label between two arrows with
// a row of marks.
#include <fmt/format.h>

#include "engine/ui/Shadow.h"
#include "game/services/PrivacyHandler.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

using namespace layout;

namespace {

struct OptionRow {
    const char* title;
    const char* label;
    const char* marks;
    int count;
    const char* operation;
    void (UI::*step)(std::int32_t);
    engine::Ref<engine::Text> UI::*labelField;
    engine::Ref<engine::Object> UI::*marksField;
};

void optionRow(UI& ui, engine::Object& section, const OptionRow& row, float y) {
    Label(section, fmt::format("{}Title", row.label), row.title, {kTop, {360, 70}, {-440, y}}, 34,
          engine::Text::Alignment::MiddleLeft);
    UiButton(section, fmt::format("{}Left", row.label), "<", {kTop, {80, 70}, {-180, y}}, ui, row.operation,
             row.step, -1, "-1");
    ui.*row.labelField = Label(section, row.label, "", {kTop, {300, 70}, {30, y}}, 34);
    UiButton(section, fmt::format("{}Right", row.label), ">", {kTop, {80, 70}, {240, y}}, ui, row.operation,
             row.step, 1, "1");
    engine::Object& marks = Group(section, row.marks, {kTop, {300, 20}, {30, y - 46}});
    for (int n = 1; n <= row.count; ++n)
        Picture(marks, fmt::format("Option ({})", n), {kLeft, {40, 12}, {float(n) * 56 - 20, 0}});
    ui.*row.marksField = marks;
}

engine::Object& section(MenuBuild&, engine::Object& panel, std::string name) {
    return Group(panel, std::move(name), {kCenter, {1500, 760}, {0, -60}}, false);
}

void display(MenuBuild& b, engine::Object& panel) {
    engine::Object& s = section(b, panel, "DisplaySec");
    b.ui.DisplaySec = s;
    const OptionRow rows[] = {
        {"GRAPHICS", "GraphicsStateText", "GraphicsBg", 5, "ChangeGraphics", &UI::ChangeGraphics,
         &UI::GraphicsStateText, &UI::GraphicsBg},
        {"SHADOWS", "ShadowsStateText", "ShadowsBg", 4, "ChangeShadows", &UI::ChangeShadows,
         &UI::ShadowsStateText, &UI::ShadowsBg},
        {"ANTI-ALIASING", "AntiAliasingStateText", "AntiAliasingBg", 2, "ChangeAntiAliasing",
         &UI::ChangeAntiAliasing, &UI::AntiAliasingStateText, &UI::AntiAliasingBg},
        {"VIEW DISTANCE", "CameraFarText", "CameraFarBg", 3, "ChangeCameraFar", &UI::ChangeCameraFar,
         &UI::CameraFarText, &UI::CameraFarBg},
        {"EFFECTS", "EffectsText", "EffectsBg", 2, "ChangeEffects", &UI::ChangeEffects, &UI::EffectsText,
         &UI::EffectsBg},
    };
    float y = -40;
    for (const OptionRow& row : rows) {
        optionRow(b.ui, s, row, y);
        y -= 130;
    }
}

void sidesHolder(engine::Object& section, const char* name, float x, engine::Ref<engine::Object>& field) {
    engine::Object& holder = Group(section, name, {kTop, {300, 170}, {x, -420}});
    Label(holder, "Left", "CONTROLS LEFT", {kCenter, {300, 60}, {0, 0}}, 28);
    Label(holder, "Right", "CONTROLS RIGHT", {kCenter, {300, 60}, {0, 0}}, 28).object().SetActive(false);
    field = holder;
}

void control(MenuBuild& b, engine::Object& panel) {
    UI& ui = b.ui;
    engine::Object& s = section(b, panel, "ControlSec");
    ui.ControlSec = s;
    optionRow(ui, s,
              {"CONTROLS ON", "ControlSideText", "ControlSideBg", 2, "ChangeControlSide",
               &UI::ChangeControlSide, &UI::ControlSideText, &UI::ControlSideBg},
              -40);
    const std::tuple<const char*, const char*, engine::Ref<engine::Button>*, float> schemes[] = {
        {"ArrowsBtn", "Arrows", &ui.ArrowsBtn, -360},
        {"SteeringBtn", "Steering", &ui.SteeringBtn, 0},
        {"TiltBtn", "Tilt", &ui.TiltBtn, 360}};
    for (auto [name, scheme, field, x] : schemes) {
        auto& button = UiButton(s, name, scheme, {kTop, {300, 110}, {x, -260}}, ui, "SetVehicleControl",
                                &UI::SetVehicleControl, std::string(scheme), scheme);
        auto& glow = button.object().AddComponent<engine::Shadow>();
        glow.effectColor = {1, 0.9f, 0.2f, 1};
        glow.effectDistance = {4, -4};
        *field = button;
    }
    sidesHolder(s, "ArrowsSidesHolder", -360, ui.ArrowsSidesHolder);
    sidesHolder(s, "SteeringSidesHolder", 0, ui.SteeringSidesHolder);
    sidesHolder(s, "TiltSidesHolder", 360, ui.TiltSidesHolder);
}

// Mixer levels in decibels: silent at the bottom, unchanged at the top.
constexpr float kQuietest = -80, kLoudest = 0;

void volume(UI& ui, engine::Object& s, const char* name, const char* title, float y, void (UI::*set)(float),
            engine::Ref<engine::Slider>& field) {
    Label(s, fmt::format("{}Title", name), title, {kTop, {300, 60}, {-440, y}}, 34,
          engine::Text::Alignment::MiddleLeft);
    auto& slider = Slider(s, name, kQuietest, kLoudest, {kTop, {560, 40}, {60, y}});
    engine::Ref<UI> self(ui);
    slider.AddValueChanged([self, set](float value) {
        if (UI* u = self.get()) (u->*set)(value);
    });
    field = slider;
}

void sound(MenuBuild& b, engine::Object& panel) {
    UI& ui = b.ui;
    engine::Object& s = section(b, panel, "SoundSec");
    ui.SoundSec = s;
    volume(ui, s, "MasterVolumeSlider", "MASTER", -40, &UI::MasterVolume, ui.MasterVolumeSlider);
    volume(ui, s, "MusicVolumeSlider", "MUSIC", -120, &UI::MusicVolume, ui.MusicVolumeSlider);
    volume(ui, s, "SfxVolumeSlider", "EFFECTS", -200, &UI::SfxVolume, ui.SfxVolumeSlider);
    optionRow(ui, s,
              {"PLAYLIST", "PlaylistTypeStateText", "PlaylistTypeBg", 3, "ChangePlaylistType",
               &UI::ChangePlaylistType, &UI::PlaylistTypeStateText, &UI::PlaylistTypeBg},
              -300);
    optionRow(ui, s,
              {"RANDOM ORDER", "PlaylistRandomStateText", "PlaylistRandomBg", 2, "ChangePlaylistRandom",
               &UI::ChangePlaylistRandom, &UI::PlaylistRandomStateText, &UI::PlaylistRandomBg},
              -430);
    UiButton(s, "PreviousTrackBtn", "|<", {kTop, {120, 90}, {-200, -620}}, ui, "PlaylistBtnClick",
             &UI::PlaylistBtnClick, std::string("PreviousTrack"), "PreviousTrack");
    ui.PlayingBtn = UiButton(s, "PlayingBtn", "STOP", {kTop, {200, 90}, {0, -620}}, ui, "PlaylistBtnClick",
                             &UI::PlaylistBtnClick, std::string("Play"), "Play")
                        .object();
    ui.StopedBtn = UiButton(s, "StopedBtn", "PLAY", {kTop, {200, 90}, {0, -620}}, ui, "PlaylistBtnClick",
                            &UI::PlaylistBtnClick, std::string("Stop"), "Stop")
                       .object();
    ui.PlayingBtn->SetActive(false);
    UiButton(s, "NextTrackBtn", ">|", {kTop, {120, 90}, {200, -620}}, ui, "PlaylistBtnClick",
             &UI::PlaylistBtnClick, std::string("NextTrack"), "NextTrack");
}

void pages(MenuBuild& b, engine::Object& panel) {
    UI& ui = b.ui;
    ui.BillboardSec = section(b, panel, "BillboardSec");
    Label(*ui.BillboardSec, "Text", "YOUR OWN PICTURE ON THE ROADSIDE BILLBOARDS",
          {kTop, {1200, 80}, {0, -60}}, 36);
    ui.PrivacySec = section(b, panel, "PrivacySec");
    Label(*ui.PrivacySec, "Text", "HOW WE USE YOUR DATA", {kTop, {1200, 80}, {0, -60}}, 36);
    Button(*ui.PrivacySec, "PrivacyPolicyBtn", "PRIVACY POLICY", {kCenter, {420, 100}, {0, 0}})
        .object()
        .AddComponent<game::PrivacyHandler>();
    ui.AboutUsSec = section(b, panel, "AboutUsSec");
    Label(*ui.AboutUsSec, "Text", "A SMALL STUDIO THAT LOVES LONG ROADS", {kTop, {1200, 80}, {0, -60}}, 36);
    ui.ResetSec = section(b, panel, "ResetSec");
    Label(*ui.ResetSec, "Text", "PUT EVERY SETTING BACK AS IT CAME", {kTop, {1200, 80}, {0, -60}}, 36);
    UiButton(*ui.ResetSec, "ResetBtn", "RESET", {kCenter, {320, 100}, {0, 0}}, ui, "ResetSettings",
             &UI::ResetSettings);
}

void tabs(MenuBuild& b, engine::Object& panel) {
    UI& ui = b.ui;
    const std::tuple<const char*, const char*, const char*, engine::Ref<engine::Button>*> list[] = {
        {"DisplaySecBtn", "Display", "DISPLAY", &ui.DisplaySecBtn},
        {"ControlSecBtn", "Control", "CONTROL", &ui.ControlSecBtn},
        {"SoundSecBtn", "Sound", "SOUND", &ui.SoundSecBtn},
        {"BillboardSecBtn", "Billboard", "BILLBOARD", &ui.BillboardSecBtn},
        {"PrivacySecBtn", "Privacy", "PRIVACY", &ui.PrivacySecBtn},
        {"AboutUsSecBtn", "AboutUs", "ABOUT US", &ui.AboutUsSecBtn},
        {"ResetSecBtn", "Reset", "RESET", &ui.ResetSecBtn}};
    float x = -690;
    for (auto [name, sectionName, caption, field] : list) {
        *field = UiButton(panel, name, caption, {kTop, {220, 70}, {x, -150}}, ui, "OpenSettingSec",
                          &UI::OpenSettingSec, std::string(sectionName), sectionName);
        x += 230;
    }
}

} // namespace

void BuildSettings(MenuBuild& b) {
    engine::Object& panel = Panel(b.canvas, "SettingsPanel", kPanelColor, false);
    b.ui.SettingsPanel = panel;
    Label(panel, "Title", "SETTINGS", {kTop, {600, 90}, {0, -60}}, 52);
    tabs(b, panel);
    display(b, panel);
    control(b, panel);
    sound(b, panel);
    pages(b, panel);
    BackButton(panel, "SettingsBackBtn", b.ui, "Settings");
}

} // namespace scenes::menu
