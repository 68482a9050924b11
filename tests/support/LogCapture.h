#pragma once
// Collects the engine log lines written while it lives, so a test can check a failure was reported.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test {

class LogCapture {
public:
    LogCapture() {
        id_ = engine::log::AddListener([this](engine::log::Level level, std::string_view line) {
            if (level != engine::log::Level::Info) errors.emplace_back(line);
        });
    }
    ~LogCapture() { engine::log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (auto& line : errors)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors; // warnings and errors
private:
    int id_ = 0;
};

} // namespace test
