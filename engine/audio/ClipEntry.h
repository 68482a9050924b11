#pragma once
// One sound of the audio manifest: its name, its file under content/ and how the game uses it.
#include <string>
#include <vector>

namespace engine::audio {

enum class ClipKind { Sfx, Music, Voice };

struct ClipEntry {
    std::string name; // also the file's stem
    std::string file; // asset name, e.g. "audio/BtnClick.wav"
    ClipKind kind = ClipKind::Sfx;
    std::vector<std::string> playlists; // music only: the lists the track belongs to
    bool loop = false;                  // meant to be played looping (engine, skid, ...)
    std::string text;                   // voices: the words spoken
};

} // namespace engine::audio
