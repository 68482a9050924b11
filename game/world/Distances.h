#pragma once
// Road distances between the countries, one text per ordered pair ("789.4 KM"). The table is kept per
// direction exactly as authored, so a few pairs differ slightly from their way back.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct DistanceEntry {
    std::string_view from;
    std::string_view to;
    std::string_view text;
};

class Distances {
public:
    static constexpr std::size_t kCount = 72;

    static const std::array<DistanceEntry, kCount>& All();
    // Key made of the two country strings joined by "To" ("IranToSaudiArabia"); none for any other key,
    // a country paired with itself included.
    static std::optional<std::string> GetDistanceBetweenCountries(std::string_view key);
    static std::optional<std::string_view> Between(std::string_view from, std::string_view to);
    static std::string Key(const DistanceEntry& entry);       // "PakistanToIndia"
    static std::string FieldName(const DistanceEntry& entry); // "PakistanToIndiaDistance"
};

} // namespace game
