/*
 * Matches whole words, case included, so "Fill" gives no outcome and the caller must handle the
 * empty result.
 */
#include "kits/ads/AdOutcome.h"

namespace kits::ads {

std::optional<AdOutcome> ParseAdOutcome(std::string_view word) {
    if (word == "fill") return AdOutcome::Rewarded;
    if (word == "skip") return AdOutcome::Skipped;
    if (word == "empty") return AdOutcome::Empty;
    return std::nullopt;
}

} // namespace kits::ads
