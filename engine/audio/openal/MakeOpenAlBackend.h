#pragma once
// Opens the sound device for a windowed run. Without one (no sound hardware or server) the game
// plays on silently through the null backend.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Engine;

// The backend of the named output device, or of the system's default for nullptr. Returns nullptr,
// with a warning in the log, when no device can be opened. The engine must have no audio backend
// yet (reset the null one first).
std::unique_ptr<AudioBackend> MakeOpenAlBackend(Engine& engine, const char* deviceName = nullptr);

} // namespace engine
