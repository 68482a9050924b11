#pragma once
// Keeps the started routines and delayed calls and resumes them at their points of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Clock;

struct RoutineState {
    std::uint64_t id = 0;
    const Clock* clock = nullptr;
    Component* owner = nullptr;
    LifeToken ownerLife;
    std::uint64_t ownerDeactivations = 0;
    std::string name;
    Routine root;
    std::coroutine_handle<> resumeAt;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> predicate;
    std::uint64_t waitFrame = 0;
    bool running = false;
    bool stopped = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, std::string name, Routine routine);
    void Stop(RoutineHandle handle);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    std::size_t RunningCount() const;

    // Resumes every routine whose wait is over (not the end-of-frame ones).
    void ResumeDue();
    void ResumeEndOfFrame();

    void CallLater(Component& owner, std::string name, double seconds, std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    void RunDueCalls();

    // Ends everything owned by components that are gone or whose objects went inactive.
    void Prune();

private:
    struct DelayedCall {
        Component* owner;
        LifeToken ownerLife;
        std::string name;
        double due;
        std::function<void()> call;
        bool cancelled = false;
    };

    void resume(RoutineState& state);
    bool due(const RoutineState& state) const;
    void finish(RoutineState& state);
    void compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<DelayedCall> calls_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0; // resume nesting: compaction waits until the outermost returns
};

} // namespace engine
