#pragma once
// Starting tweens: each moves one value of its target from where it is when the tween begins (after
// any delay) to the value given, over `seconds` of game time, with the OutQuad curve unless told
// otherwise through the returned handle. Tweens hold their targets weakly: a destroyed target ends
// its tweens silently, without their completion calls.
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"

namespace engine {

class CanvasGroup;
class Component;
class Engine;
class Graphic;
class Image;
class Object;
class RectTransform;

enum class Axis { X, Y, Z };

// Makes sure the tweens of this engine run (they also do from the first tween on).
void InitTweens(Engine& engine);

Tween TweenColor(Graphic& graphic, Color to, double seconds);
Tween TweenAlpha(Graphic& graphic, float to, double seconds);
Tween TweenAlpha(CanvasGroup& group, float to, double seconds);
Tween TweenFill(Image& image, float to, double seconds);
Tween TweenAnchoredPosition(RectTransform& rect, glm::vec2 to, double seconds);
Tween TweenLocalPosition(Object& object, glm::vec3 to, double seconds);
// To absolute local angles (degrees), turning the shortest way.
Tween TweenLocalRotation(Object& object, glm::vec3 eulerDegrees, double seconds);
// By `degrees` about an axis of the object's own (a barrier lifting), from where it is.
Tween TweenRotateAbout(Object& object, glm::vec3 localAxis, float degrees, double seconds);
Tween TweenScale(Object& object, glm::vec3 to, double seconds);
Tween TweenScaleAxis(Object& object, Axis axis, float to, double seconds);

// Shakes the local scale about where it is, in the interface's plane (x and y): `vibrato` swings a
// second, each `strength` big, turning by 180° ± up to `randomness` degrees from the last; with
// `fade` the swings die down towards the end. Back at the start scale when it ends. The swings come
// from the engine's random source, so a seeded run repeats them; every round draws new ones.
Tween TweenShakeScale(Object& object, double duration, float strength, int vibrato, float randomness,
                      bool fade);

// Any value: `set` receives from → to, while `owner` lives.
Tween TweenValue(Component& owner, float from, float to, double seconds, std::function<void(float)> set);

// Kill (without completing) every tween of a target; returns how many.
int KillTweens(Component& target);
// Of the object and of every component on it.
int KillTweens(Object& target);

} // namespace engine
