/*
 * Runs coroutines on behalf of components and fires named delayed calls, both timed by the clock.
 * A routine that waits ends up in Suspend, which notes what it waits for; ResumeDue and
 * ResumeEndOfFrame later walk the list and continue the routines whose wait is over. Stopping and
 * cancelling set flags, and the erasing is left to compact. The depth_ counter tells nested code
 * that a walk or a resume is under way, so entries still in use are not erased beneath it.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
void Suspend(RoutineState* state, std::coroutine_handle<> at, WaitKind kind, double seconds,
             std::function<bool()> predicate) {
    if (!state) throw std::logic_error("a routine waited without being started on a component");
    state->resumeAt = at;
    state->wait = kind;
    state->predicate = std::move(predicate);
    // The frame in which the wait began lets due() refuse to resume within that same frame: a wait
    // of 0 seconds begun in frame 10 continues in frame 11 at the earliest.
    state->waitFrame = state->clock->FrameCount();
    if (kind == WaitKind::GameSeconds) state->until = state->clock->GameTime() + seconds;
    if (kind == WaitKind::RealSeconds) state->until = state->clock->RealTime() + seconds;
}
} // namespace detail

RoutineScheduler::~RoutineScheduler() = default;

// Time is summed from 1/60 s frames; without a tolerance a 1 s wait would often take 61 of them.
constexpr double kTimeTolerance = 1e-9;

// The life token is tested first, because the owner pointer may be followed only while the
// component is alive. The deactivation count catches an object that was switched off and on again
// between two checks: it is active now, but its count differs from the one stored by Start.
static bool ownerGone(const RoutineState& s) {
    return !s.ownerLife->alive || !s.owner->object().ActiveInHierarchy() ||
           s.owner->object().DeactivationCount() != s.ownerDeactivations;
}

// Runs the routine up to its first wait before returning, so the handle may already refer to a
// finished routine. An invalid routine or an inactive or destroyed owner gives an empty handle.
RoutineHandle RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.object().ActiveInHierarchy() || owner.IsDestroyed()) {
        log::Warning("{} on '{}': routine {} not started: the object is inactive", owner.TypeName(),
                     owner.object().Path(), name);
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->clock = &clock_;
    state->owner = &owner;
    state->ownerLife = owner.lifeToken();
    state->ownerDeactivations = owner.object().DeactivationCount();
    state->name = std::move(name);
    state->root = std::move(routine);
    // The promise keeps the address of the state. That address stays good while routines_ grows,
    // because the vector holds pointers and not the states themselves.
    state->root.handle().promise().state = state.get();
    state->resumeAt = state->root.handle();
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    // The id is copied out before resuming: a routine that finishes at once may be erased inside
    // resume, after which s must not be read.
    RoutineHandle handle{s.id};
    resume(s);
    return handle;
}

void RoutineScheduler::resume(RoutineState& s) {
    // The old wait is cleared before control enters the coroutine, because the next Suspend fills
    // these same fields. Clearing them afterwards would wipe out the new wait.
    auto at = std::exchange(s.resumeAt, {});
    s.wait = WaitKind::None;
    s.predicate = nullptr;
    s.running = true;
    ++depth_;
    at.resume(); // exceptions are kept in the promise, never thrown here
    --depth_;
    s.running = false;
    if (s.root.handle().done()) finish(s);
    // This may destroy s, so nothing may touch it afterwards.
    if (depth_ == 0) compact();
}

// Logs an exception that escaped the routine and marks the routine for removal. The routine may
// have outlived its owner, hence the life check before the type name and path are read.
void RoutineScheduler::finish(RoutineState& s) {
    if (auto error = s.root.handle().promise().error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        log::Error("{} on '{}': routine {}: {}",
                   s.ownerLife->alive ? s.owner->TypeName() : std::string("(destroyed)"),
                   s.ownerLife->alive ? s.owner->object().Path() : std::string("?"),
                   s.name.empty() ? "(unnamed)" : s.name, what);
    }
    s.stopped = true;
}

bool RoutineScheduler::due(const RoutineState& s) const {
    const std::uint64_t frame = clock_.FrameCount();
    switch (s.wait) {
    case WaitKind::GameSeconds:
        return s.waitFrame < frame && clock_.GameTime() + kTimeTolerance >= s.until;
    case WaitKind::RealSeconds:
        return s.waitFrame < frame && clock_.RealTime() + kTimeTolerance >= s.until;
    case WaitKind::NextFrame:
        return s.waitFrame < frame;
    case WaitKind::Until: {
        if (s.waitFrame >= frame) return false;
        // Starts as false, so a predicate that ends without giving a result counts as not yet true
        // and is asked again in a later frame.
        bool holds = false;
        SafeCall(s.owner, "WaitUntil in " + s.name, [&] { holds = s.predicate(); });
        return holds;
    }
    case WaitKind::EndOfFrame:
    case WaitKind::None:
        return false;
    }
    return false;
}

// Raising depth_ keeps a nested resume or Stop from erasing entries during the walk, which would
// shift the indices and free s. The size is read anew each time round, because a resumed routine
// may start others.
void RoutineScheduler::ResumeDue() {
    ++depth_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& s = *routines_[i];
        if (s.stopped || s.running || !s.resumeAt) continue;
        if (ownerGone(s)) {
            s.stopped = true;
            continue;
        }
        // Asking due() can run a predicate, which may stop this routine or deactivate its owner,
        // so both are checked again before resuming.
        if (due(s) && !s.stopped && !ownerGone(s)) resume(s);
    }
    --depth_;
    compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++depth_;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& s = *routines_[i];
        // There is no frame check here. A routine started during this walk that waits for the end
        // of the frame is resumed in the same walk, while one that waits for it again after being
        // resumed has been passed and stays until the next call.
        if (s.stopped || s.running || s.wait != WaitKind::EndOfFrame) continue;
        if (ownerGone(s)) {
            s.stopped = true;
            continue;
        }
        resume(s);
    }
    --depth_;
    compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : routines_)
        if (s->id == handle.id) s->stopped = true;
    if (depth_ == 0) compact();
}

// Names need not be unique: every routine of this owner with the name is stopped.
void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (auto& s : routines_)
        if (s->owner == &owner && s->name == name) s->stopped = true;
    if (depth_ == 0) compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& s : routines_)
        if (s->owner == &owner) s->stopped = true;
    if (depth_ == 0) compact();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->stopped; }));
}

// Delayed calls outlast the deactivation of their object; here they are cancelled only when the
// component itself is gone. Running routines are left alone, since their frames are in use.
void RoutineScheduler::Prune() {
    for (auto& s : routines_)
        if (!s->stopped && !s->running && ownerGone(*s)) s->stopped = true;
    for (auto& c : calls_)
        if (!c.ownerLife->alive) c.cancelled = true;
    if (depth_ == 0) compact();
}

void RoutineScheduler::compact() {
    // A routine that stopped itself is still on the stack: keep its frame until it has suspended.
    std::erase_if(routines_,
                  [](const std::unique_ptr<RoutineState>& s) { return s->stopped && !s->running; });
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

// Does not look for an earlier call of the same name, so asking twice queues two calls. The delay
// counts in game time.
void RoutineScheduler::CallLater(Component& owner, std::string name, double seconds,
                                 std::function<void()> call) {
    calls_.push_back(
        {&owner, owner.lifeToken(), std::move(name), clock_.GameTime() + seconds, std::move(call)});
}

void RoutineScheduler::Cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void RoutineScheduler::CancelAll(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

bool RoutineScheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.owner == &owner && c.name == name;
    });
}

void RoutineScheduler::RunDueCalls() {
    const std::size_t count = calls_.size(); // calls made by these run from the next frame
    // A call that starts or stops a routine must not compact the list while it is walked.
    ++depth_;
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].due > clock_.GameTime() + kTimeTolerance) continue;
        // Marked before the call runs, so that inside it IsPending no longer counts this entry and
        // the call can queue itself again under the same name.
        calls_[i].cancelled = true;
        if (!calls_[i].ownerLife->alive) continue;
        auto call = std::move(calls_[i].call); // the vector may grow while it runs
        Component* owner = calls_[i].owner;
        std::string name = calls_[i].name;
        SafeCall(owner, "delayed call " + name, call);
    }
    --depth_;
    if (depth_ == 0) compact();
}

} // namespace engine
