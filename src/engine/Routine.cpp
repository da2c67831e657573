/*
 * Runs coroutines as timed routines on one shared scheduler. Starting one resumes it up to its
 * first wait; each awaiter records in the promise what to wait for, and the tick resumes the
 * innermost routine of a chain once that wait is over. While a routine is being resumed, stopped
 * entries are only marked, and their frames are freed by a later sweep. A Routine object owns its
 * coroutine until release, after which the scheduler entry or the awaiting parent's promise holds
 * it.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Comparisons of accumulated frame time allow for rounding, so that sixty steps of 1/60 s
// count as one second.
constexpr double kTimeSlack = 1e-7;

struct Entry {
    uint64_t id;
    const Behaviour* owner;
    Routine::Handle handle;
    bool stopped = false;
};

struct Scheduler {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    uint64_t running = 0;  // id of the entry being resumed, so a routine can stop itself safely
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

// The promise holds its child as a plain handle, which frees nothing by itself. The child is
// therefore destroyed first, while the parent's promise can still be read.
void DestroyChain(Routine::Handle h) {
    if (!h) return;
    DestroyChain(h.promise().child);
    h.destroy();
}

bool Ready(const Routine::promise_type& p) {
    switch (p.wait) {
        case Routine::Wait::None: return true;
        case Routine::Wait::Seconds: return Time::timeAsDouble() + kTimeSlack >= p.until;
        case Routine::Wait::Realtime: return Time::unscaledTimeAsDouble() + kTimeSlack >= p.until;
        // Strictly greater, so a wait begun in frame 10 ends in frame 11 even if a tick still
        // follows in frame 10.
        case Routine::Wait::Frame: return Time::frameCount() > p.frame;
        // An empty predicate counts as fulfilled, so it cannot hold a routine for ever.
        case Routine::Wait::Until: return !p.predicate || p.predicate();
    }
    return true;
}

void Rethrow(Routine::Handle h) {
    if (h.promise().error) std::rethrow_exception(h.promise().error);
}

// Advances the innermost awaited routine; true when the whole chain is done.
bool Step(Routine::Handle h) {
    auto& p = h.promise();
    if (p.child) {
        if (!Step(p.child)) return false;
        Routine::Handle child = p.child;
        // Cleared before the child is destroyed, so a later DestroyChain cannot reach a freed
        // frame. The error is copied out first because it lives in that frame.
        p.child = {};
        auto error = child.promise().error;
        child.destroy();
        if (error) std::rethrow_exception(error);
        // The parent goes on in the same tick in which its child ended.
        p.wait = Routine::Wait::None;
    }
    if (!Ready(p)) return false;
    // Reset before the resume, since the body's next co_await writes its new wait here during that
    // call.
    p.wait = Routine::Wait::None;
    p.predicate = nullptr;
    h.resume();
    // An exception thrown here passes up through the Step calls of the parents without resuming
    // them, so Tick ends the whole chain.
    Rethrow(h);
    return h.done();
}

// Frees stopped routines; only safe while none is being resumed.
void Sweep() {
    auto& s = S();
    std::vector<Entry> kept;
    kept.reserve(s.entries.size());
    for (auto& e : s.entries) {
        if (e.stopped) DestroyChain(e.handle);
        else kept.push_back(e);
    }
    s.entries = std::move(kept);
}

void InstallTick() {
    if (!Engine::Get().HasStage(FrameStage::Routines)) Engine::Get().SetStage(FrameStage::Routines, [] { Routines::Tick(); });
}

}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        DestroyChain(h_);
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() { DestroyChain(h_); }

// Returning false lets the parent go on without suspending, so a nested routine that never waits
// costs no frame. Otherwise the parent stays suspended and Step drives the child through its
// promise.
bool Routine::await_suspend(Handle parent) {
    Handle child = release();
    child.resume();  // a nested routine starts at once, like a started one
    Rethrow(child);
    if (child.done()) {
        child.destroy();
        return false;
    }
    parent.promise().child = child;
    return true;
}

void Seconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait::Seconds;
    h.promise().until = Time::timeAsDouble() + seconds;
}

void SecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait::Realtime;
    h.promise().until = Time::unscaledTimeAsDouble() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait::Frame;
    h.promise().frame = Time::frameCount();
}

void Until::await_suspend(Routine::Handle h) const {
    h.promise().wait = Routine::Wait::Until;
    h.promise().predicate = predicate;
}

RoutineHandle Routines::Start(Behaviour& owner, Routine routine) {
    if (!routine) return {};
    InstallTick();
    auto& s = S();
    const uint64_t id = s.nextId++;
    Routine::Handle h = routine.release();
    // Start may be called from inside another routine, so the outer id is kept and put back
    // afterwards.
    const uint64_t outer = s.running;
    s.running = id;
    // Stays true when the first resume throws, so the failed coroutine is destroyed below.
    bool done = true;
    try {
        h.resume();
        Rethrow(h);
        done = h.done();
    } catch (const std::exception& e) {
        Log::Error("routine: ", e.what());
    } catch (...) {
        Log::Error("routine: unknown exception");
    }
    s.running = outer;
    // A routine may have stopped itself (or its owner) before its first wait.
    const bool stoppedMeanwhile = std::any_of(s.entries.begin(), s.entries.end(), [&](const Entry& e) {
        return e.id == id && e.stopped;
    });
    if (done || stoppedMeanwhile) {
        DestroyChain(h);
        s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.id == id; }),
                        s.entries.end());
        // The handle of a routine that has already ended is not empty, but IsRunning gives false
        // for it.
        return RoutineHandle(id);
    }
    s.entries.push_back({id, &owner, h, false});
    return RoutineHandle(id);
}

// Ids start at 1, so an empty handle matches no entry.
void Routines::Stop(const RoutineHandle& handle) {
    auto& s = S();
    for (auto& e : s.entries)
        if (e.id == handle.id()) e.stopped = true;
    if (s.running == 0) Sweep();
}

void Routines::StopAll(const Behaviour& owner) {
    auto& s = S();
    bool any = false;
    for (auto& e : s.entries)
        if (e.owner == &owner && !e.stopped) { e.stopped = true; any = true; }
    if (any && s.running == 0) Sweep();
}

bool Routines::IsRunning(const RoutineHandle& handle) {
    for (auto& e : S().entries)
        if (e.id == handle.id() && !e.stopped) return true;
    return false;
}

size_t Routines::Count() {
    size_t n = 0;
    for (auto& e : S().entries) n += e.stopped ? 0 : 1;
    return n;
}

void Routines::Tick() {
    auto& s = S();
    if (s.running != 0) return;  // a sweep requested from inside a routine waits for the tick's end
    const size_t count = s.entries.size();  // routines started during this tick wait for the next
    for (size_t i = 0; i < count && i < s.entries.size(); ++i) {
        if (s.entries[i].stopped) continue;
        // Id and handle are copied because the resumed routine may start others, and the growing
        // vector would invalidate a reference. The entry is looked up again by id afterwards.
        const uint64_t id = s.entries[i].id;
        Routine::Handle h = s.entries[i].handle;
        s.running = id;
        bool done = false;
        try {
            done = Step(h);
        } catch (const std::exception& e) {
            Log::Error("routine: ", e.what());
            done = true;
        } catch (...) {
            Log::Error("routine: unknown exception");
            done = true;
        }
        s.running = 0;
        if (done)
            for (auto& e : s.entries)
                if (e.id == id) e.stopped = true;
    }
    Sweep();
}

// The id counter is not reset, so a handle from before never names a routine started later.
void Routines::Clear() {
    auto& s = S();
    for (auto& e : s.entries) DestroyChain(e.handle);
    s.entries.clear();
    s.running = 0;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // On refusal the routine parameter is destroyed on return, which frees the coroutine before
    // any of its body has run.
    if (!node() || !node()->activeInHierarchy() || destroyed()) {
        Log::Warning("StartRoutine on an inactive object is ignored");
        return {};
    }
    return Routines::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { Routines::Stop(handle); }

void Behaviour::StopAllRoutines() { Routines::StopAll(*this); }

}  // namespace engine
