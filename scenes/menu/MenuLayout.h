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

// A button running one operation of the menu controller.
engine::Button& UiButton(engine::Object& parent, std::string name, std::string caption, layout::Place place,
                         UI& ui, std::string operation, void (UI::*handler)());
template <typename Arg>
engine::Button& UiButton(engine::Object& parent, std::string name, std::string caption, layout::Place place,
                         UI& ui, std::string operation, void (UI::*handler)(Arg), std::decay_t<Arg> value,
                         std::string argumentText) {
    engine::Button& button = layout::Button(parent, std::move(name), std::move(caption), place);
    layout::OnClick(button, ui, std::move(operation), handler, std::move(argumentText), value);
    return button;
}
// A back or close button: BackFrom(name).
engine::Button& BackButton(engine::Object& parent, std::string objectName, UI& ui, std::string backName,
                           layout::Place place = {layout::kTopLeft, {160, 80}, {100, -60}});
// A flat picture of one colour, standing in for authored art.
// The content's picture of that name; a plain one of `fallback` colour when the content has none.
std::shared_ptr<engine::Sprite> ContentSprite(std::string_view name, engine::Color fallback);
std::shared_ptr<engine::Sprite> SolidSprite(std::string name, engine::Color color, int width = 64,
                                            int height = 64);
// A hidden full-screen notice dimming what is behind it.
engine::Object& Notice(engine::Object& parent, std::string name);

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
