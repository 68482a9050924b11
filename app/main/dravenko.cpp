/*
 * Parses the command line, then prints the usage or runs the game, whose result becomes the exit
 * code. A bad option exits with 2, and an exception out of the run with 1.
 */
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/runtime/Options.h"
#include "app/runtime/Runtime.h"

int main(int argc, char** argv) {
    app::Options options;
    try {
        options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "dravenko: " << e.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << app::Usage();
        return 0;
    }
    try {
        app::Runtime runtime(options);
        return runtime.Run();
    } catch (const std::exception& e) {
        std::cerr << "dravenko: " << e.what() << "\n";
        return 1;
    }
}
