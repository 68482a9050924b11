// The player profile panel and its three picture choosers.
#include <fmt/format.h>

#include "game/menu/PickerController.h"
#include "game/world/Countries.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

using namespace layout;

namespace {

constexpr int kDriverPictures = 10; // built in; the eleventh button takes one from the gallery
constexpr int kCompanyLogos = 6;
constexpr int kCountryFlags = 9;

// Each picture its own colour, where the content lacks the picture.
engine::Color pictureColor(int n, float shade) {
    return {0.25f + 0.07f * float(n % 10), 0.5f * shade, 0.9f - 0.06f * float(n % 10), 1};
}

engine::Image& logo(engine::Object& parent, std::shared_ptr<engine::Sprite> sprite, glm::vec2 size) {
    auto& image = Picture(parent, "Logo", {kCenter, size, {0, 0}});
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

engine::Object& chooser(engine::Object& panel, std::string name) {
    return Panel(panel, std::move(name), kDimColor, false);
}

glm::vec2 gridSpot(int i) {
    return {-480.0f + float(i % 6) * 190.0f, 160.0f - float(i / 6) * 190.0f};
}

void driverPictures(UI& ui, engine::Object& panel) {
    engine::Object& holder = chooser(panel, "PlayerProfilePicturesHolder");
    ui.PlayerProfilePicturesHolder = holder;
    for (int n = 1; n <= kDriverPictures; ++n) {
        auto& button =
            UiButton(holder, fmt::format("Picture ({})", n), "", {kCenter, {160, 160}, gridSpot(n - 1)}, ui,
                     "SetThisPlayerProfilePicture", &UI::SetThisPlayerProfilePicture, n, std::to_string(n));
        logo(button.object(), ContentSprite(fmt::format("Driver{}", n), pictureColor(n, 1)), {140, 140});
        ui.PlayerProfilePicturesBtns.push_back(button);
    }
    auto& gallery =
        Button(holder, "Picture (11)", "GALLERY", {kCenter, {160, 160}, gridSpot(kDriverPictures)});
    logo(gallery.object(), nullptr, {140, 140});
    ui.PlayerProfilePicturesBtns.push_back(gallery);
}

void imageChooser(UI& ui, engine::Object& panel, std::string name, std::string prefix, int count,
                  std::vector<engine::Ref<engine::Button>>& buttons, std::string operation,
                  void (UI::*handler)(std::int32_t), float shade) {
    engine::Object& holder = chooser(panel, std::move(name));
    for (int n = 1; n <= count; ++n) {
        auto& button =
            UiButton(holder, fmt::format("{} ({})", prefix, n), "", {kCenter, {160, 160}, gridSpot(n - 1)},
                     ui, operation, handler, n, std::to_string(n));
        std::string picture = prefix == "Flag"
                                  ? "Flag" + std::string(game::countries::kRecordOrder.at(std::size_t(n - 1)))
                                  : fmt::format("Company{}", n);
        button.GetComponent<engine::Image>()->sprite = ContentSprite(picture, pictureColor(n, shade));
        buttons.push_back(button);
    }
    if (prefix == "Logo")
        ui.PlayerCompanyProfilePicturesHolder = holder;
    else
        ui.PlayerCountryProfilePicturesHolder = holder;
}

void details(UI& ui, engine::Object& panel) {
    auto& name = Input(panel, "PlayerNameInputField", "Player Name", 14, {kCenter, {560, 90}, {200, 200}});
    engine::Ref<UI> self(ui);
    name.AddValueChanged([self](const std::string& text) {
        if (self) self->GetPlayerNameText(text);
    });
    ui.PlayerNameInputField = name;
    auto& company =
        Input(panel, "PlayerCompanyNameInputField", "Company Name", 18, {kCenter, {560, 90}, {200, 90}});
    company.AddValueChanged([self](const std::string& text) {
        if (self) self->GetPlayerCompanyNameText(text);
    });
    ui.PlayerCompanyNameInputField = company;
    for (auto [gender, field, x] :
         {std::tuple{"Male", &ui.MaleBtn, 60.0f}, std::tuple{"Female", &ui.FemaleBtn, 340.0f}}) {
        auto& button = UiButton(panel, fmt::format("{}Btn", gender), gender, {kCenter, {260, 80}, {x, -20}},
                                ui, "SelectGender", &UI::SelectGender, std::string(gender), gender);
        Picture(button.object(), "Image", {kLeft, {40, 40}, {30, 0}}, engine::colors::Green)
            .object()
            .SetActive(false);
        *field = button;
    }
    const std::tuple<const char*, const char*, engine::Ref<engine::Button>*> languages[] = {
        {"EngLangBtn", "English", &ui.EngLangBtn},
        {"HindiLangBtn", "Hindi", &ui.HindiLangBtn},
        {"UrduLangBtn", "Urdu", &ui.UrduLangBtn},
        {"ArabicLangBtn", "Arabic", &ui.ArabicLangBtn},
        {"ChineseLangBtn", "Chinese", &ui.ChineseLangBtn}};
    float x = -360;
    for (auto [object, language, field] : languages) {
        *field = UiButton(panel, object, language, {kCenter, {200, 70}, {x, -130}}, ui, "SelectLanguage",
                          &UI::SelectLanguage, std::string(language), language);
        x += 210;
    }
}

void pictures(UI& ui, engine::Object& panel) {
    auto& driver = UiButton(panel, "PlayerProfileFrontPicture", "", {kCenter, {200, 200}, {-420, 150}}, ui,
                            "OpenPlayerProfilePictures", &UI::OpenPlayerProfilePictures);
    logo(driver.object(), nullptr, {180, 180});
    ui.PlayerProfileFrontPicture = driver;
    ui.PlayerCompanyProfileFrontPicture =
        UiButton(panel, "PlayerCompanyProfileFrontPicture", "", {kCenter, {140, 140}, {-530, -60}}, ui,
                 "OpenPlayerCompnayProfilePictures", &UI::OpenPlayerCompnayProfilePictures);
    auto& flag = UiButton(panel, "PlayerCountryProfileFrontPicture", "", {kCenter, {140, 140}, {-330, -60}},
                          ui, "OpenPlayerCountryProfilePictures", &UI::OpenPlayerCountryProfilePictures);
    logo(flag.object(), nullptr, {120, 120});
    ui.PlayerCountryProfileFrontPicture = flag;
}

} // namespace

void BuildProfile(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& panel = Panel(b.canvas, "PlayerProfilePanel", kPanelColor, false);
    ui.PlayerProfilePanel = panel;
    ui.FirstTimeProfile =
        Label(panel, "FirstTimeProfile", "CREATE YOUR DRIVER PROFILE", {kTop, {1000, 90}, {0, -70}}, 52)
            .object();
    ui.SecondTimeProfile =
        Label(panel, "SecondTimeProfile", "DRIVER PROFILE", {kTop, {1000, 90}, {0, -70}}, 52).object();
    pictures(ui, panel);
    details(ui, panel);
    ui.CreateObj = UiButton(panel, "CreateObj", "CREATE", {kBottom, {300, 100}, {0, 90}}, ui, "CreateProfile",
                            &UI::CreateProfile)
                       .object();
    ui.EditProfile = UiButton(panel, "EditProfile", "EDIT", {kBottom, {300, 100}, {0, 90}}, ui,
                              "OnEditProfileClicked", &UI::OnEditProfileClicked)
                         .object();
    ui.SubmitObj = UiButton(panel, "SubmitObj", "SUBMIT", {kBottom, {300, 100}, {-170, 90}}, ui,
                            "CreateProfile", &UI::CreateProfile)
                       .object();
    ui.CancelObj = UiButton(panel, "CancelObj", "CANCEL", {kBottom, {300, 100}, {170, 90}}, ui,
                            "OnProfileCancel", &UI::OnProfileCancel)
                       .object();
    for (auto* o : {&ui.CreateObj, &ui.EditProfile, &ui.SubmitObj, &ui.CancelObj})
        (*o)->SetActive(false);
    ui.ProfileBackBtn = BackButton(panel, "ProfileBackBtn", ui, "Profile").object();
    driverPictures(ui, panel);
    imageChooser(ui, panel, "PlayerCompanyProfilePicturesHolder", "Logo", kCompanyLogos,
                 ui.PlayerCompanyProfilePicturesBtns, "SetThisPlayerCompanyProfilePicture",
                 &UI::SetThisPlayerCompanyProfilePicture, 0.4f);
    imageChooser(ui, panel, "PlayerCountryProfilePicturesHolder", "Flag", kCountryFlags,
                 ui.PlayerCountryProfilePicturesBtns, "SetThisPlayerCountryProfilePicture",
                 &UI::SetThisPlayerCountryProfilePicture, 1.6f);
}

// The gallery choice of the driver pictures runs the picker handler.
void BindGalleryButton(UI& ui, game::PickerController& picker) {
    OnClick(*ui.PlayerProfilePicturesBtns.back(), picker, "OnPressShowPicker",
            &game::PickerController::OnPressShowPicker);
}

} // namespace scenes::menu
