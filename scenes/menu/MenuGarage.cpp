// The garage panel's frame: the truck's number and properties, its three footers, the bill and the
// 360° view. The upgrade slots fill the upgrade footer.
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

using namespace layout;

namespace {

void property(UI& ui, engine::Object& panel, const char* title, const char* barName, const char* textName,
              float y, float max, engine::Ref<engine::Slider> UI::*bar, engine::Ref<engine::Text> UI::*text) {
    Label(panel, std::string(barName) + "Title", title, {kTopLeft, {260, 50}, {180, y}}, 30,
          engine::Text::Alignment::MiddleLeft);
    auto& slider = Slider(panel, barName, 0, max, {kTopLeft, {300, 24}, {480, y}});
    slider.SetInteractable(false);
    ui.*bar = slider;
    ui.*text = Label(panel, textName, "", {kTopLeft, {160, 50}, {720, y}}, 30);
}

engine::Object& footer(engine::Object& panel, const char* name, bool shown) {
    return Group(panel, name, {kBottom, {1600, 160}, {0, 90}}, shown);
}

} // namespace

void BuildGarage(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& panel = Panel(b.canvas, "TruckUpgradePanel", engine::colors::Clear, false);
    ui.TruckUpgradePanel = panel;
    ui.CurrentTruckNmbrText = Label(panel, "CurrentTruckNmbrText", "", {kTop, {400, 80}, {0, -60}}, 48);
    property(ui, panel, "WEIGHT", "TruckWeightSlider", "TruckWeightText", -160, 40000, &UI::TruckWeightSlider,
             &UI::TruckWeightText);
    property(ui, panel, "TOP SPEED", "TruckSpeedSlider", "TruckSpeedText", -220, 200, &UI::TruckSpeedSlider,
             &UI::TruckSpeedText);
    property(ui, panel, "TORQUE", "TruckTorqueSlider", "TruckTorqueText", -280, 4000, &UI::TruckTorqueSlider,
             &UI::TruckTorqueText);
    property(ui, panel, "RPM", "TruckRpmSlider", "TruckRpmText", -340, 4000, &UI::TruckRpmSlider,
             &UI::TruckRpmText);
    property(ui, panel, "FUEL", "TruckFuelCapacitySlider", "TruckFuelCapacityText", -400, 1500,
             &UI::TruckFuelCapacitySlider, &UI::TruckFuelCapacityText);

    engine::Object& main = footer(panel, "FooterChangeAndUpgradeTruck", true);
    ui.FooterChangeAndUpgradeTruck = main;
    UiButton(main, "ChangeTruckBtn", "CHANGE TRUCK", {kCenter, {360, 100}, {-200, 0}}, ui,
             "TOnChangeTruckClick", &UI::TOnChangeTruckClick);
    UiButton(main, "UpgradeTruckBtn", "UPGRADE TRUCK", {kCenter, {360, 100}, {200, 0}}, ui,
             "TOnUpgradeTruckClick", &UI::TOnUpgradeTruckClick);
    engine::Object& browse = footer(panel, "FooterChangeTruck", false);
    ui.FooterChangeTruck = browse;
    ui.SelectTruckObj = Button(browse, "SelectTruckObj", "SELECT", {kCenter, {300, 100}, {0, 0}}).object();
    ui.SelectedTruckObj =
        Label(browse, "SelectedTruckObj", "SELECTED", {kCenter, {300, 100}, {0, 0}}, 40).object();
    ui.BuyWithCashObj = Button(browse, "BuyWithCashObj", "", {kCenter, {300, 100}, {0, 0}}).object();
    ui.BuyWithCashObj->SetActive(false);
    engine::Object& upgrade = footer(panel, "FooterUpgradeTruck", false);
    ui.FooterUpgradeTruck = upgrade;
    ui.TruckApplyUpgradesObj =
        Button(upgrade, "TruckApplyUpgradesObj", "APPLY", {kRight, {260, 100}, {-160, 0}}).object();
    engine::Object& bill = Group(upgrade, "TruckUpgradesTotalBillHolder", {kRight, {260, 60}, {-440, 0}});
    ui.TruckUpgradesTotalBillHolder = bill;
    ui.TruckUpgradesTotalBillText =
        Label(bill, "TruckUpgradesTotalBillText", "- -", {kCenter, {260, 60}, {0, 0}}, 34);
    BackButton(panel, "TruckBackBtn", ui, "Truck");
    BackButton(panel, "GarageCloseBtn", ui, "Garage", {kTopRight, {160, 80}, {-100, -60}});
    engine::Object& view = Panel(b.canvas, "Camera360Panel", engine::colors::Clear, false);
    ui.Camera360Panel = view;
    BackButton(view, "Camera360BackBtn", ui, "Camera360");
}

} // namespace scenes::menu
