#pragma once
// The pieces the menu scene is assembled from, one function per screen; each places its objects under
// the front canvas and hands them to the menu controller's fields.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/image/Sprite.h"
#include "game/menu/GamePlayUIController.h"
#include "scenes/layout/Layout.h"
#include "scenes/menu/Skin.h"

namespace game {
class PickerController;
}

namespace scenes::menu {

using game::GamePlayUIController;
using UI = GamePlayUIController;

struct MenuBuild {
    engine::Engine& engine;
    GamePlayUIController& ui;
    engine::Object& canvas; // the front canvas
};

// The button pictures of the menu: the picture and the caption's colour.
struct ButtonLook {
    const char* sprite;
    engine::Color caption;
};
inline constexpr ButtonLook kMainButton{"ButtonBg", layout::kButtonTextColor};
inline constexpr ButtonLook kSecondButton{"ButtonBgBlue", layout::kTextColor};
inline constexpr ButtonLook kConfirmButton{"ButtonBgGreen", layout::kTextColor};
inline constexpr ButtonLook kDangerButton{"ButtonBgRed", layout::kTextColor};
inline constexpr ButtonLook kQuietButton{"ButtonBgGrey", layout::kTextColor};
// Puts a button in one of those looks.
void Dress(engine::Button& button, ButtonLook look);
// One of a row of choices: blue, and orange while it is the chosen one (the one that cannot be
// pressed).
void ChoiceLook(engine::Button& button);
// A round button that is its picture (the music buttons).
void PictureLook(engine::Button& button, std::string_view sprite);
// An icon at the left end of a button, its caption moved over to make room; a square button without a
// caption gets the icon in its middle.
engine::Image& ButtonIcon(engine::Button& button, std::string_view sprite);

// A button running one operation of the menu controller, in the menu's orange button picture.
engine::Button& UiButton(engine::Object& parent, std::string name, std::string caption, layout::Place place,
                         UI& ui, std::string operation, void (UI::*handler)());
template <typename Arg>
engine::Button& UiButton(engine::Object& parent, std::string name, std::string caption, layout::Place place,
                         UI& ui, std::string operation, void (UI::*handler)(Arg), std::decay_t<Arg> value,
                         std::string argumentText) {
    engine::Button& button = layout::Button(parent, std::move(name), std::move(caption), place);
    layout::OnClick(button, ui, std::move(operation), handler, std::move(argumentText), value);
    Dress(button, kMainButton);
    return button;
}
// A back or close button: BackFrom(name).
engine::Button& BackButton(engine::Object& parent, std::string objectName, UI& ui, std::string backName,
                           layout::Place place = {layout::kTopLeft, {160, 80}, {100, -60}});
// The content's picture of that name; a plain one of `fallback` colour when the content has none.
std::shared_ptr<engine::Sprite> ContentSprite(std::string_view name, engine::Color fallback);
std::shared_ptr<engine::Sprite> SolidSprite(std::string name, engine::Color color, int width = 64,
                                            int height = 64);
// A hidden full-screen notice dimming what is behind it.
engine::Object& Notice(engine::Object& parent, std::string name);
// The same with a framed card in the middle for its content; notices shown together stack their
// cards, the later one on top.
struct NoticeParts {
    engine::Object& notice;
    engine::Object& card;
};
NoticeParts CardNotice(engine::Object& parent, std::string name, glm::vec2 cardSize = {1200, 520});
// A hidden full-screen panel of the menu: the room shows dimly through, the content sits on a framed
// sheet.
engine::Object& Screen(engine::Object& parent, std::string name);
// A framed card of the menu's panel picture.
engine::Object& FramedCard(engine::Object& parent, std::string name, layout::Place place,
                           std::string_view sprite = "PanelBgLight");

void BuildHub(MenuBuild& b);
void BuildProfile(MenuBuild& b);
// The gallery choice of the driver pictures runs the picker handler placed next to the controller.
void BindGalleryButton(UI& ui, game::PickerController& picker);
void BuildCountries(MenuBuild& b);
void BuildJobLists(MenuBuild& b);
void BuildSettings(MenuBuild& b);
void BuildGarage(MenuBuild& b);
void BuildNotices(MenuBuild& b);
// The garage, the trucks, the city behind it, the cameras and the intro cut-scene.
void BuildSurroundings(MenuBuild& b);

} // namespace scenes::menu
