#include "app/runtime/Runtime.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "app/driver/Autopilot.h"
#include "app/driver/CoreCommands.h"
#include "app/driver/GameCommands.h"
#include "app/driver/KeyboardCommand.h"
#include "app/driver/LaterCommands.h"
#include "app/driver/PickCommand.h"
#include "app/driver/ScreenshotCommand.h"
#include "app/driver/ServiceCommands.h"
#include "app/driver/UiCommands.h"
#include "app/driver/VehicleCommands.h"
#include "app/driver/World.h"
#include "app/runtime/Demo.h"
#include "app/runtime/JobHandOff.h"
#include "engine/audio/openal/MakeOpenAlBackend.h"
#include "engine/core/Log.h"
#include "engine/files/AssetReader.h"
#include "engine/files/DataDirectory.h"
#include "engine/files/ServicesSettings.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/drive/PlayController.h"
#include "game/settings/GraphicsProfile.h"
#include "game/world/ContentError.h"
#include "game/world/ContentLoader.h"
#include "game/world/ContentReport.h"
#include "game/world/GameContent.h"
#include "game/world/WorldLayoutLoader.h"
#include "kits/ads/AdNetwork.h"
#include "kits/analytics/CrashReporter.h"
#include "kits/vehicle/ChaseCamera.h"
#include "scenes/Scenes.h"

