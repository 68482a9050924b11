#pragma once
// The interface's share of the engine: the screen size the canvases scale to and the 2D trigger
// contacts between interface colliders, tested at every physics step. It lives on an object of its
// own that survives scene changes and is made on first use, so scenes need not set it up.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/TriggerWorld2D.h"

namespace engine {

class UiSystem : public Component, public Subsystem {
public:
    static constexpr glm::vec2 kDefaultScreenSize{1920.0f, 1080.0f};
    static constexpr const char* kObjectName = "UI System";

    ~UiSystem() override;

    // The engine's interface system, made (with its object) when there is none yet.
    static UiSystem& Of(Engine& engine);
    // The screen size canvases use: the system's when there is one, else the default.
    static glm::vec2 ScreenSizeOf(const Engine& engine);

    // Pixels of the window or display; the platform sets this when it opens or resizes.
    glm::vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(glm::vec2 pixels);

    TriggerWorld2D& Triggers() { return triggers_; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep(double seconds) override;

private:
    Engine* engine_ = nullptr;
    glm::vec2 screenSize_ = kDefaultScreenSize;
    TriggerWorld2D triggers_;
};

} // namespace engine
