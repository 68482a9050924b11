/*
 * Adds a command that asks the given function for the current frame, encodes it as PNG and writes
 * it to the named file.
 */
#include "app/driver/ScreenshotCommand.h"

#include <fmt/format.h>

#include "app/driver/Driver.h"
#include "engine/files/AtomicReplace.h"
#include "engine/image/PngCodec.h"

namespace app {

void AddScreenshotCommand(Driver& driver, std::function<engine::image::Image()> capture) {
    driver.AddCommand("screenshot", [capture](Driver&, const std::vector<std::string>& args) {
        if (args.size() != 1) throw DriverFailure("usage: screenshot FILE");
        // Tested when the command runs, so a script without a window gets this reason instead of
        // "unknown command".
        if (!capture) throw DriverFailure("screenshot needs the windowed mode");
        engine::image::Image frame = capture();
        if (frame.empty()) throw DriverFailure("screenshot: no frame has been drawn");
        try {
            // Encoding and writing share one try, so a failure of either names the file.
            engine::files::AtomicReplace(args[0], engine::image::EncodePng(frame));
        } catch (const std::exception& e) {
            throw DriverFailure(fmt::format("cannot write screenshot '{}': {}", args[0], e.what()));
        }
    });
}

} // namespace app
