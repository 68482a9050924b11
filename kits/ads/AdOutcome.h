#pragma once
// How the stand-in advert network answers: adverts load and are watched to the end, adverts load but
// are closed before the end, or no advert loads at all.
#include <optional>
#include <string_view>

namespace kits::ads {

enum class AdOutcome { Rewarded, Skipped, Empty };

// The driver's words: "fill", "skip", "empty"; anything else is none.
std::optional<AdOutcome> ParseAdOutcome(std::string_view word);

} // namespace kits::ads
