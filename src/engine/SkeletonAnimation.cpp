/*
 * Animation entries are advanced on their tracks, and the events and completions they pass are
 * collected for delivery afterwards. Advance scales the time, AdvanceTrack splits it between the
 * current entry and the queued ones, and Play moves one entry and fills pending_. Dispatch empties
 * that list only after every track has moved, so callbacks may change tracks without disturbing
 * the step. Skin and attachments are separate state, resolved on demand by Attachment and read by
 * Picture.
 */
#include "engine/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/EventTimeline.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SafeCall.h"
#include "engine/Time.h"

namespace engine {

namespace {

std::string Where(const Node* node) { return node ? node->Path() : std::string("(no node)"); }

}  // namespace

// Listeners and undelivered notices are not copied either, and the copy numbers its listeners from
// 1 again.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Behaviour(other),
      data_(other.data_),
      skin_(other.skin_),
      initialSkin_(other.initialSkin_),
      handSet_(other.handSet_),
      color_(other.color_),
      timeScale_(other.timeScale_) {}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // The data must be in place first, since Initialize checks the initial skin against it.
    Initialize();
}

// Only track 0 counts; animations on higher tracks do not affect the pose.
SkeletonData::Pose SkeletonAnimation::Pose() const {
    if (!data_ || tracks_.empty() || !tracks_.front().current) return {};
    const TrackEntry& entry = *tracks_.front().current;
    const SkeletonData::Animation* animation = data_->FindAnimation(entry.animationName);
    return animation ? animation->PoseAt(entry.animationTime()) : SkeletonData::Pose{};
}

SkeletonData::Pose SkeletonAnimation::PoseOf(const Node& node) {
    const auto* skeleton = node.GetComponent<SkeletonAnimation>();
    return skeleton && skeleton->enabled() ? skeleton->Pose() : SkeletonData::Pose{};
}

std::string SkeletonAnimation::Picture() const {
    if (!data_) return {};
    for (const auto& slot : data_->slots()) {
        std::string attachment = Attachment(slot.name);
        if (attachment.find('/') != std::string::npos) return attachment;
    }
    return {};
}

// Nothing in this class calls it after a skin or attachment change, so the caller does. Without a
// picture the Image keeps its present sprite.
void SkeletonAnimation::ShowPicture() const {
    auto* image = node() ? node()->GetComponent<Image>() : nullptr;
    const std::string picture = Picture();
    if (image && !picture.empty()) image->SetSprite(picture);
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return data_ && data_->FindAnimation(name);
}

void SkeletonAnimation::Initialize() {
    tracks_.clear();
    // Clearing first means that an initial skin the data lacks leaves no skin, not the previous
    // one.
    skin_.clear();
    if (!initialSkin_.empty()) SetSkin(initialSkin_);
    SetSlotsToSetupPose();
}

// Checks data, track and name for both SetAnimation and AddAnimation before either touches a
// track, so a failed call changes nothing and TrackAt cannot return null for them.
const SkeletonData::Animation* SkeletonAnimation::Lookup(std::string_view name, int track) const {
    if (!data_) {
        Log::Warning("skeleton on ", Where(node()), ": no data, animation '", name, "' not played");
        return nullptr;
    }
    if (track < 0 || track >= kMaxTracks) {
        Log::Warning("skeleton on ", Where(node()), ": track ", track, " out of range");
        return nullptr;
    }
    const auto* animation = data_->FindAnimation(name);
    if (!animation) Log::Warning("skeleton on ", Where(node()), ": unknown animation '", name, "'");
    return animation;
}

