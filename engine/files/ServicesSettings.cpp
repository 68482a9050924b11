/*
 * Reads the services settings from JSON, checking each field strictly. Load starts from the
 * built-in defaults and lays the shipped file and then the player's file over them. Each file goes
 * through Parse, which works on a copy and yields a result only when no problem was found, so a
 * file counts wholly or not at all. Problems are gathered as text and logged, never thrown to the
 * caller of Parse.
 */
#include "engine/files/ServicesSettings.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/AssetReader.h"

namespace engine::files {
namespace {

using nlohmann::json;

// A settings file is a few lines; anything much bigger is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr double kMaxSeconds = 3600;

// Reads the fields of one JSON object, noting every problem with the field's dotted path.
class FieldReader {
public:
    FieldReader(std::string_view fileName, std::vector<std::string>& problems)
        : fileName_(fileName), problems_(problems) {}

    // A message reads like "services.json: ads.load_seconds: expected a number of seconds"; an
    // empty path stands for the file as a whole.
    void Problem(std::string_view path, std::string_view what) {
        problems_.push_back(fmt::format("{}: {}: {}", fileName_, path.empty() ? "(file)" : path, what));
    }

    using FieldHandler = std::function<void(const std::string& path, const json& value)>;
    // Hands each member to the handler registered under its key. A field that is absent is no
    // problem and keeps its value, but an unknown one is, so a misspelt key makes Parse reject the
    // file. The walk goes on after a problem, so one pass reports them all.
    void Object(const std::string& path, const json& value,
                const std::map<std::string, FieldHandler>& fields) {
        if (!value.is_object()) return Problem(path, "expected an object");
        for (const auto& [key, item] : value.items()) {
            std::string itemPath = path.empty() ? key : path + "." + key;
            auto field = fields.find(key);
            if (field == fields.end())
                Problem(itemPath, "unknown field");
            else
                field->second(itemPath, item);
        }
    }
    // Like the other readers below, writes to out only once the value has passed its checks.
    void Bool(const std::string& path, const json& value, bool& out) {
        if (!value.is_boolean()) return Problem(path, "expected true or false");
        out = value.get<bool>();
    }
    void Seconds(const std::string& path, const json& value, double& out) {
        if (!value.is_number()) return Problem(path, "expected a number of seconds");
        double seconds = value.get<double>();
        // Both ends are allowed: 0 and 3600 pass, 3600.5 and -1 do not. Whole numbers and
        // fractions are both accepted.
        if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds)
            return Problem(path, fmt::format("expected seconds from 0 to {}", kMaxSeconds));
        out = seconds;
    }
    void Text(const std::string& path, const json& value, std::string& out) {
        if (!value.is_string()) return Problem(path, "expected a string");
        out = value.get<std::string>();
    }
    // Looks only at how the text starts, and capital letters in the scheme do not match. Unlike
    // Text, it therefore refuses an empty string.
    void Address(const std::string& path, const json& value, std::string& out) {
        if (!value.is_string()) return Problem(path, "expected a string");
        auto text = value.get<std::string>();
        if (!text.starts_with("https://") && !text.starts_with("http://"))
            return Problem(path, "expected a web address starting with https:// or http://");
        out = std::move(text);
    }

private:
    std::string_view fileName_;
    std::vector<std::string>& problems_;
};

// The handlers hold references to r and ads, which is fine because Object calls them before it
// returns and does not keep them.
void readAds(FieldReader& r, const std::string& path, const json& value, ServicesSettings::Ads& ads) {
    r.Object(path, value,
             {{"fill", [&](auto& p, auto& v) { r.Bool(p, v, ads.fill); }},
              {"load_seconds", [&](auto& p, auto& v) { r.Seconds(p, v, ads.loadSeconds); }},
              {"watch_seconds", [&](auto& p, auto& v) { r.Seconds(p, v, ads.watchSeconds); }},
              {"rewarded_unit", [&](auto& p, auto& v) { r.Text(p, v, ads.rewardedUnit); }},
              {"rewarded_special_unit", [&](auto& p, auto& v) { r.Text(p, v, ads.rewardedSpecialUnit); }},
              {"privacy_policy", [&](auto& p, auto& v) { r.Address(p, v, ads.privacyPolicy); }}});
}

void readNetwork(FieldReader& r, const std::string& path, const json& value,
                 std::optional<platform::NetworkMode>& out) {
    // A value that is not a string takes the same way out as an unrecognised word, so both get one
    // message.
    auto mode = value.is_string() ? platform::ParseNetworkMode(value.get<std::string>()) : std::nullopt;
    if (!mode) return r.Problem(path, "expected \"auto\", \"online\" or \"offline\"");
    out = mode;
}

// An empty result has two meanings: a missing file adds no problem, since the file is optional,
// while a file that is too large or unreadable adds one. The size is checked first so that a huge
// file is never loaded.
std::optional<std::string> readFile(const std::filesystem::path& path, std::vector<std::string>& problems) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        problems.push_back(
            fmt::format("{}: cannot be read or is larger than {} bytes", path.string(), kMaxFileBytes));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        problems.push_back(fmt::format("{}: cannot be read", path.string()));
        return std::nullopt;
    }
    return text.str();
}

