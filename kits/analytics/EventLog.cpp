#include "kits/analytics/EventLog.h"

#include <chrono>
#include <fstream>

#include "engine/core/Log.h"

namespace kits::analytics {

bool EventLog::Append(std::string_view name, const nlohmann::json& parameters) {
    using namespace std::chrono;
    double now = duration<double>(system_clock::now().time_since_epoch()).count();
    nlohmann::json line = {{"event", name}, {"parameters", parameters}, {"time", now}};
    // Replacement of bad UTF-8 keeps a stray byte in a name from losing the whole event.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (out) return true;
    if (!reportedFailure_) engine::log::Warning("analytics: cannot write events to {}", file_.string());
    reportedFailure_ = true;
    return false;
}

} // namespace kits::analytics
