// The player profile panel and its three picture choosers.
#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "game/menu/PickerController.h"
#include "game/world/Countries.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

using namespace layout;

namespace {

constexpr int kDriverPictures = 10; // built in; the eleventh button takes one from the gallery
constexpr int kCompanyLogos = 12;
// Must not exceed the length of kRecordOrder, which imageChooser indexes with at() and which
// throws past its end.
constexpr int kCountryFlags = 9;
// The built-in driver pictures are drawn at their native size times the scale of their button's "Logo";
// the panel's picture takes both.
constexpr float kChooserPictureScale = 0.7f;
constexpr engine::Color kFieldText{0.1f, 0.12f, 0.16f, 1};
constexpr engine::Color kCaptionColor{0.65f, 0.7f, 0.78f, 1};

// Each picture its own colour, where the content lacks the picture.
engine::Color pictureColor(int n, float shade) {
    // Picture 3 at shade 1 gives {0.46, 0.5, 0.72}. The colour repeats after ten, so 11 looks like
    // 1. The shade changes green alone and sets the choosers apart: 0.4 gives 0.2 for logos, 1.6
    // gives 0.8 for flags.
    return {0.25f + 0.07f * float(n % 10), 0.5f * shade, 0.9f - 0.06f * float(n % 10), 1};
}

// Adds the picture as a child named "Logo" above the button's own background. The sprite may be
// null, as it is for the front pictures, which are built without one.
engine::Image& logo(engine::Object& parent, std::shared_ptr<engine::Sprite> sprite, glm::vec2 size,
                    float scale = 1) {
    auto& image = Picture(parent, "Logo", {kCenter, size, {0, 0}});
    image.sprite = std::move(sprite);
    // The child covers much of the button, so it must not catch the pointer in the button's place.
    image.raycastTarget = false;
    image.preserveAspect = true;
    image.object().SetLocalScale({scale, scale, 1});
    return image;
}

// A button that is its picture: the company logo and the flags draw on the button's own image.
template <typename Arg>
engine::Button& pictureButton(engine::Object& parent, std::string name, Place place, UI& ui,
                              std::string operation, void (UI::*handler)(Arg), Arg value) {
    // White leaves the colours of the sprite unchanged, since the image colour multiplies it.
    auto& button = Button(parent, std::move(name), "", place, engine::colors::White);
    // The number is passed both as the handler's value and, turned to text, as the recorded
    // argument, so the two cannot disagree.
    OnClick(button, ui, std::move(operation), handler, std::to_string(value), value);
    button.GetComponent<engine::Image>()->preserveAspect = true;
    return button;
}
engine::Button& pictureButton(engine::Object& parent, std::string name, Place place, UI& ui,
                              std::string operation, void (UI::*handler)()) {
    auto& button = Button(parent, std::move(name), "", place, engine::colors::White);
    OnClick(button, ui, std::move(operation), handler);
    button.GetComponent<engine::Image>()->preserveAspect = true;
    return button;
}

// Returns the card that content goes on, not the notice round it. Callers that need the object to
// show or hide take the card's parent.
engine::Object& chooser(engine::Object& panel, std::string name, std::string title) {
    auto parts = CardNotice(panel, std::move(name), {1260, 600});
    Label(parts.card, "Title", std::move(title), {kTop, {1000, 80}, {0, -60}}, 44);
    return parts.card;
}

glm::vec2 gridSpot(int i) {
    // Six to a row, 200 apart, counted from zero. Spot 0 is (-500, 80), spot 5 is (500, 80), spot
    // 6 starts the second row at (-500, -120) and spot 10 is (300, -120). Two rows of 190 buttons
    // fit the 1260 by 600 card; a third would run out of its bottom.
    return {-500.0f + float(i % 6) * 200.0f, 80.0f - float(i / 6) * 200.0f};
}

void driverPictures(UI& ui, engine::Object& panel) {
    engine::Object& grid = chooser(panel, "PlayerProfilePicturesHolder", "CHOOSE YOUR PICTURE");
    // The controller gets the whole notice, dimming included, which is the card's direct parent.
    ui.PlayerProfilePicturesHolder = *grid.Parent();
    // Pictures are numbered from 1 in names, sprites and handler values, while gridSpot counts
    // from 0, hence the n - 1.
    for (int n = 1; n <= kDriverPictures; ++n) {
        auto& button =
            UiButton(grid, fmt::format("Picture ({})", n), "", {kCenter, {190, 190}, gridSpot(n - 1)}, ui,
                     "SetThisPlayerProfilePicture", &UI::SetThisPlayerProfilePicture, n, std::to_string(n));
        Dress(button, {"PanelBgLight", layout::kTextColor});
        // A 256 picture at scale 0.7 covers about 179 units, inside the 190 button.
        logo(button.object(), ContentSprite(fmt::format("Driver{}", n), pictureColor(n, 1)), {256, 256},
             kChooserPictureScale);
        ui.PlayerProfilePicturesBtns.push_back(button);
    }
    // No click is bound here. BindGalleryButton does it later, once a PickerController exists.
    auto& gallery = Button(grid, "Picture (11)", "GALLERY", {kCenter, {190, 190}, gridSpot(kDriverPictures)});
    Dress(gallery, kSecondButton);
    auto& caption = CaptionOf(gallery);
    caption.fontSize = 30;
    // Moves the caption to a strip along the bottom edge, leaving the middle for the gallery icon.
    caption.GetComponent<engine::RectTransform>()->Pin(kBottom, {160, 44}, {0, 30});
    Picture(gallery.object(), "Icon", {kCenter, {90, 90}, {0, 18}}, "IconGallery").raycastTarget = false;
    // This must stay the last button pushed, because BindGalleryButton finds it with back().
    ui.PlayerProfilePicturesBtns.push_back(gallery);
}

// Serves both logos and flags. The prefix names the buttons and also decides which pictures are
// loaded and which holder field is set, so a new prefix would be treated partly as a logo and
// partly as a flag.
void imageChooser(UI& ui, engine::Object& panel, std::string name, std::string title, std::string prefix,
                  int count, std::vector<engine::Ref<engine::Button>>& buttons, std::string operation,
                  void (UI::*handler)(std::int32_t), float shade) {
    engine::Object& grid = chooser(panel, std::move(name), std::move(title));
    for (int n = 1; n <= count; ++n) {
        auto& button = pictureButton(grid, fmt::format("{} ({})", prefix, n),
                                     {kCenter, {190, 190}, gridSpot(n - 1)}, ui, operation, handler, n);
        // A flag's picture is named after the country at that position of kRecordOrder, so button
        // 1 shows the first country there. Changing that order changes which flag each number
        // stands for. Logos are named by number alone, such as "Company3".
        std::string picture = prefix == "Flag"
                                  ? "Flag" + std::string(game::countries::kRecordOrder.at(std::size_t(n - 1)))
                                  : fmt::format("Company{}", n);
        // Drawn on the button's own image, so these buttons have no "Logo" child, unlike the
        // driver pictures.
        button.GetComponent<engine::Image>()->sprite = ContentSprite(picture, pictureColor(n, shade));
        buttons.push_back(button);
    }
    if (prefix == "Logo")
        ui.PlayerCompanyProfilePicturesHolder = *grid.Parent();
    else
        ui.PlayerCountryProfilePicturesHolder = *grid.Parent();
}

void caption(engine::Object& panel, const char* name, const char* text, glm::vec2 at) {
    Label(panel, name, text, {kCenter, {300, 50}, at}, 30, engine::Text::Alignment::MiddleLeft).color =
        kCaptionColor;
}

// Makes one text input in the right-hand column. The y matches that of its caption, and limit is
// passed on as the input's length limit.
engine::InputField& field(engine::Object& panel, const char* name, const char* placeholder, std::size_t limit,
                          float y) {
    auto& input = Input(panel, name, placeholder, limit, {kCenter, {680, 92}, {330, y}});
    Skin(input.object(), "InputFieldBg");
    // The typed text and the placeholder are separate children. Both get the dark field colour,
    // the placeholder at half alpha so that an empty field is told from a filled one.
    for (const char* part : {engine::InputField::kTextName, engine::InputField::kPlaceholderName})
        if (engine::Object* o = input.object().FindChild(part))
            if (auto* text = o->GetComponent<engine::Text>())
                text->color = std::string_view(part) == engine::InputField::kTextName
                                  ? kFieldText
                                  : engine::WithAlpha(kFieldText, 0.5f);
    return input;
}

void details(UI& ui, engine::Object& panel) {
    // The callbacks copy this Ref and test it at each call, so they do nothing when it no longer
    // holds a controller.
    engine::Ref<UI> self(ui);
    caption(panel, "NameCaption", "DRIVER NAME", {-110, 215});
    auto& name = field(panel, "PlayerNameInputField", "Player Name", 14, 215);
    name.AddValueChanged([self](const std::string& text) {
        if (self) self->GetPlayerNameText(text);
    });
    ui.PlayerNameInputField = name;
    caption(panel, "CompanyCaption", "COMPANY", {-110, 105});
    auto& company = field(panel, "PlayerCompanyNameInputField", "Company Name", 18, 105);
    company.AddValueChanged([self](const std::string& text) {
        if (self) self->GetPlayerCompanyNameText(text);
    });
    ui.PlayerCompanyNameInputField = company;
    caption(panel, "GenderCaption", "GENDER", {-110, -5});
    // Within the loop, field is the pointer to the controller's button slot and hides the function
    // of the same name. The gender word serves as object name, caption and handler argument alike,
    // so changing the caption also changes what SelectGender receives.
    for (auto [gender, field, x, icon] : {std::tuple{"Male", &ui.MaleBtn, 160.0f, "IconMale"},
                                          std::tuple{"Female", &ui.FemaleBtn, 500.0f, "IconFemale"}}) {
        auto& button = UiButton(panel, fmt::format("{}Btn", gender), gender, {kCenter, {320, 92}, {x, -5}},
                                ui, "SelectGender", &UI::SelectGender, std::string(gender), gender);
        Dress(button, kSecondButton);
        ButtonIcon(button, icon);
        // The tick starts hidden on both buttons, so neither gender looks chosen when the panel is
        // built.
        Picture(button.object(), "Image", {kRight, {52, 52}, {-36, 0}}, "MarkSelected")
            .object()
            .SetActive(false);
        *field = button;
    }
    caption(panel, "LanguageCaption", "LANGUAGE", {-110, -115});
    const std::tuple<const char*, const char*, engine::Ref<engine::Button>*> languages[] = {
        {"EngLangBtn", "English", &ui.EngLangBtn},
        {"HindiLangBtn", "Hindi", &ui.HindiLangBtn},
        {"UrduLangBtn", "Urdu", &ui.UrduLangBtn},
        {"ArabicLangBtn", "Arabic", &ui.ArabicLangBtn},
        {"ChineseLangBtn", "Chinese", &ui.ChineseLangBtn}};
    // Five buttons of 196 at steps of 210 leave gaps of 14; their centres run -230, -20, 190, 400
    // and 610.
    float x = -230;
    for (auto [object, language, field] : languages) {
        *field = UiButton(panel, object, language, {kCenter, {196, 80}, {x, -205}}, ui, "SelectLanguage",
                          &UI::SelectLanguage, std::string(language), language);
        // The double star goes through the pointer to the Ref and then to the button, so the slot
        // must be filled first.
        Dress(**field, kSecondButton);
        x += 210;
    }
}

void pictures(UI& ui, engine::Object& panel) {
    auto& driver = UiButton(panel, "PlayerProfileFrontPicture", "", {kCenter, {280, 280}, {-540, 110}}, ui,
                            "OpenPlayerProfilePictures", &UI::OpenPlayerProfilePictures);
    Dress(driver, {"PanelBgLight", layout::kTextColor});
    // Built with the scale the chooser uses, so a driver picture has the same size in both places.
    logo(driver.object(), nullptr, {256, 256}, kChooserPictureScale);
    ui.PlayerProfileFrontPicture = driver;
    // The logo is shown on this button's own image, while the driver and the flag beside it use a
    // "Logo" child. Code that sets these pictures has to follow that difference.
    ui.PlayerCompanyProfileFrontPicture =
        pictureButton(panel, "PlayerCompanyProfileFrontPicture", {kCenter, {150, 150}, {-630, -150}}, ui,
                      "OpenPlayerCompnayProfilePictures", &UI::OpenPlayerCompnayProfilePictures);
    Label(panel, "CompanyPictureCaption", "LOGO", {kCenter, {150, 40}, {-630, -250}}, 28).color =
        kCaptionColor;
    auto& flag = UiButton(panel, "PlayerCountryProfileFrontPicture", "", {kCenter, {150, 150}, {-450, -150}},
                          ui, "OpenPlayerCountryProfilePictures", &UI::OpenPlayerCountryProfilePictures);
    Dress(flag, {"PanelBgLight", layout::kTextColor});
    logo(flag.object(), nullptr, {130, 130});
    ui.PlayerCountryProfileFrontPicture = flag;
    Label(panel, "CountryPictureCaption", "FLAG", {kCenter, {150, 40}, {-450, -250}}, 28).color =
        kCaptionColor;
}

} // namespace

