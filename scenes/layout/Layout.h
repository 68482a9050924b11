#pragma once
// Builds interface objects in a line each, so a scene builder reads like the screen it makes:
//
//   auto& canvas = layout::Canvas(engine, "Canvas");
//   auto& panel = layout::Panel(canvas, "PrivacyPanel", layout::kPanelColor);
//   layout::Label(panel, "Title", "Privacy", {layout::kTop, {900, 80}, {0, -60}});
//   auto& ok = layout::Button(panel, "AcceptBtn", "ACCEPT", {layout::kBottom, {320, 90}, {0, 80}});
//   layout::OnClick(ok, privacyCheck, "OnAccept", &PrivacyCheck::OnAccept);
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace scenes::layout {

// Where an element sits in its parent: the anchor point (0..1), its size in reference pixels and an
// offset from the anchor.
struct Place {
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 size{300, 80};
    glm::vec2 offset{0, 0};
};

inline constexpr glm::vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f},
    kRight{1, 0.5f}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

// The game's flat look: dark panels, light type, one accent colour.
inline constexpr engine::Color kPanelColor{0.09f, 0.11f, 0.14f, 1};
inline constexpr engine::Color kDimColor{0, 0, 0, 0.6f};
inline constexpr engine::Color kButtonColor{0.95f, 0.62f, 0.12f, 1};
inline constexpr engine::Color kButtonTextColor{0.08f, 0.08f, 0.08f, 1};
inline constexpr engine::Color kTextColor{0.94f, 0.95f, 0.96f, 1};
inline constexpr engine::Color kFieldColor{0.2f, 0.23f, 0.28f, 1};

engine::Object& Canvas(engine::Engine& engine, std::string name, int sortingOrder = 0,
                       engine::Object* parent = nullptr);
// A stretched, coloured rectangle filling its parent.
engine::Object& Panel(engine::Object& parent, std::string name, engine::Color color, bool active = true);
// An empty rectangle to group elements.
engine::Object& Group(engine::Object& parent, std::string name, Place place, bool active = true);
// A placed, coloured rectangle to hold a dialog's content (on a dimmed panel, say).
engine::Object& Card(engine::Object& parent, std::string name, Place place,
                     engine::Color color = kPanelColor);
engine::Image& Picture(engine::Object& parent, std::string name, Place place,
                       engine::Color color = engine::colors::White);
// A picture showing the content's sprite of that name (ui/manifest.json); a plain rectangle when the
// content has none.
engine::Image& Picture(engine::Object& parent, std::string name, Place place, std::string_view sprite,
                       engine::Color color = engine::colors::White);
engine::Text& Label(engine::Object& parent, std::string name, std::string text, Place place,
                    float fontSize = 36,
                    engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter);
// A coloured button with a caption child named "Text".
engine::Button& Button(engine::Object& parent, std::string name, std::string caption, Place place,
                       engine::Color color = kButtonColor);
// The caption of a Button made above (its child "Text"); a scene renames it when a field holds it.
engine::Text& CaptionOf(engine::Button& button);
engine::InputField& Input(engine::Object& parent, std::string name, std::string placeholder,
                          std::size_t limit, Place place);
engine::Slider& Slider(engine::Object& parent, std::string name, float min, float max, Place place);

// Binds a click to an operation of a component: the binding carries the component's type and the
// operation's name (what the game driver presses), and is dropped once the component is gone.
template <typename T>
void OnClick(engine::Button& button, T& target, std::string operation, void (T::*handler)()) {
    engine::Ref<T> ref(target);
    button.AddBinding(target.TypeName(), std::move(operation), "", [ref, handler] {
        if (T* t = ref.get()) (t->*handler)();
    });
}
template <typename T, typename Arg>
void OnClick(engine::Button& button, T& target, std::string operation, void (T::*handler)(Arg),
             std::string argument, std::decay_t<Arg> value) {
    engine::Ref<T> ref(target);
    button.AddBinding(target.TypeName(), std::move(operation), std::move(argument), [ref, handler, value] {
        if (T* t = ref.get()) (t->*handler)(value);
    });
}

} // namespace scenes::layout
