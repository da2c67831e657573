// One engine frame over a UI-sized tree: 2,000 nodes, 500 running tweens and 200 routines
// that wake every frame, the load of a busy game screen. The frame budget is 16.7 ms at 60 fps.
#include <benchmark/benchmark.h>

#include "app/FrameLoop.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace {

constexpr int kNodes = 2000;
constexpr int kTweens = 500;
constexpr int kRoutines = 200;

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime(); }
};

engine::Routine Pulse(int* counter) {
    for (;;) {
        ++*counter;
        co_await engine::NextFrame();
    }
}

void BM_Frame(benchmark::State& state) {
    engine::World::Get().Clear();
    engine::Tweens::Clear();
    app::FrameLoop loop(1767225600.0);
    engine::Canvas::SetScreenSize({1080, 1920});
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    std::vector<engine::Node*> nodes;
    engine::Node* row = canvas;
    for (int i = 0; i < kNodes; ++i) {
        if (i % 20 == 0) row = canvas->AddChild("row" + std::to_string(i / 20));
        engine::Node* n = row->AddChild("cell" + std::to_string(i));
        n->SetSizeDelta({100, 100});
        n->AddComponent<engine::Image>()->SetSprite("icon/cell");
        if (i % 10 == 0) n->AddComponent<engine::Text>()->SetText("x" + std::to_string(i));
        if (i % 4 == 0) n->AddComponent<Spinner>();
        nodes.push_back(n);
    }
    for (int i = 0; i < kTweens; ++i)
        engine::Tweens::LocalMove(nodes[static_cast<size_t>(i)], {float(i), 100, 0}, 1e6f).SetLoops(-1, engine::LoopType::Yoyo);
    auto* host = canvas->AddComponent<Spinner>();
    int counter = 0;
    for (int i = 0; i < kRoutines; ++i) host->StartRoutine(Pulse(&counter));
    loop.RunFrames(2);

    for (auto _ : state) loop.StepFixed();

    // How many such frames fit in the 16.7 ms of one frame at 60 fps.
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    engine::World::Get().Clear();
    engine::Tweens::Clear();
    engine::Routines::Clear();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
