#include "engine/platform/Platform.h"

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/NetworkInterfaces.h"

namespace engine::platform {
namespace {

std::unique_ptr<Platform>& currentPlatform() {
    static std::unique_ptr<Platform> platform;
    return platform;
}

} // namespace

void Platform::OpenAddress(std::string_view address) {
    openedAddresses_.emplace_back(address);
    systemOpenAddress(openedAddresses_.back());
}

std::string_view Platform::LastOpenedAddress() const {
    return openedAddresses_.empty() ? std::string_view() : std::string_view(openedAddresses_.back());
}

void Platform::SetKeepScreenAwake(bool awake) {
    keepScreenAwake_ = awake;
    systemKeepScreenAwake(awake);
}

bool Platform::IsNetworkReachable() const {
    switch (networkMode_.load()) {
    case NetworkMode::Online:
        return true;
    case NetworkMode::Offline:
        return false;
    case NetworkMode::Auto:
        return systemNetworkUp();
    }
    return false;
}

bool Platform::systemNetworkUp() const {
    return AnyNetworkInterfaceUp();
}

Platform& Platform::Current() {
    auto& platform = currentPlatform();
    if (!platform) platform = std::make_unique<HeadlessPlatform>();
    return *platform;
}

void Platform::SetCurrent(std::unique_ptr<Platform> platform) {
    currentPlatform() = std::move(platform);
}

} // namespace engine::platform