// Applies one file over `settings`; a bad file leaves them untouched.
void overlay(ServicesSettings& settings, std::string_view text, std::string_view name) {
    std::vector<std::string> problems;
    // The current settings serve as the base, so fields the file leaves out keep what an earlier
    // file gave them.
    if (auto read = ServicesSettings::Parse(text, name, settings, problems)) settings = std::move(*read);
    for (const auto& problem : problems)
        log::Error("{} (the file is ignored)", problem);
}

} // namespace

// Returns base with the fields of the text laid over it, or nothing if there was any problem; base
// itself is not changed.
std::optional<ServicesSettings> ServicesSettings::Parse(std::string_view text, std::string_view fileName,
                                                        const ServicesSettings& base,
                                                        std::vector<std::string>& problems) {
    FieldReader r(fileName, problems);
    if (text.size() > kMaxFileBytes) {
        r.Problem("(file)", fmt::format("larger than {} bytes", kMaxFileBytes));
        return std::nullopt;
    }
    // The last argument turns exceptions off: bad input, empty text included, gives a discarded
    // value that is tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        r.Problem("(file)", "not valid JSON");
        return std::nullopt;
    }
    ServicesSettings out = base;
    // The caller's list may already hold entries, so success means that none were added, not that
    // the list is empty.
    std::size_t before = problems.size();
    r.Object("", root,
             {{"network", [&](auto& p, auto& v) { readNetwork(r, p, v, out.network); }},
              {"ads", [&](auto& p, auto& v) { readAds(r, p, v, out.ads); }},
              {"analytics", [&](auto& p, auto& v) {
                   r.Object(p, v, {{"available", [&](auto& q, auto& w) {
                                        r.Bool(q, w, out.analytics.available);
                                    }}});
               }}});
    if (problems.size() != before) return std::nullopt;
    return out;
}

// The file in the data directory comes last and wins field by field: if the shipped file sets
// load_seconds to 2 and watch_seconds to 5, and the player's sets only load_seconds to 1, the
// result is 1 and 5. If the player's file is bad, the shipped values stand.
ServicesSettings ServicesSettings::Load(const std::filesystem::path& dataDirectory) {
    ServicesSettings settings;
    std::string shipped = std::string("content/") + std::string(kFileName);
    // Reading an asset can throw, and a broken shipped file must not keep the player's file from
    // being read.
    try {
        const AssetReader& content = AssetReader::Content();
        if (content.Exists(kFileName)) overlay(settings, content.ReadText(kFileName), shipped);
    } catch (const std::exception& e) {
        log::Error("{}: cannot be read: {} (the file is ignored)", shipped, e.what());
    }
    // Holds only what readFile reports; overlay logs the problems of parsing itself.
    std::vector<std::string> problems;
    auto path = dataDirectory / kFileName;
    if (auto text = readFile(path, problems)) overlay(settings, *text, path.string());
    for (const auto& problem : problems)
        log::Error("{} (the file is ignored)", problem);
    return settings;
}

// Holds the built-in defaults until SetShared is called; Load does not fill it.
ServicesSettings& ServicesSettings::Shared() {
    static ServicesSettings settings;
    return settings;
}

// Assigns into the same object, so references from earlier Shared() calls stay valid and see the
// new values.
void ServicesSettings::SetShared(ServicesSettings settings) {
    Shared() = std::move(settings);
}

} // namespace engine::files
