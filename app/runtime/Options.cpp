/*
 * Turns the argument list into an Options value in one pass from left to right, and holds the help
 * text. Options that take a value consume the next argument, the rest set a flag, and a repeated
 * option keeps its last value. Problems are thrown as std::invalid_argument, which main reports
 * before anything has started.
 */
#include "app/runtime/Options.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace app {
namespace {

// The whole text must be a number that fits T: `12px` and an overflowing value are refused, and so
// is `-1` for the unsigned seed.
template <typename T> T parseNumber(const std::string& option, const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("{} needs a number, got '{}'", option, text));
    return value;
}

} // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` onto the value, so the loop's own increment lands on the next option: for
        // `--width 800 --stats`, i goes from 0 to 1 here and then to 2. The next argument is taken
        // whatever it looks like, so `--scene --stats` names a scene `--stats`.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(fmt::format("{} needs a value", a));
            return args[++i];
        };
        if (a == "--data-dir")
            o.dataDir = value();
        else if (a == "--content-dir")
            o.contentDir = value();
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--seed")
            o.seed = parseNumber<std::uint64_t>(a, value());
        else if (a == "--script")
            o.script = value();
        else if (a == "--stats")
            o.stats = true;
        else if (a == "--scene")
            o.scene = value();
        else if (a == "--job")
            o.job = value();
        else if (a == "--width")
            o.width = parseNumber<int>(a, value());
        else if (a == "--height")
            o.height = parseNumber<int>(a, value());
        else if (a == "--demo")
            o.demo = true;
        else if (a == "--content-report")
            o.contentReport = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else
            throw std::invalid_argument(fmt::format("unknown option '{}' (see --help)", a));
    }
    // Checked once after the loop; `--width -5` parses as an int and is caught only here.
    if (o.width <= 0 || o.height <= 0) throw std::invalid_argument("--width and --height must be positive");
    return o;
}

// Written by hand: an option added to ParseOptions needs its own line here.
std::string Usage() {
    return R"(usage: dravenko [options]
  --data-dir DIR      persistent data directory (default $XDG_DATA_HOME/dravenko or ~/.local/share/dravenko)
  --content-dir DIR   load content from DIR instead of the built-in content folder
  --headless          no window and no sound device; the game runs on a virtual clock
  --seed N            seed for all randomness
  --script FILE       run game-driver commands from FILE (- for standard input)
  --stats             print frame and timing figures at exit
  --scene NAME        start in scene NAME
  --job COUNTRY:INDEX start straight in the driving scene with that job
  --width W --height H  window size
  --demo              the autopilot demo
  --content-report    print the loaded catalogue as JSON and exit
)";
}

} // namespace app
