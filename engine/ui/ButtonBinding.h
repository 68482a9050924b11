#pragma once
// One operation a button runs: which component type and operation it calls, with what argument
// (empty for none), for the game driver and logs to see, and the call itself.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the pointer did on a button: a click (press and release on it), a press, a release.
enum class PointerEvent { Click, Down, Up };

struct ButtonBinding {
    PointerEvent event = PointerEvent::Click;
    std::string type;
    std::string operation;
    std::string argument;
    std::function<void()> call;

    // An absent argument matches any; a given one (empty included) must be equal.
    bool Matches(std::string_view t, std::string_view op, std::optional<std::string_view> arg) const {
        return type == t && operation == op && (!arg || argument == *arg);
    }
    // "Type.Operation(argument)" for logs.
    std::string Describe() const { return type + "." + operation + "(" + argument + ")"; }
};

} // namespace engine
