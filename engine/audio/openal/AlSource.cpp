/*
 * Makes, queries and deletes one device source; a failed creation leaves the name at 0, and the
 * destructor then deletes nothing.
 */
#include "engine/audio/openal/AlSource.h"

#include "engine/audio/openal/AlErrorLog.h"

namespace engine {

AlSource::AlSource(AlErrorLog& errors) {
    alGenSources(1, &name_);
    if (!errors.Check("making a sound source")) name_ = 0;
}

AlSource::~AlSource() {
    if (name_) alDeleteSources(1, &name_);
}

ALint AlSource::State() const {
    // Remains the answer if the query fails.
    ALint state = AL_INITIAL;
    alGetSourcei(name_, AL_SOURCE_STATE, &state);
    return state;
}

double AlSource::Offset() const {
    ALfloat seconds = 0;
    alGetSourcef(name_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

} // namespace engine
