#pragma once
// Checks the AL error flag after the calls that matter and writes each kind of failure (what was
// being done, and the error) to the engine log once: a sound that fails every frame must neither
// flood the log nor stop the frame.
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <AL/al.h>

namespace engine {

class AlErrorLog {
public:
    // Reads and clears the AL error flag; true when the last calls succeeded.
    bool Check(std::string_view what);
    // A failure found without the AL error flag (a clip the device cannot take, say), logged once.
    void Report(std::string_view what, std::string_view why);

private:
    std::set<std::pair<std::string, std::string>> seen_;
};

} // namespace engine
