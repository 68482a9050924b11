/*
 * Looks up road distances in a fixed table, either by a joined key or by a pair of country
 * strings. Both searches walk the rows in order and return the first exact, case-sensitive match,
 * or nothing. Key defines the joined form, so the key search and FieldName stay in step with it.
 */
#include "game/world/Distances.h"

namespace game {

namespace {
// Nine countries, each paired with the eight others, give the 72 rows of kCount. A surplus row
// fails to compile, but a missing one would leave an empty entry at the end, so kCount has to
// change together with the rows. Each direction is its own row, and editing one leaves the way
// back as it was.
constexpr std::array<DistanceEntry, Distances::kCount> kTable{{
    {"Pakistan", "India", "789.4 KM"},
    {"Pakistan", "China", "5093.1 KM"},
    {"Pakistan", "Russia", "5660.6 KM"},
    {"Pakistan", "Turkey", "5109.5 KM"},
    {"Pakistan", "Iran", "2666.4 KM"},
    {"Pakistan", "SaudiArabia", "3984.4 KM"},
    {"Pakistan", "Europe", "6201 KM"},
    {"Pakistan", "Egypt", "5048.7 KM"},
    {"India", "Pakistan", "789.4 KM"},
    {"India", "China", "5324.6 KM"},
    {"India", "Russia", "6485.6 KM"},
    {"India", "Turkey", "5638 KM"},
    {"India", "Iran", "3194.9 KM"},
    {"India", "SaudiArabia", "4513.7 KM"},
    {"India", "Europe", "6729.5 KM"},
    {"India", "Egypt", "5577 KM"},
    {"China", "Pakistan", "5093.1 KM"},
    {"China", "India", "5324.6 KM"},
    {"China", "Russia", "8200.1 KM"},
    {"China", "Turkey", "9175.8 KM"},
    {"China", "Iran", "6732.7 KM"},
    {"China", "SaudiArabia", "8425.4 KM"},
    {"China", "Europe", "10021.6 KM"},
    {"China", "Egypt", "9115 KM"},
    {"Russia", "Pakistan", "5660.6 KM"},
    {"Russia", "India", "6485.6 KM"},
    {"Russia", "China", "8200 KM"},
    {"Russia", "Turkey", "2738.6 KM"},
    {"Russia", "Iran", "4061 KM"},
    {"Russia", "SaudiArabia", "5627 KM"},
    {"Russia", "Europe", "3414.6 KM"},
    {"Russia", "Egypt", "5192.5 KM"},
    {"Turkey", "Pakistan", "5109.5 KM"},
    {"Turkey", "India", "5638 KM"},
    {"Turkey", "China", "9175.8 KM"},
    {"Turkey", "Russia", "2738.6 KM"},
    {"Turkey", "Iran", "2442.8 KM"},
    {"Turkey", "SaudiArabia", "3078.6 KM"},
    {"Turkey", "Europe", "1093.7 KM"},
    {"Turkey", "Egypt", "2245 KM"},
    {"Iran", "Pakistan", "2666.4 KM"},
    {"Iran", "India", "3194.8 KM"},
    {"Iran", "China", "6732.7 KM"},
    {"Iran", "Russia", "4061 KM"},
    {"Iran", "Turkey", "2442.8 KM"},
    {"Iran", "SaudiArabia", "1773 KM"},
    {"Iran", "Europe", "3335.7 KM"},
    {"Iran", "Egypt", "2392.5 KM"},
    {"SaudiArabia", "Pakistan", "3984.4 KM"},
    {"SaudiArabia", "India", "4513.8 KM"},
    {"SaudiArabia", "China", "8425.4 KM"},
    {"SaudiArabia", "Russia", "5627 KM"},
    {"SaudiArabia", "Turkey", "3078.6 KM"},
    {"SaudiArabia", "Iran", "1773 KM"},
    {"SaudiArabia", "Europe", "4169.4 KM"},
    {"SaudiArabia", "Egypt", "1985.6 KM"},
    {"Europe", "Pakistan", "6201 KM"},
    {"Europe", "India", "6729.5 KM"},
    {"Europe", "China", "10021.6 KM"},
    {"Europe", "Russia", "3414.6 KM"},
    {"Europe", "Turkey", "1093.7 KM"},
    {"Europe", "Iran", "3533.6 KM"},
    {"Europe", "SaudiArabia", "4169.4 KM"},
    {"Europe", "Egypt", "3335.8 KM"},
    {"Egypt", "Pakistan", "5048.7 KM"},
    {"Egypt", "India", "5577 KM"},
    {"Egypt", "China", "9115 KM"},
    {"Egypt", "Russia", "5192.5 KM"},
    {"Egypt", "Turkey", "2245 KM"},
    {"Egypt", "Iran", "2392.5 KM"},
    {"Egypt", "SaudiArabia", "1985.6 KM"},
    {"Egypt", "Europe", "3335.8 KM"},
}};
} // namespace

const std::array<DistanceEntry, Distances::kCount>& Distances::All() {
    return kTable;
}

// Builds the key of each row until one equals the argument, and returns a copy of the text that
// the caller owns. The longer FieldName form, "IranToEgyptDistance", matches no key.
std::optional<std::string> Distances::GetDistanceBetweenCountries(std::string_view key) {
    for (const auto& entry : kTable)
        if (Key(entry) == key) return std::string(entry.text);
    return std::nullopt;
}

// Direction matters: China to Russia gives "8200.1 KM", Russia to China "8200 KM". The returned
// view points at a string literal, so it stays valid for the whole run.
std::optional<std::string_view> Distances::Between(std::string_view from, std::string_view to) {
    for (const auto& entry : kTable)
        if (entry.from == from && entry.to == to) return entry.text;
    return std::nullopt;
}

std::string Distances::Key(const DistanceEntry& entry) {
    return std::string(entry.from) + "To" + std::string(entry.to);
}

std::string Distances::FieldName(const DistanceEntry& entry) {
    return Key(entry) + "Distance";
}

} // namespace game
