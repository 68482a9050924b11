// The police check point's notices and what they do to the job's pay: a stop earns 50 gold, driving
// through costs 50.
#include "engine/audio/AudioSource.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/state/GameController.h"

namespace game {

using namespace drive;

// One face of the notice panel: the stop warning, the tick or the cross.
void PlayController::showNotice(const char* kind, const std::string& message) {
    Show(PopUpStopWarning, std::string_view(kind) == "StopWarning");
    Show(PopUpDone, std::string_view(kind) == "Done");
    Show(PopUpCross, std::string_view(kind) == "Cross");
    setText(PopUpMessageText, message);
    Show(PopUp, true);
}

void PlayController::CheckPointEntered() {
    showNotice("StopWarning", "STOP AT CHECK POINT FOR INSPECTION");
    Sfx("Alert");
    if (engine::AudioSource* voice = PoliceCheckPostAudioSrce.get()) {
        voice->SetClip(GameController::PlayerGender == "Male" ? StopAtMaleClip : StopAtFemalClip);
        voice->Play();
    }
}

void PlayController::CheckPointMissed() {
    showNotice("Cross", "NOT STOPPED FOR INSPECTION AT CHECK POINT\n50 GOLD COINS DEDUCTED");
    NotStoppedAtCheckPointReward += kCheckPointGold;
    Sfx("Error");
}

void PlayController::CheckPointPassed() {
    showNotice("Done", "INSPECTION COMPLETE\n50 GOLD COINS REWARDED");
    StoppedAtCheckPointReward += kCheckPointGold;
    Sfx("Achievement");
}

} // namespace game
