/*
 * Turns a JSON skeleton description into a shared object that is read-only once returned, and
 * answers lookups and pose queries on it. Load reads the file and hands its text to Parse, which
 * needs an object at the root and passes the top-level lists through ReadList with a reader for
 * the entry type. A reader returns false to have its entry dropped, so a bad entry costs only
 * itself, while a bad root yields null. Animations also pass through AddAnimation, which puts
 * events and keys in the time order that PoseAt relies on.
 */
#include "engine/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// A time or duration from the file: a finite number that is not negative, else `fallback`.
float ReadTime(const json& j, const char* key, float fallback, bool& ok) {
    // A missing key leaves `ok` alone, while a bad value clears it. Nothing here sets it back to
    // true, so one flag can collect the result of several reads.
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    const double value = it->is_number() ? it->get<double>() : -1.0;
    // Negated so that NaN, which fails both comparisons, is rejected too. The upper bound keeps
    // the narrowing to float in range: 1e39 fails here.
    if (!(value >= 0 && value <= std::numeric_limits<float>::max())) {
        ok = false;
        return fallback;
    }
    return static_cast<float>(value);
}

// An absent key and a value of another type both read as empty, so callers that need a name test
// for that.
std::string ReadString(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only the name and the time decide whether an event is kept: an `int` of 2.5 is not an integer,
// so the field stays 0 and the event remains.
bool ReadEvent(const json& j, SkeletonData::Event& out) {
    if (!j.is_object()) return false;
    bool ok = true;
    out.name = ReadString(j, "name");
    out.time = ReadTime(j, "time", 0, ok);
    out.stringValue = ReadString(j, "string");
    if (auto it = j.find("int"); it != j.end() && it->is_number_integer()) out.intValue = it->get<int>();
    if (auto it = j.find("float"); it != j.end() && it->is_number()) out.floatValue = it->get<float>();
    return ok && !out.name.empty();
}

float ReadNumber(const json& j, const char* key, float fallback, bool& ok) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    // NaN stands in for a value that is not a number, because it fails the comparison below just
    // as an overflowing one does.
    const double value = it->is_number() ? it->get<double>() : std::numeric_limits<double>::quiet_NaN();
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
        ok = false;
        return fallback;
    }
    return static_cast<float>(value);
}

// Missing fields take their neutral values, so a key with only a time means unmoved, full size and
// opaque. One field of the wrong type drops the whole key.
bool ReadKey(const json& j, SkeletonData::Key& out) {
    if (!j.is_object()) return false;
    bool ok = true;
    out.time = ReadTime(j, "time", 0, ok);
    out.pose.offset = {ReadNumber(j, "x", 0, ok), ReadNumber(j, "y", 0, ok)};
    out.pose.scale = ReadNumber(j, "scale", 1, ok);
    out.pose.rotation = ReadNumber(j, "rotation", 0, ok);
    // Out of range is clamped, not rejected: 1.5 is kept as 1.
    out.pose.alpha = std::clamp(ReadNumber(j, "alpha", 1, ok), 0.0f, 1.0f);
    return ok;
}

bool ReadAnimation(const json& j, SkeletonData::Animation& out, std::string_view source) {
    if (!j.is_object()) return false;
    bool ok = true;
    out.name = ReadString(j, "name");
    out.duration = ReadTime(j, "duration", 0, ok);
    // Tested before the lists are read, so a rejected animation logs no warnings about its events
    // and keys.
    if (!ok || out.name.empty()) return false;
    if (auto it = j.find("events"); it != j.end() && it->is_array())
        for (const auto& e : *it) {
            SkeletonData::Event event;
            if (ReadEvent(e, event)) out.events.push_back(std::move(event));
            else Log::Warning("skeleton ", source, ": bad event in animation '", out.name, "' skipped");
        }
    if (auto it = j.find("keys"); it != j.end() && it->is_array())
        for (const auto& k : *it) {
            SkeletonData::Key key;
            if (ReadKey(k, key)) out.keys.push_back(key);
            else Log::Warning("skeleton ", source, ": bad key in animation '", out.name, "' skipped");
        }
    return true;
}

