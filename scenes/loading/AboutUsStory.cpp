#include "scenes/loading/AboutUsStory.h"

namespace scenes {

// The lines are joined as they are, so each ends with its own line break.
std::vector<std::string> AboutUsStory() {
    return {
        "Welcome to Dravenko Haulage.\n",
        "We started with one old truck, a map and a lot of road ahead.\n",
        "Today our drivers carry cargo along the trade route of nine countries:\n",
        "from Pakistan east to India and China, north through Russia to Europe,\n",
        "over Turkey to Egypt, and home through Saudi Arabia and Iran.\n",
        "Fruit, fuel, machines and medicine: every load has someone waiting for it.\n",
        "Now the next truck is yours. Drive safe and deliver on time.\n",
    };
}

} // namespace scenes