// Fills the controller's profile fields while building. The three choosers come last, so as later
// siblings they are drawn over the panel's inputs and buttons when opened.
void BuildProfile(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& panel = Screen(b.canvas, "PlayerProfilePanel");
    ui.PlayerProfilePanel = panel;
    // This title and the next one share one place and would overlap if both were active.
    ui.FirstTimeProfile =
        Label(panel, "FirstTimeProfile", "CREATE YOUR DRIVER PROFILE", {kTop, {1000, 90}, {0, -80}}, 52)
            .object();
    ui.SecondTimeProfile =
        Label(panel, "SecondTimeProfile", "DRIVER PROFILE", {kTop, {1000, 90}, {0, -80}}, 52).object();
    pictures(ui, panel);
    details(ui, panel);
    // Makes one bottom button and leaves it hidden. CREATE and EDIT share the middle, while SUBMIT
    // and CANCEL at -180 and 180 are 320 wide and stand 40 apart. The pair would overlap a middle
    // button, so the two arrangements cannot be shown together.
    auto action = [&](const char* name, const char* text, float x, void (UI::*handler)(),
                      const char* operation, ButtonLook look, const char* icon) {
        auto& button = UiButton(panel, name, text, {kBottom, {320, 110}, {x, 100}}, ui, operation, handler);
        Dress(button, look);
        ButtonIcon(button, icon);
        button.object().SetActive(false);
        return engine::Ref<engine::Object>(button.object());
    };
    ui.CreateObj =
        action("CreateObj", "CREATE", 0, &UI::CreateProfile, "CreateProfile", kConfirmButton, "IconCheck");
    ui.EditProfile = action("EditProfile", "EDIT", 0, &UI::OnEditProfileClicked, "OnEditProfileClicked",
                            kMainButton, "IconEdit");
    // Runs the same CreateProfile operation as CREATE, so that handler serves both a new profile
    // and an edited one.
    ui.SubmitObj =
        action("SubmitObj", "SUBMIT", -180, &UI::CreateProfile, "CreateProfile", kConfirmButton, "IconCheck");
    ui.CancelObj = action("CancelObj", "CANCEL", 180, &UI::OnProfileCancel, "OnProfileCancel", kDangerButton,
                          "IconClose");
    ui.ProfileBackBtn = BackButton(panel, "ProfileBackBtn", ui, "Profile").object();
    driverPictures(ui, panel);
    imageChooser(ui, panel, "PlayerCompanyProfilePicturesHolder", "CHOOSE YOUR COMPANY LOGO", "Logo",
                 kCompanyLogos, ui.PlayerCompanyProfilePicturesBtns, "SetThisPlayerCompanyProfilePicture",
                 &UI::SetThisPlayerCompanyProfilePicture, 0.4f);
    imageChooser(ui, panel, "PlayerCountryProfilePicturesHolder", "CHOOSE YOUR FLAG", "Flag", kCountryFlags,
                 ui.PlayerCountryProfilePicturesBtns, "SetThisPlayerCountryProfilePicture",
                 &UI::SetThisPlayerCountryProfilePicture, 1.6f);
}

// The gallery choice of the driver pictures runs the picker handler.
void BindGalleryButton(UI& ui, game::PickerController& picker) {
    // BuildProfile must have run first: back() on an empty list is undefined, and the gallery
    // button is the last one in it.
    OnClick(*ui.PlayerProfilePicturesBtns.back(), picker, "OnPressShowPicker",
            &game::PickerController::OnPressShowPicker);
}

} // namespace scenes::menu
