#pragma once
// The one analytics manager of the game, alive from the entry scene to the end: starts the analytics
// service, keeps the remote setting "isOffline" current, sends the usage events and sets the crash
// keys. Best effort throughout: until the service says it is usable, events and keys are dropped and
// "isOffline" keeps its default.
#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/analytics/AnalyticsService.h"

namespace game {

class AnalyticsManager : public engine::Component {
public:
    static constexpr std::size_t kMaxEventNameLength = 40;

    static engine::Ref<AnalyticsManager> instance;
    // The live manager; makes a bare one on an object named "AnalyticsManager" when there is none.
    static AnalyticsManager& Instance();

    engine::Ref<kits::analytics::AnalyticsService> app; // set once the service is usable
    bool IsReadyToUse = false;
    bool IsOfflineRemoteConfiged = true;

    void MostPlayedVehicle(std::string vehiclename);
    void MostUnlockedVehicle(std::string vehiclename);
    void VehicleUpgrades(std::string upgradename);
    void MostPlayedLevel(std::string levelDetail);
    void RewardedAdWatchedFor(std::string rewardfor);
    void RequestCountry(std::string countryName);
    void SetCustomKey(std::string keyname, std::string keymessage);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void sendEvent(const std::string& prefix, const std::string& argument);
    void onDependencies(bool available);
    void readRemoteSettings();

    engine::Ref<kits::analytics::AnalyticsService> service_;
    int updates_ = 0; // subscription to the real-time updates
};

} // namespace game
