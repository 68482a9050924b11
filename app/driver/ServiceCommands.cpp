/*
 * Gives scripts control over what surrounds the game: stored preferences, the outcome of ads, the
 * network mode and the last address opened. Commands change the shared PrefStore, the AdNetwork
 * setting or the current Platform directly, with no frame run in between. The conditions ask those
 * same objects again on each check, so they notice changes made by the game as well as by the
 * script.
 */
#include "app/driver/ServiceCommands.h"

#include <charconv>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/driver/Driver.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "kits/ads/AdNetwork.h"
#include "kits/ads/AdOutcome.h"

namespace app {
namespace {

using engine::prefs::PrefStore;

// The whole word must parse and fit T: as a 32-bit integer, "12x" and "3000000000" are both
// refused. `what` completes the error message.
template <typename T> T parseNumber(const std::string& word, const char* what) {
    T value{};
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size())
        throw DriverFailure(fmt::format("'{}' is not {}", word, what));
    return value;
}

nlohmann::json prefsJson() {
    // Starts as an object so that an empty store prints as {} and not as null.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& entry : PrefStore::Shared().Entries())
        std::visit([&](const auto& v) { j[entry.key] = v; }, entry.value);
    return j;
}

// Explains both `pref` and `no-pref`, so it covers a missing key as well as one that is set.
// Naming the type helps when two values look alike as text, such as the string 3 and the integer
// 3.
std::string describePref(const std::string& key) {
    auto value = PrefStore::Shared().Find(key);
    if (!value) return fmt::format("'{}' is not set", key);
    return fmt::format("'{}' is {} {}", key, engine::prefs::TypeName(engine::prefs::TypeOf(*value)),
                       engine::prefs::ValueText(*value));
}

} // namespace

void AddServiceCommands(Driver& driver) {
    driver.AddCommand("set-pref", [](Driver&, const auto& args) {
        if (args.size() != 3) throw DriverFailure("usage: set-pref KEY string|int|float VALUE");
        // The type word picks the setter, and numbers are parsed before the store is called, so a
        // bad value leaves the preference as it was.
        const std::string &key = args[0], &type = args[1], &value = args[2];
        if (type == "string")
            PrefStore::Shared().SetString(key, value);
        else if (type == "int")
            PrefStore::Shared().SetInt(key, parseNumber<std::int32_t>(value, "a 32-bit integer"));
        else if (type == "float")
            PrefStore::Shared().SetFloat(key, parseNumber<float>(value, "a number"));
        else
            throw DriverFailure(fmt::format("unknown preference type '{}' (string, int or float)", type));
    });
    driver.AddPrintTarget("prefs", prefsJson);
    driver.AddCommand("ads", [](Driver&, const auto& args) {
        // A wrong number of words and an unknown outcome both end up as nullopt and share the
        // usage message.
        auto outcome = args.size() == 1 ? kits::ads::ParseAdOutcome(args[0]) : std::nullopt;
        if (!outcome) throw DriverFailure("usage: ads fill|skip|empty");
        kits::ads::AdNetwork::SetOutcome(*outcome);
    });
    driver.AddCommand("network", [](Driver&, const auto& args) {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off"))
            throw DriverFailure("usage: network on|off");
        // The check above leaves "on" and "off" as the possible words, so whatever is not "on"
        // means offline.
        engine::platform::Platform::Current().SetNetworkMode(
            args[0] == "on" ? engine::platform::NetworkMode::Online : engine::platform::NetworkMode::Offline);
    });

    // VALUE matches the stored value's text, whatever its type ("Yes", "3", "0.5").
    driver.AddCondition("pref", 2, [](Driver&, const auto& args) {
        std::string key = args[0], want = args[1];
        return Condition{[key, want] {
                             auto value = PrefStore::Shared().Find(key);
                             // A key that is not set matches no text, not even an empty one.
                             return value && engine::prefs::ValueText(*value) == want;
                         },
                         [key] { return describePref(key); }};
    });
    driver.AddCondition("no-pref", 1, [](Driver&, const auto& args) {
        std::string key = args[0];
        return Condition{[key] { return !PrefStore::Shared().HasKey(key); },
                         [key] { return describePref(key); }};
    });
    driver.AddCondition("opened", 1, [](Driver&, const auto& args) {
        std::string want = args[0];
        // Compares the beginning of the address, so a script can leave out a part at the end that
        // varies. Just the last address opened is looked at; an earlier one no longer counts.
        return Condition{
            [want] { return engine::platform::Platform::Current().LastOpenedAddress().starts_with(want); },
            [] {
                auto last = engine::platform::Platform::Current().LastOpenedAddress();
                return last.empty() ? std::string("no address was opened")
                                    : fmt::format("the last address opened was '{}'", last);
            }};
    });
}

} // namespace app
