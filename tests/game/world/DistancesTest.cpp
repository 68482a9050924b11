// The distance table keeps each direction as authored and answers only its own 72 keys.
#include <set>

#include <gtest/gtest.h>

#include "game/world/Countries.h"
#include "game/world/Distances.h"

namespace game {
namespace {

// The two directions of a route are separate entries and may differ, as with 8200.1 KM from China
// to Russia and 8200 KM back. Deriving one from the other would break these cases.
TEST(Distances, EachDirectionReturnsItsOwnText) {
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {{"PakistanToIndia", "789.4 KM"},     {"IndiaToPakistan", "789.4 KM"},
                 {"ChinaToRussia", "8200.1 KM"},      {"RussiaToChina", "8200 KM"},
                 {"IndiaToIran", "3194.9 KM"},        {"IranToIndia", "3194.8 KM"},
                 {"IndiaToSaudiArabia", "4513.7 KM"}, {"SaudiArabiaToIndia", "4513.8 KM"},
                 {"EuropeToIran", "3533.6 KM"},       {"IranToEurope", "3335.7 KM"},
                 {"PakistanToEurope", "6201 KM"},     {"SaudiArabiaToEgypt", "1985.6 KM"},
                 {"ChinaToEurope", "10021.6 KM"}};
    for (const auto& c : cases)
        EXPECT_EQ(Distances::GetDistanceBetweenCountries(c.key), c.text) << c.key;
}

TEST(Distances, OtherKeysGiveNothing) {
    // Keys must match exactly: case, a leading space, shortened names and the field name with its
    // Distance ending are all refused, and so is a country paired with itself.
    for (auto key : {"PakistanToPakistan", "EuropeToEurope", "pakistanToIndia", "PakistanTOIndia",
                     "PakistanToIndiaDistance", "", "To", "PakToIndia", "SAToEgypt", " PakistanToIndia"})
        EXPECT_EQ(Distances::GetDistanceBetweenCountries(key), std::nullopt) << "'" << key << "'";
    EXPECT_EQ(Distances::Between("Iran", "Iran"), std::nullopt);
}

TEST(Distances, OneTextPerOrderedPairWithWholeNumbersUnadorned) {
    std::set<std::string> keys;
    for (const auto& entry : Distances::All()) {
        keys.insert(Distances::Key(entry));
        EXPECT_TRUE(countries::IsCountry(entry.from) && countries::IsCountry(entry.to));
        std::string_view text = entry.text;
        ASSERT_TRUE(text.ends_with(" KM")) << text;
        // A whole number is written as "8200 KM"; "8200.0 KM" would contain ".0 " and fail.
        EXPECT_FALSE(text.find(".0 ") != std::string_view::npos) << text;
    }
    // Nine countries with eight destinations each give 72 ordered pairs. Keys go into a set, so a
    // duplicate would leave the count short.
    EXPECT_EQ(keys.size(), 72u);
    EXPECT_EQ(Distances::FieldName(Distances::All().at(0)), "PakistanToIndiaDistance");
}

} // namespace
} // namespace game
