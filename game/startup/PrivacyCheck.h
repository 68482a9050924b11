#pragma once
// The entry scene's privacy step: asks once for acceptance of the privacy policy, then starts the
// advertising service and moves on to the welcome scene behind a loading panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PrivacyCheck : public engine::Component {
public:
    engine::Ref<engine::Object> PrivacyPanel; // with the accept and privacy-policy buttons
    engine::Ref<engine::Object> LoadingPanel;
    float TimeToLoadNextScene = 5; // seconds of real time

    void AcceptPrivacyAndProceed();
    void ShowPrivacyPolicy();
    // Shows the panel until the policy is accepted, or goes straight on once it has been.
    void StartGame();

    void OnStart() override;

private:
    engine::Routine StartingCo();
    engine::Routine LoadNextSceneCo();
};

} // namespace game
