/*
 * Builds two pieces of menu interface and wires them to the components that act on them. In each,
 * the component is created before its buttons, since the click bindings need it, and its
 * references to panels, buttons and texts are filled in just before it is returned. In the form, a
 * country button calls GetCountryName and the submit button calls SubmitCountry on the same
 * component.
 */
#include "scenes/menu/ShellPanels.h"

#include <cstddef>

#include "scenes/menu/MenuLayout.h"

namespace scenes {
namespace {

struct Requestable {
    const char* country; // what the request sends, written as the game writes its countries
    const char* caption;
};

// Neighbours of the trade route that players may ask for.
constexpr Requestable kRequestableCountries[] = {
    {"Afghanistan", "AFGHANISTAN"},
    {"Azerbaijan", "AZERBAIJAN"},
    {"Bangladesh", "BANGLADESH"},
    {"Georgia", "GEORGIA"},
    {"Iraq", "IRAQ"},
    {"Jordan", "JORDAN"},
    {"Kazakhstan", "KAZAKHSTAN"},
    {"Oman", "OMAN"},
    {"Syria", "SYRIA"},
    {"Turkmenistan", "TURKMENISTAN"},
    {"UnitedArabEmirates", "UNITED ARAB EMIRATES"},
    {"Uzbekistan", "UZBEKISTAN"},
};
constexpr int kColumns = 3;
constexpr glm::vec2 kChoiceSize{400, 72};
constexpr glm::vec2 kChoiceStep{430, 86};
// Caption colour of the submit button while it cannot be pressed.
constexpr engine::Color kSentColor{0.5f, 0.5f, 0.5f, 1};

void countryChoices(engine::Object& card, game::RequestCountry& form) {
    using namespace layout;
    for (std::size_t i = 0; i < std::size(kRequestableCountries); ++i) {
        const Requestable& r = kRequestableCountries[i];
        // The remainder is taken as a signed int, since subtracting 1 from an unsigned 0 would
        // wrap round. Columns come out as -1, 0 and 1 about the card's centre, and rows go down
        // from y 170: entry 4, Iraq, is column 0, row 1, at {0, 84}.
        auto column = static_cast<float>(static_cast<int>(i) % kColumns - 1);
        auto row = static_cast<float>(static_cast<int>(i) / kColumns);
        glm::vec2 at{column * kChoiceStep.x, 170 - row * kChoiceStep.y};
        auto& choice = Button(card, r.country, r.caption, {kCenter, kChoiceSize, at});
        menu::Dress(choice, menu::kSecondButton);
        CaptionOf(choice).fontSize = 28;
        // The binding can use r.country at any later click, as it points to a string literal that
        // lives as long as the program.
        OnClick(choice, form, "GetCountryName", &game::RequestCountry::GetCountryName, r.country, r.country);
    }
}

} // namespace

game::ExitGameHandler& BuildExitConfirmation(engine::Object& canvas, engine::Object& mainPanel) {
    using namespace layout;
    // The handler has its own object beside the panels, so hiding a panel does not deactivate it.
    auto& handler =
        canvas.Owner().CreateObject("ExitGameHandler", &canvas).AddComponent<game::ExitGameHandler>();

    auto [exitPanel, card] = menu::CardNotice(canvas, "ExitPanel", {1000, 520});
    Label(card, "Title", "EXIT GAME?", {kTop, {900, 100}, {0, -70}}, 60);
    Label(card, "Line1", "Do you really want to leave the road?", {kCenter, {900, 60}, {0, -10}});
    Picture(card, "Icon", {kTop, {110, 110}, {0, -200}}, "IconQuit");
    auto& stay = Button(card, "DontExitBtn", "NO", {kBottom, {360, 110}, {-210, 90}});
    menu::Dress(stay, menu::kSecondButton);
    OnClick(stay, handler, "DontExitGame", &game::ExitGameHandler::DontExitGame);
    auto& quit = Button(card, "ExitBtn", "YES", {kBottom, {360, 110}, {210, 90}});
    menu::Dress(quit, menu::kDangerButton);
    OnClick(quit, handler, "QuitGame", &game::ExitGameHandler::QuitGame);
    engine::Text& quitText = CaptionOf(quit);
    quitText.object().SetName("ExitBtnText");

    // Starts hidden, and is created after the card so that it draws over it.
    engine::Object& closing = Panel(canvas, "ExitLoadingPanel", kPanelColor, false);
    Label(closing, "ClosingText", "CLOSING GAME...", {kCenter, {1000, 110}}, 60);

    handler.MainPanel = mainPanel;
    handler.ExitPanel = exitPanel;
    handler.ExitBtn = quit;
    handler.ExitBtnText = quitText;
    handler.ExitLoadingPanel = closing;
    return handler;
}

game::RequestCountry& BuildRequestCountryForm(engine::Object& parent, layout::Place place) {
    using namespace layout;
    engine::Object& card = menu::FramedCard(parent, "RequestCountryPanel", place, "PanelBg");
    // The form component sits on the card itself, so the two live and die together.
    auto& form = card.AddComponent<game::RequestCountry>();
    Label(card, "Title", "REQUEST A COUNTRY", {kTop, {1200, 90}, {0, -55}}, 48);
    countryChoices(card, form);

    engine::Object& field =
        menu::FramedCard(card, "RequestCountryField", {kBottom, {760, 90}, {-200, 75}}, "InputFieldBg");
    // A plain label, not a text input: a country can only be picked with the buttons above.
    auto& chosen =
        Label(field, "RequestCountryFieldText", "Choose a country above", {kCenter, {720, 80}}, 36);
    chosen.color = {0.1f, 0.12f, 0.16f, 1};
    auto& submit = Button(card, "submitBtn", "SUBMIT", {kBottom, {340, 100}, {400, 75}});
    menu::Dress(submit, menu::kConfirmButton);
    OnClick(submit, form, "SubmitCountry", &game::RequestCountry::SubmitCountry);
    engine::Text& submitText = CaptionOf(submit);
    submitText.object().SetName("SubmitBtnText");
    // Nothing to send until a country is chosen.
    submit.SetInteractable(false);
    // The caption is greyed along with the disabled button; code that enables the button must also
    // restore this colour.
    submitText.color = kSentColor;

    form.RequestCountryFieldText = chosen;
    form.submitBtn = submit;
    form.SubmitBtnText = submitText;
    return form;
}

} // namespace scenes
