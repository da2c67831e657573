#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;

// A timed routine: a C++20 coroutine that runs on the main thread, resumed by the frame
// loop. Start one with Behaviour::StartRoutine; it runs at once up to its first co_await.
//   co_await Seconds(1);          game time (scaled; stands still while the game is paused)
//   co_await SecondsRealtime(1);  unscaled time
//   co_await NextFrame();
//   co_await Until([&] { return done; });
//   co_await OtherRoutine();      runs the other routine to its end first
class Routine {
public:
    enum class Wait { None, Seconds, Realtime, Frame, Until };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0;
        int64_t frame = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;  // nested routine being awaited
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() { auto h = h_; h_ = {}; return h; }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

struct Seconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct SecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Names one started routine; empty when default-made.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

// The scheduler behind StartRoutine; the frame loop calls Tick once a frame.
class Routines {
public:
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Behaviour& owner);
    static bool IsRunning(const RoutineHandle& handle);
    static size_t Count();
    static void Tick();
    static void Clear();
};

}  // namespace engine
