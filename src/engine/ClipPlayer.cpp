/*
 * Plays clips by keeping one State per name, created on first use from the controller's clip. Play
 * and CrossFade only set flags, weights and fade rates; Advance then moves each enabled state's
 * time and weight and collects the events it crossed. Dispatch calls the matching handlers once
 * every state has moved. A state that ends or fades out goes through Halt, which rewinds it but
 * keeps its speed.
 */
#include "engine/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/EventTimeline.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SafeCall.h"
#include "engine/Time.h"

namespace engine {

namespace {

EventTimeline::Repeat RepeatOf(AnimationClip::WrapMode mode) {
    switch (mode) {
        case AnimationClip::WrapMode::Loop: return EventTimeline::Repeat::Loop;
        case AnimationClip::WrapMode::PingPong: return EventTimeline::Repeat::PingPong;
        default: return EventTimeline::Repeat::Once;
    }
}

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

std::string Where(const Node* node) { return node ? node->Path() : std::string("(no node)"); }

ClipPlayer::State FreshState(std::string name, std::shared_ptr<AnimationClip> clip) {
    ClipPlayer::State state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    return state;
}

}  // namespace

float ClipPlayer::State::normalizedTime() const {
    // Not wrapped: 2.5 seconds into a repeating clip of length 1 gives 2.5. A zero length gives 0
    // instead of a division by zero.
    return clip && clip->length() > 0 ? time / clip->length() : 0;
}

ClipPlayer::ClipPlayer() : controller_(std::make_shared<ClipController>()) {}

ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Behaviour(other), controller_(std::make_shared<ClipController>(*other.controller_)) {}

void ClipPlayer::SetController(std::shared_ptr<ClipController> controller) {
    if (!controller) {
        Log::Warning("clip player: null controller refused");
        return;
    }
    controller_ = std::move(controller);
    // States hold clips of the old controller, so they are dropped and playback ends here.
    states_.clear();
    current_.clear();
}

bool ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    return controller_->Add(std::move(clip), std::move(name));
}

void ClipPlayer::RemoveClip(std::string_view name) {
    controller_->Remove(name);
    std::erase_if(states_, [name](const State& s) { return s.name == name; });
}

ClipPlayer::State* ClipPlayer::GetState(std::string_view name) {
    auto clip = controller_->FindShared(name);
    if (!clip) return nullptr;
    for (auto& s : states_)
        if (s.name == name) {
            // The clip under this name was replaced, so the state starts over: stopped, at time 0
            // and with speed 1.
            if (s.clip != clip) s = FreshState(s.name, clip);
            return &s;
        }
    // Growing the vector can move the states, so a pointer from an earlier call may not outlive
    // this one.
    states_.push_back(FreshState(std::string(name), std::move(clip)));
    return &states_.back();
}

bool ClipPlayer::Known(std::string_view name, const char* action) const {
    if (controller_->Find(name)) return true;
    Log::Warning("clip player on ", Where(node()), ": cannot ", action, " unknown clip '", name, "'");
    return false;
}

bool ClipPlayer::Play(std::string_view name) {
    if (!Known(name, "play")) return false;
    for (auto& s : states_)
        if (s.name != name) Halt(s);
    State* state = GetState(name);
    // Time is left alone: a running clip goes on, and a halted one was already rewound by Halt.
    state->enabled = true;
    state->weight = state->targetWeight = 1;
    state->fadeRate = 0;
    current_ = name;
    return true;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    if (!Known(name, "cross-fade to")) return false;
    // Zero, negative and non-finite durations switch at once.
    if (!(Finite(seconds, 0) > 0)) return Play(name);
    // The rate covers a full 0 to 1 fade: over 0.5 seconds it is 2 per second, so a clip at weight
    // 0.4 is out after 0.2 seconds.
    const float rate = 1.0f / seconds;
    for (auto& s : states_)
        if (s.name != name && s.enabled) {
            s.targetWeight = 0;
            s.fadeRate = rate;
        }
    State* state = GetState(name);
    // A clip still fading out keeps its time and weight and turns back from there.
    if (!state->enabled) {
        state->enabled = true;
        state->time = 0;
        state->weight = 0;
        state->begun = false;
    }
    state->targetWeight = 1;
    state->fadeRate = rate;
    current_ = name;
    return true;
}

