/*
 * Holds back all analytics until one dependency check succeeds: OnStart asks the service,
 * onDependencies then sets app and IsReadyToUse, and until that happens events and crash keys are
 * dropped. The offline flag is read again after each activation, whether it follows the first
 * fetch or a later update. Callbacks test their reference to the manager first, because an answer
 * can arrive after it is gone.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

engine::Ref<AnalyticsManager> AnalyticsManager::instance;

namespace {
constexpr const char* kOfflineKey = "isOffline";
}

AnalyticsManager& AnalyticsManager::Instance() {
    if (!instance)
        engine::Engine::Current().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    return *instance;
}

void AnalyticsManager::OnCreate() {
    if (instance && instance.get() != this) {
        engine::Destroy(object());
        return;
    }
    instance = this;
    engine().SurviveSceneChanges(object());
    service_ = object().AddComponent<kits::analytics::AnalyticsService>();
}

void AnalyticsManager::OnStart() {
    engine::Ref<AnalyticsManager> self(this);
    service_->CheckDependencies([self](bool available) {
        if (self) self->onDependencies(available);
    });
    updates_ = service_->SubscribeConfigUpdates([self](const std::string& error) {
        // An update that arrives before the service is usable is ignored; the fetch started in
        // onDependencies reads the settings then.
        if (!self || !self->IsReadyToUse || !error.empty()) return;
        self->service_->Config().Activate();
        self->readRemoteSettings();
    });
}

void AnalyticsManager::onDependencies(bool available) {
    if (!available || !service_) return;
    app = service_;
    app->SetCollectionEnabled(true);
    app->ReportUncaughtExceptionsAsFatal();
    // Set before the fetch, so the key has a value, true unless the field was changed, even when
    // the fetch fails.
    app->Config().SetDefaults({{kOfflineKey, IsOfflineRemoteConfiged}});
    IsReadyToUse = true;
    engine::Ref<AnalyticsManager> self(this);
    app->Fetch(0, [self](bool success) {
        if (!self || !success || !self->app) return;
        // Activate comes before the read, so that the flag is taken from the fetched values.
        self->app->Config().Activate();
        self->readRemoteSettings();
    });
}

void AnalyticsManager::readRemoteSettings() {
    IsOfflineRemoteConfiged = service_->Config().GetBool(kOfflineKey);
}

void AnalyticsManager::OnDestroy() {
    // A duplicate that removed itself in OnCreate got no service, so the reference can be empty
    // here.
    if (service_) service_->UnsubscribeConfigUpdates(updates_);
}

void AnalyticsManager::sendEvent(const std::string& prefix, const std::string& argument) {
    if (!IsReadyToUse || !app) return;
    std::string name = prefix + argument;
    // The prefix counts toward the limit: "most_requested_countries_" takes 25 of the 40 bytes and
    // leaves 15, so countries alike in their first 15 bytes share one event.
    if (name.size() > kMaxEventNameLength) name.resize(kMaxEventNameLength);
    app->LogEvent(name);
}

void AnalyticsManager::MostPlayedVehicle(std::string vehiclename) {
    sendEvent("most_played_vehicle_", vehiclename);
}
void AnalyticsManager::MostUnlockedVehicle(std::string vehiclename) {
    sendEvent("most_unlocked_vehicle_", vehiclename);
}
void AnalyticsManager::VehicleUpgrades(std::string upgradename) {
    sendEvent("vehicle_upgrades_", upgradename);
}
void AnalyticsManager::MostPlayedLevel(std::string levelDetail) {
    sendEvent("most_played_level_", levelDetail);
}
void AnalyticsManager::RewardedAdWatchedFor(std::string rewardfor) {
    sendEvent("rewarded_ad_watched_for_", rewardfor);
}
void AnalyticsManager::RequestCountry(std::string countryName) {
    sendEvent("most_requested_countries_", countryName);
}

void AnalyticsManager::SetCustomKey(std::string keyname, std::string keymessage) {
    if (!IsReadyToUse || !app) return;
    app->SetCustomKey(keyname, keymessage);
}

} // namespace game
