#pragma once
// The menu's country request form: the player picks a country the game should add, and submitting
// sends that wish once as a usage event.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class RequestCountry : public engine::Component {
public:
    engine::Ref<engine::Text> RequestCountryFieldText; // the chosen country
    engine::Ref<engine::Button> submitBtn;
    engine::Ref<engine::Text> SubmitBtnText;

    // Each country choice of the form passes its name.
    void GetCountryName(std::string countryname);
    void SubmitCountry();
};

} // namespace game
