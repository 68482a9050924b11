#pragma once
// The platform of runs without a window: requests are recorded by Platform and nothing is opened, so a
// test or script can check what the game asked for without a browser starting.
#include "engine/platform/Platform.h"

namespace engine::platform {

class HeadlessPlatform : public Platform {
protected:
    void systemOpenAddress(const std::string& address) override;
    void systemKeepScreenAwake(bool) override {}
};

} // namespace engine::platform
