#pragma once
// What the game asks of the operating system: open an address in the browser or mail client, keep the
// screen awake, quit, and whether the network is reachable. This base keeps the record of every request
// (the game driver checks the addresses, the runtime reads the quit flag); a windowed platform adds the
// system side by overriding the hooks, a headless one leaves them be.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NetworkMode.h"

namespace engine::platform {

class Platform {
public:
    Platform() = default;
    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    void OpenAddress(std::string_view address);
    // Every address asked for, oldest first.
    const std::vector<std::string>& OpenedAddresses() const { return openedAddresses_; }
    // The latest one, or "" when none was asked for.
    std::string_view LastOpenedAddress() const;

    // The runtime ends the loop once the frame that asked is over.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void SetKeepScreenAwake(bool awake);
    bool KeepScreenAwake() const { return keepScreenAwake_; }

    void SetNetworkMode(NetworkMode mode) { networkMode_ = mode; }
    NetworkMode GetNetworkMode() const { return networkMode_; }
    bool IsNetworkReachable() const;

    // The platform of this process; a headless one until the app sets another at start-up.
    static Platform& Current();
    static void SetCurrent(std::unique_ptr<Platform> platform);

protected:
    virtual void systemOpenAddress(const std::string& address) = 0;
    virtual void systemKeepScreenAwake(bool awake) = 0;
    virtual bool systemNetworkUp() const;

private:
    std::vector<std::string> openedAddresses_;
    bool quitRequested_ = false;
    bool keepScreenAwake_ = false;
    // Read by the advert kit's loading as well as set by the game's thread.
    std::atomic<NetworkMode> networkMode_{NetworkMode::Auto};
};

} // namespace engine::platform
