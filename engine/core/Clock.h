#pragma once
// The engine's clocks. Real time advances by whatever the platform reports each frame (a virtual 1/60 s
// headless); game time is real time scaled by the time scale and drives physics in fixed steps.
#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr double kFixedDeltaTime = 0.02;        // 50 Hz physics
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0; // a long hitch is not simulated in one go

    // Starts a frame that lasted `realSeconds`; returns how many fixed steps are due.
    int BeginFrame(double realSeconds);

    double RealTime() const { return realTime_; }
    double GameTime() const { return gameTime_; }
    double FixedTime() const { return fixedTime_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Game seconds of this frame; during a physics step, the fixed step.
    double DeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double FixedDeltaTime() const { return kFixedDeltaTime; }
    std::uint64_t FrameCount() const { return frame_; }

    void EnterFixedStep() {
        inFixedStep_ = true;
        fixedTime_ += kFixedDeltaTime;
    }
    void LeaveFixedStep() { inFixedStep_ = false; }

private:
    double realTime_ = 0;
    double gameTime_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    double timeScale_ = 1;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    bool inFixedStep_ = false;
    std::uint64_t frame_ = 0;
};

} // namespace engine
