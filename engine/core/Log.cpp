/*
 * Sends each message, prefixed with its level, to standard error, then the log file, then the
 * listeners. All calls share one function-local static state, built on first use, so other static
 * initialisers can already log. Info lines skip standard error unless echoed, but still reach the
 * file and listeners.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine::log {
namespace {

struct State {
    std::FILE* file = nullptr;
    bool echoInfo = false;
    int nextId = 1;
    std::map<int, Listener> listeners;
};

State& state() {
    static State s;
    return s;
}

const char* prefix(Level level) {
    switch (level) {
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "?";
}

} // namespace

void Write(Level level, std::string_view message) {
    State& s = state();
    if (level != Level::Info || s.echoInfo) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s: %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s: %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
        // Flushing per line keeps earlier lines in the file if the process dies later.
        std::fflush(s.file);
    }
    // Copy so a listener may remove itself while being told.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners)
        listener(level, message);
}

void SetFile(const std::filesystem::path& path) {
    CloseFile();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    state().file = std::fopen(path.c_str(), "a");
    // The file is null here, so this warning reaches only standard error and the listeners.
    if (!state().file) Write(Level::Warning, fmt::format("cannot open log file {}", path.string()));
}

void CloseFile() {
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}

void SetEchoInfo(bool echo) {
    state().echoInfo = echo;
}

int AddListener(Listener listener) {
    // Ids count up from 1 and are not reused on removal, so an old id cannot remove a newer
    // listener.
    int id = state().nextId++;
    state().listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    state().listeners.erase(id);
}

} // namespace engine::log
