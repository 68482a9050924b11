/*
 * Registers one template for each job record and one for each trailer kind, so that either can be
 * made later by name. Nothing is created at registration: the lambdas hold what they need until
 * the engine runs them. A trailer gets its own components and inactive cargo objects here, and its
 * body, physics and coupling from BuildTrailerModel.
 */
#include "scenes/templates/JobTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/world/CargoSetup.h"
#include "game/world/ContentCatalogue.h"
#include "game/world/Countries.h"
#include "game/world/JobDetails.h"
#include "game/world/JobTrailerAndCargo.h"
#include "game/world/TemplateNames.h"
#include "game/world/TrailerTable.h"
#include "game/world/minimap/MiniMapDestinationRoad.h"
#include "scenes/templates/TrailerModels.h"

namespace scenes {

void RegisterJobTemplates(engine::Engine& engine, const game::ContentCatalogue& catalogue) {
    for (std::string_view country : game::countries::kRecordOrder) {
        const auto* jobs = catalogue.JobsOf(country);
        // A country with a null job list registers nothing. Positions count from 0 but the
        // objects' names from 1, so the first job is "DetailsJob (1)".
        for (int i = 0; jobs && i < int(jobs->size()); ++i) {
            // A copy, which the lambda copies again, so the template does not depend on the
            // catalogue staying alive.
            game::JobRecord record = jobs->at(std::size_t(i)).details;
            std::string name = "DetailsJob (" + std::to_string(i + 1) + ")";
            engine.RegisterTemplate(
                *game::templates::JobTemplateName(country, i),
                [record, name](engine::Engine& e, engine::Object* parent) -> engine::Object& {
                    engine::Object& job = e.CreateObject(name, parent);
                    job.AddComponent<game::JobDetails>(record);
                    job.AddComponent<game::MiniMapDestinationRoad>(record.fromCountry, record.toCountry);
                    return job;
                });
        }
    }
}

void RegisterTrailerTemplates(engine::Engine& engine) {
    for (const game::TrailerKind& kind : game::TrailerTable::Kinds()) {
        // The lambda owns this copy of the name but refers to the kind itself, so the table's
        // entry must live as long as the template.
        std::string name(kind.name);
        engine.RegisterTemplate(*game::templates::TrailerTemplateName(kind.name),
                                [name, &kind](engine::Engine& e, engine::Object* parent) -> engine::Object& {
                                    engine::Object& trailer = e.CreateObject(name, parent);
                                    trailer.AddComponent<game::JobTrailerAndCargo>();
                                    auto& setup = trailer.AddComponent<game::CargoSetup>();
                                    engine::Object& cargos = e.CreateObject("Cargos", &trailer);
                                    // The cargo objects start inactive, and CargoChilds holds them
                                    // in the order of the kind's list, so an index into one fits
                                    // the other.
                                    for (std::string_view cargo : game::TrailerTable::CargoList(kind))
                                        setup.CargoChilds.emplace_back(
                                            e.CreateObject(std::string(cargo), &cargos, false));
                                    BuildTrailerModel(trailer, kind.name);
                                    return trailer;
                                });
    }
}

} // namespace scenes
