/*
 * Owns the root tweens and runs them once a frame. Add hooks Tick into the engine's frame stages.
 * Tick and ForEachMatching walk tweens_ by index with busy_ raised, and Compact removes killed and
 * adopted tweens once no such walk is in progress. A callback can therefore add or kill tweens,
 * even with a Kill inside a Tick, without entries shifting under a running loop.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

constexpr int kMaxReserve = 1 << 16;

// A tween whose own code throws (a setter, a getter) is dropped; the others go on.
template <class F>
void Guarded(Tween& tween, F&& f) {
    // An exception that got out of here would skip the caller's --busy_, and Compact would then
    // remove nothing from that point on.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Tween failed and was dropped: ", e.what());
        tween.KillQuietly();
    } catch (...) {
        Log::Error("Tween failed and was dropped: unknown exception");
        tween.KillQuietly();
    }
}

}  // namespace

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    Engine& engine = Engine::Get();
    // Checked on each Add, so the stage is installed with the first tween and again whenever the
    // engine has none.
    if (!engine.HasStage(FrameStage::Tweens))
        engine.SetStage(FrameStage::Tweens, [] { Get().Tick(Time::deltaTime(), Time::unscaledDeltaTime()); });
    tweens_.push_back(std::move(tween));
}

void TweenManager::Tick(float dt, float unscaledDt) {
    ++busy_;
    // Callbacks may append; those wait for the next frame. The objects stay put while the
    // vector grows, so the raw pointer is safe for the duration of this loop.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        // Either killed earlier, perhaps by another tween's callback in this same pass, or adopted
        // by a sequence, which drives it from then on.
        if (tween->killed() || tween->nested()) continue;
        Guarded(*tween, [&] { tween->Tick(dt, unscaledDt); });
    }
    --busy_;
    Compact();
}

// Applies the action to each live root tween that matches and returns how many there were,
// including one whose action threw. The count is taken up front, so tweens added by the action's
// callbacks are not reached.
template <class Match, class Action>
int TweenManager::ForEachMatching(Match match, Action action) {
    ++busy_;
    int reached = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, not a reference: callbacks may make tweens_ grow and move its elements, and the
        // copy also keeps the tween alive through its own action.
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->killed() || tween->nested() || !match(*tween)) continue;
        ++reached;
        Guarded(*tween, [&] { action(*tween); });
    }
    --busy_;
    Compact();
    return reached;
}

template <class Match>
int TweenManager::CountPlaying(Match match) const {
    int n = 0;
    // Paused tweens and completed ones that were kept do not count as playing.
    for (const auto& tween : tweens_)
        if (!tween->nested() && tween->IsPlaying() && match(*tween)) ++n;
    return n;
}

int TweenManager::KillAll(bool complete) {
    return ForEachMatching([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Kill(const void* target, bool complete) {
    return ForEachMatching([target](const Tween& t) { return t.targetKey() == target; },
                           [complete](Tween& t) { t.Kill(complete); });
}

// Integer and string ids are kept apart: a tween with the id 5 is not found by "5".
int TweenManager::Kill(int id, bool complete) {
    return ForEachMatching([id](const Tween& t) { return t.HasId(id); }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return ForEachMatching([id](const Tween& t) { return t.HasId(id); }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Complete(const void* target) {
    return ForEachMatching([target](const Tween& t) { return t.targetKey() == target; },
                           [](Tween& t) { t.Complete(); });
}

int TweenManager::Complete(int id) {
    return ForEachMatching([id](const Tween& t) { return t.HasId(id); }, [](Tween& t) { t.Complete(); });
}

int TweenManager::Complete(std::string_view id) {
    return ForEachMatching([id](const Tween& t) { return t.HasId(id); }, [](Tween& t) { t.Complete(); });
}

int TweenManager::PlayingCount(const void* target) const {
    return CountPlaying([target](const Tween& t) { return t.targetKey() == target; });
}

int TweenManager::PlayingCount(int id) const {
    return CountPlaying([id](const Tween& t) { return t.HasId(id); });
}

int TweenManager::PlayingCount(std::string_view id) const {
    return CountPlaying([id](const Tween& t) { return t.HasId(id); });
}

int TweenManager::activeCount() const {
    // Unlike PlayingCount, this includes paused tweens and completed ones that have not been
    // killed.
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return t->IsActive() && !t->nested(); }));
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    // Negative values count as 0, so 200 and -1 reserve 200. A sum above 65536 logs a warning and
    // reserves 65536.
    const long wanted = static_cast<long>(std::max(0, tweens)) + std::max(0, sequences);
    if (wanted > kMaxReserve) Log::Warning("TweenManager: capacity ", wanted, " is more than reserved");
    tweens_.reserve(static_cast<size_t>(std::min<long>(wanted, kMaxReserve)));
}

void TweenManager::Clear() {
    // This only sets a flag, so Clear may be called from a callback: Compact then returns at once
    // and the outermost loop's Compact does the removal.
    for (auto& tween : tweens_) tween->KillQuietly();
    Compact();
}

void TweenManager::Compact() {
    // An inner loop has ended while an outer one still indexes tweens_; the outer one compacts
    // when it is done.
    if (busy_ > 0) return;
    // Dropped tweens are destroyed only once the list is whole again: their callbacks'
    // captures may reach back into the manager as they go.
    std::vector<std::shared_ptr<Tween>> dropped;
    size_t kept = 0;
    // Kept tweens slide down in their order: from A, a killed B and C, the list becomes A, C and B
    // goes to dropped.
    for (auto& tween : tweens_) {
        if (tween->killed() || tween->nested())
            dropped.push_back(std::move(tween));
        else
            tweens_[kept++] = std::move(tween);
    }
    tweens_.resize(kept);
}

}  // namespace engine