SkeletonAnimation::Track* SkeletonAnimation::TrackAt(int track) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    // Tracks are created on first use, along with the empty ones below. Growing the vector can
    // move its elements, so a Track pointer must not be kept across another call.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return &tracks_[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> SkeletonAnimation::NewEntry(int track, const SkeletonData::Animation& animation,
                                                        bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->animationName = animation.name;
    entry->trackIndex = track;
    entry->duration = animation.duration;
    entry->loop = loop;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const auto* animation = Lookup(name, track);
    if (!animation) return nullptr;
    Track* t = TrackAt(track);
    // The replaced entry and its queue are dropped without a completion notice.
    t->current = NewEntry(track, *animation, loop);
    t->queue.clear();
    return t->current;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const auto* animation = Lookup(name, track);
    if (!animation) return nullptr;
    if (!std::isfinite(delay)) delay = 0;
    Track* t = TrackAt(track);
    auto entry = NewEntry(track, *animation, loop);
    // The delay counts in the track time of the entry before this one: the last queued, or the
    // current one if none is queued.
    const TrackEntry* last = t->queue.empty() ? t->current.get() : t->queue.back().get();
    if (!last) {
        // With nothing to follow, the delay becomes a lead-in that AdvanceTrack counts down before
        // the entry starts.
        entry->delay = std::max(0.0f, delay);
        t->current = entry;
        return entry;
    }
    // After an entry of 2 seconds, a delay of 0 starts this one at 2 and a delay of -0.5 at 1.5.
    // For a looping entry that is the end of its first pass.
    if (delay <= 0) delay += last->duration;
    entry->delay = std::max(0.0f, delay);
    t->queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    // Resets the slot in place, so higher tracks keep their numbers.
    tracks_[static_cast<size_t>(track)] = Track{};
}

void SkeletonAnimation::ClearTracks() { tracks_.clear(); }

void SkeletonAnimation::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f; }

bool SkeletonAnimation::SetSkin(std::string_view name) {
    // An empty or default name passes even before any data is set.
    const bool known = name.empty() || name == SkeletonData::kDefaultSkin || (data_ && data_->FindSkin(name));
    if (!known) {
        Log::Warning("skeleton on ", Where(node()), ": unknown skin '", name, "'");
        return false;
    }
    skin_ = name;
    return true;
}

void SkeletonAnimation::SetSlotsToSetupPose() { handSet_.clear(); }

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string attachment) {
    if (!data_ || data_->FindSlot(slot) < 0) {
        Log::Warning("skeleton on ", Where(node()), ": unknown slot '", slot, "'");
        return false;
    }
    // Each slot has at most one pair here, so a second call replaces the first. An empty
    // attachment is stored too, and hides whatever the skin would show.
    for (auto& [s, a] : handSet_)
        if (s == slot) {
            a = std::move(attachment);
            return true;
        }
    handSet_.emplace_back(std::string(slot), std::move(attachment));
    return true;
}

std::string SkeletonAnimation::Attachment(std::string_view slot) const {
    if (!data_) return {};
    const int index = data_->FindSlot(slot);
    if (index < 0) return {};
    for (const auto& [s, a] : handSet_)
        if (s == slot) return a;
    // A skin that has nothing for this slot does not end the search; the default skin is tried
    // next.
    for (const std::string_view skinName : {std::string_view(skin_), SkeletonData::kDefaultSkin})
        if (const auto* skin = data_->FindSkin(skinName))
            if (const auto* attachment = SkeletonData::SkinAttachment(*skin, slot)) return *attachment;
    return data_->slots()[static_cast<size_t>(index)].attachment;
}

