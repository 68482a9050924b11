// The music panel and the minimap button.
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/services/AudioController.h"
#include "game/world/minimap/MiniMapFollower.h"

namespace game {

using namespace drive;

// The argument names the state the pressed button shows: its "Play" face is shown while the music
// plays, so pressing it stops the music.
void PlayController::PlaylistBtnClick(std::string function) {
    auto& audio = AudioController::Instance();
    auto& prefs = engine::prefs::PrefStore::Shared();
    if (function == "Play") {
        audio.PlaylistControl("Stop");
        Show(PlayingBtn, false);
        Show(StopedBtn, true);
        prefs.SetString("IsPlayingPlaylist", "No");
    } else if (function == "Stop") {
        audio.PlaylistControl("Play");
        Show(PlayingBtn, true);
        Show(StopedBtn, false);
        prefs.SetString("IsPlayingPlaylist", "Yes");
    } else if (function == "NextTrack" || function == "PreviousTrack") {
        audio.PlaylistControl(function);
    }
}

void PlayController::MiniMapNearOrFarSwitch() {
    if (MiniMapFollower* follower = miniMapFollower.get()) follower->SetMiniMapPos();
}

} // namespace game
