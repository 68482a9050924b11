/*
 * Collects key, pointer, scroll, controller and tilt reports and answers the game's reads from
 * them. Edges, pointer motion and scroll are stamped with the number of the coming frame and read
 * back by comparing that stamp with the current one, so nothing needs clearing at the end of a
 * frame. Held flags and positions carry no stamp and read as last fed. Axis sums its sources anew
 * on each call. The object registers itself with the engine for its whole lifetime.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// NaN and infinities become 0 first, because clamp would let a NaN through.
float sanitised(float value) {
    return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

std::size_t keyIndex(Key key) {
    return std::size_t(static_cast<int>(key)); // Key::Count and beyond fail the range check
}

} // namespace

Input::Input(Engine& engine)
    : engine_(engine), clock_(engine.clock()),
      gamepad_("Gamepad", engine.clock(), int(GamepadAxis::Count), int(GamepadButton::Count)),
      wheel_("Wheel", engine.clock(), int(WheelAxis::Count), kWheelButtonCount) {
    // When this throws because the engine has an input already, the destructor does not run, so
    // the earlier input stays registered.
    engine.ProvideService<Input>(*this);
    defineDefaultAxes();
}

Input::~Input() {
    engine_.WithdrawService<Input>(*this);
}

Input* Input::Of(const Engine& engine) {
    return engine.Service<Input>();
}

std::uint64_t Input::frame() const {
    return clock_.FrameCount();
}

std::uint64_t Input::nextFrame() const {
    return clock_.FrameCount() + 1;
}

// --- keys

void Input::SetKey(Key key, bool down) {
    keys_.Set(keyIndex(key), down, nextFrame());
}

bool Input::KeyHeld(Key key) const {
    return keys_.Held(keyIndex(key));
}

bool Input::KeyPressed(Key key) const {
    return keys_.Pressed(keyIndex(key), frame());
}

bool Input::KeyReleased(Key key) const {
    return keys_.Released(keyIndex(key), frame());
}

bool Input::AnyKeyPressed() const {
    return keys_.AnyPressed(frame());
}

// --- pointers

Input::Track& Input::track(int id) {
    // Pointers that went up before this frame are forgotten, so finger ids do not pile up.
    std::erase_if(pointers_, [&](const auto& entry) {
        const Track& t = entry.second;
        // A release stamped 7 survives reports fed while the clock reads 6 and is dropped by the
        // first one fed at 7. A pointer that has only moved keeps kNever and stays.
        return !t.held && t.releasedIn != kNever && t.releasedIn <= frame();
    });
    // A new or forgotten id gets a fresh Track, whose first report sets the position without
    // counting as motion.
    return pointers_[id];
}

void Input::moveTrack(Track& t, glm::vec2 position) {
    if (!t.seen) {
        t.seen = true;
        t.position = position;
        return;
    }
    // The first move for a new frame clears the old total and later ones add to it: from x = 10,
    // moves to 14 and 19 before the same frame leave a delta of 9.
    if (t.movedIn != nextFrame()) t.delta = glm::vec2(0.0f);
    t.movedIn = nextFrame();
    t.delta += position - t.position;
    t.position = position;
}

void Input::PointerDown(int id, glm::vec2 position) {
    Track& t = track(id);
    moveTrack(t, position);
    // A repeated down still moves the pointer but makes no second press edge.
    if (t.held) return;
    t.held = true;
    t.pressedIn = nextFrame();
}

void Input::PointerMove(int id, glm::vec2 position) {
    moveTrack(track(id), position);
}

void Input::PointerUp(int id, glm::vec2 position) {
    Track& t = track(id);
    moveTrack(t, position);
    if (!t.held) return;
    t.held = false;
    t.releasedIn = nextFrame();
}

void Input::AddScroll(float notches) {
    if (!std::isfinite(notches)) return;
    // Scroll accumulates like pointer motion: notches for the same frame add up, and the first for
    // a new frame drops the old sum.
    if (scrolledIn_ != nextFrame()) scroll_ = 0;
    scrolledIn_ = nextFrame();
    scroll_ += notches;
}

float Input::Scroll() const {
    return scrolledIn_ == frame() ? scroll_ : 0.0f;
}

PointerState Input::stateOf(int id, const Track& t) const {
    PointerState s;
    s.id = id;
    s.position = t.position;
    // The track keeps its old delta after the frame has passed; the stamp is what hides it.
    s.delta = t.movedIn == frame() ? t.delta : glm::vec2(0.0f);
    s.held = t.held;
    s.pressed = t.pressedIn == frame();
    s.released = t.releasedIn == frame();
    return s;
}

std::vector<PointerState> Input::Pointers() const {
    std::vector<PointerState> out;
    for (const auto& [id, t] : pointers_) {
        PointerState s = stateOf(id, t);
        // A tap that began and ended between two frames is no longer held, yet its edges still
        // list it. A hovering pointer is left out here, though Pointer finds it by id.
        if (s.held || s.released || s.pressed) out.push_back(s);
    }
    return out;
}

std::optional<PointerState> Input::Pointer(int id) const {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return std::nullopt;
    return stateOf(id, it->second);
}

glm::vec2 Input::PointerPosition() const {
    auto p = Pointer(0);
    return p ? p->position : glm::vec2(0.0f);
}

bool Input::PointerHeld() const {
    auto p = Pointer(0);
    return p && p->held;
}

bool Input::PointerPressed() const {
    auto p = Pointer(0);
    return p && p->pressed;
}

bool Input::PointerReleased() const {
    auto p = Pointer(0);
    return p && p->released;
}

// --- axes

void Input::defineDefaultAxes() {
    using P = AxisDefinition::PointerSource;
    using D = AxisDefinition::DriveSource;
    // The controller and wheel come in through the drive mapping, with its dead zones and pedals.
    DefineAxis({"Horizontal",
                {Key::RightArrow, Key::D},
                {Key::LeftArrow, Key::A},
                std::nullopt,
                P::None,
                0.1f,
                true,
                D::Steer});
    DefineAxis({"Vertical",
                {Key::UpArrow, Key::W},
                {Key::DownArrow, Key::S},
                std::nullopt,
                P::None,
                0.1f,
                true,
                D::GasMinusBrake});
    // The pointer axes are unbounded, since 50 pixels in one frame give 5, which a clamp would
    // flatten to 1.
    DefineAxis({"Mouse X", {}, {}, std::nullopt, P::MotionX, 0.1f, false});
    DefineAxis({"Mouse Y", {}, {}, std::nullopt, P::MotionY, 0.1f, false});
    DefineAxis({"Mouse ScrollWheel", {}, {}, std::nullopt, P::Scroll, 0.1f, false});
}

void Input::DefineAxis(AxisDefinition definition) {
    // Copied first, because the definition, name included, is moved away in the assignment below.
    std::string name = definition.name;
    // Redefining an axis also puts the value given by SetAxis back to 0.
    axes_[name] = AxisEntry{std::move(definition), 0};
}

bool Input::HasAxis(std::string_view name) const {
    return axes_.find(name) != axes_.end();
}

void Input::SetAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), AxisEntry{{std::string(name)}, 0}).first;
    // A non-finite value is stored as 0 even for an unbounded axis; it would otherwise spoil every
    // sum until the next SetAxis.
    it->second.value = it->second.definition.bounded ? sanitised(value) : (std::isfinite(value) ? value : 0);
}

float Input::keyPart(const AxisDefinition& d) const {
    auto any = [&](const std::vector<Key>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&](Key k) { return KeyHeld(k); });
    };
    // Opposite keys cancel out to 0, and two keys for the same direction still count as 1.
    return (any(d.positiveKeys) ? 1.0f : 0.0f) - (any(d.negativeKeys) ? 1.0f : 0.0f);
}

float Input::pointerPart(const AxisDefinition& d) const {
    using P = AxisDefinition::PointerSource;
    // Scroll is kept apart from the pointers, so it is answered before the lookup and works with
    // no pointer known.
    if (d.pointer == P::Scroll) return Scroll() * d.pointerScale;
    if (d.pointer == P::None) return 0;
    auto p = Pointer(0);
    if (!p) return 0;
    return (d.pointer == P::MotionX ? p->delta.x : p->delta.y) * d.pointerScale;
}

float Input::Axis(std::string_view name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        // emplace reports an insertion just the first time a name comes up, which limits the
        // warning to one; the set is mutable so that this const read can record it.
        if (unknownAxesLogged_.emplace(name).second) log::Warning("input axis '{}' is not defined", name);
        return 0;
    }
    const AxisDefinition& d = it->second.definition;
    float value = it->second.value + keyPart(d) + pointerPart(d);
    if (d.gamepadAxis) value += gamepad_.Axis(*d.gamepadAxis);
    if (d.drive != AxisDefinition::DriveSource::None) {
        DriveAxes drive = Drive();
        value += d.drive == AxisDefinition::DriveSource::Steer ? drive.steer : drive.gas - drive.brake;
    }
    // Clamped once, after adding: a positive key held against a steer of -0.4 gives 0.6, and
    // together with +0.4 it gives 1.
    return d.bounded ? std::clamp(value, -1.0f, 1.0f) : value;
}

// --- devices

DriveAxes Input::Drive() const {
    return MapDrive(gamepad_, wheel_, deadZones_);
}

void Input::SetTilt(float x, float y) {
    tilt_ = {sanitised(x), sanitised(y)};
}

// Releases are stamped for the next frame like ordinary ones, so the game sees their edges. Values
// from SetAxis, scroll and tilt are left as they are.
void Input::ReleaseAll() {
    keys_.ReleaseAll(nextFrame());
    for (auto& [id, t] : pointers_)
        if (t.held) {
            // Only held pointers are touched, so one that is already up keeps its own release
            // stamp.
            t.held = false;
            t.releasedIn = nextFrame();
        }
    gamepad_.ReleaseAll();
    wheel_.ReleaseAll();
}

} // namespace engine
