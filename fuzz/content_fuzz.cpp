// Feeds arbitrary bytes to the content parsers: every input must end in a parsed catalogue or a
// ContentError, never a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/world/ContentError.h"
#include "game/world/ContentLoader.h"

namespace {
template <typename Parse> void Try(Parse parse, std::string_view text) {
    try {
        parse(text);
    } catch (const game::ContentError&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Try(game::ParseJobs, text);
    Try(game::ParseTrucks, text);
    Try(game::ParseUpgrades, text);
    return 0;
}
