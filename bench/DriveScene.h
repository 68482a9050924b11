/*
 * Sets up an engine with what the driving scene needs, so that a benchmark can open a job and time
 * its frames. Construction loads the content, points the process-wide data directory, preferences
 * and platform at fresh instances, and registers the scenes. Open then loads the driving scene,
 * and RunStart steps frames until HandedOver sees the driving panel active. Because those settings
 * are shared by the process, a newly built scene replaces the ones an earlier scene installed.
 */
#pragma once
// The driving scene of one job as the headless game runs it — content, data folder, preferences,
// physics, input, null renderer and sound — for the driving benchmarks.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/runtime/JobHandOff.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/drive/PlayController.h"
#include "game/world/ContentLoader.h"
#include "game/world/GameContent.h"
#include "game/world/WorldLayoutLoader.h"
#include "scenes/Scenes.h"

namespace bench {

class DriveScene {
public:
    static constexpr const char* kEmptyScene = "BenchEmpty";

    explicit DriveScene(std::string job) : job_(std::move(job)) {
        // Content is shared by the process, so later scenes skip the loading and reuse it.
        if (!game::HasGameContent()) {
            auto catalogue = game::LoadContent(engine::files::AssetReader::Content());
            catalogue.world = game::LoadWorldLayout(engine::files::AssetReader::Content());
            game::SetGameContent(std::move(catalogue));
        }
        // The clock reading in the name gives each scene its own folder, so preferences saved by
        // one run don't reach the next.
        dataDir_ =
            std::filesystem::temp_directory_path() /
            ("dravenko-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        engine::files::DataDirectory::SetShared(dataDir_);
        engine::files::DataDirectory::Shared().Ensure();
        engine::prefs::PrefStore::SetShared(std::make_unique<engine::prefs::PrefStore>(dataDir_));
        engine::platform::Platform::SetCurrent(std::make_unique<engine::platform::HeadlessPlatform>());
        renderer_ = std::make_unique<engine::NullRenderer>(engine);
        renderer_->SetScreenSize(1280, 720);
        engine::UiSystem::Of(engine).SetScreenSize({1280, 720});
        // A fixed seed starts every scene from the same random sequence, which keeps runs
        // comparable.
        engine.random().Seed(1);
        scenes::RegisterAll(engine);
        // A scene with an empty builder: loading it leaves the driving scene without building
        // anything in its place.
        engine.RegisterScene(kEmptyScene, 9999, [](engine::Engine&) {});
    }
    ~DriveScene() {
        // Leaves the driving scene while the engine's subsystems and the data folder still exist;
        // the folder goes afterwards.
        engine.LoadSceneNow(kEmptyScene);
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing, which in a
        // destructor would end the process.
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Opens the job's driving scene; its start sequence then runs in the frames that follow.
    void Open() {
        app::WriteJobHandOff(job_, game::GameContent());
        engine.LoadSceneNow("PlayMode");
        app::WriteTruckHandOff(game::GameContent());
    }
    bool HandedOver() const {
        auto* pc = engine.FindComponent<game::PlayController>();
        return pc && pc->PlayPanel && pc->PlayPanel->ActiveInHierarchy();
    }
    // Runs frames of `seconds` until the driving panel has taken over (or `limit` frames passed).
    int RunStart(double seconds, int limit) {
        // Returns 0 if the panel is already active. A result equal to the limit doesn't tell
        // success from giving up, as the hand-over may come on the last frame, so callers ask
        // HandedOver.
        int frames = 0;
        while (!HandedOver() && frames < limit) {
            engine.Frame(seconds);
            ++frames;
        }
        return frames;
    }

    // Declared ahead of the subsystems and the renderer, which are built on it: members are
    // destroyed in reverse order, so the engine goes after them.
    engine::Engine engine;
    engine::Input input{engine};
    engine::PhysicsWorld physics{engine};
    engine::NullAudioBackend audio{engine};

private:
    std::string job_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::NullRenderer> renderer_;
};

} // namespace bench
