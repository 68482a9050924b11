/*
 * Picks a job for the autopilot and drives it to the end, stepping frames through a callback it is
 * given. PickDemoJob must run before the driving scene opens, since its result decides the job;
 * RunDemo expects that scene to be open already. RunDemo waits for the play panel, hands the truck
 * to the autopilot, reports progress, then prints a summary and turns the outcome into an exit
 * code. The waits share runUntil, which measures its limits in game time, so a slow machine does
 * not cause a timeout.
 */
#include "app/runtime/Demo.h"

#include <array>
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/DriveReport.h"
#include "game/drive/PlayController.h"
#include "game/state/GameController.h"
#include "game/state/RecordFile.h"
#include "game/world/ContentCatalogue.h"

namespace app {

namespace {
using game::DravenkoGameData;
using game::autopilot::Autopilot;
using game::autopilot::Phase;

constexpr const char* kDemoCountry = "Europe";
constexpr double kLoadingLimit = 30;     // game seconds for the scene to hand over to the driver
constexpr double kDriveLimit = 3 * 3600; // game seconds a drive may take at most
constexpr double kPanelLimit = 30; // after the delivery, for the complete panel (its fill counts frames)
constexpr float kProgressEveryMetres = 2000; // a progress line this often

// The delivered-flags of a country as the record holds them; none when there is no record yet.
std::vector<bool> delivered(const std::filesystem::path& dataDir, const std::string& country) {
    // With an error_code, exists() reports a failed lookup as false instead of throwing, so an
    // unreachable record counts as none.
    std::error_code ec;
    game::RecordFile file(dataDir);
    if (!std::filesystem::exists(file.Path(), ec)) return {};
    try {
        DravenkoGameData record = file.Read();
        // `status` is a pointer to the record's member for this country; an unset member gives an
        // empty list, meaning nothing delivered.
        if (const auto* jobs = DravenkoGameData::FindCountryJobs(country))
            return (record.*jobs->status).value_or(std::vector<bool>{});
    } catch (const std::exception& e) {
        // The game itself sets a broken record aside when it starts; the demo then picks from none.
        engine::log::Warning("demo: the record could not be read ({}); picking the first job", e.what());
    }
    return {};
}

// Returns true once `done` holds and false when the time is up. `done` is tested before the clock
// and before each step, so a condition that already holds costs no frame, and one met by the last
// step still counts.
template <typename Done>
bool runUntil(engine::Engine& engine, const std::function<void()>& step, Done done, double seconds) {
    double until = engine.clock().GameTime() + seconds;
    while (!done()) {
        if (engine.clock().GameTime() > until) return false;
        step();
    }
    return true;
}
} // namespace

std::string PickDemoJob(const std::string& option, const std::filesystem::path& dataDir,
                        const game::ContentCatalogue& content) {
    // Anything with a colon is returned unchecked; WriteJobHandOff validates the country and index
    // later.
    if (option.find(':') != std::string::npos) return option;
    std::string country = option.empty() ? kDemoCountry : option;
    const auto* jobs = content.JobsOf(country);
    if (!jobs) throw std::invalid_argument(fmt::format("--demo --job: '{}' is not a country", country));
    if (jobs->empty()) throw std::invalid_argument(fmt::format("--demo: {} has no jobs", country));
    std::vector<bool> done = delivered(dataDir, country);
    // The flags may be fewer than the jobs, and a job past their end counts as undelivered: with
    // three flags, all true, and five jobs, index 3 is picked.
    for (std::size_t i = 0; i < jobs->size(); ++i)
        if (i >= done.size() || !done.at(i)) return fmt::format("{}:{}", country, i);
    return fmt::format("{}:0", country); // every job delivered: drive the first again
}

int RunDemo(engine::Engine& engine, const std::string& job, const std::function<void()>& step,
            std::ostream& out, std::ostream& err) {
    auto started = std::chrono::steady_clock::now();
    auto* pc = engine.FindComponent<game::PlayController>();
    if (!pc) {
        err << "demo: the driving scene did not open\n";
        return 1;
    }
    out << fmt::format("demo: {} — {}\n", job, game::GameController::JobTitle.value_or("(untitled job)"));
    bool ready = runUntil(
        engine, step, [&] { return pc->PlayPanel && pc->PlayPanel->ActiveInHierarchy(); }, kLoadingLimit);
    if (!ready) {
        err << "demo: the driving scene did not finish loading\n";
        return 1;
    }
    game::GameController* game = game::GameController::Live();
    // Read before the autopilot takes over, so the summary can set it against the total after the
    // drive.
    int goldBefore = game ? game->GetTotalCash() : 0;
    Autopilot* autopilot = nullptr;
    try {
        autopilot = &Autopilot::TakeOver(engine);
    } catch (const std::exception& e) {
        err << "demo: " << e.what() << "\n";
        return 1;
    }
    // A step can remove the autopilot from the scene, so it is held through a Ref that can be
    // tested, and the loop below tests it before each use.
    engine::Ref<Autopilot> driver(*autopilot);
    step(); // the autopilot plans as it starts
    if (driver) out << "demo: " << driver->Message() << "\n";
    float reported = 0;
    bool ended = runUntil(
        engine, step,
        [&] {
            // Returning true only ends the loop; the check after it tells a lost autopilot from a
            // finished drive.
            if (!driver) return true;
            if (driver->Odometer() >= reported + kProgressEveryMetres) {
                // The next line counts from the actual reading, not from a round multiple: after a
                // report at 2003 m, the next comes at 4003 m or later.
                reported = driver->Odometer();
                out << fmt::format("demo: {:.1f} km driven, {:.0f} s, {}\n", reported / 1000,
                                   driver->DrivingSeconds(),
                                   game::autopilot::PhaseName(driver->CurrentPhase()))
                    << std::flush;
            }
            return driver->Finished();
        },
        kDriveLimit);
    if (!driver) {
        err << "demo: the truck left the scene\n";
        return 1;
    }
    // Keeps the game running after the delivery until the autopilot has its completion result. The
    // return value is ignored, so running out of time here does not fail the demo.
    if (driver->CurrentPhase() == Phase::Delivered)
        runUntil(
            engine, step, [&] { return driver->Complete().has_value(); }, kPanelLimit);
    game::autopilot::DemoFigures figures;
    figures.job = fmt::format("{} — {}", job, game::GameController::JobTitle.value_or(""));
    figures.goldBefore = goldBefore;
    // The controller is looked up again because frames have run since; without one the summary
    // shows no change in gold.
    figures.goldAfter =
        game::GameController::Live() ? game::GameController::Live()->GetTotalCash() : goldBefore;
    figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Printed before the outcome is judged, so a drive that timed out or failed still shows its
    // figures.
    out << game::autopilot::DemoSummary(*driver, figures) << std::flush;
    if (!ended) {
        err << fmt::format("demo: the job was not delivered within {:.0f} game hours\n", kDriveLimit / 3600);
        return 1;
    }
    // Finished() can also be true without a delivery; the autopilot's message then gives the
    // reason.
    if (driver->CurrentPhase() != Phase::Delivered) {
        err << "demo: the job was not delivered: " << driver->Message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace app
