#pragma once
// A button: its bindings run in the order they were added when it is clicked, and its press and
// release bindings run on pointer down and up (pedals, the hand brake). A binding that throws is
// logged with its operation and the remaining bindings still run: each is an operation of its own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ButtonBinding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    void AddBinding(std::string type, std::string operation, std::string argument,
                    std::function<void()> call) {
        AddBinding(PointerEvent::Click, std::move(type), std::move(operation), std::move(argument),
                   std::move(call));
    }
    void AddBinding(PointerEvent event, std::string type, std::string operation, std::string argument,
                    std::function<void()> call);
    void ClearBindings() { bindings_.clear(); }
    const std::vector<ButtonBinding>& Bindings() const { return bindings_; }
    bool HasBinding(std::string_view type, std::string_view operation,
                    std::optional<std::string_view> argument, PointerEvent event = PointerEvent::Click) const;

    // Each returns false, running nothing, when the button cannot be operated now. A release needs a
    // press before it, and is delivered even if the button stopped being interactable in between, so
    // a held pedal always lets go.
    bool Click();
    bool PointerDown();
    bool PointerUp();
    bool Pressed() const { return pressed_; }

    void OnDisable() override { pressed_ = false; }

private:
    void run(PointerEvent event);

    std::vector<ButtonBinding> bindings_;
    bool pressed_ = false;
};

} // namespace engine
