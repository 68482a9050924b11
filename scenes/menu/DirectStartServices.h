#pragma once
// Opening the menu straight away (the --scene option of tools and tests) skips the entry scene, which
// starts the advertising service once the privacy policy is accepted. This stand-in starts it in
// that case, with the consent the player gave in an earlier run; on the normal way in it finds the
// service started and does nothing.
#include "engine/core/Component.h"

namespace scenes::menu {

class DirectStartServices : public engine::Component {
public:
    void OnStart() override;
};

} // namespace scenes::menu
