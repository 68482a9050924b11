/*
 * Builds template paths, but only after the country, index or trailer name has passed its check.
 */
#include "game/world/TemplateNames.h"

#include <fmt/format.h>

#include "game/world/Countries.h"
#include "game/world/TrailerTable.h"

namespace game::templates {

std::optional<std::string> JobTemplateName(std::string_view country, int index) {
    if (index < 0 || index >= countries::JobCount(country)) return std::nullopt;
    // Indexes count from 0 and template numbers from 1, so India with index 0 gives
    // "Jobs/IndiaJobs/DetailsJob (1)".
    return fmt::format("Jobs/{}Jobs/DetailsJob ({})", country, index + 1);
}

std::optional<std::string> TrailerTemplateName(std::string_view trailer) {
    if (!TrailerTable::IsTrailer(trailer)) return std::nullopt;
    return fmt::format("Trailers/{}", trailer);
}

} // namespace game::templates
