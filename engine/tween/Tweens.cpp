/*
 * Builds tweens for colours, fades, positions, rotations, scales and plain values, and hands them
 * to the engine's TweenRunner. Each one is a closure taking the eased progress; apart from
 * TweenValue, which is given both ends, it reads the start value on its first call, so a delayed
 * tween begins from wherever its target is by then. The closures hold plain references to their
 * targets, so they may run only while the life token stored beside them in the TweenState says the
 * target is alive.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The blend functions do not clamp t, so a progress outside 0 to 1 carries the value past its end:
// from 10 to 20 at 1.1 gives 21.
float blend(float a, float b, float t) {
    return a + (b - a) * t;
}
template <typename V> V blend(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}
Color blend(const Color& a, const Color& b, float t) {
    return Lerp(a, b, t);
}

// Reads the start value on the first step and blends towards `to` from then on.
template <typename V, typename Get, typename Set> std::function<void(float)> towards(V to, Get get, Set set) {
    // The start value lives inside the closure, hence mutable. It is read once and kept through
    // later rounds, so a restarted or yoyo tween runs between the same two values instead of
    // drifting.
    return [to, get, set, from = std::optional<V>()](float p) mutable {
        if (!from) from = get();
        set(blend(*from, to, p));
    };
}

// The life token decides whether the tween may go on; the raw pointers identify the target for
// killing and logging. Ease, loops and delay keep the defaults of TweenState.
std::shared_ptr<TweenState> state(const LifeToken& life, const void* target, const Object& object,
                                  const Component* owner, double seconds, std::function<void(float)> apply) {
    auto s = std::make_shared<TweenState>();
    s->targetLife = life;
    s->target = target;
    s->targetObject = &object;
    s->owner = owner;
    s->duration = seconds;
    s->apply = std::move(apply);
    return s;
}

// Kept apart from onObject so that a caller can still change the state before it is started, as
// the shake does.
std::shared_ptr<TweenState> forObject(Object& o, double seconds, std::function<void(float)> apply) {
    return state(o.lifeToken(), &o, o, nullptr, seconds, std::move(apply));
}

// Records the component as both target and owner, and its object as targetObject, so the tween can
// be found through the component or the whole object.
Tween onComponent(Component& c, double seconds, std::function<void(float)> apply) {
    return TweenRunner::Of(c.engine())
        .Start(state(c.lifeToken(), &c, c.object(), &c, seconds, std::move(apply)));
}

Tween onObject(Object& o, double seconds, std::function<void(float)> apply) {
    return TweenRunner::Of(o.Owner()).Start(forObject(o, seconds, std::move(apply)));
}

// The shake's path: still at both ends, `swings` offsets in between.
std::vector<glm::vec2> shakePath(Random& random, int segments, float strength, float randomness, bool fade) {
    // One point more than there are segments, all zero; the loop fills only the inner ones, which
    // leaves both ends at rest. With a single segment there would be no inner point and no swing.
    std::vector<glm::vec2> path(std::size_t(segments) + 1, glm::vec2(0.0f));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < segments; ++i) {
        // The first swing keeps the random starting angle; later ones turn roughly back on the one
        // before.
        if (i > 1) angle += 180.0f + random.Range(-randomness, randomness);
        // With 4 segments and strength 1, fading gives swings of 0.75, 0.5 and 0.25.
        float size = fade ? strength * (1.0f - float(i) / float(segments)) : strength;
        float radians = glm::radians(angle);
        path[std::size_t(i)] = glm::vec2(std::cos(radians), std::sin(radians)) * size;
    }
    return path;
}

glm::vec2 along(const std::vector<glm::vec2>& path, float p) {
    int segments = int(path.size()) - 1;
    float s = std::clamp(p, 0.0f, 1.0f) * float(segments);
    // At p = 1, s equals the segment count; capping i keeps i + 1 inside the path and yields the
    // last point with a fraction of 1.
    int i = std::min(int(s), segments - 1);
    return blend(path[std::size_t(i)], path[std::size_t(i) + 1], s - float(i));
}

} // namespace

void InitTweens(Engine& engine) {
    TweenRunner::Of(engine);
}

// Writes all four channels, alpha included, so together with a TweenAlpha on the same graphic the
// one that steps later decides the alpha.
Tween TweenColor(Graphic& g, Color to, double seconds) {
    return onComponent(g, seconds,
                       towards(
                           to, [&g] { return g.color; }, [&g](Color c) { g.color = c; }));
}

// Touches only the alpha, leaving the other channels free to change meanwhile.
Tween TweenAlpha(Graphic& g, float to, double seconds) {
    return onComponent(g, seconds,
                       towards(
                           to, [&g] { return g.color.a; }, [&g](float a) { g.color.a = a; }));
}

Tween TweenAlpha(CanvasGroup& group, float to, double seconds) {
    return onComponent(group, seconds,
                       towards(
                           to, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }));
}

// Reads and writes through the image's accessors rather than a field.
Tween TweenFill(Image& image, float to, double seconds) {
    return onComponent(
        image, seconds,
        towards(
            to, [&image] { return image.FillAmount(); }, [&image](float f) { image.SetFillAmount(f); }));
}

Tween TweenAnchoredPosition(RectTransform& rect, glm::vec2 to, double seconds) {
    return onComponent(rect, seconds,
                       towards(
                           to, [&rect] { return rect.anchoredPosition; },
                           [&rect](glm::vec2 p) { rect.anchoredPosition = p; }));
}

Tween TweenLocalPosition(Object& o, glm::vec3 to, double seconds) {
    return onObject(
        o, seconds,
        towards(
            to, [&o] { return o.LocalPosition(); }, [&o](glm::vec3 p) { o.SetLocalPosition(p); }));
}

Tween TweenLocalRotation(Object& o, glm::vec3 eulerDegrees, double seconds) {
    glm::quat to = FromEuler(eulerDegrees);
    return onObject(o, seconds, [&o, to, from = std::optional<glm::quat>()](float p) mutable {
        if (!from) from = o.LocalRotation();
        o.SetLocalRotation(glm::slerp(*from, to, p)); // slerp takes the shorter way round
    });
}

// Scales the angle itself by the progress instead of interpolating between two orientations, so a
// turn beyond 180 degrees runs its full length: 360 degrees is a whole revolution, where a slerp
// would not move. The axis must not have zero length, as it is normalized here.
Tween TweenRotateAbout(Object& o, glm::vec3 localAxis, float degrees, double seconds) {
    glm::vec3 axis = glm::normalize(localAxis);
    return onObject(o, seconds, [&o, axis, degrees, from = std::optional<glm::quat>()](float p) mutable {
        if (!from) from = o.LocalRotation();
        // Multiplying on the right applies the turn in the object's own axes as they stood at the
        // start; always building on the start rotation avoids accumulating error.
        o.SetLocalRotation(*from * glm::angleAxis(glm::radians(degrees * p), axis));
    });
}

Tween TweenScale(Object& o, glm::vec3 to, double seconds) {
    return onObject(o, seconds,
                    towards(
                        to, [&o] { return o.LocalScale(); }, [&o](glm::vec3 s) { o.SetLocalScale(s); }));
}

Tween TweenScaleAxis(Object& o, Axis axis, float to, double seconds) {
    // Relies on Axis listing X, Y, Z in the order of the vector's components 0, 1, 2.
    int i = int(axis);
    return onObject(o, seconds,
                    towards(
                        to, [&o, i] { return o.LocalScale()[i]; },
                        [&o, i](float v) {
                            // Reads the whole scale afresh at every step, so tweens on the other
                            // axes can run at the same time without being overwritten.
                            glm::vec3 s = o.LocalScale();
                            s[i] = v;
                            o.SetLocalScale(s);
                        }));
}

// Two closures share one path: the step closure follows it and the restart closure refills it for
// each new round. The start scale is kept across rounds, so shakes do not build on each other.
Tween TweenShakeScale(Object& o, double duration, float strength, int vibrato, float randomness, bool fade) {
    Random& random = o.Owner().random();
    // A vibrato of 10 over 0.5 seconds makes 5 segments, thus 4 swings between the resting ends.
    // At least 2 segments are kept so that even a very short shake has one swing.
    int segments = std::max(2, int(std::lround(double(std::max(vibrato, 1)) * duration)));
    // Held by shared pointer because the closures are copied; each copy must see the path drawn
    // last.
    auto path = std::make_shared<std::vector<glm::vec2>>();
    auto draw = [&random, path, segments, strength, randomness, fade] {
        *path = shakePath(random, segments, strength, randomness, fade);
    };
    auto s = forObject(o, duration, [&o, path, draw, base = std::optional<glm::vec3>()](float p) mutable {
        // The first path is drawn here and not at creation, so a delayed shake takes its random
        // numbers only when it begins.
        if (!base) {
            base = o.LocalScale();
            draw();
        }
        // The offset touches x and y only, and is zero at progress 0 and 1, which brings the scale
        // back to its start whichever way the last round ran.
        o.SetLocalScale(*base + glm::vec3(along(*path, p), 0.0f));
    });
    // Linear, so that the swings are evenly spaced in time; a curve would crowd them towards one
    // end.
    s->ease = Ease::Linear;
    s->restart = draw;
    return TweenRunner::Of(o.Owner()).Start(std::move(s));
}

// Both ends are fixed at the call, so nothing is read from the owner; it only bounds the tween's
// life.
Tween TweenValue(Component& owner, float from, float to, double seconds, std::function<void(float)> set) {
    return onComponent(owner, seconds,
                       [from, to, set = std::move(set)](float p) { set(blend(from, to, p)); });
}

int KillTweens(Component& target) {
    return TweenRunner::Of(target.engine()).KillTarget(&target);
}

int KillTweens(Object& target) {
    return TweenRunner::Of(target.Owner()).KillObject(target);
}

} // namespace engine
