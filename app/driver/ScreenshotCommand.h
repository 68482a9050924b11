#pragma once
// The driver's "screenshot FILE": the current frame written as a PNG. Headless runs have no frame to
// take, so there the command fails saying it needs the windowed mode.
#include <functional>

#include "engine/image/Image.h"

namespace app {

class Driver;

// `capture` gives the current frame; an empty function means there is no window.
void AddScreenshotCommand(Driver& driver, std::function<engine::image::Image()> capture);

} // namespace app
