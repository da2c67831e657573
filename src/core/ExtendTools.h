#pragma once

#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ValueText.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TweenRef.h"

namespace engine {
class AnimationClip;
class Behaviour;
class Button;
class Camera;
class ClipPlayer;
class Component;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// Small stateless helpers over nodes, controls, vectors, colours, clips, collections and
// dates. "Optional" arguments left empty keep the current component. Helpers that return a
// collection return a new one and never change their input.
class ExtendTools {
public:
    using OptFloat = std::optional<float>;

    // --- delayed calls
    // Runs `callback` once after `delay` seconds of game time, if `owner` still exists and is
    // enabled then. Returns the call's name: the given one, or a unique one when it is empty.
    // UnsetTimeOut takes that name, since callbacks cannot be compared.
    // Every `from` in `text` replaced by `to`.
    static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
    static std::string SetTimeOut(engine::Behaviour* owner, std::function<void()> callback, float delay,
                                  std::string name = {});
    static void UnsetTimeOut(engine::Behaviour* owner, const std::string& name);
    static void UnsetTimeOutAll(engine::Behaviour* owner);

    // --- buttons, toggles and nodes
    // The node's button (added when it has none) gets the listener.
    static engine::Button* AddListener(engine::Node* node, std::function<void()> listener);
    // Runs on every change of the toggle's value; the value is not passed.
    static void AddListener(engine::Toggle* toggle, std::function<void()> listener);
    static engine::Node* RemoveAllListener(engine::Node* node);
    // Nothing when the component, the node or its node is gone.
    static void SetActive(engine::Component* component, bool active);
    static void SetActive(engine::Node* node, bool active);
    static std::vector<engine::Node*> GetChildren(const engine::Node* node);
    static engine::Node* GetChildByPath(const engine::Node* node, std::string_view path);
    // Child `index` of a list that grows as it shows; none, with no line, before it is made.
    static engine::Node* GetChildAt(const engine::Node* node, int index);
    template <class T>
    static T* GetChildByPath(const engine::Node* node, std::string_view path) {
        const engine::Node* child = GetChildByPath(node, path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    // The node and all its children, inactive ones included; an unknown layer only logs.
    static void SetObjectLayer(engine::Node* node, const std::string& layerName);
    static void SetObjectLayer(engine::Node* node, int layer);

    // --- UI images, texts and points
    static void SetSprite(engine::Image* image, std::string sprite, bool setNativeSize);
    template <class T>
    static engine::Text* SetText(engine::Text* text, const T& value) {
        return SetPlainText(text, ValueText::Of(value));
    }
    // Counts from `fromValue` to `endValue`, writing `fromat` with the value in place of its
    // "{0}" at every step; the tween's target is the text, so killing its tweens stops it.
    static engine::TweenRef DOCounterFormat(engine::Text* target, int fromValue, int endValue, float duration,
                                            std::string fromat, std::function<void(int)> onStep = {});
    // `format` with every "{0}" replaced by `value`; "{{" and "}}" stand for braces.
    static std::string FormatOne(std::string_view format, std::string_view value);
    // A screen point in the parent rect's local space; a null camera for an overlay canvas.
    static engine::Vec2 GetPosOnUI(engine::Vec3 screenPos, const engine::Node* parent, const engine::Camera* uiCamera);
    static engine::Vec2 GetPosOnUI(const engine::Node* worldNode, const engine::Camera* worldCamera,
                                   const engine::Node* uiParent, const engine::Camera* uiCamera);

    // --- colours
    // "#" is optional; #RGB, #RGBA, #RRGGBB and #RRGGBBAA; anything else is (0, 0, 0, 0).
    static engine::Color ToColor(std::string_view colorHexValue);
    static engine::Color SetColor(engine::Color color, OptFloat r = {}, OptFloat g = {}, OptFloat b = {},
                                  OptFloat a = {});

    // --- positions, rotations, scales and vectors
    static void AddPosition(engine::Node* node, float x, float y, float z);
    static void AddLocalPosition(engine::Node* node, float x, float y, float z);
    static void SetPosition(engine::Node* node, OptFloat x = {}, OptFloat y = {}, OptFloat z = {});
    static void SetLocalPosition(engine::Node* node, OptFloat x = {}, OptFloat y = {}, OptFloat z = {});
    static void AddRotation(engine::Node* node, float x, float y, float z);
    static void AddLocalRotation(engine::Node* node, float x, float y, float z);
    static void SetAngles(engine::Node* node, OptFloat x = {}, OptFloat y = {}, OptFloat z = {});
    static void SetLocalAngles(engine::Node* node, OptFloat x = {}, OptFloat y = {}, OptFloat z = {});
    static void SetScale(engine::Node* node, OptFloat x = {}, OptFloat y = {}, OptFloat z = {});
    static engine::Vec3 AddSelf(engine::Vec3 v, OptFloat x = {}, OptFloat y = {}, OptFloat z = {});
    static engine::Vec3 Add(engine::Vec3 v, OptFloat x = {}, OptFloat y = {}, OptFloat z = {});
    static engine::Vec3 SetSelf(engine::Vec3 v, OptFloat x = {}, OptFloat y = {}, OptFloat z = {});
    // `angle` in degrees about `axis`; a zero axis leaves the point where it is.
    static engine::Vec3 RotateRoundPoint(engine::Vec3 position, engine::Vec3 center, engine::Vec3 axis, float angle);
    static engine::Vec3 RotateRound(engine::Vec3 position, engine::Vec3 axis, float angle);
    // Distance from the node to the infinite line through start and end.
    static float GetPointToLineDistance(const engine::Node* node, engine::Vec3 start, engine::Vec3 end);
    static bool IsInCameraView(const engine::Node* node, const engine::Camera* camera);

    // --- moving by the pointer (mouse, or the first touch)
    // The screen movement since mouseStart moves the node on the x-z plane.
    static void MoveByMouseDelta(engine::Node* node, engine::Vec2 mouseStart, float ratio);
    // The same, then mouseStart becomes the pointer position, for continuous dragging.
    static void MoveByMouseDelta(engine::Node* node, engine::Vec2* mouseStart, float ratio);
    // Puts the node under the pointer at its own depth (main camera); returns the movement.
    static engine::Vec3 MoveXZWithMouse(engine::Node* node, OptFloat y = {});
    static engine::Vec3 MoveXYWithMouse(engine::Node* node, OptFloat z = {});

    // --- random numbers (the engine's generator)
    static int RandomInt(int start, int end);  // end excluded
    static int RandomInt(std::pair<int, int> range);
    static float RandomFloat(float start, float end);  // both ends included
    static float RandomFloat(engine::Vec2 range);
    static float RandomFloat();
    static int RandowSymbol();  // +1 or -1

    // --- animation clips
    static float GetFrameNum(const engine::AnimationClip& clip);
    static float GetClipNormalize(const engine::AnimationClip& clip, int frameIndex);
    static void AddAnimationEvent(engine::AnimationClip& clip, const std::string& functionName, float normalize);
    static void AddAnimationEvent(engine::AnimationClip& clip, const std::string& functionName, int parameter,
                                  float normalize);
    // On the first clip of the player's controller with that name; nothing when none has it.
    static void AddAnimationEvent(const engine::ClipPlayer& animator, std::string_view clipName,
                                  const std::string& functionName, float normalize);
    static void CleanAllEvent(engine::AnimationClip& clip);
    static void CleanAllEvent(const engine::ClipPlayer& animator);

    // --- time and date texts
    // h:m:s, or m:s without hours (the hours are then dropped); two digits when showDouble.
    static std::string ToTimeString(int num, bool showHour, bool showDouble);
    // The largest non-zero unit with the next non-zero one: 1d5m, 2h7s, 45s.
    static std::string ToTimeString(std::chrono::seconds span);
    // Empty, with a log line, when dtStr is not a date ("yyyy-MM-dd[ HH:mm[:ss]]", "-" or "/").
    static std::string DateAddMinuteStr(std::string_view dtStr, float minutes);
    static std::string DateTime2Str(const engine::DateTime& date);
    static std::string GetTimeStamp();
    // Local time as the game has always shown it: the zone offset of 1970-01-01 plus the
    // seconds, so the date does not follow summer time.
    static engine::DateTime GetDateTime(int64_t timestamp);

    // --- arrays, lists and dictionaries
    template <class T, class F>
        requires std::invocable<F&, const T&>
    static void ForEach(const std::vector<T>& items, F action) {
        for (const T& item : items) action(item);
    }
    template <class T, class F>
        requires std::invocable<F&, const T&, int>
    static void ForEach(const std::vector<T>& items, F action) {
        for (size_t i = 0; i < items.size(); ++i) action(items[i], static_cast<int>(i));
    }
    // The first match, or the empty value of T.
    template <class T, class F>
    static T Find(const std::vector<T>& items, F bool_callback) {
        const auto it = std::find_if(items.begin(), items.end(), bool_callback);
        return it == items.end() ? T{} : *it;
    }
    template <class T, class F>
    static std::vector<T> FindAll(const std::vector<T>& items, F bool_callback) {
        std::vector<T> found;
        std::copy_if(items.begin(), items.end(), std::back_inserter(found), bool_callback);
        return found;
    }
    template <class T, class F>
        requires std::invocable<F&, const T&>
    static int FindIndex(const std::vector<T>& items, F bool_callback) {
        return FindIndex(items, [&](const T& item, int) { return bool_callback(item); });
    }
    template <class T, class F>
        requires std::invocable<F&, const T&, int>
    static int FindIndex(const std::vector<T>& items, F map_callbackI) {
        for (size_t i = 0; i < items.size(); ++i)
            if (map_callbackI(items[i], static_cast<int>(i))) return static_cast<int>(i);
        return -1;
    }
    template <class T>
    static int IndexOf(const std::vector<T>& items, const T& value) {
        return FindIndex(items, [&](const T& item) { return item == value; });
    }
    template <class T>
    static bool Contains(const std::vector<T>& items, const T& value) {
        return IndexOf(items, value) != -1;
    }
    // An index outside 0..size logs and gives an unchanged copy.
    template <class T>
    static std::vector<T> Insert(const std::vector<T>& items, int index, T value) {
        std::vector<T> out = items;
        if (!IndexInRange("Insert", index, items.size() + 1)) return out;
        out.insert(out.begin() + index, std::move(value));
        return out;
    }
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& items, int index) {
        std::vector<T> out = items;
        if (!IndexInRange("RemoveAt", index, items.size())) return out;
        out.erase(out.begin() + index);
        return out;
    }
    // Every result of (item, index).
    template <class T, class F>
        requires std::invocable<F&, const T&, int>
    static auto Map(const std::vector<T>& items, F map_callbackI) {
        std::vector<std::invoke_result_t<F&, const T&, int>> out;
        for (size_t i = 0; i < items.size(); ++i) out.push_back(map_callbackI(items[i], static_cast<int>(i)));
        return out;
    }
    // The results that are not empty (the result type's default value). The callback runs
    // once to test and once more to keep, so it runs twice for every kept item.
    template <class T, class F>
        requires std::invocable<F&, const T&>
    static auto Map(const std::vector<T>& items, F map_callback) {
        using R = std::invoke_result_t<F&, const T&>;
        std::vector<R> out;
        for (const T& item : items)
            if (!(map_callback(item) == R{})) out.push_back(map_callback(item));
        return out;
    }
    // The array form: every result, empty ones included.
    template <class T, class F>
    static auto MapArray(const std::vector<T>& items, F map_callback) {
        std::vector<std::invoke_result_t<F&, const T&>> out;
        for (const T& item : items) out.push_back(map_callback(item));
        return out;
    }
    template <class M>
    static std::vector<typename M::key_type> GetKeys(const M& dictionary) {
        std::vector<typename M::key_type> keys;
        for (const auto& entry : dictionary) keys.push_back(entry.first);
        return keys;
    }
    template <class M>
    static std::vector<typename M::mapped_type> GetValues(const M& dictionary) {
        std::vector<typename M::mapped_type> values;
        for (const auto& entry : dictionary) values.push_back(entry.second);
        return values;
    }
    // All indexes in order when count covers the list, else `count` distinct ones in the
    // order drawn.
    template <class T>
    static std::vector<int> GetRandomIndexList(const std::vector<T>& items, int count) {
        return RandomIndexes(static_cast<int>(items.size()), count);
    }
    // Each item in turn goes to a random place of the new list.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& items) {
        std::mt19937 generator(ClockSeed());
        std::vector<T> out;
        out.reserve(items.size());
        for (const T& item : items) {
            std::uniform_int_distribution<size_t> place(0, out.size());
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(place(generator)), item);
        }
        return out;
    }
    template <class C>
    static std::string ToJsonString(const C& collection) {
        return engine::Json::Write(collection);
    }

private:
    static engine::Text* SetPlainText(engine::Text* text, std::string value);
    static bool IndexInRange(const char* helper, int index, size_t size);
    static std::vector<int> RandomIndexes(int size, int count);
    static uint32_t ClockSeed();
    static engine::Vec2 PointerPosition();
    static engine::Vec3 PointerWorldPoint(const engine::Node& node);
};

}  // namespace game
