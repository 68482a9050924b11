#pragma once
// The device buffers of the clips being heard, one per clip, uploaded the first time a voice plays
// the clip. A buffer lives while its clip does or while a voice still holds it, so a clip played
// again later is not uploaded twice, and the samples of a clip the game let go leave the device.
#include <map>
#include <memory>

#include "engine/audio/Clip.h"
#include "engine/audio/openal/AlBuffer.h"

namespace engine {

class AlErrorLog;

class ClipBufferCache {
public:
    // The buffer of that clip (empty for no clip). A buffer whose upload failed has name 0.
    std::shared_ptr<AlBuffer> BufferOf(const std::shared_ptr<const audio::Clip>& clip, AlErrorLog& errors);
    // Lets go of the buffers of clips that no longer exist; call after a voice drops its buffer.
    void ForgetGoneClips();
    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const audio::Clip> clip; // tells a gone clip from a new one at the same address
        std::shared_ptr<AlBuffer> buffer;
    };
    std::map<const audio::Clip*, Entry> entries_;
};

} // namespace engine