// Both kinds of listener draw ids from one counter, so RemoveListener can search both lists
// without removing the wrong one.
int SkeletonAnimation::AddCompleteListener(Listener listener) {
    completeListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

int SkeletonAnimation::AddEventListener(EventListener listener) {
    eventListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SkeletonAnimation::RemoveListener(int id) {
    std::erase_if(completeListeners_, [id](const auto& l) { return l.first == id; });
    std::erase_if(eventListeners_, [id](const auto& l) { return l.first == id; });
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime()); }

void SkeletonAnimation::Advance(float seconds) {
    // A bad step counts as 0 but still runs, so newly set entries without a delay begin.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const float scaled = seconds * timeScale_;
    for (size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(tracks_[i], scaled);
    Dispatch();
}

// Hands the time on from entry to queued entry as each one's start comes due.
void SkeletonAnimation::AdvanceTrack(Track& track, float seconds) {
    float remaining = seconds;
    while (track.current) {
        const auto entry = track.current;
        if (!entry->begun_ && entry->delay > 0) {
            // The lead-in uses time before the entry's own time scale; what is left of the step
            // after it goes to playing.
            if (remaining < entry->delay) {
                entry->delay -= remaining;
                return;
            }
            remaining -= entry->delay;
            entry->delay = 0;
        }
        const float step = remaining * entry->timeScale;
        const TrackEntry* next = track.queue.empty() ? nullptr : track.queue.front().get();
        // The next entry's delay is compared with this entry's track time, so the entry plays on,
        // even past its duration, until that moment.
        if (!next || entry->trackTime + step < next->delay) {
            Play(entry, step);
            return;
        }
        // An entry queued after its start time had passed gives a reach of 0, and the switch
        // happens at once.
        const float reach = std::max(0.0f, next->delay - entry->trackTime);
        Play(entry, reach);
        // Turns the unused part back into track time. With 0.2 left, a time scale of 2, track time
        // 0.8 and a next delay of 1, the step is 0.4, the reach 0.2, and 0.1 passes to the next
        // entry.
        remaining = entry->timeScale > 0 ? (step - reach) / entry->timeScale : 0;
        track.current = track.queue.front();
        track.queue.pop_front();
        // The delay was already spent on the previous entry; left in place, it would be waited out
        // again as a lead-in.
        track.current->delay = 0;
    }
}

void SkeletonAnimation::Play(const std::shared_ptr<TrackEntry>& entry, float step) {
    const double from = entry->trackTime;
    const double to = from + step;
    const float duration = entry->duration;
    if (const auto* animation = data_ ? data_->FindAnimation(entry->animationName) : nullptr) {
        const auto& events = animation->events;
        const auto repeat = entry->loop ? EventTimeline::Repeat::Loop : EventTimeline::Repeat::Once;
        EventTimeline::ForEachCrossed(
            events.size(), [&](size_t i) { return events[i].time; }, duration, repeat, from,
            entry->loop ? to : std::min<double>(to, duration), !entry->begun_,
            [&](size_t i) { pending_.push_back({entry, events[i]}); });
    }
    int64_t completions = 0;
    // An entry without length completes once, on its first step. A non-looping one completes on
    // the step that crosses its duration: with a duration of 1, going from 0.9 to 1.1 counts and
    // from 1.1 to 1.3 does not.
    if (!(duration > 0)) completions = entry->begun_ ? 0 : 1;
    else if (entry->loop) completions = EventTimeline::PassesEnded(duration, from, to);
    else completions = from < duration && to >= duration ? 1 : 0;
    // Completions are queued after the step's events, so listeners hear the events first.
    for (int64_t i = 0; i < completions; ++i) pending_.push_back({entry, std::nullopt});
    entry->begun_ = true;
    entry->trackTime = static_cast<float>(to);
}

void SkeletonAnimation::Dispatch() {
    if (pending_.empty()) return;
    // The notices are taken out before any callback runs, because a callback may call Advance,
    // which fills and dispatches pending_ again. Each notice shares ownership of its entry, so an
    // entry already replaced on its track can still be reported.
    const auto notices = std::move(pending_);
    pending_.clear();
    // Listeners added or removed by a callback take effect from the next dispatch, since this one
    // runs on copies.
    const auto completeListeners = completeListeners_;
    const auto eventListeners = eventListeners_;
    for (const auto& n : notices) {
        TrackEntry& e = *n.entry;
        if (n.event) {
            // The entry's own callback runs before the skeleton's listeners.
            if (e.event) SafeCall("skeleton event", [&] { e.event(e, *n.event); });
            for (const auto& listener : eventListeners) SafeCall("skeleton event", [&] { listener.second(e, *n.event); });
        } else {
            if (e.complete) SafeCall("skeleton complete", [&] { e.complete(e); });
            for (const auto& listener : completeListeners) SafeCall("skeleton complete", [&] { listener.second(e); });
        }
    }
}

}  // namespace engine
