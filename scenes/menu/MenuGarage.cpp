// The garage panel's frame: the truck's number and properties, its three footers, the bill and the
// 360° view. The upgrade slots fill the upgrade footer, and every truck on the stand gets a holder
// per slot with one small model per item, and its number plate. Also the eagle companion's panel with
// the eagles circling the stand, and the player's own billboard picture: its preview and picker in the
// settings' billboard page, and a small copy on the main screen, which builds the picture from the
// record on every visit so that the drive gets it even when the page stays closed.
#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipBank.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Outline.h"
#include "game/garage/CustomBillboardImage.h"
#include "game/garage/EagleManager.h"
#include "game/garage/MyUpgradePrice.h"
#include "game/garage/NumberPlateInput.h"
#include "game/garage/OnScreenKeyboard.h"
#include "game/garage/TruckPaintManager.h"
#include "game/garage/TruckUpgrade.h"
#include "game/menu/GalleryPicker.h"
#include "game/world/GameContent.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/templates/EagleModel.h"

namespace scenes::menu {

using namespace layout;

namespace {

// Builds one row of the truck's properties at height y: title, bar and value text. The two member
// pointers name the UI fields that receive the bar and the text, so the same function serves all
// five rows. The value text starts empty, and max is the top of the bar's range, with 0 at the
// bottom.
void property(UI& ui, engine::Object& panel, const char* title, const char* barName, const char* textName,
              float y, float max, engine::Ref<engine::Slider> UI::*bar, engine::Ref<engine::Text> UI::*text) {
    Label(panel, std::string(barName) + "Title", title, {kTopLeft, {260, 50}, {180, y}}, 30,
          engine::Text::Alignment::MiddleLeft);
    auto& slider = Slider(panel, barName, 0, max, {kTopLeft, {300, 24}, {480, y}});
    // The bar only displays a value, so dragging it is switched off.
    slider.SetInteractable(false);
    ui.*bar = slider;
    ui.*text = Label(panel, textName, "", {kTopLeft, {160, 50}, {720, y}}, 30);
}

// All three footers get the same place and size at the bottom of the panel. BuildGarage therefore
// creates only the first one shown; two visible footers would lie on top of each other.
engine::Object& footer(engine::Object& panel, const char* name, bool shown) {
    return Group(panel, name, {kBottom, {1600, 160}, {0, 90}}, shown);
}

// --- the item models on the garage's trucks

engine::Object& part(engine::Object& parent, std::string name, glm::vec3 at, glm::vec3 size,
                     engine::Color color, bool shown) {
    // The name is moved into the new object here, which is why the material below takes its name
    // from o.Name() and not from the parameter. Each part gets a material of its own, so
    // recolouring one leaves the others alone.
    engine::Object& o = parent.Owner().CreateObject(std::move(name), &parent, shown);
    auto material = std::make_shared<engine::Material>(o.Name());
    material->SetMainColor(color);
    o.AddComponent<engine::MeshRenderer>(engine::shapes::Box(size), std::move(material));
    o.SetLocalPosition(at);
    return o;
}

// Gives item k a colour that repeats after seven items. For k = 0 the shade is 0.3 and the colour
// (0.3, 0.65, 0.6); for k = 6 the shade is 0.9 and the colour about (0.9, 0.35, 0); k = 7 is the
// same as k = 0. The remainder also keeps every channel between 0 and 1, however long the item
// list is.
engine::Color itemShade(std::size_t k) {
    float shade = 0.3f + 0.1f * float(k % 7);
    return {shade, 0.8f - shade * 0.5f, 0.9f - shade, 1};
}

// Hub caps standing for the tyre sets, one set per item, in the truck model's space.
void tireModels(engine::Object& holder, const game::UpgradeSlot& slot) {
    // Each item becomes a hidden parent with six visible caps: three positions along the truck
    // times two sides. Only the parent has to be switched to show or hide the whole set, so the
    // caps themselves must stay active.
    for (std::size_t k = 0; k < slot.items.size(); ++k) {
        engine::Object& set = holder.Owner().CreateObject(slot.items.at(k).name, &holder, false);
        for (float z : {3.0f, -1.5f, -3.0f})
            for (float x : {-1.42f, 1.42f})
                part(set, "Cap", {x, 0.55f, z}, {0.06f, 0.6f, 0.6f}, itemShade(k), true);
    }
}

// Paint items tint the cab; each one is an object whose enabling applies its colour.
void paintModels(engine::Object& truck, engine::Object& holder, const game::UpgradeSlot& slot) {
    // A truck without a "Cab" child, or with a cab that has no mesh renderer, is accepted. Its
    // paint items are still created, so the holder has its full list of children, but their
    // managers get no material from here.
    engine::Object* cab = truck.FindChild("Cab");
    auto* renderer = cab ? cab->GetComponent<engine::MeshRenderer>() : nullptr;
    for (std::size_t k = 0; k < slot.items.size(); ++k) {
        engine::Object& paint = holder.Owner().CreateObject(slot.items.at(k).name, &holder, false);
        auto& manager = paint.AddComponent<game::TruckPaintManager>();
        manager.IsPaintTruck = true;
        // Steps through the shades three at a time, so neighbouring paints differ more than
        // neighbouring parts do. Items 0, 1 and 2 ask for shades 1, 4 and 7, and 7 wraps round to
        // 0. As 3 and 7 have no common factor, seven paints in a row all differ and the eighth
        // repeats the first.
        manager.IfPaintTruckColor = itemShade(k * 3 + 1);
        // The name comes from the truck's position among its siblings: index 0 gives "Truck1".
        // Putting another object before the trucks under the same parent would shift these names.
        manager.Truckname = fmt::format("Truck{}", truck.SiblingIndex() + 1);
        // All paint items of one truck receive the same material, the one the cab already uses, so
        // they all act on one surface.
        if (renderer) manager.MyBodyPaintMaterial = renderer->SharedMaterial();
    }
}

// Places every item of a slot at the same point, hidden, so that they can stand in for one
// another. Each is a tenth of the base size larger than the one before: the third bull bar (k = 2)
// is 1.2 times the base, so 2.88 wide instead of 2.4.
void itemModels(engine::Object& holder, const game::UpgradeSlot& slot, glm::vec3 at, glm::vec3 size) {
    for (std::size_t k = 0; k < slot.items.size(); ++k)
        part(holder, slot.items.at(k).name, at, size * (1.0f + 0.1f * float(k)), itemShade(k), false);
}

// Hangs a "NumberPlate" object on the truck with two hidden children, the yellow plate and its
// text. The text is moved along z by 0.02, the plate's own thickness, so that it doesn't lie
// inside the plate. It is left without any wording here.
void plateModel(engine::Object& truck) {
    engine::Object& plate = truck.Owner().CreateObject("NumberPlate", &truck);
    plate.SetLocalPosition({0, 1.35f, 4.32f});
    part(plate, "Plate", {0, 0, 0}, {0.55f, 0.13f, 0.02f}, {1, 0.95f, 0.2f, 1}, false);
    engine::Object& text = truck.Owner().CreateObject("PlateText", &plate, false);
    text.SetLocalPosition({0, 0, 0.02f});
    text.AddComponent<engine::Text>();
}

// Gives the truck one holder per catalogue slot, named after the slot, and fills it by name. Tire
// and Paint have builders of their own, and the other slots are looked up in the table of spots. A
// slot whose name matches none of these still gets its holder, but an empty one and without an
// error.
void fitHolders(engine::Object& truck, const game::UpgradeCatalogue& upgrades) {
    struct Spot {
        const char* slot;
        glm::vec3 at, size;
    };
    // Position and base size of each slot's model in the truck's own space. The names are compared
    // exactly with the catalogue's, so the spelling, "Antena" included, has to be the same in both
    // places.
    const Spot spots[] = {
        {"BullBar", {0, 0.9f, 4.45f}, {2.4f, 0.6f, 0.12f}},
        {"CountryFlag", {0.9f, 3.6f, 3.8f}, {0.5f, 0.3f, 0.02f}},
        {"Exhaust", {1.3f, 2.5f, 2.0f}, {0.15f, 1.8f, 0.15f}},
        {"TopBar", {0, 3.4f, 4.1f}, {2.2f, 0.12f, 0.15f}},
        {"Horn", {-0.6f, 3.4f, 3.0f}, {0.12f, 0.12f, 0.6f}},
        {"Antena", {-1.1f, 3.8f, 2.4f}, {0.03f, 1.0f, 0.03f}},
        {"SmallFlag", {1.3f, 2.9f, 4.3f}, {0.25f, 0.15f, 0.01f}},
    };
    for (const game::UpgradeSlot& slot : upgrades.slots) {
        engine::Object& holder = truck.Owner().CreateObject(slot.name, &truck);
        if (slot.name == "Tire") tireModels(holder, slot);
        if (slot.name == "Paint") paintModels(truck, holder, slot);
        for (const Spot& spot : spots)
            if (slot.name == spot.slot) itemModels(holder, slot, spot.at, spot.size);
    }
    plateModel(truck);
}

// --- the upgrade footer

constexpr const char* kSlotCaptions[] = {"TIRES", "BULL BAR", "FLAG",       "EXHAUST", "TOP BAR",
                                         "HORN",  "ANTENNA",  "SMALL FLAG", "PAINT"};

// Finds the UI field for a slot by its position in kSlotNames. The array here must list the fields
// in the same order as those names, and there may be no more names than fields; the compiler
// doesn't check either. An unknown name throws, which stops the build of the menu instead of
// leaving the slot without its field.
engine::Ref<game::TruckUpgrade>& slotField(UI& ui, std::string_view name) {
    engine::Ref<game::TruckUpgrade>* fields[] = {
        &ui.TireUpgrade, &ui.BullBarUpgrade, &ui.CountryFlagUpgrade, &ui.ExhaustUpgrade, &ui.TopBarUpgrade,
        &ui.HornUpgrade, &ui.AntenaUpgrade,  &ui.SmallFlagUpgrade,   &ui.PaintUpgrade};
    for (std::size_t i = 0; i < game::UpgradeCatalogue::kSlotNames.size(); ++i)
        if (game::UpgradeCatalogue::kSlotNames.at(i) == name) return *fields[i];
    throw std::invalid_argument(fmt::format("no upgrade slot '{}'", name));
}

// Adds the yellow outline switched off, so a new button starts out unmarked.
engine::Outline& highlight(engine::Object& o) {
    auto& outline = o.AddComponent<engine::Outline>();
    outline.effectColor = {1, 0.85f, 0.2f, 1};
    outline.effectDistance = {5, -5};
    outline.SetEnabled(false);
    return outline;
}

void itemButton(UI& ui, engine::Object& items, game::TruckUpgrade& slot, const game::UpgradeItem& item,
                std::int32_t number) {
    // Numbers start at 1, so item 1 sits at x = -640, item 5 at 0 and item 9 at 640. With buttons
    // 150 wide and a step of 160 there are 10 units between them. Nine fit into the 1600 wide
    // group; a tenth, centred at 800, would stick out of it.
    float x = -640.0f + 160.0f * float(number - 1);
    engine::Button& button = Button(items, fmt::format("{} ({})", slot.ThisUpgradeName, number), "",
                                    {kCenter, {150, 150}, {x, 0}}, kFieldColor);
    Label(button.object(), "Name", item.name, {kCenter, {146, 60}, {0, 0}}, 20);
    Label(button.object(), "SelectOrSelected", "Select", {kTop, {146, 36}, {0, -20}}, 22);
    Label(button.object(), "Price", "", {kBottom, {146, 36}, {0, 20}}, 24);
    button.object().AddComponent<game::MyUpgradePrice>().MyPrice = item.price;
    highlight(button.object());
    // A click carries out two operations: the slot's TUpgrade gets the item's number and the UI's
    // TUpgradeName gets its name. Each argument is given twice, as text and as the value for the
    // handler, and both forms must agree.
    OnClick(button, slot, "TUpgrade", &game::TruckUpgrade::TUpgrade, std::to_string(number), number);
    OnClick(button, ui, "TUpgradeName", &UI::TUpgradeName, item.name, item.name);
    // Buttons are added in item order, so the button for a given number is at index number - 1.
    slot.Upgrades.push_back(button);
}

// Builds the hidden row of items for one slot and registers it with the UI twice: in the slot's
// own field and at the end of TruckUpgrades. The row is a child of the garage panel, not of the
// upgrade footer, so hiding the footer alone doesn't hide an open row.
void itemPanel(UI& ui, engine::Object& panel, const game::UpgradeSlot& slot) {
    engine::Object& items = Group(panel, slot.name + "Upgrade", {kBottom, {1600, 170}, {0, 270}}, false);
    auto& upgrade = items.AddComponent<game::TruckUpgrade>();
    upgrade.ThisUpgradeName = slot.name;
    upgrade.gamePlayUIController = ui;
    for (std::size_t k = 0; k < slot.items.size(); ++k)
        itemButton(ui, items, upgrade, slot.items.at(k), std::int32_t(k + 1));
    slotField(ui, slot.name) = upgrade;
    ui.TruckUpgrades.push_back(items);
}

// The plate's keyboard on a desktop window: a text box with confirm and cancel, shown while it is open.
game::OnScreenKeyboard& plateKeyboard(engine::Object& panel, engine::Object& button) {
    // The keyboard component sits on the plate's button while its box is a separate child of the
    // panel. The box can thus be inactive without taking the component, which DONE and CANCEL both
    // call, out of action.
    auto& keys = button.AddComponent<game::OnScreenKeyboard>();
    engine::Object& box = Card(panel, "PlateKeyboard", {kCenter, {620, 300}, {0, 60}});
    box.SetActive(false);
    Label(box, "PlateKeyboardTitle", "NUMBER PLATE", {kTop, {600, 60}, {0, -40}}, 32);
    keys.KeyboardInputField = Input(box, "PlateKeyboardInputField", "", 10, {kCenter, {520, 70}, {0, 10}});
    auto& done = Button(box, "PlateKeyboardDone", "DONE", {kBottom, {220, 70}, {-130, 50}});
    OnClick(done, keys, "Done", &game::OnScreenKeyboard::Done);
    auto& cancel = Button(box, "PlateKeyboardCancel", "CANCEL", {kBottom, {220, 70}, {130, 50}});
    OnClick(cancel, keys, "Cancel", &game::OnScreenKeyboard::Cancel);
    keys.KeyboardPanel = box;
    return keys;
}

// Unlike the slots, the plate has no row of items: its price, outline, keyboard and input
// components are all on this one tab. The caption object is renamed to "NumberPlateText", so code
// that looks for the default caption name under this button won't find it.
void plateButton(UI& ui, engine::Object& panel, engine::Object& upgrade, float x, std::int32_t price) {
    engine::Button& button = Button(upgrade, "NumberPlateUpgrade", "", {kLeft, {96, 90}, {x, 0}});
    engine::Text& caption = CaptionOf(button);
    caption.object().SetName("NumberPlateText");
    caption.fontSize = 18;
    button.object().AddComponent<game::MyUpgradePrice>().MyPrice = price;
    plateKeyboard(panel, button.object());
    highlight(button.object());
    auto& plate = button.object().AddComponent<game::NumberPlateInput>();
    plate.gamePlayUIController = ui;
    OnClick(button, plate, "OnNumberPlateClick", &game::NumberPlateInput::OnNumberPlateClick);
    ui.NumberPlateUpgrade = plate;
}

// The ten tabs in the garage's slot order: Tire, BullBar, the plate, then the others.
void slotTabs(UI& ui, engine::Object& panel, engine::Object& upgrade,
              const game::UpgradeCatalogue& upgrades) {
    // x moves on by 100 per tab, and once more for the plate. The first two slots are at 60 and
    // 160, the plate at 260 and the third slot at 360; with nine slots the last tab is at 960. A
    // catalogue of fewer than three slots would get no plate tab at all.
    float x = 60;
    for (std::size_t i = 0; i < upgrades.slots.size(); ++i) {
        if (i == 2) {
            plateButton(ui, panel, upgrade, x, upgrades.numberPlatePrice);
            x += 100;
        }
        const game::UpgradeSlot& slot = upgrades.slots.at(i);
        itemPanel(ui, panel, slot);
        // The number counts slots only, not the plate: the third slot has number 3 although it is
        // the fourth tab. TruckUpgrades and TruckUpgradeBtns each grow by one per slot in this
        // loop, so slot number n is at index n - 1 in both.
        std::int32_t number = std::int32_t(i + 1);
        // Captions go by position, not by the slot's name, so kSlotCaptions has to follow the
        // catalogue's order. The remainder keeps the index inside the array; a tenth slot would be
        // captioned "TIRES" again.
        auto& tab = UiButton(upgrade, slot.name + "Btn", kSlotCaptions[i % std::size(kSlotCaptions)],
                             {kLeft, {96, 90}, {x, 0}}, ui, "TActiveMyUpgrade", &UI::TActiveMyUpgrade, number,
                             std::to_string(number));
        CaptionOf(tab).fontSize = 18;
        ui.TruckUpgradeBtns.push_back(tab);
        x += 100;
    }
}

// --- the eagle companion

template <typename Arg>
engine::Button& eagleButton(engine::Object& parent, std::string name, std::string caption, Place place,
                            game::EagleManager& eagles, std::string operation,
                            void (game::EagleManager::*handler)(Arg), Arg value, std::string argument) {
    // Registers the click sound first and then the operation itself. The text form of the argument
    // isn't derived from the value, so a caller has to keep the two in step, as in true with
    // "true".
    engine::Button& button = Button(parent, std::move(name), std::move(caption), place);
    OnClick(button, eagles, "PlayBtnSfx", &game::EagleManager::PlayBtnSfx);
    OnClick(button, eagles, std::move(operation), handler, std::move(argument), value);
    return button;
}

void eaglePanel(MenuBuild& b, engine::Object& garage) {
    // The manager is created without a parent, not under the garage panel, so closing the garage
    // doesn't deactivate it or the sound source added to it below.
    engine::Object& holder = b.engine.CreateObject("EagleManager");
    auto& eagles = holder.AddComponent<game::EagleManager>();
    eagleButton(garage, "EagleBtn", "EAGLE", {kTopRight, {160, 80}, {-100, -360}}, eagles, "EaglePopUpOnOff",
                &game::EagleManager::EaglePopUpOnOff, true, "true");

    engine::Object& popUp = Notice(b.canvas, "EaglePopUp");
    eagles.EaglePopUp = popUp;
    engine::Object& card = Card(popUp, "EagleCard", {kCenter, {1200, 560}, {0, 0}});
    Picture(card, "EagleIcon", {kTop, {140, 140}, {0, -90}}, "BtnEagle");
    // This group and EagleOnOffHolder below cover the same area of the card. The one with the
    // advert starts shown and the one with the switches hidden; they must not be visible together.
    engine::Object& locked = Group(card, "EagleAdsInfoHolder", {kCenter, {1200, 300}, {0, -60}});
    eagles.EagleAdsInfoHolder = locked;
    eagles.EagleRemainingAdsText =
        Label(locked, "EagleRemainingAdsText", "", {kTop, {1100, 170}, {0, -85}}, 36);
    auto& watch = Button(locked, "EagleWatchBtn", "WATCH", {kBottom, {300, 90}, {0, 60}});
    OnClick(watch, eagles, "PlayBtnSfx", &game::EagleManager::PlayBtnSfx);
    OnClick(watch, eagles, "AdForEagle", &game::EagleManager::AdForEagle);
    engine::Object& unlocked = Group(card, "EagleOnOffHolder", {kCenter, {1200, 300}, {0, -60}}, false);
    eagles.EagleOnOffHolder = unlocked;
    Label(unlocked, "EagleOnOffTitle", "YOUR EAGLE FLIES WITH YOUR TRUCKS", {kTop, {1100, 90}, {0, -60}}, 36);
    eagles.EagleOnBtn = eagleButton(unlocked, "EagleOnBtn", "ON", {kBottom, {240, 90}, {-140, 60}}, eagles,
                                    "EagleOnOff", &game::EagleManager::EagleOnOff, true, "true");
    eagles.EagleOffBtn = eagleButton(unlocked, "EagleOffBtn", "OFF", {kBottom, {240, 90}, {140, 60}}, eagles,
                                     "EagleOnOff", &game::EagleManager::EagleOnOff, false, "false");
    eagleButton(card, "EagleCloseBtn", "CLOSE", {kTopRight, {160, 70}, {-100, -50}}, eagles,
                "EaglePopUpOnOff", &game::EagleManager::EaglePopUpOnOff, false, "false");

    engine::Object& result = Notice(b.canvas, "EagleAdRewardedOrNotPanel");
    eagles.EagleAdRewardedOrNotPanel = result;
    eagles.EagleAdRewardedOrNotPanelText =
        Label(result, "EagleAdRewardedOrNotPanelText", "", {kCenter, {1400, 200}, {0, 0}}, 44);

    auto& cry = holder.AddComponent<engine::AudioSource>();
    cry.SetClip(engine::ClipBank::Shared().Get("EagleCry"));
    cry.group = engine::AudioMixer::Shared().Sfx();
    eagles.EagleSfx = cry;

    // Two eagles circling the stand at different heights, half a circle apart.
    engine::Object* stand = b.ui.MainEnvirnment ? b.ui.MainEnvirnment.get() : nullptr;
    engine::Object& sky = b.engine.CreateObject("GarageEagles", stand);
    eagles.Eagles.push_back(scenes::AddEagle(sky, {{0, 7, 0}, 6, 14, 0}, "Eagle (1)"));
    eagles.Eagles.push_back(scenes::AddEagle(sky, {{0, 8.5f, 0}, 8, 18, 180}, "Eagle (2)"));
}

// --- the player's own billboard picture

engine::Image& billboardPicture(engine::Object& parent, std::string name, Place place) {
    // Used for both the large preview and the small copy, so the two get the same picture
    // component. The aspect is kept because a picture chosen by the player may have other
    // proportions than the frame.
    engine::Image& picture = Picture(parent, std::move(name), place, "IconBillboard");
    picture.preserveAspect = true;
    picture.object().AddComponent<game::CustomBillboardImage>();
    return picture;
}

void billboardPage(MenuBuild& b) {
    // Without the settings' billboard page nothing is built, not even the small copy on the main
    // screen. That page therefore has to exist before BuildGarage runs.
    if (!b.ui.BillboardSec) return;
    engine::Object& page = *b.ui.BillboardSec;
    engine::Image& preview = billboardPicture(page, "BillboardPreview", {kCenter, {640, 360}, {0, 20}});
    auto& billboard = *preview.GetComponent<game::CustomBillboardImage>();
    // Only the preview gets a picker, since the button for choosing a picture calls this one; the
    // copy on the main screen has none.
    billboard.imagePicker = preview.object().AddComponent<game::GalleryPicker>();
    auto& choose = Button(page, "ChooseBillboardBtn", "CHOOSE PICTURE", {kBottom, {420, 100}, {0, 90}});
    OnClick(choose, billboard, "OnPressShowBillboardPicker",
            &game::CustomBillboardImage::OnPressShowBillboardPicker);
    if (b.ui.MainScreenPanel)
        billboardPicture(*b.ui.MainScreenPanel, "BillboardThumb", {kBottomRight, {192, 108}, {-200, 260}});
}

} // namespace

// Expects the trucks, the stand, the billboard page and the main screen to be in the UI already.
// Each of them is tested before use, so a wrong build order raises no error: it shows only as
// trucks without models, eagles away from the stand or a missing billboard picture.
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
    UiButton(browse, "PreviousTruckBtn", "<", {kCenter, {140, 100}, {-320, 0}}, ui, "TViewTrucks",
             &UI::TViewTrucks, -1, "-1");
    UiButton(browse, "NextTruckBtn", ">", {kCenter, {140, 100}, {320, 0}}, ui, "TViewTrucks",
             &UI::TViewTrucks, 1, "1");
    // SELECT, SELECTED and the cash button share one spot in the middle of the footer, so only one
    // of them should be visible for the truck on view.
    ui.SelectTruckObj = UiButton(browse, "SelectTruckObj", "SELECT", {kCenter, {300, 100}, {0, 0}}, ui,
                                 "TSelectThisTruck", &UI::TSelectThisTruck)
                            .object();
    ui.SelectedTruckObj =
        Label(browse, "SelectedTruckObj", "SELECTED", {kCenter, {300, 100}, {0, 0}}, 40).object();
    ui.BuyWithCashObj = UiButton(browse, "BuyWithCashObj", "", {kCenter, {300, 100}, {0, 0}}, ui,
                                 "TPurchaseThisTruckWithCash", &UI::TPurchaseThisTruckWithCash)
                            .object();
    ui.BuyWithCashObj->SetActive(false);
    engine::Object& upgrade = footer(panel, "FooterUpgradeTruck", false);
    ui.FooterUpgradeTruck = upgrade;
    // The item buttons and the models on the trucks are made from this same catalogue in the same
    // order. Button number n therefore belongs to the item that is child n - 1 in the slot's
    // holder on each truck.
    const game::UpgradeCatalogue& upgrades = game::GameContent().upgrades;
    slotTabs(ui, panel, upgrade, upgrades);
    // Entries of the list may be empty; those are passed over.
    for (const auto& truck : ui.Trucks)
        if (truck) fitHolders(*truck, upgrades);
    ui.TruckApplyUpgradesObj =
        UiButton(upgrade, "TruckApplyUpgradesObj", "APPLY", {kRight, {200, 100}, {-120, 0}}, ui,
                 "TAppliedForUpgrade", &UI::TAppliedForUpgrade)
            .object();
    engine::Object& bill = Group(upgrade, "TruckUpgradesTotalBillHolder", {kRight, {200, 60}, {-340, 0}});
    ui.TruckUpgradesTotalBillHolder = bill;
    ui.TruckUpgradesTotalBillText =
        Label(bill, "TruckUpgradesTotalBillText", "- -", {kCenter, {200, 60}, {0, 0}}, 34);
    UiButton(panel, "Camera360Btn", "360°", {kTopRight, {160, 80}, {-100, -160}}, ui, "Show360Camera",
             &UI::Show360Camera);
    UiButton(panel, "TruckScreenshotBtn", "PHOTO", {kTopRight, {160, 80}, {-100, -260}}, ui,
             "TTakeScreenshotOfTruck", &UI::TTakeScreenshotOfTruck);
    BackButton(panel, "TruckBackBtn", ui, "Truck");
    BackButton(panel, "GarageCloseBtn", ui, "Garage", {kTopRight, {160, 80}, {-100, -60}});
    // The 360° view is a panel on the canvas beside the garage, not inside it, so it can be shown
    // while the garage panel is hidden.
    engine::Object& view = Panel(b.canvas, "Camera360Panel", engine::colors::Clear, false);
    ui.Camera360Panel = view;
    BackButton(view, "Camera360BackBtn", ui, "Camera360");
    eaglePanel(b, panel);
    billboardPage(b);
}

} // namespace scenes::menu
