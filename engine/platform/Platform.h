#pragma once
// What the game asks of the operating system: open an address in the browser or mail client, keep the
// screen awake, quit, choose a picture file, and whether the network is reachable. This base keeps the record
// of every request (the game driver checks the addresses, the runtime reads the quit flag); a windowed
// platform adds the system side by overriding the hooks, a headless one leaves them be.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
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

    // A picture file for the gallery, from the system's chooser or dropped onto the window. `answer`
    // hears each file offered (on the game's thread), or nothing (std::nullopt) once the player closed
    // the chooser without choosing, which ends the choice. Otherwise the choice stays open, so a file
    // that turns out unusable can be followed by another, until EndPictureChoice with the returned
    // ticket. A later choice replaces an open one.
    using PictureAnswer = std::function<void(const std::optional<std::string>& file)>;
    int ChoosePicture(const std::string& title, PictureAnswer answer);
    // Ends the choice of `ticket` and closes its chooser; a stale ticket leaves a newer choice be.
    void EndPictureChoice(int ticket);
    bool PictureChoiceOpen() const { return static_cast<bool>(pictureAnswer_); }
    // A file dropped onto the window answers the open choice; with none open it is ignored.
    void DropFile(const std::string& path);
    // Hands over the chooser's answer once it has closed; the windowed event pump calls it each frame.
    void PollPictureChoice() { systemPollPictureChoice(); }

    // The platform of this process; a headless one until the app sets another at start-up.
    static Platform& Current();
    static void SetCurrent(std::unique_ptr<Platform> platform);

protected:
    virtual void systemOpenAddress(const std::string& address) = 0;
    virtual void systemKeepScreenAwake(bool awake) = 0;
    virtual bool systemNetworkUp() const;
    // Open the system's chooser; close it. Without one, files can still be dropped.
    virtual void systemChoosePicture(const std::string& /*title*/) {}
    virtual void systemEndPictureChoice() {}
    // Calls chooserClosed once the chooser has closed.
    virtual void systemPollPictureChoice() {}
    // The chooser closed with `file`, or without choosing.
    void chooserClosed(const std::optional<std::string>& file);

private:
    std::vector<std::string> openedAddresses_;
    bool quitRequested_ = false;
    bool keepScreenAwake_ = false;
    PictureAnswer pictureAnswer_;
    int pictureTicket_ = 0;
    // Read by the advert kit's loading as well as set by the game's thread.
    std::atomic<NetworkMode> networkMode_{NetworkMode::Auto};
};

} // namespace engine::platform
