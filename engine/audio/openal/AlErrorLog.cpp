/*
 * Turns device errors into log warnings, with a set of the failures already seen to hold back
 * repeats.
 */
#include "engine/audio/openal/AlErrorLog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string ErrorName(ALenum error) {
    const ALchar* text = alGetString(error);
    return text ? std::string(text) : fmt::format("AL error 0x{:x}", error);
}

} // namespace

bool AlErrorLog::Check(std::string_view what) {
    ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    Report(what, ErrorName(error));
    return false;
}

void AlErrorLog::Report(std::string_view what, std::string_view why) {
    // The insert fails for a pair already logged; the same action with a different error still
    // gets its own warning.
    if (!seen_.emplace(std::string(what), std::string(why)).second) return;
    log::Warning("sound device: {} failed: {} (further failures of this kind are not logged)", what, why);
}

} // namespace engine
