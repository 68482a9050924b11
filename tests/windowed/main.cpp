// The windowed tests need a display with OpenGL 3.3 (Xvfb with Mesa will do). Without one they are
// skipped as a whole (exit code 77), so a machine with no display stays green.
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "app/runtime/WindowedRuntime.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string why;
    bool opened = false;
    for (int attempt = 0; attempt < 5 && !opened; ++attempt) // see WindowedFixture::SetUp
        opened = app::WindowedRuntime::Open(app::Options{}, why) != nullptr;
    if (!opened) {
        std::cout << "skipped: no window could be opened (" << why << ")\n";
        return 77;
    }
    return RUN_ALL_TESTS();
}
