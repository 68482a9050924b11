/*
 * Lets scripts read the game's state: the gold, the sounds being played, the saved record and the
 * values handed over in GameController's static members. Conditions parse or copy their words once
 * and then read the state afresh on every check. Record members are compared as text taken from
 * the same JSON that the print target shows, so a script can copy the printed value.
 */
#include "app/driver/GameCommands.h"

#include <charconv>

#include <fmt/format.h>

#include "app/driver/Driver.h"
#include "app/save/RecordJson.h"
#include "game/services/PlayingSound.h"
#include "game/state/GameController.h"

namespace app {
namespace {

using game::GameController;

// Throws instead of returning null. Conditions call this while being checked, so waiting for gold
// or a record member before a controller exists fails at once rather than waiting for one.
GameController& liveController() {
    GameController* gc = GameController::Live();
    if (!gc) throw DriverFailure("there is no game controller yet");
    return *gc;
}

nlohmann::ordered_json recordJson() {
    return save::RecordToJson(liveController().ReadRecord(), save::PictureForm::Digest);
}

// An unset text becomes JSON null, which keeps it apart from an empty one.
nlohmann::json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

// These are static members, so this works without a live controller. nlohmann::json makes an
// object of the list because every entry is a pair that starts with a string.
nlohmann::json handoffJson() {
    return {{"JobCountry", GameController::JobCountry},
            {"PlayerGender", GameController::PlayerGender},
            {"JobTitle", optionalText(GameController::JobTitle)},
            {"FromCountryLocal", optionalText(GameController::FromCountryLocal)},
            {"ToCountryLocal", optionalText(GameController::ToCountryLocal)},
            {"DistanceBtwCountries", optionalText(GameController::DistanceBtwCountries)},
            {"ToCountry", optionalText(GameController::ToCountry)},
            {"ImagePickerCallFrom", GameController::ImagePickerCallFrom},
            {"CountryJobNumberIndex", GameController::CountryJobNumberIndex},
            {"JobRewardAmount", GameController::JobRewardAmount},
            {"ThisTruckTotalFuel", GameController::ThisTruckTotalFuel},
            {"TruckMaxSpeed", GameController::TruckMaxSpeed},
            {"IsFirstTime", GameController::IsFirstTime},
            {"IsFromPlay", GameController::IsFromPlay}};
}

// MEMBER or MEMBER[i] of the record, as text: strings bare, other values as JSON writes them.
std::string memberText(const std::string& path) {
    std::string member = path;
    std::optional<std::size_t> index;
    // For "Names[2]" the bracket is at 5 and the length is 8, so the digits are the 8 - 5 - 2 = 1
    // character "2". Without a closing bracket the whole word is taken as the member name.
    if (auto open = path.find('['); open != std::string::npos && path.back() == ']') {
        member = path.substr(0, open);
        std::size_t i = 0;
        auto digits = std::string_view(path).substr(open + 1, path.size() - open - 2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        // Refuses empty brackets, signs and trailing characters, such as "[]", "[-1]" or "[2x]".
        if (ec != std::errc() || end != digits.data() + digits.size())
            throw DriverFailure(fmt::format("'{}' is not MEMBER[INDEX]", path));
        index = i;
    }
    auto record = recordJson();
    // An unknown member throws, so a misspelt name ends a wait at its first check.
    if (!record.contains(member)) throw DriverFailure(fmt::format("the record has no member '{}'", member));
    nlohmann::ordered_json value = record[member];
    if (index) {
        // Not being an array, or being too short, gives a sentence instead of an exception. The
        // comparison is then normally just false, and a wait can go on until the array has grown.
        if (!value.is_array()) return fmt::format("{} is {}", member, value.dump());
        if (*index >= value.size()) return fmt::format("{} has {} entries", member, value.size());
        value = value[*index];
    }
    // Strings lose their JSON quotes, while a number, a boolean or null compares as "3", "true" or
    // "null".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

void AddGameCommands(Driver& driver) {
    // Print targets return the plain json type, so the ordered record is converted by way of its
    // text. Its keys come out sorted by name, not in the record's order.
    driver.AddPrintTarget("record", [] { return nlohmann::json::parse(recordJson().dump()); });
    driver.AddPrintTarget("handoff", handoffJson);
    // The amount is parsed once, when the condition is built, so a bad number fails before any
    // waiting starts. It must match exactly and may be negative.
    driver.AddCondition("gold", 1, [](Driver&, const auto& args) {
        std::int64_t want = 0;
        const std::string& w = args[0];
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), want);
        if (ec != std::errc() || end != w.data() + w.size())
            throw DriverFailure(fmt::format("'{}' is not gold", w));
        return Condition{[want] { return liveController().GetTotalCash() == want; },
                         [] { return fmt::format("gold is {}", liveController().GetTotalCash()); }};
    });
    driver.AddCondition("playing", 1, [](Driver& d, const auto& args) {
        std::string name = args[0];
        return Condition{[&d, name] { return game::IsPlayingSound(d.GameEngine(), name); },
                         [name] { return fmt::format("'{}' is not playing", name); }};
    });
    driver.AddCondition("record", 2, [](Driver&, const auto& args) {
        std::string member = args[0], want = args[1];
        return Condition{[member, want] { return memberText(member) == want; },
                         [member] { return fmt::format("{} is {}", member, memberText(member)); }};
    });
}

} // namespace app
