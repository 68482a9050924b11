#pragma once
// The loading scene, visited after the welcome scene and after every job: tells the about-us story on
// the very first run, restores the music level, and loads the tutorial while it is still due or the
// menu otherwise.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class GameLoading : public engine::Component {
public:
    static constexpr double kFeedbackButtonDelay = 8; // seconds of game time
    static constexpr double kStoryLineSeconds = 2;    // real time
    static constexpr double kLoadingSeconds = 2;      // real time

    engine::Ref<engine::Object> AboutFeedbackPanel;
    engine::Ref<engine::Object> AboutUsPanel;
    engine::Ref<engine::Object> LoadingPanel;
    engine::Ref<engine::Button> LetsGoFdbk; // the way on from the feedback panel
    engine::Ref<engine::Button> LetsGo;     // shown at the end of the story
    std::vector<std::string> Dialogues;     // the story, one line each, shown one after another
    engine::Ref<engine::Text> Dialoguetext;
    engine::Ref<engine::Text> LoadingPanelText;
    std::shared_ptr<engine::AudioMixerGroup> MusicAMG; // its mixer exposes "MusicEx"
    std::int32_t dialoguenumber = 0;                   // the next line of the story

    // Shows the feedback panel's button.
    void OnLetsGoFdbk();
    // The feedback panel's button: on to the story.
    void OnLetsGoFdbkClick();
    // The button at the end of the story.
    void LetsGoOn();

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine DialoguesCo();
    engine::Routine LoadSceneCo();
};

} // namespace game
