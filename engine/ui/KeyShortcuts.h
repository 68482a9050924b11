#pragma once
// Keys that press on-screen buttons: each shortcut names a key and the button's binding (type,
// operation, optional argument). A click shortcut clicks the button when the key goes down; a hold
// shortcut presses the button while the key is held (pedals, the hand brake). Only buttons that are
// active and interactable answer, exactly as for a pointer.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace engine {

struct KeyShortcut {
    Key key;
    std::string type, operation;
    std::optional<std::string> argument;
    bool hold = false;
};

class KeyShortcuts : public Component {
public:
    std::vector<KeyShortcut> shortcuts;

    void OnFrame() override;
};

} // namespace engine
