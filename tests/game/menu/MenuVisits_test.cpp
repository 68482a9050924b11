// Menu visits after the first: coming back from a job goes straight to the garage under the free-look
// camera with the stored settings shown, and a gallery picture chosen on one visit is rebuilt from the
// record on the next.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/image/PngCodec.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/GalleryPicker.h"
#include "game/menu/GamePlayUIController.h"
#include "game/menu/PickerController.h"
#include "game/services/AudioController.h"
#include "tests/game/state/GameControllerFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using game::GameController;
using game::GamePlayUIController;
constexpr double kFrame = 1.0 / 60;

// Each test builds one or more visits with Visit and moves time with Run. What is to survive from
// one visit to the next has to go through the record, the preferences or the static fields of
// GameController, since the objects of the earlier visit are destroyed.
class MenuVisits : public test::GameControllerFixture {
protected:
    MenuVisits() {
        game::AudioController::ResetStaticFields();
        Create(500);
    }
    ~MenuVisits() override { game::AudioController::ResetStaticFields(); }

    // Objects are inactive unless asked otherwise, so one that is active later was switched on by
    // the controller.
    engine::Object& object(engine::Object& root, const char* name, bool active = false) {
        return engine.CreateObject(name, &root, active);
    }
    // The "Logo" child is the image that shows the chosen picture, and panelPicture looks for it
    // by that name. Company and country buttons are made without it.
    engine::Ref<engine::Button> pictureButton(engine::Object& root, std::string name, bool withLogo) {
        engine::Object& o = engine.CreateObject(std::move(name), &root);
        o.AddComponent<engine::Image>();
        if (withLogo) engine.CreateObject("Logo", &o).AddComponent<engine::Image>();
        return o.AddComponent<engine::Button>();
    }

    // One visit of the menu: a controller with the fields these cases read, its gallery handler, and
    // the visit's objects under one root.
    GamePlayUIController& Visit() {
        // The earlier visit is taken down first, and the frame after it lets the destruction
        // finish before new objects appear. References returned by an earlier call must not be
        // used after this point.
        if (root) engine.Destroy(*root);
        engine.Frame(kFrame);
        // The root stays inactive while the controller and the picker are given their fields.
        // Activating it at the end starts them all with complete data.
        root = &engine.CreateObject("MenuVisit", nullptr, false);
        auto& ui = root->AddComponent<GamePlayUIController>();
        // There is one truck, so each list that is indexed by truck gets exactly one entry.
        ui.TrucksUnlockedOrNot = {true};
        ui.TruckUnlockedCashPrice = {0};
        ui.TruckWeight = ui.TruckSpeed = ui.TruckTorque = ui.TruckRpm = {1};
        ui.TruckFuelCapacity = {300};
        ui.UpgradeItemCounts = std::vector<std::int32_t>(9, 1);
        ui.Trucks = {object(*root, "Truck (1)")};
        // Only the first entry spells out std::pair; the others take their type from it. A field
        // can join this list only if it has the same type as LoadingPanel.
        for (auto [field, name] : {std::pair{&ui.LoadingPanel, "LoadingPanel"},
                                   {&ui.FrontCanvas, "FrontCanvas"},
                                   {&ui.TimeLineObj, "TimeLineObj"},
                                   {&ui.Camera1, "Camera1"},
                                   {&ui.Camera2, "Camera2"},
                                   {&ui.FadeCanvas, "FadeCanvas"},
                                   {&ui.FreeLookCameraObj, "FreeLookCameraObj"},
                                   {&ui.SkipIntroBtn, "SkipIntroBtn"},
                                   {&ui.MainScreenPanel, "MainScreenPanel"},
                                   {&ui.PlayerProfilePanel, "PlayerProfilePanel"}})
            *field = object(*root, name);
        ui.LoadingPanelText = object(*root, "LoadingPanelText", true).AddComponent<engine::Text>();
        ui.GraphicsStateText = object(*root, "GraphicsStateText", true).AddComponent<engine::Text>();
        // Eleven buttons are needed because number 11 is the one a gallery picture is stored
        // under. The numbers count from 1.
        for (int n = 1; n <= 11; ++n)
            ui.PlayerProfilePicturesBtns.push_back(pictureButton(*root, "Picture", true));
        ui.PlayerCompanyProfilePicturesBtns = {pictureButton(*root, "Logo (1)", false)};
        ui.PlayerCountryProfilePicturesBtns = {pictureButton(*root, "Flag (1)", false)};
        ui.PlayerProfileFrontPicture = pictureButton(*root, "PlayerProfileFrontPicture", true);
        ui.PlayerLogoMain = object(*root, "PlayerLogoMain", true).AddComponent<engine::Image>();
        engine::Object& pickerObject = object(*root, "PickerController", true);
        picker = &pickerObject.AddComponent<game::PickerController>();
        picker->imagePicker = pickerObject.AddComponent<game::GalleryPicker>();
        picker->gamePlayUIController = ui;
        root->SetActive(true);
        return ui;
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it a product that lands just below a
        // whole number would lose a frame in the conversion to int.
        for (int i = 0, frames = int(seconds * 60 + 0.5); i < frames; ++i)
            engine.Frame(kFrame);
    }
    // The result is a plain pointer for comparing identity, and it is null while the image has no
    // sprite. It does not keep the sprite alive.
    const engine::Sprite* panelPicture(GamePlayUIController& ui) {
        return ui.PlayerProfileFrontPicture->object()
            .FindChild("Logo")
            ->GetComponent<engine::Image>()
            ->sprite.get();
    }

