// Feeds arbitrary bytes to the services.json reader: it must refuse or accept, never crash, and what
// it accepts must hold values the game can use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/ServicesSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::files::ServicesSettings;
    std::vector<std::string> problems;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto settings = ServicesSettings::Parse(text, "services.json", ServicesSettings{}, problems);
    if (settings) {
        if (!problems.empty()) std::abort();
        const auto& ads = settings->ads;
        if (!std::isfinite(ads.loadSeconds) || ads.loadSeconds < 0) std::abort();
        if (!std::isfinite(ads.watchSeconds) || ads.watchSeconds < 0) std::abort();
    } else if (problems.empty()) {
        std::abort(); // a refusal always says why
    }
    return 0;
}
