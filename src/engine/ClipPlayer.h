#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/ClipController.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

// Plays the named clips of its controller on a node: play, cross-fade, per-clip speed and
// stop. Clip events call handlers registered here by function name, after the step that
// reached them. Advances in Update by Time::deltaTime.
class ClipPlayer : public Behaviour {
public:
    using Handler = std::function<void(const AnimationClip::Argument&)>;

    // What the player keeps per clip; the game may set `time` and `speed`.
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float time = 0;  // seconds played, unwrapped: beyond the length for a repeating clip
        float speed = 1;
        float weight = 0;
        bool enabled = false;
        float normalizedTime() const;

    private:
        friend class ClipPlayer;
        float targetWeight = 0;
        float fadeRate = 0;  // weight per second
        bool begun = false;
    };

    static constexpr float kDefaultFade = 0.3f;

    ClipPlayer();
    // A copy holds the same clips (a list of its own) and plays nothing; handlers belong to
    // the original's behaviours, so they are not copied.
    ClipPlayer(const ClipPlayer& other);

    const std::shared_ptr<ClipController>& controller() const { return controller_; }
    // Null is refused; shared controllers see each other's added and removed clips.
    void SetController(std::shared_ptr<ClipController> controller);
    bool AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);
    int clipCount() const { return controller_->count(); }
    AnimationClip* GetClip(std::string_view name) const { return controller_->Find(name); }

    // Stops the other clips; a clip already playing goes on from where it is.
    // False (and a log line) for a name the controller lacks.
    bool Play(std::string_view name);
    // Fades the clip in and every other one out over `seconds`.
    bool CrossFade(std::string_view name, float seconds = kDefaultFade);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The last clip played or faded to; empty before the first.
    const std::string& currentClip() const { return current_; }

    // Null when the controller has no clip of that name.
    State* GetState(std::string_view name);
    void SetSpeed(std::string_view name, float speed);
    float NormalizedTime(std::string_view name);

    // Handlers by event function name. With an owner, the handler lapses when the owner is
    // destroyed, so a behaviour may register `this` safely.
    void OnEvent(std::string function, Handler handler, Behaviour* owner = nullptr);
    void RemoveEvent(std::string_view function);

    void Advance(float seconds);
    void Update() override;

private:
    struct Registered {
        std::string function;
        Handler handler;
        Handle<Behaviour> owner;
        bool owned = false;
    };
    struct Fired {
        AnimationClip::Event event;
        std::string clip;
    };

    bool Known(std::string_view name, const char* action) const;
    void AdvanceState(State& state, float seconds, std::vector<Fired>& fired) const;
    static void Halt(State& state);
    void Dispatch(const std::vector<Fired>& fired);

    std::shared_ptr<ClipController> controller_;
    std::vector<State> states_;
    std::vector<Registered> handlers_;
    std::string current_;
};

}  // namespace engine
