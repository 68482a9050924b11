#pragma once
// A fresh engine on the virtual clock with its own data directory, services settings, headless
// platform (network on) and advert network, for the advert and analytics tests.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/files/DataDirectory.h"
#include "engine/files/ServicesSettings.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "kits/ads/AdNetwork.h"
#include "tests/support/TempDir.h"

namespace test {

class ServicesWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    ServicesWorld() {
        engine::files::DataDirectory::SetShared(dir.path());
        engine::files::ServicesSettings::SetShared({});
        engine::platform::Platform::SetCurrent(std::make_unique<engine::platform::HeadlessPlatform>());
        SetNetwork(true);
        kits::ads::AdNetwork::ClearOutcome();
        kits::ads::AdNetwork::SetPlayerCloses(false);
    }
    ~ServicesWorld() {
        kits::ads::AdNetwork::ClearOutcome();
        engine::files::ServicesSettings::SetShared({});
    }

    engine::files::ServicesSettings& Settings() { return engine::files::ServicesSettings::Shared(); }
    engine::platform::Platform& Platform() { return engine::platform::Platform::Current(); }
    void SetNetwork(bool on) {
        Platform().SetNetworkMode(on ? engine::platform::NetworkMode::Online
                                     : engine::platform::NetworkMode::Offline);
    }

    // Runs frames of 1/60 s of real time for `seconds`.
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i)
            engine.Frame(kFrame);
    }
    double Now() const { return engine.clock().RealTime(); }

    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << text;
    }

    TempDir dir;
    engine::Engine engine;
};

} // namespace test