    engine::NullRenderer renderer{engine};
    engine::Object* root = nullptr;
    game::PickerController* picker = nullptr;
};

TEST_F(MenuVisits, BackFromAJobTheGarageComesAtOnceWithTheStoredSettings) {
    // The static flags describe how the menu was reached, so they must be set before Visit starts
    // the controller.
    GameController::IsFirstTime = false;
    GameController::IsFromPlay = true;
    Prefs().SetString("Graphics", "High");
    GamePlayUIController& ui = Visit();
    // The flag is used up by the visit, so a later one is not taken for a return from a job.
    EXPECT_FALSE(GameController::IsFromPlay);
    EXPECT_EQ(ui.GraphicsStateText->text, "HIGH");
    // The preference holds the name "High". The controller turns it into option number 3 and shows
    // it in capitals.
    EXPECT_EQ(ui.CurrentGraphics, 3);
    EXPECT_EQ(ui.LoadingPanelText->text, "LOADING GAME ASSETS");
    // 1.7 seconds are 102 frames with the loading panel still up. The next 18 make 120, by which
    // time it has given way to the garage.
    Run(1.7);
    EXPECT_TRUE(ui.LoadingPanel->ActiveSelf());
    Run(0.3);
    EXPECT_FALSE(ui.LoadingPanel->ActiveSelf());
    EXPECT_TRUE(ui.FrontCanvas->ActiveSelf());
    EXPECT_TRUE(ui.FreeLookCameraObj->ActiveSelf());
    EXPECT_TRUE(ui.Trucks.at(0)->ActiveSelf());
    // These belong to the intro and start inactive, so the check is that the return from a job
    // never switched them on.
    for (const auto* off : {&ui.TimeLineObj, &ui.Camera1, &ui.Camera2, &ui.FadeCanvas, &ui.SkipIntroBtn})
        EXPECT_FALSE((*off)->ActiveSelf()) << (*off)->Name();
    Run(6);
    EXPECT_FALSE(ui.SkipIntroBtn->ActiveSelf()); // no intro, so nothing to skip later either
}

TEST_F(MenuVisits, AGalleryPictureIsRebuiltFromTheRecordOnTheNextVisit) {
    // Width and height differ, so swapping them would be noticed. Each of the six pixels has its
    // own colour, with red going from 0 to 200 and blue from 255 to 55, so a flipped or reordered
    // picture would fail the comparison of the bytes.
    engine::image::Image chosen{3, 2, {}};
    for (int i = 0; i < 6; ++i)
        chosen.pixels.insert(chosen.pixels.end(),
                             {std::uint8_t(40 * i), 200, std::uint8_t(255 - 40 * i), 255});
    auto file = dir.path() / "holiday.png";
    auto png = engine::image::EncodePng(chosen);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the gallery reads it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));

    GamePlayUIController& first = Visit();
    picker->OnPressShowPicker();
    ASSERT_TRUE(picker->imagePicker->IsOpen());
    picker->imagePicker->Answer(file);
    // Loading runs as a routine over frames, so the picture and its number are there only after
    // some frames have passed.
    Run(0.1);
    // The choice is only pending here. CreateProfile below is what puts number 11 into the
    // player's record.
    EXPECT_EQ(first.PlayerCurrentImageNumberTemp, 11);
    ASSERT_NE(panelPicture(first), nullptr);
    EXPECT_EQ(panelPicture(first)->texture->width, 3);
    first.CreateProfile();
    EXPECT_EQ(GameController::Instance().GetPlayerProfile().PlayerCurrentImageNumber, 11);
    EXPECT_EQ(Prefs().GetInt("W"), 3);
    EXPECT_EQ(Prefs().GetInt("H"), 2);

    // From here on `first` and its sprites are gone, and the picture can come only from what was
    // stored.
    GamePlayUIController& next = Visit();
    EXPECT_EQ(next.PlayerCurrentImageNumber, 11);
    const engine::Sprite* rebuilt = panelPicture(next);
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_TRUE(rebuilt->texture);
    EXPECT_EQ(rebuilt->texture->width, 3);
    EXPECT_EQ(rebuilt->texture->height, 2);
    EXPECT_EQ(rebuilt->texture->rgba, chosen.pixels);
    // Both places hold the very same sprite, not two equal copies, because the pointers are
    // compared.
    EXPECT_EQ(next.PlayerLogoMain->sprite.get(), rebuilt); // the main screen shows it too
}

