/*
 * Hooks the interface into the engine as a component, a service and a subsystem. Of finds the
 * service or creates its host object; OnCreate publishes the service, and OnEnable registers for
 * the fixed steps that drive the trigger contacts.
 */
#include "engine/ui/UiSystem.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace engine {

UiSystem::~UiSystem() {
    // The engine may be tearing down without hooks; make sure it no longer calls us.
    if (engine_) engine_->RemoveSubsystem(*this);
}

UiSystem& UiSystem::Of(Engine& engine) {
    if (auto* system = engine.Service<UiSystem>()) return *system;
    Object& host = engine.CreateObject(kObjectName);
    engine.SurviveSceneChanges(host);
    return host.AddComponent<UiSystem>();
}

glm::vec2 UiSystem::ScreenSizeOf(const Engine& engine) {
    const auto* system = engine.Service<UiSystem>();
    return system ? system->ScreenSize() : kDefaultScreenSize;
}

void UiSystem::SetScreenSize(glm::vec2 pixels) {
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(pixels.x > 0 && pixels.y > 0))
        throw std::invalid_argument(fmt::format("screen size {}x{} is not positive", pixels.x, pixels.y));
    screenSize_ = pixels;
}

void UiSystem::OnCreate() {
    engine().ProvideService<UiSystem>(*this);
}

void UiSystem::OnDestroy() {
    engine().WithdrawService<UiSystem>(*this);
}

void UiSystem::OnEnable() {
    engine_ = &engine();
    engine_->AddSubsystem(*this);
}

void UiSystem::OnDisable() {
    if (engine_) engine_->RemoveSubsystem(*this);
    // Contacts are dropped without exit events; overlaps that remain raise enter again after
    // re-enabling.
    triggers_.Clear();
}

void UiSystem::OnFixedStep(double) {
    if (engine_) triggers_.Step(*engine_);
}

} // namespace engine
