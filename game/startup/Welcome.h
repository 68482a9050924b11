#pragma once
// The welcome scene: fades the logo and its label in with the start sound, advises headphones until
// the player has confirmed that once, and moves on to the loading scene.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Welcome : public engine::Component {
public:
    engine::Ref<engine::Object> HeadphonePanel;
    engine::Ref<engine::AudioSource> StartAS; // holds the start sound
    engine::Ref<engine::Image> Logo;
    engine::Ref<engine::Text> text; // the label under the logo
    float WelcomeWaitTime = 5;      // seconds of real time

    // The headphone panel's button.
    void LetsGo();

    void OnCreate() override;

private:
    engine::Routine WelcomeCo();
};

} // namespace game