void ClipPlayer::Halt(State& state) {
    state.enabled = false;
    state.time = 0;
    state.weight = state.targetWeight = 0;
    state.begun = false;
}

void ClipPlayer::Stop() {
    for (auto& s : states_) Halt(s);
}

void ClipPlayer::Stop(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) Halt(s);
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.enabled; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(), [name](const State& s) { return s.enabled && s.name == name; });
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
    if (State* s = GetState(name)) s->speed = speed;
    else Known(name, "set the speed of");
}

float ClipPlayer::NormalizedTime(std::string_view name) {
    const State* s = GetState(name);
    return s ? s->normalizedTime() : 0;
}

void ClipPlayer::OnEvent(std::string function, Handler handler, Behaviour* owner) {
    // The last field records that an owner was given, which tells a lapsed owner from none at all.
    Registered r{std::move(function), std::move(handler), {}, owner != nullptr};
    if (owner) r.owner = owner->handle<Behaviour>();
    handlers_.push_back(std::move(r));
}

void ClipPlayer::RemoveEvent(std::string_view function) {
    std::erase_if(handlers_, [function](const Registered& r) { return r.function == function; });
}

void ClipPlayer::Update() { Advance(Time::deltaTime()); }

void ClipPlayer::Advance(float seconds) {
    seconds = std::max(0.0f, Finite(seconds, 0));
    // Events wait until the loop is done, since a handler may call Play or GetState and so grow
    // states_ while it is being walked.
    std::vector<Fired> fired;
    for (auto& s : states_)
        if (s.enabled) AdvanceState(s, seconds, fired);
    if (!fired.empty()) Dispatch(fired);
}

// Reverse play is not supported: a negative speed holds the clip still.
void ClipPlayer::AdvanceState(State& state, float seconds, std::vector<Fired>& fired) const {
    const AnimationClip& clip = *state.clip;
    const double from = state.time;
    const double to = from + static_cast<double>(seconds) * std::max(0.0f, Finite(state.speed, 0));
    const auto repeat = RepeatOf(clip.wrapMode());
    // A clip that is fading out fires no events.
    if (state.targetWeight > 0) {
        const auto& events = clip.events();
        EventTimeline::ForEachCrossed(
            events.size(), [&](size_t i) { return events[i].time; }, clip.length(), repeat, from,
            repeat == EventTimeline::Repeat::Once ? std::min<double>(to, clip.length()) : to, !state.begun,
            [&](size_t i) { fired.push_back({events[i], state.name}); });
    }
    state.begun = true;
    state.time = static_cast<float>(to);
    if (clip.wrapMode() == AnimationClip::WrapMode::Once && to >= clip.length()) {
        Halt(state);
        return;
    }
    // Fades use the plain step, not the clip's speed, so a clip held at speed 0 still fades.
    // Clamping lands exactly on the target: 0.9 plus 0.2 gives 1.
    if (state.weight != state.targetWeight) {
        const float change = seconds * state.fadeRate;
        state.weight = state.weight < state.targetWeight ? std::min(state.targetWeight, state.weight + change)
                                                         : std::max(state.targetWeight, state.weight - change);
    }
    if (state.targetWeight <= 0 && state.weight <= 0) Halt(state);
}

void ClipPlayer::Dispatch(const std::vector<Fired>& fired) {
    std::erase_if(handlers_, [](const Registered& r) { return r.owned && !r.owner; });
    // Handlers may add or remove registrations while running; the copy keeps this pass stable, and
    // such changes count from the next dispatch.
    const auto handlers = handlers_;
    for (const auto& f : fired) {
        bool handled = false;
        for (const auto& r : handlers) {
            // The owner is tested again because an earlier handler in this pass may have ended it.
            if (r.function != f.event.function || (r.owned && !r.owner) || !r.handler) continue;
            handled = true;
            SafeCall("clip event", [&] { r.handler(f.event.argument); });
        }
        if (!handled)
            Log::Warning("clip player on ", Where(node()), ": no handler for event '", f.event.function,
                         "' of clip '", f.clip, "'");
    }
}

}  // namespace engine
