#pragma once
// Usage events kept as JSON lines in a file (analytics.jsonl in the data directory), one object per
// event with its name, parameters and the wall-clock time. Best effort: a file that cannot be written
// is reported once in the engine log and the game goes on.
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kits::analytics {

class EventLog {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    explicit EventLog(std::filesystem::path file) : file_(std::move(file)) {}

    // Returns false when the line could not be written.
    bool Append(std::string_view name, const nlohmann::json& parameters = nlohmann::json::object());
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    bool reportedFailure_ = false;
};

} // namespace kits::analytics