TEST_F(MenuVisits, AGalleryPictureThatCannotBeLoadedIsOnlyLogged) {
    GamePlayUIController& ui = Visit();
    std::int32_t pending = ui.PlayerCurrentImageNumberTemp;
    // The pending number and the sprite are noted before the attempts, since a failed load must
    // leave both exactly as they were.
    const engine::Sprite* shown = panelPicture(ui);
    std::ofstream(dir.path() / "notes.png") << "not a picture";
    // One file does not exist and the other exists but holds no picture. Both kinds of failure
    // have to end in the same message.
    for (auto file : {dir.path() / "gone.png", dir.path() / "notes.png"}) {
        SCOPED_TRACE(file.filename().string());
        test::LogCapture log;
        // The loading routine is started directly, without the gallery, so the picker has to deal
        // with the bad path itself.
        picker->StartRoutine(picker->LoadImageCo(file.string()));
        Run(0.1);
        EXPECT_TRUE(log.Contains("Failed to load texture url:file://" + file.string()));
        EXPECT_EQ(ui.PlayerCurrentImageNumberTemp, pending);
        EXPECT_EQ(panelPicture(ui), shown);
        EXPECT_FALSE(Prefs().HasKey("W"));
        EXPECT_FALSE(GameController::Instance().GetCustome());
    }
}

TEST_F(MenuVisits, TheStoredLanguageLooksChosenWhetherOrNotTheProfileCanBeEdited) {
    // The profile is stored before the visit so that the controller finds "Urdu" as the language
    // when it starts.
    GameController::Instance().SetPlayerProfile("Ravi", "Male", "Haulage", "Urdu", 1, 1, 1);
    GamePlayUIController& ui = Visit();
    // The table keeps the addresses of the controller's fields, so the first loop can fill them
    // and the later one can read the same buttons.
    const std::pair<const char*, engine::Ref<engine::Button>*> row[] = {{"English", &ui.EngLangBtn},
                                                                        {"Hindi", &ui.HindiLangBtn},
                                                                        {"Urdu", &ui.UrduLangBtn},
                                                                        {"Arabic", &ui.ArabicLangBtn},
                                                                        {"Chinese", &ui.ChineseLangBtn}};
    for (auto [language, field] : row) {
        *field = pictureButton(*root, language, false);
        // A framed button's border takes its tint from the button, as the menu's buttons are drawn.
        engine::Object& border = engine.CreateObject("Border", &(*field)->object());
        border.AddComponent<engine::Image>().SetTintSource(field->get());
        auto& hitArea = engine.CreateObject("HitArea", &(*field)->object()).AddComponent<engine::Image>();
        // The hit area is fully transparent but takes its tint from the button like the border
        // does. The check at the end makes sure that showing a choice does not give it a visible
        // colour.
        hitArea.color = engine::colors::Clear;
        hitArea.SetTintSource(field->get());
    }
    // FillProfile must come after the buttons exist, since it is what sets their state from the
    // stored language.
    ui.FillProfile(); // shown, not editable
    // The order matters: the profile is shown first, and OnEditProfileClicked then makes the same
    // buttons editable.
    for (bool editable : {false, true}) {
        if (editable) ui.OnEditProfileClicked();
        SCOPED_TRACE(editable ? "editable" : "shown only");
        for (auto [language, field] : row) {
            engine::Button& button = **field;
            // The stored language cannot be pressed in either state. The other four can be pressed
            // only while editing.
            EXPECT_EQ(button.IsInteractable(), editable && std::string(language) != "Urdu") << language;
            // The colour depends on the language alone. The other buttons keep their normal colour
            // even while they cannot be pressed, otherwise all five would look chosen when the
            // profile is only shown.
            engine::Color expected =
                std::string(language) == "Urdu" ? button.disabledColor : button.normalColor;
            EXPECT_EQ(button.GetComponent<engine::Image>()->DrawColor(), expected) << language;
            EXPECT_EQ(button.object().FindChild("Border")->GetComponent<engine::Image>()->DrawColor(),
                      expected)
                << language;
            EXPECT_EQ(button.object().FindChild("HitArea")->GetComponent<engine::Image>()->color.a, 0)
                << language;
        }
    }
}

} // namespace
