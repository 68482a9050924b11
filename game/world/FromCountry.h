#pragma once
// Country where a job starts. The member names are the country strings; values in enumeration order.
#include <optional>
#include <string_view>

namespace game {

enum class FromCountry { Pakistan, India, China, SaudiArabia, Egypt, Europe, Turkey, Iran, Russia };

std::optional<std::string_view> MemberName(FromCountry value);
std::optional<FromCountry> ParseFromCountry(std::string_view name);

} // namespace game
