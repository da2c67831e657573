/*
 * Static helpers over the engine's nodes, buttons, images, cameras, clips, random numbers and
 * time. Those that take a node by pointer accept null and then do nothing or return a neutral
 * value. Setters with optional components read the current vector, replace only the components
 * given and write it back. Conversions from screen to world first ask the camera for the depth of
 * the node concerned, since a screen position alone does not fix a point in space. Timeouts are
 * handed on to the shared Timer together with their owner.
 */
#include "core/ExtendTools.h"

#include "core/Timer.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <numeric>
#include <sstream>

#include "engine/AnimationClip.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/ClipPlayer.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/Toggle.h"

namespace game {

std::string ExtendTools::SetTimeOut(engine::Behaviour* owner, std::function<void()> callback, float delay,
                                    std::string name) {
    return Timer::getInstance()->Add(std::move(name), std::move(callback), delay, owner);
}

void ExtendTools::UnsetTimeOut(engine::Behaviour* owner, const std::string& name) {
    Timer::getInstance()->Remove(name, owner);
}

void ExtendTools::UnsetTimeOutAll(engine::Behaviour* owner) { Timer::getInstance()->RemoveAll(owner); }

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

// Shared by the setters with optional components: one that is not given keeps its value from v.
Vec3 Replace(Vec3 v, const ExtendTools::OptFloat& x, const ExtendTools::OptFloat& y, const ExtendTools::OptFloat& z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

std::string Two(int n) {
    std::ostringstream out;
    // The sign is written apart so that the width counts digits only: -5 gives "-05", and 123
    // stays "123".
    if (n < 0) out << '-';
    out << std::setw(2) << std::setfill('0') << std::abs(n);
    return out.str();
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Channels of #RGB, #RGBA, #RRGGBB or #RRGGBBAA as bytes; alpha is opaque when not given.
std::optional<std::vector<int>> HexChannels(std::string_view digits) {
    // Three or four digits mean one digit a channel; other lengths are read in pairs, and the next
    // line lets only 6 and 8 through.
    const size_t width = (digits.size() == 3 || digits.size() == 4) ? 1 : 2;
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::vector<int> channels;
    for (size_t i = 0; i < digits.size(); i += width) {
        int value = 0;
        for (size_t j = 0; j < width; ++j) {
            const auto d = HexDigit(digits[i + j]);
            if (!d) return std::nullopt;
            value = value * 16 + *d;
        }
        // Times 17 repeats the digit, as the short form means: 8 becomes 136 (0x88) and F becomes
        // 255.
        channels.push_back(width == 1 ? value * 17 : value);
    }
    if (channels.size() == 3) channels.push_back(255);
    return channels;
}

// Reads "yyyy-MM-dd[ HH:mm[:ss]]" ("/" also separates the date, "T" the time) as seconds
// from 1970 on a calendar without zones.
std::optional<int64_t> ParseDate(std::string_view text) {
    int parts[6] = {0, 0, 0, 0, 0, 0};
    size_t at = 0;
    int count = 0;
    while (count < 6 && at < text.size()) {
        // Fields need no leading zeros, so "2024-3-5" is read. A minus sign is accepted here too:
        // "2024--3" gives -3, which the negative test below refuses.
        const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), parts[count]);
        if (ec != std::errc{}) return std::nullopt;
        at = static_cast<size_t>(end - text.data());
        ++count;
        if (at == text.size()) break;
        const char sep = text[at];
        // The count of numbers read so far decides which separator may follow: a date mark after
        // the first two, a space or T after the third, a colon after the fourth and fifth.
        const bool dateSep = count < 3 && (sep == '-' || sep == '/');
        const bool middle = count == 3 && (sep == ' ' || sep == 'T');
        const bool timeSep = count > 3 && count < 6 && sep == ':';
        if (!dateSep && !middle && !timeSep) return std::nullopt;
        ++at;
    }
    // A date alone, with minutes or with seconds is complete; an hour without minutes (four
    // numbers) is not.
    if (at != text.size() || (count != 3 && count != 5 && count != 6)) return std::nullopt;
    using namespace std::chrono;
    // Building the date checks nothing; date.ok() below is what refuses 30 February.
    const year_month_day date{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                              day{static_cast<unsigned>(parts[2])}};
    const bool negative = std::any_of(std::begin(parts), std::end(parts), [](int p) { return p < 0; });
    if (negative || !date.ok() || parts[3] > 23 || parts[4] > 59 || parts[5] > 59) return std::nullopt;
    const auto days = sys_days{date}.time_since_epoch().count();
    // "1970-01-02 01:00" gives 86400 + 3600 = 90000.
    return int64_t{days} * 86400 + parts[3] * 3600 + parts[4] * 60 + parts[5];
}

}  // namespace

