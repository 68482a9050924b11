/*
 * Finds jobs through the country's record index. Both lookups return pointers into the catalogue,
 * valid only while it lives and its job lists are unchanged.
 */
#include "game/world/ContentCatalogue.h"

namespace game {

const std::vector<CatalogueJob>* ContentCatalogue::JobsOf(std::string_view country) const {
    auto index = countries::RecordIndex(country);
    return index ? &jobs.at(*index) : nullptr;
}

const CatalogueJob* ContentCatalogue::Job(std::string_view country, int index) const {
    auto list = JobsOf(country);
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return &list->at(static_cast<std::size_t>(index));
}

} // namespace game
