#pragma once
// Paths of the job and trailer templates, which the driving scene loads by name.
#include <optional>
#include <string>
#include <string_view>

namespace game::templates {

// "Jobs/" + country + "Jobs/DetailsJob (" + (index + 1) + ")"; none for a name that is not a country or
// an index outside that country's jobs.
std::optional<std::string> JobTemplateName(std::string_view country, int index);
// "Trailers/" + trailer name; none for a name that is not one of the trailer kinds.
std::optional<std::string> TrailerTemplateName(std::string_view trailer);

} // namespace game::templates
