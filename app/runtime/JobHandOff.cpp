/*
 * Fills GameController's static hand-off fields from the content catalogue, which the driving
 * scene then reads in place of a menu choice. The job is written before the scene loads; the
 * truck's figures come afterwards, because the truck number is asked of the live controller.
 */
#include "app/runtime/JobHandOff.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "game/state/GameController.h"
#include "game/world/ContentCatalogue.h"

namespace app {

using game::GameController;

void WriteJobHandOff(std::string_view option, const game::ContentCatalogue& content) {
    auto colon = option.find(':');
    std::string_view country = option.substr(0, colon);
    // An option without a colon gets no job list, so it fails with the same message as an unknown
    // country.
    const auto* jobs = colon == std::string_view::npos ? nullptr : content.JobsOf(country);
    if (!jobs) throw std::invalid_argument(fmt::format("--job needs COUNTRY:INDEX, got '{}'", option));
    std::string_view number = option.substr(colon + 1);
    int index = -1;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // The index counts from 0 and must fill the rest of the option: with five jobs, `Europe:4` is
    // the last one, while `Europe:5` and `Europe:4x` are refused.
    if (error != std::errc{} || end != number.data() + number.size() || index < 0 ||
        index >= int(jobs->size()))
        throw std::invalid_argument(
            fmt::format("--job: {} has jobs 0 to {}, got '{}'", country, jobs->size() - 1, number));
    // All checks are done by here, so a refused option leaves the hand-off fields untouched.
    const game::CatalogueJob& job = jobs->at(std::size_t(index));
    GameController::JobCountry = std::string(country);
    GameController::CountryJobNumberIndex = index;
    GameController::JobTitle = job.title;
    GameController::FromCountryLocal = job.fromText;
    GameController::ToCountryLocal = job.toText;
    GameController::DistanceBtwCountries = job.distanceText;
    GameController::JobRewardAmount = job.details.ThisJobReward;
    GameController::ToCountry = std::string(game::MemberName(job.details.toCountry).value_or(""));
}

void WriteTruckHandOff(const game::ContentCatalogue& content) {
    const GameController* game = GameController::Live();
    // Without a live controller, or with a truck number beyond the catalogue, the fuel and speed
    // fields keep their earlier values.
    if (!game) return;
    std::size_t truck = std::size_t(game->GetTruckData("CurrentTruck"));
    if (truck >= content.trucks.size()) return;
    GameController::ThisTruckTotalFuel = float(content.trucks.at(truck).fuelCapacity);
    GameController::TruckMaxSpeed = float(content.trucks.at(truck).topSpeed);
}

} // namespace app