// --- buttons, toggles and nodes

std::string ExtendTools::ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends and does not
    // replace its own output.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Any node can be made clickable, as a missing Button is added. A second call adds another
// listener; call RemoveAllListener first to replace the earlier ones.
engine::Button* ExtendTools::AddListener(Node* node, std::function<void()> listener) {
    if (!node) return nullptr;
    auto* button = node->GetComponent<engine::Button>();
    if (!button) button = node->AddComponent<engine::Button>();
    button->onClick().Add(std::move(listener));
    return button;
}

void ExtendTools::AddListener(engine::Toggle* toggle, std::function<void()> listener) {
    // An empty listener is refused here, because calling it from the wrapper would throw.
    if (!toggle || !listener) return;
    // The new value is dropped, so the listener runs when the toggle goes off as well as on.
    toggle->onValueChanged().Add([listener = std::move(listener)](bool) { listener(); });
}

Node* ExtendTools::RemoveAllListener(Node* node) {
    if (!node) return nullptr;
    auto* button = node->GetComponent<engine::Button>();
    // A Button is added even when there was nothing to remove, so the node has one afterwards
    // either way.
    if (!button) button = node->AddComponent<engine::Button>();
    button->onClick().RemoveAll();
    return node;
}

void ExtendTools::SetActive(engine::Component* component, bool active) {
    // Tested before the node is asked for, so a destroyed component is treated like null.
    if (!component || component->destroyed()) return;
    SetActive(component->node(), active);
}

void ExtendTools::SetActive(Node* node, bool active) {
    if (node && !node->destroyed()) node->SetActive(active);
}

// A snapshot of non-owning pointers: the caller can change the parent's child list while walking
// it, but must not keep the pointers beyond the nodes' lives.
std::vector<Node*> ExtendTools::GetChildren(const Node* node) {
    std::vector<Node*> children;
    if (!node) return children;
    for (const auto& child : node->children()) children.push_back(child.get());
    return children;
}

Node* ExtendTools::GetChildByPath(const Node* node, std::string_view path) {
    return node ? node->Find(path) : nullptr;
}

Node* ExtendTools::GetChildAt(const Node* node, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return node && index >= 0 && index < node->childCount() ? node->children()[static_cast<size_t>(index)].get() : nullptr;
}

void ExtendTools::SetObjectLayer(Node* node, const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer == -1) {
        engine::Log::Debug("layer:[", layerName, "]不存在，请手动添加");
        return;
    }
    SetObjectLayer(node, layer);
}

void ExtendTools::SetObjectLayer(Node* node, int layer) {
    // Tested before the node, so a wrong layer is logged even when the node is null.
    if (layer < 0 || layer >= engine::Layers::kCount) {
        engine::Log::Debug("layer:[", layer, "]不存在，请手动添加");
        return;
    }
    if (node) engine::Layers::SetLayerRecursively(*node, layer);
}

// --- UI images, texts and points

void ExtendTools::SetSprite(engine::Image* image, std::string sprite, bool setNativeSize) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    // Must follow SetSprite, since the native size is that of the sprite just set.
    if (setNativeSize) image->SetNativeSize();
}

engine::Text* ExtendTools::SetPlainText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
    return text;
}

Vec2 ExtendTools::GetPosOnUI(Vec3 screenPos, const Node* parent, const engine::Camera* uiCamera) {
    if (!parent) {
        engine::Log::Warning("GetPosOnUI: no parent rect");
        return {};
    }
    // Without a UI camera, screen x and y are taken as world coordinates in the parent's plane.
    Vec3 world{screenPos.x, screenPos.y, parent->position().z};
    if (uiCamera) {
        // The parent's own depth is used so that the unprojected point lies as far from the camera
        // as the parent does.
        const float depth = uiCamera->WorldToScreenPoint(parent->position()).z;
        world = uiCamera->ScreenToWorldPoint({screenPos.x, screenPos.y, depth});
    }
    return parent->InverseTransformPoint(world).xy();
}

