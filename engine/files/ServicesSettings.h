#pragma once
// How the stand-in advertising and analytics services behave, and the game's advert units and
// privacy address: read from services.json (the shipped one in content/, then the one in the data
// directory on top of it). Every field is optional. A file with any bad field is reported in the log,
// naming the file and the field, and ignored as a whole, so the game always starts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NetworkMode.h"

namespace engine::files {

struct ServicesSettings {
    static constexpr std::string_view kFileName = "services.json";

    struct Ads {
        bool fill = true;         // the network has adverts to give
        double loadSeconds = 1;   // real time a load takes
        double watchSeconds = 5;  // length of a rewarded advert
        std::string rewardedUnit; // advert unit of the normal rewarded advert
        std::string rewardedSpecialUnit;
        std::string privacyPolicy; // web address of the privacy policy
    };
    struct Analytics {
        bool available = true; // the service reports itself usable on this device
    };

    // Absent: the platform keeps asking the system ("auto").
    std::optional<platform::NetworkMode> network;
    Ads ads;
    Analytics analytics;

    // Reads `text` over `base`. On any problem returns nothing and fills `problems` with one line per
    // bad field, each starting with `fileName`.
    static std::optional<ServicesSettings> Parse(std::string_view text, std::string_view fileName,
                                                 const ServicesSettings& base,
                                                 std::vector<std::string>& problems);

    // The shipped settings (content/services.json, when present) under the data directory's file.
    // Problems go to the engine log; a missing file is no problem.
    static ServicesSettings Load(const std::filesystem::path& dataDirectory);

    // The settings of this process: defaults until the app loads them at start-up.
    static ServicesSettings& Shared();
    static void SetShared(ServicesSettings settings);
};

} // namespace engine::files
