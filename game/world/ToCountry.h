#pragma once
// Destination country of a job; the same members as FromCountry.
#include <optional>
#include <string_view>

namespace game {

enum class ToCountry { Pakistan, India, China, SaudiArabia, Egypt, Europe, Turkey, Iran, Russia };

std::optional<std::string_view> MemberName(ToCountry value);
std::optional<ToCountry> ParseToCountry(std::string_view name);

} // namespace game
