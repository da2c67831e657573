// One frame of the Screw board on its six-layer first level, with the 2D physics step: two plates
// swing on their last screw and one falls (lifted back each second so it keeps falling).
// Target: median under 0.5 ms (1/33 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchCanvas.h"
#include "core/PoolMgr.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewNail.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "events/puzzles/screw/ScrewPiece.h"

namespace {

game::ScrewPiece* Plate(game::ScrewPanel& board, int index) {
    for (game::ScrewPiece* plate : board.Plates())
        if (plate->node()->name() == "plate" + std::to_string(index)) return plate;
    return nullptr;
}

// Takes the plate's first screw still on it.
void TakeOne(game::ScrewPiece* plate) {
    if (!plate) return;
    const auto nails = plate->Nails();
    if (!nails.empty()) nails.front()->OnClickedEventBtn();
}

void BM_ScrewBoardFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    app::FrameLoop& loop = *scene.loop;
    game::ScrewEvent::Data().IsGuide = false;
    game::ScrewEvent::Data().Level = 0;
    game::ScrewEvent::Data().Life = 5;
    scene.mgr->ShowScrewPanel();
    loop.RunFor(1);
    game::ScrewPanel* board = game::ScrewEvent::ShowingBoard(*scene.mgr);
    game::ScrewPiece* falling = board ? Plate(*board, 2) : nullptr;
    if (!board || board->Layers().size() != 6 || !falling) {
        state.SkipWithError("the six-layer level did not open");
        return;
    }
    TakeOne(Plate(*board, 5));  // swings
    TakeOne(Plate(*board, 4));  // swings
    TakeOne(falling);           // its only screw: falls
    const engine::Vec3 top = falling->node()->localPosition();
    loop.RunFor(0.1);
    int frames = 0;
    int swinging = 0;
    for (auto _ : state) {
        loop.StepFixed();
        if (++frames % 60 == 0) {
            state.PauseTiming();
            falling->node()->SetLocalPosition(top);
            falling->Body2D->SetBodyType(engine::BodyType2D::Kinematic);
            falling->Body2D->SetBodyType(engine::BodyType2D::Dynamic);
            state.ResumeTiming();
        }
    }
    for (game::ScrewPiece* plate : board->Plates()) swinging += plate->IsUpdateNail;
    state.counters["swinging"] = swinging;
    state.counters["falling"] = falling->IsUpdate;
    state.counters["bodies"] = engine::Physics2D::Get().bodyCount();
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_ScrewBoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
