// The player profile panel of the menu controller: showing, editing and storing the profile.
#include "engine/core/Engine.h"
#include "game/menu/GamePlayUIController.h"
#include "game/menu/MenuUi.h"
#include "game/menu/PickerController.h"
#include "game/state/GameController.h"

namespace game {

using menu::PlaySfx;
using menu::Show;

namespace {

// Gives null when the button, its "Logo" child or that child's Image is absent, so callers test
// the result or hand it to copyPicture, which does.
engine::Image* logoOf(const engine::Ref<engine::Button>& button) {
    if (!button) return nullptr;
    engine::Object* logo = button->object().FindChild("Logo");
    return logo ? logo->GetComponent<engine::Image>() : nullptr;
}

engine::Image* imageOf(const engine::Ref<engine::Button>& button) {
    return button ? button->GetComponent<engine::Image>() : nullptr;
}

// The picture of the n-th button (counted from 1) of a chooser.
const engine::Ref<engine::Button>& chooserButton(const std::vector<engine::Ref<engine::Button>>& buttons,
                                                 std::int32_t number) {
    // Button numbers start at 1, so number 1 reads index 0 and number 3 reads index 2. A 0 wraps
    // round to a huge index, and at() throws for it just as for a number past the end of the list.
    return buttons.at(std::size_t(number - 1));
}

// Does nothing unless both images exist, so a panel without one of its pictures keeps what it
// shows.
void copyPicture(engine::Image* to, const engine::Image* from) {
    if (to && from) to->sprite = from->sprite;
}

void setEditable(engine::Selectable* control, bool editable) {
    if (control) control->SetEnabled(editable);
}

// Writes the text both into the field and into its "Placeholder" child, so the stored text still
// stands there when the player empties the field. A missing placeholder is passed over, and the
// field itself is still filled.
void showStoredText(const engine::Ref<engine::InputField>& field, const std::string& text) {
    if (!field) return;
    if (engine::Object* placeholder = field->object().FindChild("Placeholder"))
        if (auto* label = placeholder->GetComponent<engine::Text>()) label->SetTypedText(text);
    field->SetTextWithoutNotify(text);
}

// Sets the colour directly on the target graphic, for controls whose look has to follow the
// panel's state rather than their own interactable flag.
void tint(engine::Selectable* control, bool disabled) {
    if (!control) return;
    if (engine::Graphic* g = control->TargetGraphic())
        g->color = disabled ? control->disabledColor : control->normalColor;
}

// The same over the button's whole picture: its target and every graphic that takes its tint from it
// (the slices of a framed button), so a switched-off language button looks as it does unselectable.
// A see-through graphic (the pointer target under a framed button's picture) stays see-through.
void tintPicture(engine::Button* button, bool disabled) {
    if (!button) return;
    engine::Color color = disabled ? button->disabledColor : button->normalColor;
    for (engine::Graphic* g : button->object().GetComponentsInChildren<engine::Graphic>(true)) {
        bool tinted = g == button->TargetGraphic() || g->TintSource() == button;
        if (tinted && g->color.a > 0) g->color = color;
    }
}

} // namespace

// Loads the stored profile into the ForSubmit fields and draws the panel from them. Those fields
// and the three picture numbers have to be filled before ProfileState runs, because it redraws the
// panel from them. CreateProfile calls this again after storing, so the panel then shows what the
// store gave back.
void GamePlayUIController::FillProfile() {
    PlayerProfile profile = GameController::Instance().GetPlayerProfile();
    // Fields missing from the stored profile become empty strings. An empty gender or language
    // passes through SelectGender and SelectLanguage without changing any button.
    PlayerNameTextForSubmit = profile.PlayerName.value_or("");
    if (PlayerNameMain) PlayerNameMain->SetTypedText(PlayerNameTextForSubmit);
    PlayerGenderForSubmit = profile.PlayerGender.value_or("");
    // This also sets PlayerGenderTemp, as SelectLanguage below does for LanguageNameTemp, so a
    // submit without a new choice stores the same gender and language again. It plays the click
    // sound too.
    SelectGender(PlayerGenderForSubmit);
    GameController::PlayerGender = PlayerGenderForSubmit;
    PlayComapanyNameTextForSubmit = profile.PlayerCompanyName.value_or("");
    LanguageNameForSubmit = profile.GameLanguage.value_or("");
    SelectLanguage(LanguageNameForSubmit);
    PlayerCurrentImageNumber = profile.PlayerCurrentImageNumber;
    PlayerCompanyCurrentImageNumber = profile.PlayerCompanyCurrentImageNumber;
    PlayerCountryCurrentImageNumber = profile.PlayerCountryCurrentImageNumber;
    drawProfilePictures();
    // afterPictureChosen reads this flag later to decide whether the back button may return.
    iscreated = profile.IsProfileCreated;
    // A stored profile opens the main screen with the panel locked behind its edit button. Without
    // one the panel opens for typing and has no back button, so the player goes on through the
    // create button.
    if (iscreated) {
        Show(MainScreenPanel, true);
        Show(EditProfile, true);
        ProfileState("NotEditable");
        Show(SecondTimeProfile, true);
        Show(FirstTimeProfile, false);
        Show(ProfileBackBtn, true);
    } else {
        ProfileState("Editable");
        Show(PlayerProfilePanel, true);
        Show(CreateObj, true);
        Show(SecondTimeProfile, false);
        Show(FirstTimeProfile, true);
        Show(ProfileBackBtn, false);
    }
}

// The panel's three pictures and the main screen's driver picture, from the stored numbers.
void GamePlayUIController::drawProfilePictures() {
    // A number below the size of the driver list means one of the game's own pictures. Any other
    // number stands for a picture of the player's own, which is fetched again from the picker's
    // output path. With 11 buttons, numbers 1 to 10 are built in and 11 goes to the picker.
    bool builtIn = PlayerCurrentImageNumber < std::int32_t(PlayerProfilePicturesBtns.size());
    if (builtIn) {
        showBuiltInDriverPicture(PlayerCurrentImageNumber);
    } else if (auto* picker = engine().FindComponent<PickerController>()) {
        picker->CustomeImage(picker->OutputPath());
    }
    // The main screen copies the sprite from the panel, so the panel's picture has to be set
    // first. A picture of the player's own skips the native size, which would make the logo as
    // large as the image.
    engine::Image* panelPicture = logoOf(PlayerProfileFrontPicture);
    if (PlayerLogoMain && panelPicture) {
        PlayerLogoMain->sprite = panelPicture->sprite;
        if (builtIn) PlayerLogoMain->SetNativeSize();
    }
    // The company picture sits on the button itself, while the country picture sits on the
    // button's "Logo" child. Both numbers must lie between 1 and the size of their list, or
    // chooserButton throws.
    copyPicture(imageOf(PlayerCompanyProfileFrontPicture),
                imageOf(chooserButton(PlayerCompanyProfilePicturesBtns, PlayerCompanyCurrentImageNumber)));
    copyPicture(logoOf(PlayerCountryProfileFrontPicture),
                imageOf(chooserButton(PlayerCountryProfilePicturesBtns, PlayerCountryCurrentImageNumber)));
}

// Copies the sprite, its native size and the scale of the chosen button's logo. The scale must be
// copied as well, since PlayerImageFromGallery resets it to 1 and built-in pictures may be scaled
// differently.
void GamePlayUIController::showBuiltInDriverPicture(std::int32_t number) {
    engine::Image* panelPicture = logoOf(PlayerProfileFrontPicture);
    engine::Image* chosen = logoOf(chooserButton(PlayerProfilePicturesBtns, number));
    if (!panelPicture || !chosen) return;
    panelPicture->sprite = chosen->sprite;
    panelPicture->SetNativeSize();
    panelPicture->object().SetLocalScale(chosen->object().LocalScale());
}

// Takes in the typed name, despite the Get in its name. It stays in the Temp copy until
// CreateProfile stores it or OnProfileCancel overwrites it.
void GamePlayUIController::GetPlayerNameText(std::string PlayerName) {
    PlayerNameTextTemp = std::move(PlayerName);
}

void GamePlayUIController::GetPlayerCompanyNameText(std::string PlayerCompanyName) {
    PlayComapanyNameTextTemp = std::move(PlayerCompanyName);
}

// Marks the chosen gender and keeps it in the Temp copy. For "Male" the male button becomes
// unselectable and shows its "Image" mark, while the female button becomes selectable and loses
// its mark. Any other text than the two genders is kept as well but leaves both buttons as they
// were.
void GamePlayUIController::SelectGender(std::string gender) {
    PlaySfx("BtnClick");
    PlayerGenderTemp = gender;
    if (gender != "Male" && gender != "Female") return;
    bool male = gender == "Male";
    menu::SetSelectable(MaleBtn, !male);
    menu::SetSelectable(FemaleBtn, male);
    if (MaleBtn) menu::SetChildActive(engine::Ref<engine::Object>(&MaleBtn->object()), "Image", male);
    if (FemaleBtn) menu::SetChildActive(engine::Ref<engine::Object>(&FemaleBtn->object()), "Image", !male);
}

// Keeps the choice for a later submit. ProfileState calls markLanguage directly instead, so that
// redrawing the stored language does not go through the Temp copy.
void GamePlayUIController::SelectLanguage(std::string LangName) {
    LanguageNameTemp = LangName;
    markLanguage(LangName);
}

// A name outside these five, the empty one included, leaves the buttons as they were.
void GamePlayUIController::markLanguage(std::string_view LangName) {
    if (LangName == "English")
        AdjustLanguageBtns(true, false, false, false, false);
    else if (LangName == "Hindi")
        AdjustLanguageBtns(false, true, false, false, false);
    else if (LangName == "Urdu")
        AdjustLanguageBtns(false, false, true, false, false);
    else if (LangName == "Arabic")
        AdjustLanguageBtns(false, false, false, true, false);
    else if (LangName == "Chinese")
        AdjustLanguageBtns(false, false, false, false, true);
}

// The chosen language's button is made unselectable and the other four selectable, so at most one
// flag should be true.
void GamePlayUIController::AdjustLanguageBtns(bool IsEng, bool IsHindi, bool IsUrdu, bool IsArabic,
                                              bool IsChinese) {
    menu::SetSelectable(EngLangBtn, !IsEng);
    menu::SetSelectable(HindiLangBtn, !IsHindi);
    menu::SetSelectable(UrduLangBtn, !IsUrdu);
    menu::SetSelectable(ArabicLangBtn, !IsArabic);
    menu::SetSelectable(ChineseLangBtn, !IsChinese);
}

// The back button is hidden while the chooser is open, and afterPictureChosen brings it back.
void GamePlayUIController::OpenPlayerProfilePictures() {
    PlaySfx("Transition");
    Show(PlayerProfilePicturesHolder, true);
    Show(ProfileBackBtn, false);
}

// Shared end of all picture choices. While no profile has been created the back button stays
// hidden, as FillProfile left it, so the player cannot leave the first-time panel through it.
void GamePlayUIController::afterPictureChosen(const ObjectRef& chooser) {
    Show(chooser, false);
    if (iscreated) Show(ProfileBackBtn, true);
}

// Previews the picture on the panel and notes its number in the Temp copy.
// PlayerCurrentImageNumber keeps the stored choice, from which ProfileState can draw the old
// picture again after a cancel.
void GamePlayUIController::SetThisPlayerProfilePicture(std::int32_t number) {
    PlayerCurrentImageNumberTemp = number;
    showBuiltInDriverPicture(number);
    afterPictureChosen(PlayerProfilePicturesHolder);
}

void GamePlayUIController::PlayerImageFromGallery(std::shared_ptr<engine::Sprite> imagefromgallery) {
    // This number must not be below the size of PlayerProfilePicturesBtns, because
    // drawProfilePictures would then take it for a built-in picture instead of asking the picker.
    PlayerCurrentImageNumberTemp = 11;
    if (engine::Image* panelPicture = logoOf(PlayerProfileFrontPicture)) {
        panelPicture->sprite = std::move(imagefromgallery);
        // Undoes the scale that a built-in picture may have left on the panel.
        panelPicture->object().SetLocalScale({1, 1, 1});
    }
    afterPictureChosen(PlayerProfilePicturesHolder);
}

void GamePlayUIController::OpenPlayerCompnayProfilePictures() {
    Show(PlayerCompanyProfilePicturesHolder, true);
    Show(ProfileBackBtn, false);
}

void GamePlayUIController::SetThisPlayerCompanyProfilePicture(std::int32_t number) {
    PlayerCompanyCurrentImageNumberTemp = number;
    copyPicture(imageOf(PlayerCompanyProfileFrontPicture),
                imageOf(chooserButton(PlayerCompanyProfilePicturesBtns, number)));
    afterPictureChosen(PlayerCompanyProfilePicturesHolder);
}

void GamePlayUIController::OpenPlayerCountryProfilePictures() {
    PlaySfx("Transition");
    Show(PlayerCountryProfilePicturesHolder, true);
    Show(ProfileBackBtn, false);
}

void GamePlayUIController::SetThisPlayerCountryProfilePicture(std::int32_t number) {
    PlayerCountryCurrentImageNumberTemp = number;
    copyPicture(logoOf(PlayerCountryProfileFrontPicture),
                imageOf(chooserButton(PlayerCountryProfilePicturesBtns, number)));
    afterPictureChosen(PlayerCountryProfilePicturesHolder);
}

void GamePlayUIController::OnEditProfileClicked() {
    PlaySfx("BtnClick");
    // ProfileState redraws the stored values as it unlocks the controls, so editing starts from
    // the stored profile.
    ProfileState("Editable");
    Show(EditProfile, false);
    Show(SubmitObj, true);
    Show(CancelObj, true);
}

void GamePlayUIController::OnProfileCancel() {
    PlaySfx("BtnClick");
    // What was changed and cancelled must not be stored by a later submit that the panel, showing the
    // stored profile again, gives no sign of.
    PlayerNameTextTemp = PlayerNameTextForSubmit;
    // Each Temp field is set back to its stored counterpart. A new profile field needs its line
    // here as well as in CreateProfile, or a cancelled change would survive until the next submit.
    PlayComapanyNameTextTemp = PlayComapanyNameTextForSubmit;
    LanguageNameTemp = LanguageNameForSubmit;
    PlayerCurrentImageNumberTemp = PlayerCurrentImageNumber;
    PlayerCompanyCurrentImageNumberTemp = PlayerCompanyCurrentImageNumber;
    PlayerCountryCurrentImageNumberTemp = PlayerCountryCurrentImageNumber;
    PlayerGenderTemp = PlayerGenderForSubmit;
    // ProfileState below restores which gender button is selectable but does not touch their
    // "Image" marks, so these are put back here.
    if (PlayerGenderTemp == "Male" || PlayerGenderTemp == "Female") {
        bool male = PlayerGenderTemp == "Male";
        if (MaleBtn) menu::SetChildActive(engine::Ref<engine::Object>(&MaleBtn->object()), "Image", male);
        if (FemaleBtn)
            menu::SetChildActive(engine::Ref<engine::Object>(&FemaleBtn->object()), "Image", !male);
    }
    // Draws the stored pictures, texts and language again, which removes the previews of the
    // cancelled choices.
    ProfileState("NotEditable");
    Show(EditProfile, true);
    Show(SubmitObj, false);
    Show(CancelObj, false);
}

// Serves both the first creation and later edits. The Temp values become the stored ones, go to
// the GameController and are read back by FillProfile.
void GamePlayUIController::CreateProfile() {
    PlaySfx("BtnClick");
    PlayerNameTextForSubmit = PlayerNameTextTemp;
    PlayComapanyNameTextForSubmit = PlayComapanyNameTextTemp;
    PlayerGenderForSubmit = PlayerGenderTemp;
    LanguageNameForSubmit = LanguageNameTemp;
    PlayerCurrentImageNumber = PlayerCurrentImageNumberTemp;
    PlayerCompanyCurrentImageNumber = PlayerCompanyCurrentImageNumberTemp;
    PlayerCountryCurrentImageNumber = PlayerCountryCurrentImageNumberTemp;
    GameController::Instance().SetPlayerProfile(
        PlayerNameTextForSubmit, PlayerGenderForSubmit, PlayComapanyNameTextForSubmit, LanguageNameForSubmit,
        PlayerCurrentImageNumber, PlayerCompanyCurrentImageNumber, PlayerCountryCurrentImageNumber);
    // The buttons of both ways in are put away here, before FillProfile sets up the panel for a
    // created profile.
    Show(PlayerProfilePanel, false);
    Show(CreateObj, false);
    Show(EditProfile, true);
    Show(SubmitObj, false);
    Show(CancelObj, false);
    Show(MainScreenPanel, true);
    FillProfile();
}

// Locks or unlocks the controls and redraws them from the stored values, not from the Temp ones.
// Any text other than "Editable" locks the panel.
void GamePlayUIController::ProfileState(std::string state) {
    bool editable = state == "Editable";
    // Entries may be null, since setEditable passes over missing controls.
    engine::Selectable* controls[] = {PlayerNameInputField.get(),
                                      PlayerCompanyNameInputField.get(),
                                      PlayerProfileFrontPicture.get(),
                                      PlayerCompanyProfileFrontPicture.get(),
                                      PlayerCountryProfileFrontPicture.get(),
                                      MaleBtn.get(),
                                      FemaleBtn.get()};
    // Enabling is separate from being selectable: this switches the whole control on or off, while
    // SetSelectable and markLanguage below mark the current choice.
    for (engine::Selectable* control : controls)
        setEditable(control, editable);
    engine::Button* languages[] = {EngLangBtn.get(), HindiLangBtn.get(), UrduLangBtn.get(),
                                   ArabicLangBtn.get(), ChineseLangBtn.get()};
    for (engine::Button* language : languages)
        setEditable(language, editable);
    drawProfilePictures();
    bool male = PlayerGenderForSubmit == "Male";
    menu::SetSelectable(MaleBtn, !male);
    menu::SetSelectable(FemaleBtn, male);
    markLanguage(LanguageNameForSubmit);
    showStoredText(PlayerNameInputField, PlayerNameTextForSubmit);
    showStoredText(PlayerCompanyNameInputField, PlayComapanyNameTextForSubmit);
    tint(PlayerNameInputField.get(), !editable);
    tint(PlayerCompanyNameInputField.get(), !editable);
    // Must come after markLanguage, which decides the Interactable value read here. On a locked
    // panel with "English" stored, the English button takes its disabled colour and the other four
    // their normal one. On an editable panel all five are set to the normal colour.
    for (engine::Button* language : languages)
        tintPicture(language, !editable && language && !language->Interactable());
}

} // namespace game
