#include "engine/core/Log.h"

int main() {
    engine::log::Error("the runtime is not built yet");
    return 1;
}
