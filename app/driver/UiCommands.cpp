/*
 * Registers script commands that press buttons, type into fields and move sliders, and conditions
 * that read the interface back. The button commands parse their words into a ButtonTarget, find
 * the button for the matching pointer event and act on it, while `type` and `slide` go by object
 * name and need a certain component there. What cannot be done ends in a DriverFailure with a
 * message for the script's writer. A condition is a pair of lambdas, one testing the state and one
 * describing it, and both look the object up by name when called.
 */
#include "app/driver/UiCommands.h"

#include <charconv>

#include <fmt/format.h>

#include "app/driver/Driver.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindButton.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

// An unset argument means the script gave none, which differs from an empty one; Describe() then
// leaves it out of the error text.
struct ButtonTarget {
    std::string type, operation;
    std::optional<std::string> argument;
    std::string Describe() const {
        return argument ? fmt::format("{}.{} {}", type, operation, *argument)
                        : fmt::format("{}.{}", type, operation);
    }
};

// Splits at the first dot, so `Menu.Open.Now` gives type `Menu` and operation `Open.Now`. Both
// sides must be non-empty: `.Open` and `Menu.` are refused.
ButtonTarget parseTarget(const std::vector<std::string>& args, const char* usage, bool allowArgument) {
    if (args.empty() || args.size() > (allowArgument ? 2u : 1u))
        throw DriverFailure(fmt::format("usage: {}", usage));
    auto dot = args[0].find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == args[0].size())
        throw DriverFailure(fmt::format("'{}' is not Type.Operation", args[0]));
    ButtonTarget t{args[0].substr(0, dot), args[0].substr(dot + 1), std::nullopt};
    if (args.size() == 2) t.argument = args[1];
    return t;
}

engine::Button& requireButton(Driver& d, const ButtonTarget& t, engine::PointerEvent event) {
    engine::Button* button = engine::FindButton(d.GameEngine(), t.type, t.operation, t.argument, event);
    if (!button) throw DriverFailure(fmt::format("no active, interactable button for {}", t.Describe()));
    return *button;
}

template <typename T> T& requireComponent(Driver& d, const std::string& name, const char* what) {
    engine::Object& o = d.RequireObject(name);
    T* c = o.GetComponent<T>();
    if (!c) throw DriverFailure(fmt::format("'{}' has no {}", name, what));
    return *c;
}

// An input field wins over a label when the object has both, so its typed value is what gets
// compared.
std::string shownText(const engine::Object& o) {
    if (auto* field = o.GetComponent<engine::InputField>()) return field->TextValue();
    if (auto* label = o.GetComponent<engine::Text>()) return label->text;
    throw DriverFailure(fmt::format("'{}' has no text", o.Name()));
}

// Serves both conditions through `want`. A missing object or one without a Selectable fails the
// test for either value, so `not-interactable` is not met by an object that does not exist. The
// name is captured by value because the lambdas outlive this call; the driver is held by reference
// and must outlive the condition.
Condition interactableCondition(Driver& d, std::string name, bool want) {
    return {[&d, name, want] {
                engine::Object* o = d.GameEngine().FindAny(name);
                auto* s = o ? o->GetComponent<engine::Selectable>() : nullptr;
                return s && s->IsInteractable() == want;
            },
            [&d, name] {
                engine::Object* o = d.GameEngine().FindAny(name);
                if (!o) return fmt::format("no object named '{}'", name);
                auto* s = o->GetComponent<engine::Selectable>();
                if (!s) return fmt::format("'{}' is not a control", name);
                return fmt::format("'{}' is {}", name,
                                   s->IsInteractable() ? "interactable" : "not interactable");
            }};
}

} // namespace

void AddUiCommands(Driver& driver) {
    driver.AddCommand("press", [](Driver& d, const auto& args) {
        requireButton(d, parseTarget(args, "press Type.Operation [ARG]", true), engine::PointerEvent::Click)
            .Click();
    });
    // Unlike `press`, `down` and `up` allow no argument: `down Menu.Open 3` fails with the usage
    // text.
    driver.AddCommand("down", [](Driver& d, const auto& args) {
        requireButton(d, parseTarget(args, "down Type.Operation", false), engine::PointerEvent::Down)
            .PointerDown();
    });
    driver.AddCommand("up", [](Driver& d, const auto& args) {
        requireButton(d, parseTarget(args, "up Type.Operation", false), engine::PointerEvent::Up).PointerUp();
    });
    driver.AddCommand("type", [](Driver& d, const auto& args) {
        if (args.size() != 2) throw DriverFailure("usage: type NAME TEXT");
        if (!requireComponent<engine::InputField>(d, args[0], "input field").Type(args[1]))
            throw DriverFailure(fmt::format("'{}' does not take typing now", args[0]));
    });
    driver.AddCommand("slide", [](Driver& d, const auto& args) {
        if (args.size() != 2) throw DriverFailure("usage: slide NAME VALUE");
        float value = 0;
        const std::string& w = args[1];
        // from_chars stops at the first character it cannot use, so `end` must also reach the end
        // of the word: `0.5x` parses as 0.5 but is refused for the x left over.
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc() || end != w.data() + w.size())
            throw DriverFailure(fmt::format("'{}' is not a number", w));
        if (!requireComponent<engine::Slider>(d, args[0], "slider").Move(value))
            throw DriverFailure(fmt::format("'{}' cannot be moved now", args[0]));
    });

    driver.AddCondition("text", 2, [](Driver& d, const auto& args) {
        std::string name = args[0], want = args[1];
        return Condition{
            [&d, name, want] {
                // A missing object only makes the test false, but an object that has neither a
                // field nor a label makes shownText throw.
                engine::Object* o = d.GameEngine().FindAny(name);
                return o && shownText(*o) == want;
            },
            [&d, name] { return fmt::format("the text is \"{}\"", shownText(d.RequireObject(name))); }};
    });
    driver.AddCondition("interactable", 1,
                        [](Driver& d, const auto& args) { return interactableCondition(d, args[0], true); });
    driver.AddCondition("not-interactable", 1,
                        [](Driver& d, const auto& args) { return interactableCondition(d, args[0], false); });
}

} // namespace app
