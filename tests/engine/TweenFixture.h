/*
 * Supplies small components and objects that just store what tweens write to them, and a fixture
 * that starts each test without tweens, with a fixed default ease and with a log sink that
 * collects warnings and errors. The tween manager, the default ease and the sink are global, so
 * TearDown puts them back for the next test.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Tweens.h"
#include "support/EngineTest.h"

namespace tween_test {

// Stand-ins for the UI and render objects the tweens reach through their accessors.
struct FakeImage : engine::Component {
    engine::Color tint = engine::Color::White();
    float fill = 0;
    engine::Color color() const { return tint; }
    void SetColor(engine::Color c) { tint = c; }
    float fillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }
};

struct FakeGroup : engine::Component {
    float a = 1;
    float alpha() const { return a; }
    void SetAlpha(float v) { a = v; }
};

struct FakeMaterial {
    std::map<std::string, float> floats;
    float GetFloat(const std::string& name) const {
        // A name that was never set reads as 0 and is not added to the map.
        auto it = floats.find(name);
        return it == floats.end() ? 0.0f : it->second;
    }
    void SetFloat(const std::string& name, float v) { floats[name] = v; }
};

// Must be owned by a shared_ptr before shared_from_this can be used on it.
struct FakeCamera : std::enable_shared_from_this<FakeCamera> {
    float size = 5;
    float orthographicSize() const { return size; }
    void SetOrthographicSize(float s) { size = s; }
};

class TweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Tweens::Clear();
        engine::Tweens::SetDefaultEase(engine::Ease::OutQuad);
        // The sink captures the fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            if (level >= engine::LogLevel::Warning) logged.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::Tweens::Clear();
        engine::Tweens::SetDefaultEase(engine::Ease::OutQuad);
        engine::Log::SetSink({});
        EngineTest::TearDown();
    }
    // Ticks the manager directly in equal steps, so times are exact.
    static void Step(float dt, int times = 1) {
        // Both time arguments get the same dt, so Step(0.25f, 4) advances either clock by exactly
        // 1 s.
        for (int i = 0; i < times; ++i) engine::Tweens::Tick(dt, dt);
    }

    // Holds copies, because the sink is only lent a view of each message.
    std::vector<std::string> logged;
};

}  // namespace tween_test
