// The settings panel: seven sections behind their tabs, each option a label between two arrows with
// a row of marks.
#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "game/services/PrivacyHandler.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

using namespace layout;

namespace {

// Describes one option as plain data. Pointers to members let a row name its handler and its two
// fields without having a controller at hand, and optionRow applies them to the real one.
struct OptionRow {
    const char* title;
    // Also the stem of the object names in the row: "GraphicsStateText" gives
    // "GraphicsStateTextRow", "GraphicsStateTextLeft" and so on, so it must be unique within a
    // section.
    const char* label;
    const char* marks;
    // How many marks to draw. Nothing here ties it to the number of states the handler steps
    // through, so the two have to be kept equal by hand.
    int count;
    const char* operation;
    // Receives -1 from the left arrow and 1 from the right one.
    void (UI::*step)(std::int32_t);
    engine::Ref<engine::Text> UI::*labelField;
    engine::Ref<engine::Object> UI::*marksField;
};

// Builds the card, title, arrows, state label and marks of one option, then stores the label and
// the group of marks in the fields the row names. The y is the offset from the top of the section.
void optionRow(UI& ui, engine::Object& section, const OptionRow& row, float y) {
    engine::Object& back = FramedCard(section, fmt::format("{}Row", row.label), {kTop, {1160, 112}, {0, y}});
    Label(back, fmt::format("{}Title", row.label), row.title, {kLeft, {380, 70}, {230, 0}}, 34,
          engine::Text::Alignment::MiddleLeft);
    auto& left = UiButton(back, fmt::format("{}Left", row.label), "", {kCenter, {84, 84}, {-30, 0}}, ui,
                          row.operation, row.step, -1, "-1");
    Dress(left, kSecondButton);
    ButtonIcon(left, "IconPrevious");
    // Built with empty text; the state's name has to be written through this field afterwards.
    ui.*row.labelField = Label(back, row.label, "", {kCenter, {300, 56}, {180, 12}}, 36);
    auto& right = UiButton(back, fmt::format("{}Right", row.label), "", {kCenter, {84, 84}, {390, 0}}, ui,
                           row.operation, row.step, 1, "1");
    Dress(right, kSecondButton);
    ButtonIcon(right, "IconNext");
    engine::Object& marks = Group(back, row.marks, {kCenter, {300, 20}, {180, -30}});
    // Centres the marks, which stand 56 apart. Five start at -112 and end at 112; two stand at -28
    // and 28. Each is 46 wide, so five span 270 of the group's 300, and a sixth would stick out.
    float first = -float(row.count - 1) * 28;
    for (int n = 1; n <= row.count; ++n)
        Picture(marks, fmt::format("Option ({})", n), {kCenter, {46, 16}, {first + float(n - 1) * 56, 0}},
                "OptionMark");
    ui.*row.marksField = marks;
}

// Each section gets the same rectangle below the tabs, so two active at once would lie on top of
// each other.
engine::Object& section(MenuBuild&, engine::Object& panel, std::string name) {
    return Group(panel, std::move(name), {kCenter, {1500, 760}, {0, -90}}, false);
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
    // Rows are 112 high and 128 apart, leaving gaps of 16. Five rows sit at -60, -188, -316, -444
    // and -572.
    float y = -60;
    for (const OptionRow& row : rows) {
        optionRow(b.ui, s, row, y);
        y -= 128;
    }
}

// The scheme's layout picture for either side of the screen.
void sidesHolder(engine::Object& section, const char* name, const char* scheme, float x,
                 engine::Ref<engine::Object>& field) {
    // Both pictures fill the same rectangle. The left one starts visible and the right one hidden,
    // so switching sides means toggling the pair.
    engine::Object& holder = Group(section, name, {kTop, {340, 170}, {x, -470}});
    Picture(holder, "Left", {kCenter, {340, 170}, {0, 0}}, fmt::format("ControlLayout{}Left", scheme));
    Picture(holder, "Right", {kCenter, {340, 170}, {0, 0}}, fmt::format("ControlLayout{}Right", scheme))
        .object()
        .SetActive(false);
    field = holder;
}

void control(MenuBuild& b, engine::Object& panel) {
    UI& ui = b.ui;
    engine::Object& s = section(b, panel, "ControlSec");
    ui.ControlSec = s;
    optionRow(ui, s,
              {"CONTROLS ON", "ControlSideText", "ControlSideBg", 2, "ChangeControlSide",
               &UI::ChangeControlSide, &UI::ControlSideText, &UI::ControlSideBg},
              -60);
    Label(s, "SchemeTitle", "STEERING", {kTop, {600, 60}, {0, -215}}, 34);
    // The x positions -380, 0 and 380 are repeated in the sidesHolder calls below, which puts each
    // layout picture under its button. Move them together.
    const std::tuple<const char*, const char*, const char*, engine::Ref<engine::Button>*, float> schemes[] = {
        {"ArrowsBtn", "Arrows", "ARROWS", &ui.ArrowsBtn, -380},
        {"SteeringBtn", "Steering", "WHEEL", &ui.SteeringBtn, 0},
        {"TiltBtn", "Tilt", "TILT", &ui.TiltBtn, 380}};
    for (auto [name, scheme, caption, field, x] : schemes) {
        // The scheme word is the argument SetVehicleControl receives and also part of the icon's
        // name, while the caption is only what the player reads: "Steering" is shown as "WHEEL".
        auto& button = UiButton(s, name, caption, {kTop, {300, 100}, {x, -300}}, ui, "SetVehicleControl",
                                &UI::SetVehicleControl, std::string(scheme), scheme);
        // Comes before ButtonIcon, which looks at the normal colour. With the blue already set,
        // the icon keeps its own colours when the button is disabled as the chosen one.
        ChoiceLook(button);
        ButtonIcon(button, fmt::format("IconControl{}", scheme));
        // The chosen scheme's button stands out with a glow round its frame.
        auto& glow = button.object().AddComponent<engine::Shadow>();
        // Each of the three buttons gets this glow at build time, so marking the chosen one
        // depends on switching the component on or off per button.
        glow.effectColor = {1, 0.9f, 0.2f, 1};
        glow.effectDistance = {6, -6};
        glow.useGraphicAlpha = false;
        *field = button;
    }
    sidesHolder(s, "ArrowsSidesHolder", "Arrows", -380, ui.ArrowsSidesHolder);
    sidesHolder(s, "SteeringSidesHolder", "Steering", 0, ui.SteeringSidesHolder);
    sidesHolder(s, "TiltSidesHolder", "Tilt", 380, ui.TiltSidesHolder);
}

// Mixer levels in decibels: silent at the bottom, unchanged at the top.
constexpr float kQuietest = -80, kLoudest = 0;

// Makes a titled slider over the decibel range and connects it to one setter of the controller.
// The slider's value reaches the setter as it is, without conversion from decibels.
void volume(UI& ui, engine::Object& s, const char* name, const char* title, float y, void (UI::*set)(float),
            engine::Ref<engine::Slider>& field) {
    Label(s, fmt::format("{}Title", name), title, {kTop, {300, 60}, {-440, y}}, 34,
          engine::Text::Alignment::MiddleLeft);
    auto& slider = Slider(s, name, kQuietest, kLoudest, {kTop, {560, 40}, {60, y}});
    Skin(slider.object(), "BarTrack", 1);
    // Without a "Fill" child carrying an image the slider keeps its plain bar and gets no knob.
    if (engine::Object* fill = slider.object().FindChild("Fill"))
        if (auto* bar = fill->GetComponent<engine::Image>()) {
            // The fallback sprite already carries the button colour, so the image itself is set to
            // white; any other colour would tint it a second time.
            bar->sprite = ContentSprite("BarFill", layout::kButtonColor);
            bar->color = engine::colors::White;
            // The knob rides on the end of the fill.
            Picture(*fill, "Knob", {kRight, {56, 56}, {0, 0}}, "SliderKnob").raycastTarget = false;
        }
    engine::Ref<UI> self(ui);
    // Captures the Ref and the member pointer by value, because both are locals that end with this
    // function. An empty Ref makes the callback do nothing.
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
    // The two option rows sit 130 apart below the sliders, and the music buttons follow at -640.
    optionRow(ui, s,
              {"PLAYLIST", "PlaylistTypeStateText", "PlaylistTypeBg", 3, "ChangePlaylistType",
               &UI::ChangePlaylistType, &UI::PlaylistTypeStateText, &UI::PlaylistTypeBg},
              -300);
    optionRow(ui, s,
              {"RANDOM ORDER", "PlaylistRandomStateText", "PlaylistRandomBg", 2, "ChangePlaylistRandom",
               &UI::ChangePlaylistRandom, &UI::PlaylistRandomStateText, &UI::PlaylistRandomBg},
              -430);
    // PlayingBtn and StopedBtn have the same place and size, so just one of them should be active
    // at a time.
    const std::tuple<const char*, const char*, const char*, float, float> music[] = {
        {"PreviousTrackBtn", "PreviousTrack", "BtnMusicPrevious", -190, 110},
        {"PlayingBtn", "Play", "BtnMusicPlaying", 0, 140},
        {"StopedBtn", "Stop", "BtnMusicStopped", 0, 140},
        {"NextTrackBtn", "NextTrack", "BtnMusicNext", 190, 110}};
    for (auto [name, command, sprite, x, size] : music) {
        auto& button = UiButton(s, name, "", {kTop, {size, size}, {x, -640}}, ui, "PlaylistBtnClick",
                                &UI::PlaylistBtnClick, std::string(command), command);
        // UiButton has already applied the orange skin; this hides it and shows the round picture
        // instead.
        PictureLook(button, sprite);
        // Compared as string_view because comparing two const char pointers would compare
        // addresses, not text.
        if (std::string_view(name) == "PlayingBtn") ui.PlayingBtn = button.object();
        if (std::string_view(name) == "StopedBtn") ui.StopedBtn = button.object();
    }
    // Leaves StopedBtn as the visible one of the pair at the start. The loop must have filled the
    // field before it is used here.
    ui.PlayingBtn->SetActive(false);
}

// A plain page: its picture and a line about it.
engine::Object& page(MenuBuild& b, engine::Object& panel, std::string name, const char* picture,
                     const char* text) {
    // The children are always named "Picture" and "Text", and pages relies on the first name to
    // resize the logo.
    engine::Object& s = section(b, panel, std::move(name));
    Picture(s, "Picture", {kTop, {200, 200}, {0, -150}}, picture);
    Label(s, "Text", text, {kTop, {1300, 80}, {0, -300}}, 38);
    return s;
}

void pages(MenuBuild& b, engine::Object& panel) {
    UI& ui = b.ui;
    ui.BillboardSec =
        page(b, panel, "BillboardSec", "IconBillboard", "YOUR OWN PICTURE ON THE ROADSIDE BILLBOARDS");
    ui.PrivacySec = page(b, panel, "PrivacySec", "IconPrivacy", "HOW WE USE YOUR DATA");
    // Made with the plain Button helper, so no controller operation is bound and the look has to
    // be applied separately. The PrivacyHandler component on the same object goes with this
    // button.
    auto& policy =
        Button(*ui.PrivacySec, "PrivacyPolicyBtn", "PRIVACY POLICY", {kTop, {440, 110}, {0, -450}});
    Dress(policy, kMainButton);
    policy.object().AddComponent<game::PrivacyHandler>();
    ui.AboutUsSec = page(b, panel, "AboutUsSec", "LogoColour", "A SMALL STUDIO THAT LOVES LONG ROADS");
    // page gives each picture a 200 square; the logo is twice as wide as it is high, so its
    // rectangle is changed after the page is built.
    if (engine::Object* logo = ui.AboutUsSec->FindChild("Picture"))
        logo->GetComponent<engine::RectTransform>()->sizeDelta = {440, 220};
    ui.ResetSec = page(b, panel, "ResetSec", "IconReset", "PUT EVERY SETTING BACK AS IT CAME");
    // The section field is assigned just before, as it is dereferenced here for the button's
    // parent.
    auto& reset = UiButton(*ui.ResetSec, "ResetBtn", "RESET", {kTop, {340, 110}, {0, -450}}, ui,
                           "ResetSettings", &UI::ResetSettings);
    Dress(reset, kDangerButton);
    ButtonIcon(reset, "IconReset");
}

// Makes the row of tabs. The section word, not the caption, is what OpenSettingSec receives:
// "AboutUs" is shown as "ABOUT US".
void tabs(MenuBuild& b, engine::Object& panel) {
    UI& ui = b.ui;
    const std::tuple<const char*, const char*, const char*, engine::Ref<engine::Button>*, const char*>
        list[] = {{"DisplaySecBtn", "Display", "DISPLAY", &ui.DisplaySecBtn, "IconDisplay"},
                  {"ControlSecBtn", "Control", "CONTROL", &ui.ControlSecBtn, "IconControl"},
                  {"SoundSecBtn", "Sound", "SOUND", &ui.SoundSecBtn, "IconSound"},
                  {"BillboardSecBtn", "Billboard", "BILLBOARD", &ui.BillboardSecBtn, "IconBillboard"},
                  {"PrivacySecBtn", "Privacy", "PRIVACY", &ui.PrivacySecBtn, "IconPrivacy"},
                  {"AboutUsSecBtn", "AboutUs", "ABOUT US", &ui.AboutUsSecBtn, "IconAboutUs"},
                  {"ResetSecBtn", "Reset", "RESET", &ui.ResetSecBtn, "IconReset"}};
    // Seven tabs at steps of 234 run from -702 to 702, centred on the panel. Each is 226 wide,
    // leaving gaps of 8. Another tab would need a new start and a smaller step.
    float x = -702;
    for (auto [name, sectionName, caption, field, icon] : list) {
        auto& tab = UiButton(panel, name, caption, {kTop, {226, 76}, {x, -160}}, ui, "OpenSettingSec",
                             &UI::OpenSettingSec, std::string(sectionName), sectionName);
        // The orange disabled colour marks the open section, provided its tab is the one disabled.
        // Applied before ButtonIcon so that the icon is not dimmed with it.
        ChoiceLook(tab);
        ButtonIcon(tab, icon);
        *field = tab;
        x += 234;
    }
}

} // namespace

// Builds the tabs and every section at once, and stores them in the controller, so opening a tab
// later needs no building. The sections are direct children of the panel, beside the tabs.
void BuildSettings(MenuBuild& b) {
    engine::Object& panel = Screen(b.canvas, "SettingsPanel");
    b.ui.SettingsPanel = panel;
    Label(panel, "Title", "SETTINGS", {kTop, {600, 90}, {0, -70}}, 52);
    tabs(b, panel);
    display(b, panel);
    control(b, panel);
    sound(b, panel);
    pages(b, panel);
    // The word "Settings" is what BackFrom receives, and it is how the controller can tell which
    // screen is being left.
    BackButton(panel, "SettingsBackBtn", b.ui, "Settings");
}

} // namespace scenes::menu
