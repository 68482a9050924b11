#pragma once
// The analytics, remote settings and crash-report service the game talks to, standing in for a hosted
// one with local files in the data directory: events go to analytics.jsonl, remote settings come from
// remote_config.json (watched for changes, as real-time updates), crash keys go to the crash reporter.
// Answers come later, on the main thread, from this component's routines; the watch runs on real time.
// Put it on an object that survives scene changes.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "kits/analytics/EventLog.h"
#include "kits/analytics/RemoteConfig.h"

namespace kits::analytics {

class AnalyticsService : public engine::Component {
public:
    static constexpr double kWatchSeconds = 1; // how often the remote settings file is looked at

    AnalyticsService();

    // Answers whether the service can be used on this device (services.json "analytics.available").
    void CheckDependencies(std::function<void(bool available)> answer);

    void SetCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool CollectionEnabled() const { return collecting_; }
    // Nothing is written while collection is off.
    void LogEvent(std::string_view name);
    void SetCustomKey(std::string_view key, std::string_view value);
    void ReportUncaughtExceptionsAsFatal();

    RemoteConfig& Config() { return config_; }
    // Fetches the remote settings unless the last fetch is younger than `maxCacheAgeSeconds` (real
    // time); `done` hears whether it succeeded. Fails without a network.
    void Fetch(double maxCacheAgeSeconds, std::function<void(bool success)> done);
    // `update` runs with an empty error when changed settings have been fetched, or with the reason the
    // changed file could not be read. Returns an id for Unsubscribe.
    int SubscribeConfigUpdates(std::function<void(const std::string& error)> update);
    void UnsubscribeConfigUpdates(int id);

private:
    engine::Routine CheckDependenciesCo(std::function<void(bool)> answer);
    engine::Routine FetchCo(double maxCacheAgeSeconds, std::function<void(bool)> done);
    engine::Routine WatchCo();
    bool fetchNow(std::string& error);
    void notifyUpdate(const std::string& error);

    EventLog events_;
    RemoteConfig config_;
    bool collecting_ = false;
    double lastFetch_ = -1; // real time of the last successful fetch
    std::map<int, std::function<void(const std::string&)>> subscribers_;
    int nextSubscriber_ = 1;
    bool watching_ = false;
};

} // namespace kits::analytics
