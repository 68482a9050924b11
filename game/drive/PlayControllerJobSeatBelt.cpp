// The seat belt: the alarm and the blinking icon while the truck runs above 20 km/h unbelted, and the
// belt that stays fastened for the rest of the drive once the player has put it on.
#include "engine/audio/AudioSource.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"

namespace game {

using namespace drive;

namespace {
void play(const PlayController::SourceRef& source, const PlayController::ClipPtr& clip) {
    engine::AudioSource* s = source.get();
    if (!s) return;
    if (clip) s->SetClip(clip);
    s->Play();
}
} // namespace

void PlayController::SeatBeltCheck(float speedKmh) {
    if (IsSeatBeltFastened) return;
    if (speedKmh > kSeatBeltFromKmh && !IsCheckingSeatBelt) {
        IsCheckingSeatBelt = true;
        StartRoutine("FastenSeatBeltCo", FastenSeatBeltCo());
        StartRoutine("SeatBeltBlinking", SeatBeltBlinking());
    } else if (speedKmh <= kSeatBeltFromKmh && IsCheckingSeatBelt) {
        IsCheckingSeatBelt = false;
        StopRoutine("FastenSeatBeltCo");
        StopRoutine("SeatBeltBlinking");
        Tint(SeatbeltImage, kWarnRed);
    }
}

engine::Routine PlayController::FastenSeatBeltCo() {
    for (;;) {
        play(SeatBeltAudioSource, SeatBeltWarning);
        co_await engine::WaitRealtime{kSeatBeltAlarmSeconds};
    }
}

engine::Routine PlayController::SeatBeltBlinking() {
    for (;;) {
        Tint(SeatbeltImage, kWarnRed);
        co_await engine::WaitRealtime{kBlinkSeconds};
        Tint(SeatbeltImage, kPlainWhite);
        co_await engine::WaitRealtime{kBlinkSeconds};
    }
}

void PlayController::seatBeltFastened() {
    IsSeatBeltFastened = true;
    IsCheckingSeatBelt = false;
    StopRoutine("FastenSeatBeltCo");
    StopRoutine("SeatBeltBlinking");
    Tint(SeatbeltImage, kConfirmGreen);
    play(SeatBeltAudioSource, SeatBeltFastened);
}

} // namespace game
