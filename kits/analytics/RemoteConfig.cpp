/*
 * Reads the settings file into a fetched set that lookups do not see until it is activated. Each
 * fetch first records the file's stamp, then parses the text as a whole, and only a file without
 * problems replaces the earlier fetched values. ChangedSinceFetch compares that stamp with the
 * file as it is now, which lets a caller poll cheaply without reading the contents.
 */
#include "kits/analytics/RemoteConfig.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace kits::analytics {
namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;

const nlohmann::json* find(const RemoteConfig::Values& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

} // namespace

// The list of problems must be empty on entry, since any entry in it at the end makes the result
// nothing.
std::optional<RemoteConfig::Values> RemoteConfig::Parse(std::string_view text, std::string_view fileName,
                                                        std::vector<std::string>& problems) {
    if (text.size() > kMaxFileBytes) {
        problems.push_back(fmt::format("{}: larger than {} bytes", fileName, kMaxFileBytes));
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches along with arrays and bare values.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back(fmt::format("{}: expected one JSON object of settings", fileName));
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : root.items()) {
        // Null, arrays and nested objects are refused. The loop goes on after a bad key so that
        // one pass reports them all.
        if (value.is_boolean() || value.is_number() || value.is_string())
            values.emplace(key, value);
        else
            problems.push_back(
                fmt::format("{}: {}: expected true/false, a number or a string", fileName, key));
    }
    if (!problems.empty()) return std::nullopt;
    return values;
}

RemoteConfig::Stamp RemoteConfig::stamp() const {
    std::error_code ec;
    Stamp s;
    // The error_code overloads keep a file that vanishes between these calls from throwing.
    s.exists = std::filesystem::is_regular_file(file_, ec);
    if (!s.exists) return s;
    s.modified = std::filesystem::last_write_time(file_, ec);
    s.size = std::filesystem::file_size(file_, ec);
    return s;
}

bool RemoteConfig::ChangedSinceFetch() const {
    return !fetchedStamp_ || *fetchedStamp_ != stamp();
}

bool RemoteConfig::Fetch(std::string& error) {
    // Taken before reading: a write that lands during the read gives a different stamp, so the
    // next check sees it. Being stored even for a bad file, it also keeps a watcher from reporting
    // the same bad file again and again.
    Stamp seen = stamp();
    fetchedStamp_ = seen;
    if (!seen.exists) {
        fetched_.clear();
        return true;
    }
    std::vector<std::string> problems;
    std::optional<Values> values;
    // Checked on the stamp so that an oversized file is never loaded; Parse repeats the check on
    // the text actually read.
    if (seen.size > kMaxFileBytes) {
        problems.push_back(fmt::format("{}: larger than {} bytes", file_.string(), kMaxFileBytes));
    } else {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        values = Parse(text.str(), file_.string(), problems);
    }
    if (!values) {
        // The caller gets the first problem only; the log gets them all.
        error = problems.empty() ? file_.string() + ": cannot be read" : problems.front();
        for (const auto& problem : problems)
            engine::log::Error("{} (the remote settings are not changed)", problem);
        return false;
    }
    fetched_ = std::move(*values);
    return true;
}

bool RemoteConfig::GetBool(std::string_view key) const {
    // The active set goes first. If it holds "yes" for a key whose default is true, the text is
    // logged as wrong and the default true is returned.
    for (const Values* values : {&active_, &defaults_}) {
        const nlohmann::json* value = find(*values, key);
        if (value && value->is_boolean()) return value->get<bool>();
        if (value) engine::log::Warning("remote setting '{}' is not true or false; its default applies", key);
    }
    return false;
}

} // namespace kits::analytics
