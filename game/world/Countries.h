#pragma once
// The nine countries of the trade route, identified everywhere by their country string, and the three
// orders in which the game lists them. "Europe" counts as one country like the others.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game::countries {

inline constexpr std::size_t kCount = 9;
using Names = std::array<std::string_view, kCount>;

// Values 0 to 8 of the job record's FromCountry and ToCountry enumerations (and the minimap route).
inline constexpr Names kEnumerationOrder{"Pakistan", "India",  "China", "SaudiArabia", "Egypt",
                                         "Europe",   "Turkey", "Iran",  "Russia"};
// The per-country job status lists of the game record.
inline constexpr Names kRecordOrder{"Pakistan", "India",       "China",  "Russia", "Turkey",
                                    "Iran",     "SaudiArabia", "Europe", "Egypt"};
// The menu's job arrays, and the names of those arrays.
inline constexpr Names kMenuOrder{"Pakistan", "India", "China",       "Turkey", "Iran",
                                  "Russia",   "Egypt", "SaudiArabia", "Europe"};
inline constexpr Names kMenuArrayNames{"PakistanM", "IndiaM", "ChinaM", "TurkeyM", "IranM",
                                       "RussiaM",   "EgyptM", "SAM",    "EuropeM"};
// Jobs per country, in record order; the record's job status lists have these lengths.
inline constexpr std::array<int, kCount> kJobCounts{41, 66, 38, 36, 39, 25, 26, 65, 26};

bool IsCountry(std::string_view name);
// Position in the record order; none for a name that is not a country.
std::optional<std::size_t> RecordIndex(std::string_view country);
// Number of jobs of a country; 0 for a name that is not a country.
int JobCount(std::string_view country);
// "Pak" and "SA" for Pakistan and SaudiArabia, the country string for the others; none otherwise.
std::optional<std::string_view> ShortForm(std::string_view country);
// The menu array holding a country's jobs ("SAM" for SaudiArabia); none for a name that is not a country.
std::optional<std::string_view> MenuArrayName(std::string_view country);

} // namespace game::countries
