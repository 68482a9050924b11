/*
 * Assembles the menu scene in one pass. It creates the service objects, then the menu controller,
 * and fills the controller with jobs, trucks and upgrade counts from the game content. The screen
 * builders then work through one MenuBuild holding the engine, the controller and the front
 * canvas, and store what they make in the controller's fields. The picker and the tutorial
 * notifications come last because they read those fields.
 */
#include "scenes/menu/MenuScene.h"

#include "engine/ui/Canvas.h"
#include "game/menu/GalleryPicker.h"
#include "game/menu/PickerController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AudioController.h"
#include "game/state/GameController.h"
#include "game/tutorial/MainTutorialNotification.h"
#include "game/world/GameContent.h"
#include "scenes/menu/DirectStartServices.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes {

using game::GamePlayUIController;

namespace {

// Every scene brings the game's long-lived services; the copies step aside when the entry scene's
// are already alive.
void bringServices(engine::Engine& engine) {
    // The starting gold is handed over at construction and comes from the upgrade content.
    engine.CreateObject("GameController")
        .AddComponent<game::GameController>(game::GameContent().upgrades.startingGold);
    engine.CreateObject("AudioController").AddComponent<game::AudioController>();
    engine.CreateObject("AdsManager").AddComponent<game::AdsManager>();
    engine.CreateObject("AnalyticsManager").AddComponent<game::AnalyticsManager>();
    engine.CreateObject("DirectStartServices").AddComponent<menu::DirectStartServices>();
}

// The job catalogue and the garage's trucks, as the scene configures the controller with them.
void configureCatalogue(GamePlayUIController& ui) {
    const auto& content = game::GameContent();
    // Position i must belong to the i-th country of kMenuOrder, since the index is the only link
    // between them. There are nine entries and arrays[i] is not range checked, so a longer
    // kMenuOrder needs a longer table here.
    std::vector<game::JobRecord>* arrays[] = {&ui.PakistanM, &ui.IndiaM, &ui.ChinaM, &ui.TurkeyM, &ui.IranM,
                                              &ui.RussiaM,   &ui.EgyptM, &ui.SAM,    &ui.EuropeM};
    for (std::size_t i = 0; i < game::countries::kMenuOrder.size(); ++i)
        for (const auto& job : *content.JobsOf(game::countries::kMenuOrder.at(i)))
            arrays[i]->push_back(job.details);
    // These lists run in parallel: entry i of each describes the same truck, in the content's
    // order. Push exactly one value to every list for each truck, or the later ones shift against
    // each other.
    for (const auto& truck : content.trucks) {
        ui.TrucksUnlockedOrNot.push_back(truck.ownedAtStart);
        ui.TruckUnlockedCashPrice.push_back(truck.price);
        ui.TruckWeight.push_back(float(truck.weight));
        ui.TruckSpeed.push_back(float(truck.topSpeed));
        ui.TruckTorque.push_back(float(truck.torque));
        ui.TruckRpm.push_back(float(truck.maxRpm));
        ui.TruckFuelCapacity.push_back(float(truck.fuelCapacity));
    }
    // Only the number of items in each slot is stored, in slot order.
    for (const auto& slot : content.upgrades.slots)
        ui.UpgradeItemCounts.push_back(std::int32_t(slot.items.size()));
}

// Runs after BuildProfile, which creates the gallery button bound here. The picker and its
// GalleryPicker share one object.
void placePicker(engine::Engine& engine, GamePlayUIController& ui) {
    engine::Object& o = engine.CreateObject("PickerController");
    auto& picker = o.AddComponent<game::PickerController>();
    picker.imagePicker = o.AddComponent<game::GalleryPicker>();
    picker.gamePlayUIController = ui;
    menu::BindGalleryButton(ui, picker);
}

// Copies the three references as they stand now, so whatever sets them on the controller has to
// run earlier.
void placeNotifications(engine::Engine& engine, GamePlayUIController& ui) {
    auto& notes =
        engine.CreateObject("MainTutorialNotification").AddComponent<game::MainTutorialNotification>();
    notes.TruckNoti = ui.TruckNoti;
    notes.SettingNoti = ui.SettingNoti;
    notes.FeedbackNoti = ui.FeedbackNoti;
}

} // namespace

void BuildMenuScene(engine::Engine& engine) {
    bringServices(engine);
    // Created before the canvas and the builders, since each builder writes into this controller.
    auto& ui = engine.CreateObject("GamePlayUIController").AddComponent<GamePlayUIController>();
    configureCatalogue(ui);
    engine::Object& front = layout::Canvas(engine, "FrontCanvas", 0);
    ui.FrontCanvas = front;
    // Holds references only, so it is good for this call and must not be kept by a builder.
    menu::MenuBuild b{engine, ui, front};
    menu::BuildSurroundings(b);
    menu::BuildHub(b);
    menu::BuildProfile(b);
    menu::BuildCountries(b);
    menu::BuildJobLists(b);
    menu::BuildSettings(b);
    menu::BuildGarage(b);
    menu::BuildNotices(b);
    placePicker(engine, ui);
    placeNotifications(engine, ui);
}

void RegisterMenuScene(engine::Engine& engine) {
    // Hands over the build function itself; nothing is created at registration.
    engine.RegisterScene("GamePlay", kMenuBuildIndex, BuildMenuScene);
}

} // namespace scenes
