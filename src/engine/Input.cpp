#include "engine/Input.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
struct State {
    std::vector<Input::Touch> touches;
    Vec2 mouse{};
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool multiTouch = true;
    float pendingScroll = 0;
    float scroll = 0;
};
State& S() {
    static State s;
    return s;
}
bool& MousePresent() {
    static bool present = false;
    return present;
}
}  // namespace

bool Input::mousePresent() { return MousePresent(); }
void Input::SetMousePresent(bool present) { MousePresent() = present; }

Input::Touch* Input::FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    return std::any_of(S().touches.begin(), S().touches.end(), [](const Touch& t) { return t.phase != TouchPhase::Ended; });
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().downThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().upThisFrame; }
Vec2 Input::mousePosition() { return S().mouse; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Input::Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Log::Error("Input::GetTouch(", index, ") out of range with ", touchCount(), " touches");
        return {};
    }
    return S().touches[static_cast<size_t>(index)];
}

bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }

void Input::BeginFrame() {
    auto& s = S();
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.downThisFrame = s.upThisFrame = false;
    s.scroll = s.pendingScroll;
    s.pendingScroll = 0;
}

void Input::OnPointerDown(int id, Vec2 pos) {
    auto& s = S();
    s.mouse = pos;
    s.downThisFrame = true;
    if (Touch* t = FindTouch(id)) *t = {id, pos, {}, TouchPhase::Began};
    else s.touches.push_back({id, pos, {}, TouchPhase::Began});
}

void Input::OnPointerMove(int id, Vec2 pos) {
    S().mouse = pos;
    Touch* t = FindTouch(id);
    if (!t) return;
    t->deltaPosition += pos - t->position;
    t->position = pos;
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::OnPointerUp(int id, Vec2 pos) {
    auto& s = S();
    s.mouse = pos;
    Touch* t = FindTouch(id);
    if (!t) return;
    t->deltaPosition += pos - t->position;
    t->position = pos;
    t->phase = TouchPhase::Ended;
    s.upThisFrame = !GetMouseButton(0);
}

void Input::OnScroll(float notches) { S().pendingScroll += notches; }

float Input::scrollDelta() { return S().scroll; }

void Input::Reset() { S() = State{}; }

}  // namespace engine
