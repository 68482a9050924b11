#pragma once
// Small steps the driving screen's operations share: showing, toggling and tinting scene objects
// that the scene may have left out (an empty field is dropped), and the click sound.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::drive {

void Show(const engine::Ref<engine::Object>& object, bool shown);
// Hides an active object and shows an inactive one.
void Toggle(const engine::Ref<engine::Object>& object);
bool IsShown(const engine::Ref<engine::Object>& object);
void SetChildActive(const engine::Ref<engine::Object>& parent, const char* child, bool active);
void setText(const engine::Ref<engine::Text>& label, std::string text);
void setColor(const engine::Ref<engine::Text>& label, engine::Color color);
void SetChildColor(const engine::Ref<engine::Object>& parent, const char* child, engine::Color color);
// The interface click ("BtnClick").
void Click();
// One of the game's sound effects ("Achievement", "Error", "Alert"…).
void Sfx(const char* name);
void Tint(const engine::Ref<engine::Image>& image, engine::Color color);

// Notice colours: red warns, green confirms.
inline constexpr engine::Color kWarnRed{1, 0, 0, 1}, kConfirmGreen{0, 1, 0, 1}, kPlainWhite{1, 1, 1, 1};

} // namespace game::drive
