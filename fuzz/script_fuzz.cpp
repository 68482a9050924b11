// Fuzzes the game driver's script parser: any bytes must parse or fail with a ScriptError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/driver/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto lines = app::ParseScript(text);
        for (auto& line : lines)
            if (line.words.empty()) __builtin_trap();
    } catch (const app::ScriptError&) {
    }
    return 0;
}
