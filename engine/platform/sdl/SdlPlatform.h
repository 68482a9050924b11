#pragma once
// The desktop platform on SDL2: addresses open in the system's browser or mail client through SDL's
// open-URL (which starts the handler with an argument vector, no shell), keeping the screen awake
// holds off the screen saver, and pictures are chosen in the desktop's file chooser (or dropped onto
// the window). Requests are still recorded by the base.
#include "engine/platform/DesktopFileChooser.h"
#include "engine/platform/Platform.h"

namespace engine::platform {

class SdlPlatform : public Platform {
protected:
    void systemOpenAddress(const std::string& address) override;
    void systemKeepScreenAwake(bool awake) override;
    void systemChoosePicture(const std::string& title) override { chooser_.Start(title); }
    void systemEndPictureChoice() override { chooser_.Stop(); }
    void systemPollPictureChoice() override;

private:
    DesktopFileChooser chooser_;
};

} // namespace engine::platform