bool ReadSkin(const json& j, SkeletonData::Skin& out) {
    if (!j.is_object()) return false;
    out.name = ReadString(j, "name");
    // The library keeps object keys sorted, so entries come in key order, not file order. A value
    // that is not a string is left out, and SkinAttachment then returns null for that slot.
    if (auto it = j.find("attachments"); it != j.end() && it->is_object())
        for (const auto& [slot, attachment] : it->items())
            if (attachment.is_string()) out.attachments.push_back({slot, attachment.get<std::string>()});
    return !out.name.empty();
}

// Appends the entries that `read` accepts, in file order. A missing key is silent, since every
// list is optional.
template <class T, class Reader>
void ReadList(const json& root, const char* key, std::string_view source, Reader read, std::vector<T>& kept) {
    const auto it = root.find(key);
    if (it == root.end()) return;
    if (!it->is_array()) {
        Log::Warning("skeleton ", source, ": '", key, "' is not a list");
        return;
    }
    for (const auto& entry : *it) {
        T value;
        if (read(entry, value)) kept.push_back(std::move(value));
        else Log::Warning("skeleton ", source, ": bad entry in '", key, "' skipped");
    }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("skeleton ", file.string(), ": cannot open");
        return nullptr;
    }
    std::ostringstream text;
    // An empty file gives empty text, which Parse then reports as not a JSON object.
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off: a syntax error comes back as a discarded value,
    // tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("skeleton ", source, ": not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name_ = ReadString(root, "name");
    // Collected aside instead of straight into the member, so that each animation is sorted by
    // AddAnimation.
    std::vector<Animation> animations;
    ReadList(root, "animations", source,
             [source](const json& j, Animation& a) { return ReadAnimation(j, a, source); }, animations);
    for (auto& a : animations) data->AddAnimation(std::move(a));
    ReadList(root, "slots", source,
             [](const json& j, Slot& s) {
                 // Looking up a key in a value that is not an object finds nothing, so both fields
                 // stay empty until the test below drops the entry.
                 s.name = ReadString(j, "name");
                 s.attachment = ReadString(j, "attachment");
                 return j.is_object() && !s.name.empty();
             },
             data->slots_);
    ReadList(root, "skins", source, ReadSkin, data->skins_);
    return data;
}

// The sorts are stable, so entries that share a time keep their given order. Two keys at time 1
// thus make a jump: PoseAt blends towards the first just before 1 and starts from the second at 1.
void SkeletonData::AddAnimation(Animation animation) {
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    std::stable_sort(animation.keys.begin(), animation.keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    animations_.push_back(std::move(animation));
}

SkeletonData::Pose SkeletonData::Animation::PoseAt(float time) const {
    if (keys.empty()) return {};
    // Negated so that a NaN time also holds the first pose.
    if (!(time > keys.front().time)) return keys.front().pose;
    // The first key later than `time`. It cannot be the first of all, as that case has returned,
    // so `next - 1` exists; and since a.time <= time < b.time, the divisor below is above zero
    // even when keys share a time.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time > time; });
    if (next == keys.end()) return keys.back().pose;
    const Key& a = *(next - 1);
    const Key& b = *next;
    // Keys at 1 and 3 with time 1.5 give t = 0.25, so an offset going from 10 to 20 is 12.5.
    const float t = (time - a.time) / (b.time - a.time);
    // Rotation is mixed as a plain number, not by the shorter way round: halfway from 350 to 10
    // degrees is 180.
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {{mix(a.pose.offset.x, b.pose.offset.x), mix(a.pose.offset.y, b.pose.offset.y)},
            mix(a.pose.scale, b.pose.scale),
            mix(a.pose.rotation, b.pose.rotation),
            mix(a.pose.alpha, b.pose.alpha)};
}

// The first of several equal names wins. The pointer leads into the vector, so it holds only while
// this object lives and no animation is added.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

// An index, unlike a pointer, stays right when AddSlot makes the vector grow.
int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string* SkeletonData::SkinAttachment(const Skin& skin, std::string_view slot) {
    for (const auto& entry : skin.attachments)
        if (entry.slot == slot) return &entry.attachment;
    return nullptr;
}

}  // namespace engine
