#pragma once
// The command line of the game executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::filesystem::path dataDir;    // empty: the platform default
    std::filesystem::path contentDir; // empty: the content folder the game was built with
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::string script; // "-" for standard input
    bool stats = false;
    std::string scene;
    std::string job; // COUNTRY:INDEX
    int width = 1280;
    int height = 720;
    bool demo = false;
    bool contentReport = false;
    bool help = false;
};

// Throws std::invalid_argument with a message naming the bad option.
Options ParseOptions(const std::vector<std::string>& args);
std::string Usage();

} // namespace app
