#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SkeletonData.h"
#include "engine/TrackEntry.h"

namespace engine {

// A skeleton on a node: animations on numbered tracks, a queue per track, a skin and the
// attachments it shows, and a tint. Nothing is drawn here; the state is what the game reads,
// and the pose of the playing animation is what the window moves the node's pictures by.
// Advances in Update by Time::deltaTime; callbacks run after the whole step, so a
// completion that starts the next animation sees a settled state.
class SkeletonAnimation : public Behaviour {
public:
    using Listener = TrackEntry::Callback;
    using EventListener = TrackEntry::EventCallback;

    static constexpr int kMaxTracks = 16;

    SkeletonAnimation() = default;
    // A copy keeps the data, skin, attachments, tint and time scale, not what is playing.
    SkeletonAnimation(const SkeletonAnimation& other);

    // Also clears the tracks and puts the initial skin on in the setup pose.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }
    bool HasAnimation(std::string_view name) const;

    // Null (and a log line) for an unknown animation or a bad track; what plays stays.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry; `delay` <= 0 counts from that entry's end.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

    // False (and a log line) for a skin the data lacks; the current skin stays.
    // The default skin and an empty name are always accepted.
    bool SetSkin(std::string_view name);
    const std::string& skinName() const { return skin_; }
    const std::string& initialSkinName() const { return initialSkin_; }
    void SetInitialSkinName(std::string name) { initialSkin_ = std::move(name); }
    // Starts over from the data: tracks cleared, initial skin, setup pose.
    void Initialize();
    // Drops attachments set by hand, so every slot shows its skin's attachment again.
    void SetSlotsToSetupPose();
    bool SetAttachment(std::string_view slot, std::string attachment);
    // What the slot shows: set by hand, else the skin's, else the default skin's, else the
    // setup attachment. Empty for nothing or an unknown slot.
    std::string Attachment(std::string_view slot) const;

    // Where the animation playing on track 0 puts the figure now; the rest pose when nothing
    // plays or the animation has no keys. The window draws the node's own pictures in it.
    SkeletonData::Pose Pose() const;
    // The pose of the enabled skeleton on `node`, else the rest pose.
    static SkeletonData::Pose PoseOf(const Node& node);

    // The picture the figure shows now: the first slot whose attachment names a sprite (a path
    // with a folder, "icon/box"); empty when every attachment is a bare part name.
    std::string Picture() const;
    // Puts that picture on the node's Image, so the window draws the skin; nothing without one.
    void ShowPicture() const;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    // Listeners for every entry of this skeleton; ids are for removal.
    int AddCompleteListener(Listener listener);
    int AddEventListener(EventListener listener);
    void RemoveListener(int id);

    // One step of `seconds` of game time, before the skeleton's time scale.
    void Advance(float seconds);
    void Update() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    struct Notice {
        std::shared_ptr<TrackEntry> entry;
        std::optional<SkeletonData::Event> event;  // empty for a completion
    };

    const SkeletonData::Animation* Lookup(std::string_view name, int track) const;
    Track* TrackAt(int track);
    std::shared_ptr<TrackEntry> NewEntry(int track, const SkeletonData::Animation& animation, bool loop) const;
    void AdvanceTrack(Track& track, float seconds);
    void Play(const std::shared_ptr<TrackEntry>& entry, float step);
    void Dispatch();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::string skin_;
    std::string initialSkin_;
    std::vector<std::pair<std::string, std::string>> handSet_;  // slot, attachment
    Color color_ = Color::White();
    float timeScale_ = 1;
    std::vector<std::pair<int, Listener>> completeListeners_;
    std::vector<std::pair<int, EventListener>> eventListeners_;
    int nextListenerId_ = 1;
    std::vector<Notice> pending_;
};

}  // namespace engine
