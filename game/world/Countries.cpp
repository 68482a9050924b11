/*
 * Searches the order tables for an exact, case-sensitive name and uses the position found to read
 * the table laid out in the same order.
 */
#include "game/world/Countries.h"

#include <algorithm>

namespace game::countries {

namespace {
std::optional<std::size_t> IndexIn(const Names& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<std::size_t>(it - names.begin());
}
} // namespace

bool IsCountry(std::string_view name) {
    return RecordIndex(name).has_value();
}

std::optional<std::size_t> RecordIndex(std::string_view country) {
    return IndexIn(kRecordOrder, country);
}

int JobCount(std::string_view country) {
    auto index = RecordIndex(country);
    return index ? kJobCounts.at(*index) : 0;
}

std::optional<std::string_view> ShortForm(std::string_view country) {
    if (!IsCountry(country)) return std::nullopt;
    if (country == "Pakistan") return "Pak";
    if (country == "SaudiArabia") return "SA";
    // This view points at the caller's own text, which must outlive it.
    return country;
}

std::optional<std::string_view> MenuArrayName(std::string_view country) {
    // The array names follow menu order. Turkey is 3 there but 4 in record order, where a lookup
    // would give "IranM".
    auto index = IndexIn(kMenuOrder, country);
    if (!index) return std::nullopt;
    return kMenuArrayNames.at(*index);
}

} // namespace game::countries
