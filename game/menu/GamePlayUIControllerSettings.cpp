// The settings screen of the menu controller: sections, quality options applied to the engine, the
// control scheme, the mixer levels and the playlist.
#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Shadow.h"
#include "game/menu/GamePlayUIController.h"
#include "game/menu/MenuUi.h"
#include "game/menu/SettingOption.h"
#include "game/menu/VehicleInputMode.h"
#include "game/services/AudioController.h"
#include "game/settings/GraphicsProfile.h"
#include "game/state/GameController.h"

namespace game {

using menu::PlaySfx;
using menu::Prefs;
using menu::SettingOption;
using menu::Show;

namespace {

constexpr engine::Color kChosenMark{1, 0, 0, 1};
constexpr engine::Color kOtherMark{1, 1, 1, 1};

// Label and marks of an option showing value `number`.
void drawOption(const SettingOption& option, std::int32_t number, const engine::Ref<engine::Text>& label,
                const engine::Ref<engine::Object>& marks) {
    // Option numbers count from 1, as do the mark names. With number 2 of 3, "Option (2)" turns
    // red and "Option (1)" and "Option (3)" white. A mark that is missing is skipped.
    if (label) label->text = std::string(option.At(number).label);
    if (!marks) return;
    for (std::int32_t n = 1; n <= option.Count(); ++n)
        if (engine::Object* mark = marks->FindChild(fmt::format("Option ({})", n)))
            if (auto* image = mark->GetComponent<engine::Graphic>())
                image->color = n == number ? kChosenMark : kOtherMark;
}

// Redraws an option from the store; a stored value outside its list leaves it as it was.
void redrawOption(const SettingOption& option, std::int32_t& number, const engine::Ref<engine::Text>& label,
                  const engine::Ref<engine::Object>& marks) {
    auto stored = option.NumberOf(Prefs().GetString(option.key));
    if (!stored) return;
    number = *stored;
    drawOption(option, number, label, marks);
}

// Steps an option's number and stores the value it lands on.
std::string_view stepOption(const SettingOption& option, std::int32_t& number, std::int32_t by) {
    // Callers pass 0 to store a number they have set themselves, as SetGraphicsProfile and
    // PlaylistPopUp do. The number is changed in place, so the caller's Current field follows.
    number = option.Step(number, by);
    std::string_view stored = option.At(number).stored;
    Prefs().SetString(option.key, stored);
    return stored;
}

void setSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

// Keeps slider, mixer and store at the same value. The slider is set without its notification, so
// that moving it from code does not call back into the volume methods.
void setVolume(const engine::Ref<engine::Slider>& slider, std::string_view level, std::string_view key,
               float value) {
    setSlider(slider, value);
    engine::AudioMixer::Shared().SetExposedLevel(level, value);
    Prefs().SetFloat(key, value);
}

} // namespace

void GamePlayUIController::OpenSettingSec(std::string secname) {
    PlaySfx("Transition");
    static constexpr std::string_view kSections[] = {"Display", "Control", "Sound",    "Privacy",
                                                     "AboutUs", "Reset",   "Billboard"};
    // The flags follow the order of kSections, which has to match the parameters of SetSections.
    // "Sound" is at index 2 and so sets the third flag, issound.
    bool flags[7] = {};
    bool known = false;
    for (std::size_t i = 0; i < 7; ++i)
        if (kSections[i] == secname) flags[i] = known = true;
    // An unknown name leaves the open section as it is instead of closing all of them.
    if (known) SetSections(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6]);
}

void GamePlayUIController::SetSections(bool isdisplay, bool iscontrol, bool issound, bool isprivacy,
                                       bool isaboutus, bool isreset, bool isbillboard) {
    // Pairs each section with its tab. The open section's tab becomes unselectable and the others
    // selectable. The tuples hold references to the members, so nothing is copied.
    const std::tuple<const ObjectRef&, const ButtonRef&, bool> sections[] = {
        {DisplaySec, DisplaySecBtn, isdisplay},
        {ControlSec, ControlSecBtn, iscontrol},
        {SoundSec, SoundSecBtn, issound},
        {PrivacySec, PrivacySecBtn, isprivacy},
        {AboutUsSec, AboutUsSecBtn, isaboutus},
        {ResetSec, ResetSecBtn, isreset},
        {BillboardSec, BillboardSecBtn, isbillboard}};
    for (auto& [section, tab, open] : sections) {
        Show(section, open);
        menu::SetSelectable(tab, !open);
    }
}

