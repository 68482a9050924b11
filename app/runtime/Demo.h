#pragma once
// `--demo` (and `./play` without a display): the autopilot drives one job headless, as fast as the
// machine allows, and the demo prints what happened.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace engine {
class Engine;
}
namespace game {
struct ContentCatalogue;
}

namespace app {

// The job the demo drives, as COUNTRY:INDEX: `option` itself when it names a job; otherwise the first
// job of the country it names (Europe when empty) that the record in `dataDir` does not mark as
// delivered. Throws std::invalid_argument for a name that is not a country.
std::string PickDemoJob(const std::string& option, const std::filesystem::path& dataDir,
                        const game::ContentCatalogue& content);

// Game seconds per frame of the demo: several physics steps a frame, which the vehicles, the
// autopilot and the job's events all run in, so they behave as at 60 frames a second.
inline constexpr double kDemoFrameSeconds = 0.1;

// Drives the opened job to its end with `step` running one frame; prints progress and the summary
// to `out`, a failure to `err`. Returns 0 for a delivered job, 1 otherwise.
int RunDemo(engine::Engine& engine, const std::string& job, const std::function<void()>& step,
            std::ostream& out, std::ostream& err);

} // namespace app
