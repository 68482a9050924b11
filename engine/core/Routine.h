#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning Routine that awaits
// the waits below; it is started on a component (Component::StartRoutine) and runs up to its first
// wait before StartRoutine returns. Routines may await other routines (they run to completion first).
// Write routines as member functions taking their arguments by value: capturing lambdas that are
// coroutines leave dangling captures.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    Handle handle() const { return handle_; }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it inside the awaiting one; its error passes on to the awaiter.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    // A temporary routine (co_await ChildCo()) lives until the awaiting expression ends.
    Awaiter operator co_await() const noexcept { return {handle_}; }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies one started routine; stale handles are ignored.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Until, EndOfFrame };

namespace detail {
void Suspend(RoutineState* state, std::coroutine_handle<> at, WaitKind kind, double seconds,
             std::function<bool()> predicate);
}

// co_await WaitSeconds(2): two seconds of game time (stands still while the game is paused).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().state, h, WaitKind::GameSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

// Real time, unaffected by the time scale.
struct WaitRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().state, h, WaitKind::RealSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().state, h, WaitKind::NextFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the predicate holds (checked once per frame).
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().state, h, WaitKind::Until, 0, predicate);
    }
    void await_resume() const noexcept {}
};

// Resumes after this frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::Suspend(h.promise().state, h, WaitKind::EndOfFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

} // namespace engine