// Brings the whole screen in line with the store. Steering and volumes are also passed on to the
// input mode and the mixer, while the quality options are just redrawn here, their values being
// applied by the Change methods.
void GamePlayUIController::SetSettings() {
    redrawOption(menu::kGraphics, CurrentGraphics, GraphicsStateText, GraphicsBg);
    redrawOption(menu::kShadows, CurrentShadows, ShadowsStateText, ShadowsBg);
    redrawOption(menu::kAntiAliasing, CurrentAntiAliasing, AntiAliasingStateText, AntiAliasingBg);
    redrawOption(menu::kCameraFar, CurrentCameraFar, CameraFarText, CameraFarBg);
    redrawOption(menu::kEffects, CurrentEffects, EffectsText, EffectsBg);
    redrawOption(menu::kControlSide, CurrentControlSide, ControlSideText, ControlSideBg);
    SetControlSides();
    // A stored text other than these three leaves both the input mode and the buttons unchanged.
    std::string steering = Prefs().GetString("SteeringControl");
    if (steering == "Arrows") {
        VehicleInputMode::Set(VehicleInputMode::kButtons);
        SetControlBtns(true, false, false);
    } else if (steering == "Steering") {
        VehicleInputMode::Set(VehicleInputMode::kSteeringWheel);
        SetControlBtns(false, true, false);
    } else if (steering == "Tilt") {
        VehicleInputMode::Set(VehicleInputMode::kTilt);
        SetControlBtns(false, false, true);
    }
    // The volume methods write the value back under the key it was read from, so the store keeps
    // it.
    MasterVolume(Prefs().GetFloat("MasterVolume"));
    MusicVolume(Prefs().GetFloat("MusicVolume"));
    SfxVolume(Prefs().GetFloat("SfxVolume"));
    redrawOption(menu::kPlaylistType, CurrentPlaylistType, PlaylistTypeStateText, PlaylistTypeBg);
    redrawOption(menu::kPlaylistRandom, CurrentPlaylistRandom, PlaylistRandomStateText, PlaylistRandomBg);
}

void GamePlayUIController::ChangeGraphics(std::int32_t LeftOrRight) {
    PlaySfx("BtnClick");
    // The new level must be stored before SetGraphicsProfile runs, which is not told the level and
    // works from the stored settings.
    stepOption(menu::kGraphics, CurrentGraphics, LeftOrRight);
    SetGraphicsProfile();
}

// Turns a graphics level into its single options. When there is a preset, its three numbers
// replace the current ones and are stored through the Change methods. When there is none, the
// single options stay as the player set them. Either way the screen is redrawn at the end.
void GamePlayUIController::SetGraphicsProfile() {
    if (const settings::GraphicsPreset* preset = settings::StoreGraphicsPreset(engine())) {
        CurrentShadows = preset->shadowsNumber;
        CurrentAntiAliasing = preset->antiAliasingNumber;
        CurrentCameraFar = preset->cameraFarNumber;
        // The step of 0 stores the preset's number and makes the method return early. Any other
        // step would switch the level to "Custom" and call SetGraphicsProfile again from within
        // itself.
        ChangeShadows(0);
        ChangeAntiAliasing(0);
        ChangeCameraFar(0);
    }
    SetSettings();
}

// Steps, stores and applies the shadow option. A step by the player no longer fits a preset, so
// the level becomes "Custom" and the screen is redrawn through SetGraphicsProfile.
// ChangeAntiAliasing works the same way.
void GamePlayUIController::ChangeShadows(std::int32_t LeftOrRight) {
    PlaySfx("BtnClick");
    settings::ApplyShadows(engine(), stepOption(menu::kShadows, CurrentShadows, LeftOrRight));
    if (LeftOrRight == 0) return;
    Prefs().SetString("Graphics", "Custom");
    SetGraphicsProfile();
}

void GamePlayUIController::ChangeAntiAliasing(std::int32_t LeftOrRight) {
    PlaySfx("BtnClick");
    settings::ApplyAntiAliasing(engine(), stepOption(menu::kAntiAliasing, CurrentAntiAliasing, LeftOrRight));
    if (LeftOrRight == 0) return;
    Prefs().SetString("Graphics", "Custom");
    SetGraphicsProfile();
}

// Stores the distance without applying it to the engine here, unlike the shadow and anti-aliasing
// options.
void GamePlayUIController::ChangeCameraFar(std::int32_t LeftOrRight) {
    PlaySfx("BtnClick");
    stepOption(menu::kCameraFar, CurrentCameraFar, LeftOrRight);
    if (LeftOrRight == 0) return;
    Prefs().SetString("Graphics", "Custom");
    SetGraphicsProfile();
}

void GamePlayUIController::ChangeEffects(std::int32_t LeftOrRight) {
    PlaySfx("BtnClick");
    // Only stored: the label and marks show it at the next redraw.
    stepOption(menu::kEffects, CurrentEffects, LeftOrRight);
}

void GamePlayUIController::ChangeControlSide(std::int32_t LeftOrRight) {
    PlaySfx("BtnClick");
    stepOption(menu::kControlSide, CurrentControlSide, LeftOrRight);
    drawOption(menu::kControlSide, CurrentControlSide, ControlSideText, ControlSideBg);
    // SetControlSides reads the side from the store, so it has to come after stepOption has
    // written it.
    SetControlSides();
}

