/*
 * Records each request in the base class, then passes it to a virtual system hook. A picture
 * choice lives in a stored callback plus a ticket: dropped files and the chooser's result both go
 * through that callback, and an empty callback means no choice is open. One process-wide instance
 * is held here and created on demand.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/NetworkInterfaces.h"

namespace engine::platform {
namespace {

std::unique_ptr<Platform>& currentPlatform() {
    static std::unique_ptr<Platform> platform;
    return platform;
}

// Tickets stay unique across platforms, so one handed out before a platform change ends nothing after.
int nextPictureTicket() {
    static int last = 0;
    return ++last;
}

} // namespace

void Platform::OpenAddress(std::string_view address) {
    openedAddresses_.emplace_back(address);
    systemOpenAddress(openedAddresses_.back());
}

// The view points into the stored record, so a later OpenAddress may invalidate it.
std::string_view Platform::LastOpenedAddress() const {
    return openedAddresses_.empty() ? std::string_view() : std::string_view(openedAddresses_.back());
}

void Platform::SetKeepScreenAwake(bool awake) {
    keepScreenAwake_ = awake;
    systemKeepScreenAwake(awake);
}

// Only Auto asks the system; the fixed modes never reach the hook.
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

int Platform::ChoosePicture(const std::string& title, PictureAnswer answer) {
    pictureAnswer_ = std::move(answer);
    pictureTicket_ = nextPictureTicket();
    systemChoosePicture(title);
    return pictureTicket_;
}

// The callback is tested too, because a choice ended by cancelling keeps its ticket number.
void Platform::EndPictureChoice(int ticket) {
    if (ticket != pictureTicket_ || !pictureAnswer_) return;
    pictureAnswer_ = nullptr;
    systemEndPictureChoice();
}

void Platform::DropFile(const std::string& path) {
    if (!pictureAnswer_) {
        log::Info("'{}' dropped onto the window: no picture is being chosen, ignored", path);
        return;
    }
    log::Info("'{}' dropped onto the window for the gallery", path);
    // A copy: the answer may end or replace the choice it belongs to.
    PictureAnswer answer = pictureAnswer_;
    answer(path);
}

// On a cancel the stored callback is cleared before the call, so a new choice started from inside
// the answer is not wiped afterwards.
void Platform::chooserClosed(const std::optional<std::string>& file) {
    if (!pictureAnswer_) return;
    PictureAnswer answer = pictureAnswer_;
    if (!file) pictureAnswer_ = nullptr;
    answer(file);
}

bool Platform::systemNetworkUp() const {
    return AnyNetworkInterfaceUp();
}

Platform& Platform::Current() {
    auto& platform = currentPlatform();
    if (!platform) platform = std::make_unique<HeadlessPlatform>();
    return *platform;
}

// Replacing the platform destroys the previous one, so references from Current() must not be kept
// across this call. After a null pointer, the next Current() creates a headless platform.
void Platform::SetCurrent(std::unique_ptr<Platform> platform) {
    currentPlatform() = std::move(platform);
}

} // namespace engine::platform