namespace app {

Runtime::Runtime(Options options) : options_(std::move(options)) {}

Runtime::~Runtime() {
    engine::log::CloseFile();
}

void Runtime::loadContent() {
    if (!options_.contentDir.empty()) engine::files::AssetReader::SetContentRoot(options_.contentDir);
    game::ContentCatalogue catalogue = game::LoadContent(engine::files::AssetReader::Content());
    catalogue.world = game::LoadWorldLayout(engine::files::AssetReader::Content());
    game::SetGameContent(std::move(catalogue));
}

void Runtime::setUp() {
    if (!options_.dataDir.empty()) engine::files::DataDirectory::SetShared(options_.dataDir);
    const auto& dataDir = engine::files::DataDirectory::Shared().Ensure();
    engine::log::SetFile(dataDir / "logs" / "dravenko.log");
    engine::prefs::PrefStore::SetShared(std::make_unique<engine::prefs::PrefStore>(dataDir));
    kits::analytics::CrashReporter::Install(dataDir / kits::analytics::CrashReporter::kFolderName);
    if (window_) {
        engine::platform::Platform::SetCurrent(window_->MakePlatform());
        renderer_ = window_->MakeRenderer(engine_, input_); // sizes itself and the interface to the window
        // One sound backend per engine: the silent one makes room for the device, and comes back
        // when there is none to open.
        audio_.reset();
        audio_ = engine::MakeOpenAlBackend(engine_);
        if (!audio_) audio_ = std::make_unique<engine::NullAudioBackend>(engine_);
        kits::ads::AdNetwork::SetPlayerCloses(true); // a player closes the house advert
    } else {
        engine::platform::Platform::SetCurrent(std::make_unique<engine::platform::HeadlessPlatform>());
        renderer_ = std::make_unique<engine::NullRenderer>(engine_);
        renderer_->SetScreenSize(options_.width, options_.height);
        engine::UiSystem::Of(engine_).SetScreenSize({float(options_.width), float(options_.height)});
    }
    auto services = engine::files::ServicesSettings::Load(dataDir);
    if (services.network) engine::platform::Platform::Current().SetNetworkMode(*services.network);
    engine::files::ServicesSettings::SetShared(services);
    if (options_.seed) {
        engine_.random().Seed(*options_.seed);
        engine_.effectsRandom().Seed(*options_.seed ^ 0xeffec75);
    }
    scenes::RegisterAll(engine_);
    if (options_.demo && !window_) {
        options_.job = PickDemoJob(options_.job, dataDir, game::GameContent());
        frameSeconds_ = kDemoFrameSeconds;
    }
    if (!options_.job.empty() && options_.scene == "WorldPreview") {
        WriteJobHandOff(options_.job, game::GameContent()); // the preview shows that job's world
        loadWithStoredQuality(options_.scene);
        return;
    }
    if (!options_.job.empty()) {
        startJob();
        return;
    }
    if (options_.scene.empty())
        engine_.LoadSceneNow(scenes::FirstSceneName(engine_)); // the menu applies the quality settings
    else
        loadWithStoredQuality(options_.scene);
}

// A start that skips the menu (a job opened directly, the demo, a scene loaded on its own) applies the
// stored quality settings itself, as the menu would have on its way to a drive. A fresh data folder
// has none stored until the first scene's game controller writes the defaults; those are then applied
// once the scene is built, and the camera the scene set up before them takes the distance they chose.
void Runtime::loadWithStoredQuality(const std::string& name) {
    bool applied = game::settings::ApplyStoredGraphics(engine_);
    engine_.LoadSceneNow(name);
    if (applied || !game::settings::ApplyStoredGraphics(engine_)) return;
    for (auto* camera : engine_.FindComponents<kits::vehicle::ChaseCamera>())
        game::PlayController::SetUpChaseCamera(*camera);
}

// Straight into the driving scene with the hand-off the menu would have written.
void Runtime::startJob() {
    WriteJobHandOff(options_.job, game::GameContent());
    loadWithStoredQuality("PlayMode");
    WriteTruckHandOff(game::GameContent()); // the scene brings the game controller that knows the truck
}

void Runtime::StepFrame() {
    if (window_)
        window_->StepFrame(engine_, Driver::kFrameSeconds);
    else
        engine_.Frame(frameSeconds_);
    ++frames_;
}

bool Runtime::QuitRequested() const {
    return engine::platform::Platform::Current().QuitRequested() || (window_ && window_->Closed());
}

int Runtime::Run() {
    started_ = std::chrono::steady_clock::now();
    try {
        loadContent();
    } catch (const game::ContentError& e) {
        std::cerr << "dravenko: " << e.what() << "\n";
        return 1;
    }
    if (options_.contentReport) {
        std::cout << game::ContentReport(game::GameContent()).dump(2) << "\n";
        return 0;
    }
    if (options_.demo) options_.headless = true; // the demo drives on the virtual clock
    if (!options_.headless) {
        std::string why;
        window_ = WindowedRuntime::Open(options_, why);
        if (!window_) {
            std::cout << fmt::format("dravenko: no window ({}); running headless{}.\n", why,
                                     options_.script.empty() ? " with the demo" : "");
            options_.headless = true;
            if (options_.script.empty()) options_.demo = true;
        }
    }
    setUp();
    int code = options_.script.empty() ? runHeadless() : runScript();
    if (options_.stats) printStats();
    return code;
}

int Runtime::runScript() {
    std::string text;
    if (options_.script == "-") {
        std::ostringstream in;
        in << std::cin.rdbuf();
        text = in.str();
    } else {
        std::ifstream in(options_.script, std::ios::binary);
        if (!in) {
            std::cerr << fmt::format("cannot read script '{}'\n", options_.script);
            return 1;
        }
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::vector<ScriptLine> lines;
    try {
        lines = ParseScript(text);
    } catch (const ScriptError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    Driver driver(*this, std::cout, std::cerr);
    AddCoreCommands(driver);
    AddServiceCommands(driver);
    AddGameCommands(driver);
    AddUiCommands(driver);
    AddVehicleCommands(driver);
    AddWorldCommands(driver);
    AddLaterCommands(driver);
    AddAutopilotCommands(driver);
    AddPickCommand(driver);
    AddKeyboardCommand(driver);
    std::function<engine::image::Image()> capture;
    if (window_) capture = [this] { return window_->Capture(); };
    AddScreenshotCommand(driver, capture);
    return driver.Run(lines);
}

int Runtime::runHeadless() {
    if (window_) {
        frames_ += window_->RunLoop(engine_, [this] { return QuitRequested(); });
        return 0;
    }
    if (options_.demo) return runDemo();
    // Without a script the headless game runs until it quits by itself.
    while (!QuitRequested())
        StepFrame();
    return 0;
}

int Runtime::runDemo() {
    int code = RunDemo(
        engine_, options_.job, [this] { StepFrame(); }, std::cout, std::cerr);
    if (!options_.stats) printStats();
    return code;
}

void Runtime::printStats() const {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    double simulated = engine_.clock().RealTime();
    std::cout << fmt::format(
        "frames: {}\nsimulated seconds: {:.2f}\nwall seconds: {:.3f}\nspeed-up: {:.1f}x\n", frames_,
        simulated, wall, wall > 0 ? simulated / wall : 0.0);
    if (window_) window_->PrintStats(std::cout);
}

} // namespace app
