#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// The shared, read-only description of a skeleton: its animations (with durations and
// timed events), its slots with their setup attachments, and its skins. Loaded from our
// own JSON format (docs/asset-formats.md, "Skeleton data").
class SkeletonData {
public:
    struct Event {
        std::string name;
        float time = 0;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };
    // Where an animation puts the whole figure at a moment: an offset in the node's units, a
    // scale and a turn (degrees, anticlockwise) about the node's rect centre, and an opacity.
    struct Pose {
        Vec2 offset;
        float scale = 1;
        float rotation = 0;
        float alpha = 1;
        bool operator==(const Pose&) const = default;
    };
    struct Key {
        float time = 0;
        Pose pose;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Event> events;  // ascending by time
        std::vector<Key> keys;      // ascending by time; none holds the figure still
        // The pose at `time`, straight between the keys around it, held before the first and
        // after the last.
        Pose PoseAt(float time) const;
    };
    struct Slot {
        std::string name;
        std::string attachment;  // setup pose; empty shows nothing
    };
    struct SkinEntry {
        std::string slot;
        std::string attachment;
    };
    struct Skin {
        std::string name;
        std::vector<SkinEntry> attachments;
    };

    static constexpr std::string_view kDefaultSkin = "default";

    // Null (and a log line) when the file is missing or not a skeleton; malformed entries
    // are skipped with a log line and the rest is kept.
    static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& file);
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view source);

    const std::string& name() const { return name_; }
    const std::vector<Animation>& animations() const { return animations_; }
    const std::vector<Slot>& slots() const { return slots_; }
    const std::vector<Skin>& skins() const { return skins_; }

    const Animation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    int FindSlot(std::string_view name) const;  // -1 when absent
    // The attachment a skin puts on a slot; null when that skin says nothing about it.
    static const std::string* SkinAttachment(const Skin& skin, std::string_view slot);

    // For data built in code (tests, tools).
    void SetName(std::string name) { name_ = std::move(name); }
    void AddAnimation(Animation animation);
    void AddSlot(Slot slot) { slots_.push_back(std::move(slot)); }
    void AddSkin(Skin skin) { skins_.push_back(std::move(skin)); }

private:
    std::string name_;
    std::vector<Animation> animations_;
    std::vector<Slot> slots_;
    std::vector<Skin> skins_;
};

}  // namespace engine
