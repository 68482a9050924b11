#pragma once
// The running game: the engine with its subsystems, the data directory, the first scene, and the loop
// (headless: virtual 1/60 s frames as fast as the CPU allows, or driven by a script; windowed: real
// time in a window, or a script's frames shown in one).
#include <chrono>
#include <memory>

#include "app/driver/Driver.h"
#include "app/runtime/Options.h"
#include "app/runtime/WindowedRuntime.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"

namespace app {

class Runtime : public DriverHost {
public:
    explicit Runtime(Options options);
    ~Runtime() override;

    // Runs the game to its end; returns the exit code.
    int Run();

    engine::Engine& GameEngine() override { return engine_; }
    void StepFrame() override;
    bool QuitRequested() const override;

private:
    void loadContent();
    void setUp();
    void startJob();
    void loadWithStoredQuality(const std::string& name);
    int runScript();
    int runHeadless();
    int runDemo();
    void printStats() const;

    Options options_;
    engine::Engine engine_;
    engine::Input input_{engine_};
    engine::PhysicsWorld physics_{engine_};
    // Silent headless; the sound device when windowed and one opens.
    std::unique_ptr<engine::AudioBackend> audio_ = std::make_unique<engine::NullAudioBackend>(engine_);
    // Set when the game runs in a window; it outlives the renderer, which draws with its context.
    std::unique_ptr<WindowedRuntime> window_;
    // Null headless; the window's drawing renderer otherwise.
    std::unique_ptr<engine::Renderer> renderer_;
    long frames_ = 0;
    double frameSeconds_ = Driver::kFrameSeconds; // headless frame length (the demo's is longer)
    std::chrono::steady_clock::time_point started_;
};

} // namespace app
