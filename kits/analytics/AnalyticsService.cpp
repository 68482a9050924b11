/*
 * Answers each request from a routine, so a caller gets its result on a later frame through the
 * callback it passed in. Plain fetches and the watch routine both go through fetchNow, which tests
 * the network before the file and keeps the time that later cache checks compare with. The watch
 * starts with the first subscriber and from then on loops, idling while nobody listens.
 */
#include "kits/analytics/AnalyticsService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/files/ServicesSettings.h"
#include "engine/platform/Platform.h"
#include "kits/analytics/CrashReporter.h"

namespace kits::analytics {
namespace {

std::filesystem::path dataFile(std::string_view name) {
    return engine::files::DataDirectory::Shared().Root() / name;
}

} // namespace

AnalyticsService::AnalyticsService()
    : events_(dataFile(EventLog::kFileName)), config_(dataFile(RemoteConfig::kFileName)) {}

void AnalyticsService::CheckDependencies(std::function<void(bool)> answer) {
    StartRoutine("CheckDependenciesCo", CheckDependenciesCo(std::move(answer)));
}

engine::Routine AnalyticsService::CheckDependenciesCo(std::function<void(bool)> answer) {
    // Waiting a frame even though the answer is at hand keeps the callback from running inside the
    // caller's own call.
    co_await engine::NextFrame{};
    bool available = engine::files::ServicesSettings::Shared().analytics.available;
    if (!available) engine::log::Info("analytics: the service is not available on this device");
    if (answer) answer(available);
}

void AnalyticsService::LogEvent(std::string_view name) {
    if (!collecting_) return;
    try {
        // A failure to prepare the data directory costs this one event; the exception must not
        // reach the game code that logs it.
        engine::files::DataDirectory::Shared().Ensure();
    } catch (const std::exception& e) {
        engine::log::Warning("analytics: {}", e.what());
        return;
    }
    events_.Append(name);
}

void AnalyticsService::SetCustomKey(std::string_view key, std::string_view value) {
    CrashReporter::SetKey(key, value);
}

void AnalyticsService::ReportUncaughtExceptionsAsFatal() {
    CrashReporter::ReportUncaughtExceptions();
}

void AnalyticsService::Fetch(double maxCacheAgeSeconds, std::function<void(bool)> done) {
    StartRoutine("FetchCo", FetchCo(maxCacheAgeSeconds, std::move(done)));
}

bool AnalyticsService::fetchNow(std::string& error) {
    // Tested before config_.Fetch, which would mark the file as seen: a change made while offline
    // stays pending and is picked up once the network is back.
    if (!engine::platform::Platform::Current().IsNetworkReachable()) {
        error = "no network connection";
        return false;
    }
    if (!config_.Fetch(error)) return false;
    // Set on success only, so a failed fetch never counts as a fresh cache.
    lastFetch_ = engine().clock().RealTime();
    return true;
}

engine::Routine AnalyticsService::FetchCo(double maxCacheAgeSeconds, std::function<void(bool)> done) {
    co_await engine::NextFrame{};
    double now = engine().clock().RealTime();
    // With a maximum age of 60, a fetch at 100 still serves at 150 (50 < 60) but not at 160. An
    // age of 0 always fetches, and the initial -1 means nothing has been fetched yet.
    bool cached = lastFetch_ >= 0 && now - lastFetch_ < maxCacheAgeSeconds;
    std::string error;
    bool success = cached || fetchNow(error);
    if (!success) engine::log::Info("analytics: remote settings not fetched: {}", error);
    if (done) done(success);
}

int AnalyticsService::SubscribeConfigUpdates(std::function<void(const std::string&)> update) {
    int id = nextSubscriber_++;
    subscribers_.emplace(id, std::move(update));
    // One watch serves all subscribers; watching_ is never cleared, so a second routine cannot
    // start.
    if (!watching_) StartRoutine("WatchCo", WatchCo());
    watching_ = true;
    return id;
}

void AnalyticsService::UnsubscribeConfigUpdates(int id) {
    subscribers_.erase(id);
}

void AnalyticsService::notifyUpdate(const std::string& error) {
    // A subscriber may unsubscribe while hearing of it.
    auto subscribers = subscribers_;
    for (auto& [id, update] : subscribers)
        if (subscribers_.contains(id) && update) update(error);
}

// The server pushes changes as they are made; here a change of the file is the push.
engine::Routine AnalyticsService::WatchCo() {
    while (true) {
        co_await engine::WaitRealtime{kWatchSeconds};
        // Before any fetch the file counts as changed, so the first look with a subscriber fetches
        // as well.
        if (subscribers_.empty() || !config_.ChangedSinceFetch()) continue;
        if (!engine::platform::Platform::Current().IsNetworkReachable()) continue;
        std::string error;
        // The result is not needed: error stays empty on success, and subscribers tell the two
        // cases apart by that.
        fetchNow(error);
        notifyUpdate(error);
    }
}

} // namespace kits::analytics
