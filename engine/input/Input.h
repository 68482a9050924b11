#pragma once
// The input the game reads each frame: keys, pointers (mouse and touches), named axes ("Horizontal",
// "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"), a game controller, a steering wheel and the
// device tilt. The platform feeds it; headless, tests and the game driver set it directly.
//
// Every change is seen from the next frame on, and a press or release shows as an edge in exactly one
// frame (read between frames, the edges of the frame just run). An Input belongs to one engine, which
// it must not outlive, and is found from it with Input::Of.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/AxisDefinition.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/Controller.h"
#include "engine/input/DriveMapping.h"
#include "engine/input/Key.h"
#include "engine/input/PointerState.h"

namespace engine {

class Clock;
class Engine;

class Input {
public:
    // Throws std::logic_error when the engine has an input already.
    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Of(const Engine& engine);

    // --- keys
    void SetKey(Key key, bool down);
    bool KeyHeld(Key key) const;
    bool KeyPressed(Key key) const;
    bool KeyReleased(Key key) const;
    bool AnyKeyPressed() const;

    // --- pointers
    void PointerDown(int id, glm::vec2 position);
    void PointerMove(int id, glm::vec2 position);
    void PointerUp(int id, glm::vec2 position);
    // Scroll-wheel notches (positive away from the player).
    void AddScroll(float notches);
    // Pointers held now or released in this frame.
    std::vector<PointerState> Pointers() const;
    std::optional<PointerState> Pointer(int id) const;
    // The primary pointer (id 0): where it was last seen, and its state.
    glm::vec2 PointerPosition() const;
    bool PointerHeld() const;
    bool PointerPressed() const;
    bool PointerReleased() const;
    float Scroll() const;

    // --- axes
    // Replaces any axis of that name.
    void DefineAxis(AxisDefinition definition);
    bool HasAxis(std::string_view name) const;
    // An axis' own value, added to what its keys and devices give, kept until set again (tests, the
    // game driver, on-screen controls). Defines a bounded axis when there is none of that name.
    void SetAxis(std::string_view name, float value);
    // 0 for an axis nobody defined (logged once per name).
    float Axis(std::string_view name) const;

    // --- devices
    Controller& Gamepad() { return gamepad_; }
    const Controller& Gamepad() const { return gamepad_; }
    Controller& Wheel() { return wheel_; }
    const Controller& Wheel() const { return wheel_; }
    // Steering, gas and brake from the controller and wheel (also part of "Horizontal" and "Vertical").
    DriveAxes Drive() const;
    DeadZones& ControllerDeadZones() { return deadZones_; }
    // Device tilt for tilt steering: -1 (left) … 1 (right); y is forward (-1) and back (1).
    void SetTilt(float x, float y = 0);
    float TiltX() const { return tilt_.x; }
    float TiltY() const { return tilt_.y; }

    // Everything held goes up (focus lost, the on-screen controls hidden).
    void ReleaseAll();

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t(0);
    struct Track {
        glm::vec2 position{0.0f};
        glm::vec2 delta{0.0f};
        bool held = false;
        bool seen = false; // a first report gives the position, not motion
        std::uint64_t pressedIn = kNever, releasedIn = kNever, movedIn = kNever;
    };
    struct AxisEntry {
        AxisDefinition definition;
        float value = 0;
    };

    std::uint64_t frame() const;
    std::uint64_t nextFrame() const;
    Track& track(int id);
    void moveTrack(Track& t, glm::vec2 position);
    PointerState stateOf(int id, const Track& t) const;
    float pointerPart(const AxisDefinition& d) const;
    float keyPart(const AxisDefinition& d) const;
    void defineDefaultAxes();

    Engine& engine_;
    const Clock& clock_;
    ButtonStates keys_{std::size_t(kKeyCount)};
    std::map<int, Track> pointers_;
    float scroll_ = 0;
    std::uint64_t scrolledIn_ = kNever;
    std::map<std::string, AxisEntry, std::less<>> axes_;
    mutable std::set<std::string, std::less<>> unknownAxesLogged_;
    Controller gamepad_;
    Controller wheel_;
    DeadZones deadZones_;
    glm::vec2 tilt_{0.0f};
};

} // namespace engine
