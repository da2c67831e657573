/*
 * Plays nested tweens and callbacks along one timeline, driven by the clock of the sequence
 * itself. The building calls add items and stretch the duration until the sequence starts; Startup
 * then gathers the times at which something begins or ends. From there Apply turns eased progress
 * into a position, and Render walks through the gathered times on the way to it, so a long frame
 * skips nothing. shown_ and the shown time of an item remember what was last displayed, with a
 * negative value for not reached yet.
 */
#include "engine/TweenSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {

// Negative, infinite and NaN times become 0, so item starts and durations built from them stay
// ordered.
float SanitizedTime(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning("TweenSequence: time ", seconds, " is not a time, using 0");
    return 0;
}

// Arrival at `time`: forwards it counts once reached, backwards once gone below or onto it.
bool Reaches(double from, double to, double time) {
    // The starting point is left out in both directions, so a callback at a turning point does not
    // fire twice. Going from 1 to 3 fires one at 3 but not at 1; going back from 3 to 1 fires the
    // one at 1 but not at 3.
    return from < to ? (from < time && time <= to) : (to <= time && time < from);
}

}  // namespace

// With a linear ease the position follows the clock evenly, and nested tweens keep their own pace.
TweenSequence::TweenSequence() : Tween(0, {}) { SetEase(Ease::Linear); }

bool TweenSequence::Editable() const {
    if (!started()) return true;
    Log::Warning("TweenSequence: cannot change a sequence that has started");
    return false;
}

bool TweenSequence::Place(float at, std::shared_ptr<Tween> tween) {
    if (!Editable()) return false;
    if (!tween || tween.get() == this || !tween->CanBeNested() || !std::isfinite(tween->TotalDuration())) {
        Log::Warning("TweenSequence: tween cannot be nested (missing, running, endless, killed or nested)");
        return false;
    }
    // Adoption comes after the checks, so a refused tween is left as it was. The duration grows
    // only if needed: a tween of 3 seconds placed at 1 in a sequence of 2 makes it 4.
    tween->AdoptInto();
    const double end = at + tween->TotalDuration();
    SetDurationInternal(std::max(duration(), static_cast<float>(end)));
    items_.push_back({at, std::move(tween), {}, -1});
    return true;
}

bool TweenSequence::Append(std::shared_ptr<Tween> tween) {
    const float at = duration();
    if (!Place(at, std::move(tween))) return false;
    // Set only on success, so Join lines up with a tween that was really appended. Intervals,
    // callbacks and inserts leave it alone.
    lastAppend_ = at;
    return true;
}

bool TweenSequence::Join(std::shared_ptr<Tween> tween) { return Place(lastAppend_, std::move(tween)); }

bool TweenSequence::Insert(float at, std::shared_ptr<Tween> tween) {
    return Place(SanitizedTime(at), std::move(tween));
}

bool TweenSequence::AppendInterval(float seconds) {
    if (!Editable()) return false;
    SetDurationInternal(duration() + SanitizedTime(seconds));
    return true;
}

bool TweenSequence::PrependInterval(float seconds) {
    if (!Editable()) return false;
    const float shift = SanitizedTime(seconds);
    for (Item& item : items_) item.start += shift;
    // Moves along with the items, so a later Join still starts together with the last appended
    // tween.
    lastAppend_ += shift;
    SetDurationInternal(duration() + shift);
    return true;
}

bool TweenSequence::AppendCallback(TweenCallback callback) { return InsertCallback(duration(), std::move(callback)); }

bool TweenSequence::InsertCallback(float at, TweenCallback callback) {
    if (!Editable()) return false;
    const float time = SanitizedTime(at);
    SetDurationInternal(std::max(duration(), time));
    items_.push_back({time, nullptr, std::move(callback), -1});
    return true;
}

bool TweenSequence::Startup() {
    marks_.clear();
    marks_.reserve(items_.size() * 2);
    for (const Item& item : items_) {
        marks_.push_back(item.start);
        if (!item.tween) continue;
        // A nested tween changed after it was placed must still get its whole time.
        const double end = item.start + item.tween->TotalDuration();
        if (std::isfinite(end)) {
            marks_.push_back(end);
            SetDurationInternal(std::max(duration(), static_cast<float>(end)));
        } else {
            Log::Warning("TweenSequence: a nested tween was made endless after it was placed; it plays one loop");
            item.tween->SetLoops(1, LoopType::Restart);
            marks_.push_back(item.start + item.tween->TotalDuration());
        }
    }
    // Render needs the times in ascending order, and without duplicates it stops once at a time
    // shared by several items.
    std::sort(marks_.begin(), marks_.end());
    marks_.erase(std::unique(marks_.begin(), marks_.end()), marks_.end());
    // Lies before time 0, so callbacks at 0 count as reached by the first render.
    shown_ = -1;
    return true;
}

void TweenSequence::Apply(int /*cycle*/, float eased) {
    // Overshooting eases would ask for times outside the timeline.
    const double position = eased >= 1 ? duration() : std::clamp(eased, 0.0f, 1.0f) * static_cast<double>(duration());
    Render(position);
}

// Stops at the marks strictly between the old and new positions, then at the new one. From 0.5 to
// 2.5 with marks 0, 1, 2 and 3 it renders 1, 2 and 2.5. A callback may kill the sequence, hence
// the check before each stop.
void TweenSequence::Render(double position) {
    if (position > shown_) {
        for (size_t i = 0; i < marks_.size() && !killed(); ++i)
            if (marks_[i] > shown_ && marks_[i] < position) RenderAt(marks_[i]);
    } else if (position < shown_) {
        for (size_t i = marks_.size(); i-- > 0 && !killed();)
            if (marks_[i] < shown_ && marks_[i] > position) RenderAt(marks_[i]);
    }
    if (!killed()) RenderAt(position);
}

void TweenSequence::RenderAt(double position) {
    // The old position is kept for Reaches, because shown_ moves on before callbacks run.
    const double from = shown_;
    shown_ = position;
    for (Item& item : items_) {
        if (item.tween)
            Show(item, position);
        else if (Reaches(from, position, item.start))
            Fire(item.callback, "sequence callback");
        if (killed()) return;
    }
}

void TweenSequence::Show(Item& item, double position) {
    Tween& tween = *item.tween;
    const double local = position - item.start;
    // A tween not reached yet is left untouched. One that was reached and is now behind the
    // position, as in a yoyo, goes on to be clamped to its time 0.
    if (tween.killed() || (local < 0 && item.shown < 0)) return;
    // Past its end a tween is held there: with a start of 2 and a length of 1, position 5 shows
    // time 1.
    const double time = std::clamp(local, 0.0, tween.TotalDuration());
    if (time == item.shown) return;
    if (!tween.TargetAlive()) {
        Log::Debug("TweenSequence: a nested tween's target is gone, skipping it");
        tween.KillQuietly();
        return;
    }
    item.shown = time;
    tween.Goto(time);
}

void TweenSequence::BeginCycle(int /*cycle*/) {
    // A yoyo cycle plays back from where the last one ended, so its items must stay in place.
    if (loopType() != LoopType::Yoyo) RewindItems();
}

void TweenSequence::Rewind() {
    ResetClock();
    RewindItems();
}

void TweenSequence::RewindItems() {
    // Backwards, so that of two tweens on one value the earlier one's start is what remains.
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (!item.tween || item.shown < 0 || item.tween->killed()) continue;
        item.tween->Rewind();
        // Marks the tween as already standing at its start, so Show leaves it alone until the
        // timeline moves past that point.
        item.shown = 0;
    }
    shown_ = -1;
}

}  // namespace engine