Vec2 ExtendTools::GetPosOnUI(const Node* worldNode, const engine::Camera* worldCamera, const Node* uiParent,
                             const engine::Camera* uiCamera) {
    if (!worldNode || !worldCamera) {
        engine::Log::Warning("GetPosOnUI: no world node or world camera");
        return {};
    }
    // Goes through screen space: the world camera projects the node, then the other overload
    // brings that point into the parent's local space. The UI camera may be null there, the world
    // camera may not.
    return GetPosOnUI(worldCamera->WorldToScreenPoint(worldNode->position()), uiParent, uiCamera);
}

// --- colours

Color ExtendTools::ToColor(std::string_view colorHexValue) {
    const std::string_view digits = colorHexValue.starts_with('#') ? colorHexValue.substr(1) : colorHexValue;
    const auto channels = HexChannels(digits);
    // Text that is no colour gives Clear without a log line, so a misspelt value shows as
    // transparent.
    if (!channels) return Color::Clear();
    const auto& c = *channels;
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

Color ExtendTools::SetColor(Color color, OptFloat r, OptFloat g, OptFloat b, OptFloat a) {
    return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

// --- positions, rotations, scales and vectors

void ExtendTools::AddPosition(Node* node, float x, float y, float z) {
    if (node) node->SetPosition(node->position() + Vec3{x, y, z});
}

void ExtendTools::AddLocalPosition(Node* node, float x, float y, float z) {
    if (node) node->SetLocalPosition(node->localPosition() + Vec3{x, y, z});
}

void ExtendTools::SetPosition(Node* node, OptFloat x, OptFloat y, OptFloat z) {
    if (node) node->SetPosition(Replace(node->position(), x, y, z));
}

void ExtendTools::SetLocalPosition(Node* node, OptFloat x, OptFloat y, OptFloat z) {
    if (node) node->SetLocalPosition(Replace(node->localPosition(), x, y, z));
}

void ExtendTools::AddRotation(Node* node, float x, float y, float z) {
    // Adds angle by angle, which is not the same as applying a second rotation once more than one
    // axis is involved.
    if (node) node->SetEulerAngles(node->eulerAngles() + Vec3{x, y, z});
}

void ExtendTools::AddLocalRotation(Node* node, float x, float y, float z) {
    if (node) node->SetLocalEulerAngles(node->localEulerAngles() + Vec3{x, y, z});
}

void ExtendTools::SetAngles(Node* node, OptFloat x, OptFloat y, OptFloat z) {
    if (node) node->SetEulerAngles(Replace(node->eulerAngles(), x, y, z));
}

void ExtendTools::SetLocalAngles(Node* node, OptFloat x, OptFloat y, OptFloat z) {
    if (node) node->SetLocalEulerAngles(Replace(node->localEulerAngles(), x, y, z));
}

void ExtendTools::SetScale(Node* node, OptFloat x, OptFloat y, OptFloat z) {
    if (node) node->SetLocalScale(Replace(node->localScale(), x, y, z));
}

// The vector arrives as a copy, so the caller's own stays as it was and the result must be taken
// from the return value. A component not given adds 0.
Vec3 ExtendTools::AddSelf(Vec3 v, OptFloat x, OptFloat y, OptFloat z) {
    return v + Vec3{x.value_or(0), y.value_or(0), z.value_or(0)};
}

Vec3 ExtendTools::Add(Vec3 v, OptFloat x, OptFloat y, OptFloat z) { return AddSelf(v, x, y, z); }

Vec3 ExtendTools::SetSelf(Vec3 v, OptFloat x, OptFloat y, OptFloat z) { return Replace(v, x, y, z); }

Vec3 ExtendTools::RotateRound(Vec3 position, Vec3 axis, float angle) {
    const float length = axis.Length();
    // Written as a negated test so that a NaN length also leaves the position alone; a zero axis
    // would divide by zero below.
    if (!(length > 0)) return position;
    const Vec3 k = axis / length;
    const float radians = angle * engine::kDeg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // Rodrigues' formula, which needs the unit axis k. Turning (1, 0, 0) by 90 degrees about (0,
    // 0, 1) has c = 0 and s = 1, so only the cross product is left: (0, 1, 0).
    return position * c + Vec3::Cross(k, position) * s + k * (Vec3::Dot(k, position) * (1 - c));
}

Vec3 ExtendTools::RotateRoundPoint(Vec3 position, Vec3 center, Vec3 axis, float angle) {
    // Rotation works about the origin, so the centre is taken off first and added back after.
    return center + RotateRound(position - center, axis, angle);
}

// Measures to the endless line through both points, as the projection is not held between them.
// With the line from (0, 0, 0) to (1, 0, 0) and the node at (5, 3, 0), the projection is (5, 0, 0)
// and the distance 3.
float ExtendTools::GetPointToLineDistance(const Node* node, Vec3 start, Vec3 end) {
    if (!node) return 0;
    const Vec3 v = node->position() - start;
    const Vec3 dir = end - start;
    const float lengthSq = Vec3::Dot(dir, dir);
    // When start and end coincide there is no direction to divide by; the zero projection makes
    // the result the distance to start.
    const Vec3 projection = lengthSq < std::numeric_limits<float>::epsilon() ? Vec3{} : dir * (Vec3::Dot(v, dir) / lengthSq);
    return (v - projection).Length();
}

// Tests the node's position only: its size does not count, nor does anything standing in front of
// it.
bool ExtendTools::IsInCameraView(const Node* node, const engine::Camera* camera) {
    if (!node || !camera || !camera->node()) return false;
    const Vec3 viewport = camera->WorldToViewportPoint(node->position());
    const bool inside = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
    const Node& eye = *camera->node();
    const Vec3 forward = eye.TransformVector({0, 0, 1}).Normalized();
    const Vec3 toNode = (node->position() - eye.position()).Normalized();
    // A point behind the camera can also project into the 0..1 square, so it must lie on the
    // forward side (local +z) too.
    return inside && Vec3::Dot(forward, toNode) > 0;
}

// --- moving by the pointer

Vec2 ExtendTools::PointerPosition() {
    // The first touch wins over the mouse whenever a finger is down.
    return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
}

Vec3 ExtendTools::PointerWorldPoint(const Node& node) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("MoveWithMouse: no main camera");
        return node.position();
    }
    const Vec2 pointer = PointerPosition();
    // Keeping the node's present depth makes it follow the pointer without coming nearer to the
    // camera or going farther away.
    const float depth = camera->WorldToScreenPoint(node.position()).z;
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void ExtendTools::MoveByMouseDelta(Node* node, Vec2 mouseStart, float ratio) {
    if (!node) return;
    const Vec2 d = PointerPosition() - mouseStart;
    // Screen y drives world z, so the node slides over the ground plane. With ratio 0.01, a
    // pointer 50 to the right moves it by 0.5 in x.
    node->SetPosition(node->position() + Vec3{d.x * ratio, 0, d.y * ratio});
}

void ExtendTools::MoveByMouseDelta(Node* node, Vec2* mouseStart, float ratio) {
    if (!mouseStart) return;
    // Moves first, then stores the pointer as the new start, so each call adds only the movement
    // since the last one. The overload by value adds the whole distance from its start on every
    // call.
    MoveByMouseDelta(node, *mouseStart, ratio);
    *mouseStart = PointerPosition();
}

Vec3 ExtendTools::MoveXZWithMouse(Node* node, OptFloat y) {
    if (!node) return {};
    // Read before the node moves, because the returned step is measured from here.
    const Vec3 before = node->position();
    const Vec3 under = PointerWorldPoint(*node);
    node->SetPosition({under.x, y.value_or(before.y), under.z});
    // Only the step in x and z is reported; a height set through y is not part of it.
    return {under.x - before.x, 0, under.z - before.z};
}

Vec3 ExtendTools::MoveXYWithMouse(Node* node, OptFloat z) {
    if (!node) return {};
    const Vec3 before = node->position();
    const Vec3 under = PointerWorldPoint(*node);
    // Without z the node keeps its own, even when the point under the pointer has another.
    node->SetPosition({under.x, under.y, z.value_or(before.z)});
    return {under.x - before.x, under.y - before.y, 0};
}

// --- random numbers

int ExtendTools::RandomInt(int start, int end) { return engine::Random::Range(start, end); }

int ExtendTools::RandomInt(std::pair<int, int> range) { return RandomInt(range.first, range.second); }

float ExtendTools::RandomFloat(float start, float end) { return engine::Random::Range(start, end); }

float ExtendTools::RandomFloat(Vec2 range) { return RandomFloat(range.x, range.y); }

float ExtendTools::RandomFloat() { return engine::Random::Value(); }

// Splits the range 0 to 2 at 1, so both signs are equally likely.
int ExtendTools::RandowSymbol() { return RandomFloat(0, 2) >= 1 ? 1 : -1; }

// Draws distinct indexes by taking each one out of the pool. With size 4 and count 2, drawing
// position 1 twice gives 1 and then 2, as the pool has become 0, 2, 3. A negative size counts as
// 0.
std::vector<int> ExtendTools::RandomIndexes(int size, int count) {
    std::vector<int> pool(static_cast<size_t>(std::max(size, 0)));
    std::iota(pool.begin(), pool.end(), 0);
    // Asking for all or more gives every index in ascending order, not shuffled.
    if (count >= size) return pool;
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
        // Relies on Range leaving out its upper end; a draw equal to the pool's size would read
        // past it.
        const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    return drawn;
}

uint32_t ExtendTools::ClockSeed() {
    // The cast keeps the low 32 bits, the part of the tick count that changes fastest.
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The helper's name serves only the log line. The sign is tested before the cast, so a negative
// index cannot pass as a large one.
bool ExtendTools::IndexInRange(const char* helper, int index, size_t size) {
    if (index >= 0 && static_cast<size_t>(index) < size) return true;
    engine::Log::Warning("ExtendTools.", helper, ": index ", index, " is outside the list of ", size);
    return false;
}

// --- animation clips

float ExtendTools::GetFrameNum(const engine::AnimationClip& clip) { return clip.length() * clip.frameRate(); }

float ExtendTools::GetClipNormalize(const engine::AnimationClip& clip, int frameIndex) {
    const float frames = GetFrameNum(clip);
    // A clip of zero length or zero frame rate would divide by zero below.
    if (frames == 0) {
        engine::Log::Warning("GetClipNormalize: clip ", clip.name(), " has no frames");
        return 0;
    }
    // Frame 15 of a one-second clip at 30 frames a second gives 0.5. An index beyond the clip
    // gives more than 1, as nothing is clamped.
    return static_cast<float>(frameIndex) / frames;
}

void ExtendTools::AddAnimationEvent(engine::AnimationClip& clip, const std::string& functionName, float normalize) {
    // The event's time is in seconds: 0.25 on a clip of 2 seconds fires at 0.5.
    clip.AddEvent({clip.length() * normalize, functionName, {}});
}

void ExtendTools::AddAnimationEvent(engine::AnimationClip& clip, const std::string& functionName, int parameter,
                                    float normalize) {
    clip.AddEvent({clip.length() * normalize, functionName, parameter});
}

void ExtendTools::AddAnimationEvent(const engine::ClipPlayer& animator, std::string_view clipName,
                                    const std::string& functionName, float normalize) {
    if (!animator.controller()) return;
    for (const auto& entry : animator.controller()->entries()) {
        if (entry.clip && entry.clip->name() == clipName) {
            // The event goes onto the clip itself, so whatever else plays that same clip gets it
            // too. Only the first entry with the name is changed, and an unknown name changes
            // nothing.
            AddAnimationEvent(*entry.clip, functionName, normalize);
            return;
        }
    }
}

void ExtendTools::CleanAllEvent(engine::AnimationClip& clip) { clip.ClearEvents(); }

void ExtendTools::CleanAllEvent(const engine::ClipPlayer& animator) {
    if (!animator.controller()) return;
    for (const auto& entry : animator.controller()->entries())
        if (entry.clip) entry.clip->ClearEvents();
}

// --- time and date texts

std::string ExtendTools::ToTimeString(int num, bool showHour, bool showDouble) {
    // 3725 seconds are 1, 2 and 5: "01:02:05" with both flags, "1:2:5" without doubling. Without
    // showHour the hours are left out, not added to the minutes.
    const int h = num / 3600, m = (num % 3600) / 60, s = num % 60;
    const auto text = [showDouble](int n) { return showDouble ? Two(n) : std::to_string(n); };
    if (showHour) return text(h) + ":" + text(m) + ":" + text(s);
    return text(m) + ":" + text(s);
}

std::string ExtendTools::ToTimeString(std::chrono::seconds span) {
    const int64_t total = span.count();
    const int64_t d = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
    const auto two = [](int64_t a, const char* ua, int64_t b, const char* ub) {
        return std::to_string(a) + ua + std::to_string(b) + ub;
    };
    // Shows at most two units, the days with the largest smaller one that is not zero: 90061
    // seconds give "1d1h", 86460 give "1d1m" and 86400 give "1d0s".
    if (d > 0) {
        if (h != 0) return two(d, "d", h, "h");
        if (m != 0) return two(d, "d", m, "m");
        return two(d, "d", s, "s");
    }
    // Zero minutes give way to the seconds: 3605 gives "1h5s", while 3665 gives "1h1m" and drops
    // its seconds.
    if (h > 0) return m != 0 ? two(h, "h", m, "m") : two(h, "h", s, "s");
    if (m != 0) return two(m, "m", s, "s");
    return std::to_string(s) + "s";
}

std::string ExtendTools::DateAddMinuteStr(std::string_view dtStr, float minutes) {
    const auto start = ParseDate(dtStr);
    const double millis = std::round(static_cast<double>(minutes) * 60000.0);
    // The limit keeps the cast and the sum below inside 64 bits; the negated test also catches NaN
    // and infinity.
    if (!start || !(std::fabs(millis) < 1e15)) {
        engine::Log::Warning("DateAddMinuteStr: cannot add ", minutes, " minutes to \"", dtStr, "\"");
        return {};
    }
    const auto millisTotal = *start * 1000 + static_cast<int64_t>(millis);
    // Division rounds towards zero, so a part of a second before 1970 needs one more taken off:
    // -1500 ms gives -1 - 1 = -2.
    const int64_t seconds = millisTotal / 1000 - (millisTotal % 1000 < 0 ? 1 : 0);
    return DateTime2Str(engine::Time::UtcDate(seconds));
}

std::string ExtendTools::DateTime2Str(const engine::DateTime& date) {
    std::ostringstream out;
    // setfill stays in force, but setw holds for one output only and is therefore repeated before
    // each number.
    out << std::setfill('0') << std::setw(4) << date.year << '-' << std::setw(2) << date.month << '-' << std::setw(2)
        << date.day << ' ' << std::setw(2) << date.hour << ':' << std::setw(2) << date.minute << ':' << std::setw(2)
        << date.second;
    return out.str();
}

std::string ExtendTools::GetTimeStamp() {
    const double now = engine::Time::UnixNow();
    // llround has no defined result for NaN or infinity, so those give "0".
    if (!std::isfinite(now)) return "0";
    return std::to_string(std::llround(now));
}

engine::DateTime ExtendTools::GetDateTime(int64_t timestamp) {
    // Shifts the timestamp and then splits it as UTC, so the fields read as local time. The offset
    // does not depend on the timestamp; each one is shifted alike.
    return engine::Time::UtcDate(engine::Time::LocalOffsetSeconds(0) + timestamp);
}

std::string ExtendTools::FormatOne(std::string_view format, std::string_view value) {
    std::string out;
    out.reserve(format.size() + value.size());
    for (size_t i = 0; i < format.size(); ++i) {
        // Tested before the doubled braces, with the loop's own step skipping the third character.
        // The value is not scanned again, so braces inside it stay.
        if (format.compare(i, 3, "{0}") == 0) {
            out += value;
            i += 2;
        } else if ((format[i] == '{' || format[i] == '}') && i + 1 < format.size() && format[i + 1] == format[i]) {
            // A doubled brace gives one: "{{{0}}}" with 5 becomes "{5}". A single brace, or a
            // placeholder such as {1}, stays as it is.
            out += format[i++];
        } else {
            out += format[i];
        }
    }
    return out;
}

engine::TweenRef ExtendTools::DOCounterFormat(engine::Text* target, int fromValue, int endValue, float duration,
                                              std::string fromat, std::function<void(int)> onStep) {
    if (!target) {
        engine::Log::Warning("DOCounterFormat without a text");
        return {};
    }
    // The getter and the step function share this counter, which has to live on after this call
    // returns.
    auto value = std::make_shared<int>(fromValue);
    // A handle instead of the pointer, since the text may be destroyed while the tween runs;
    // onStep is still called then.
    auto textHandle = target->handle<engine::Text>();
    auto show = [value, textHandle, fromat = std::move(fromat), onStep = std::move(onStep)](int v) {
        *value = v;
        if (auto* text = textHandle.get()) text->SetText(FormatOne(fromat, std::to_string(v)));
        if (onStep) onStep(v);
    };
    // The tween reads its value through the getter, which gives fromValue until show stores the
    // first step. The text is written only by show, not by this call itself.
    return engine::Tweens::To([value] { return *value; }, show, endValue, duration).SetTarget(target);
}

}  // namespace game
