/*
 * Finds or makes the shared device buffer of a clip, keyed by the clip's address.
 */
#include "engine/audio/openal/ClipBufferCache.h"

namespace engine {

std::shared_ptr<AlBuffer> ClipBufferCache::BufferOf(const std::shared_ptr<const audio::Clip>& clip,
                                                    AlErrorLog& errors) {
    if (!clip) return nullptr;
    auto found = entries_.find(clip.get());
    if (found != entries_.end() && found->second.clip.lock() == clip) return found->second.buffer;
    // Also reached when a new clip sits at a gone clip's address; the stale entry is then
    // replaced.
    auto buffer = std::make_shared<AlBuffer>(*clip, errors);
    entries_.insert_or_assign(clip.get(), Entry{clip, buffer});
    return buffer;
}

void ClipBufferCache::ForgetGoneClips() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.clip.expired(); });
}

} // namespace engine
