// Feeds arbitrary bytes to the remote settings reader: it must refuse or accept, never crash, and a
// boolean read from what it accepts must be answered.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "kits/analytics/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kits::analytics::RemoteConfig;
    std::vector<std::string> problems;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto values = RemoteConfig::Parse(text, "remote_config.json", problems);
    if (!values && problems.empty()) std::abort(); // a refusal always says why
    if (values)
        for (const auto& [key, value] : *values)
            if (!value.is_boolean() && !value.is_number() && !value.is_string()) std::abort();
    return 0;
}
