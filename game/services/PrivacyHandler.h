#pragma once
// Makes the button on its object open the privacy policy, wherever a privacy-policy button sits
// outside the entry scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class PrivacyHandler : public engine::Component {
public:
    engine::Ref<engine::Button> PrivacyPolicyBtn;

    void OnStart() override;
};

} // namespace game
