#pragma once
// The engine log: every line goes to standard error and, once a data directory is known, to
// logs/dravenko.log there. Tests can listen to the lines to check that a failure was reported.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

// Opens (appending) the log file; lines written before this only went to standard error.
void SetFile(const std::filesystem::path& path);
void CloseFile();
// Info lines are kept off standard error unless asked for (headless runs print script output there).
void SetEchoInfo(bool echo);

using Listener = std::function<void(Level, std::string_view)>;
// Returns an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);

template <typename... Args> void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args> void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args> void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

} // namespace engine::log