void GamePlayUIController::SetControlSides() {
    // Any stored text but "Left", a missing one included, shows the right-hand layout. The side is
    // set for all three control schemes, so it still holds after the player changes scheme.
    bool left = Prefs().GetString("ControlSide") == "Left";
    for (const ObjectRef* holder : {&ArrowsSidesHolder, &SteeringSidesHolder, &TiltSidesHolder}) {
        menu::SetChildActive(*holder, "Left", left);
        menu::SetChildActive(*holder, "Right", !left);
    }
}

void GamePlayUIController::SetVehicleControl(std::string control) {
    PlaySfx("BtnClick");
    if (control == "Arrows") {
        SetControlBtns(true, false, false);
        VehicleInputMode::Set(VehicleInputMode::kButtons);
    } else if (control == "Steering") {
        SetControlBtns(false, true, false);
        VehicleInputMode::Set(VehicleInputMode::kSteeringWheel);
    } else if (control == "Tilt") {
        SetControlBtns(false, false, true);
        VehicleInputMode::Set(VehicleInputMode::kTilt);
    } else {
        // Leaves before the store is written, so an unknown name cannot replace the saved scheme.
        return;
    }
    Prefs().SetString("SteeringControl", control);
}

// The chosen scheme's button becomes uninteractable and has its shadows switched on as a
// highlight. The other two are interactable and without shadows.
void GamePlayUIController::SetControlBtns(bool arrows, bool steering, bool tilt) {
    for (auto [button, chosen] : {std::pair{ArrowsBtn.get(), arrows}, std::pair{SteeringBtn.get(), steering},
                                  std::pair{TiltBtn.get(), tilt}}) {
        if (!button) continue;
        button->SetInteractable(!chosen);
        for (auto* shadow : button->object().GetComponents<engine::Shadow>())
            shadow->SetEnabled(chosen);
    }
}

void GamePlayUIController::MasterVolume(float masterVolume) {
    setVolume(MasterVolumeSlider, "MasterEx", "MasterVolume", masterVolume);
}

void GamePlayUIController::MusicVolume(float musicVolume) {
    setVolume(MusicVolumeSlider, "MusicEx", "MusicVolume", musicVolume);
}

void GamePlayUIController::SfxVolume(float sfxVolume) {
    setVolume(SfxVolumeSlider, "SfxEx", "SfxVolume", sfxVolume);
}

void GamePlayUIController::ChangePlaylistType(std::int32_t LeftOrRight) {
    PlaySfx("BtnClick");
    stepOption(menu::kPlaylistType, CurrentPlaylistType, LeftOrRight);
    drawOption(menu::kPlaylistType, CurrentPlaylistType, PlaylistTypeStateText, PlaylistTypeBg);
    // The new list starts from its first track.
    AudioController::CurrentTrackNumber = 0;
    AudioController::Instance().Playlist(0);
}

// Picks a playlist type by name instead of by stepping.
void GamePlayUIController::PlaylistPopUp(std::string type) {
    const std::pair<std::string_view, const ButtonRef*> choices[] = {
        {"International", &PlaylistPopInternational},
        {"Countries", &PlaylistPopCountries},
        {"Mix", &PlaylistPopMixed}};
    auto chosen =
        std::find_if(std::begin(choices), std::end(choices), [&](auto& c) { return c.first == type; });
    if (chosen == std::end(choices)) return;
    // The position in choices plus one is the option number, so this order must match that of
    // menu::kPlaylistType. "Countries" is at index 1 and gives number 2, which the step of 0 below
    // then stores, draws and starts.
    CurrentPlaylistType = std::int32_t(chosen - std::begin(choices)) + 1;
    ChangePlaylistType(0);
    for (auto& [name, button] : choices)
        menu::SetSelectable(*button, name != type);
}

void GamePlayUIController::ChangePlaylistRandom(std::int32_t LeftOrRight) {
    PlaySfx("BtnClick");
    stepOption(menu::kPlaylistRandom, CurrentPlaylistRandom, LeftOrRight);
    drawOption(menu::kPlaylistRandom, CurrentPlaylistRandom, PlaylistRandomStateText, PlaylistRandomBg);
}

// "Play" and "Stop" name the state the player is leaving, not the command: "Play" stops the music,
// swaps the two buttons and stores "No", and "Stop" does the reverse. The track names are passed
// on unchanged, and other text does nothing.
void GamePlayUIController::PlaylistBtnClick(std::string function) {
    if (function == "Play") {
        AudioController::Instance().PlaylistControl("Stop");
        Show(PlayingBtn, false);
        Show(StopedBtn, true);
        Prefs().SetString("IsPlayingPlaylist", "No");
    } else if (function == "Stop") {
        AudioController::Instance().PlaylistControl("Play");
        Show(PlayingBtn, true);
        Show(StopedBtn, false);
        Prefs().SetString("IsPlayingPlaylist", "Yes");
    } else if (function == "NextTrack" || function == "PreviousTrack") {
        AudioController::Instance().PlaylistControl(function);
    }
}

void GamePlayUIController::ResetSettings() {
    // The reset has to come first, because SetSettings takes what it shows from the store.
    GameController::ResetSettings();
    SetSettings();
}

} // namespace game
