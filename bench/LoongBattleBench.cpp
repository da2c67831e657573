// One frame of the Loong battle: a dragon of 150 segments crawling, 7 turrets firing at it and
// 30 bullets in flight. Between timed frames the chain is topped up to 150 and the bullets to 30.
// Target: median under 0.5 ms (1/33 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchCanvas.h"
#include "core/AssetBundleMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Resources.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/battle/LoongBattle.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/MonsterBoby.h"

namespace {

constexpr int kSegments = 150;
constexpr int kTurrets = 7;
constexpr int kBullets = 30;

std::vector<int> Plan() {
    std::vector<int> plan;
    // Values run 1, 2, 3, 4 and repeat, the same range the turrets are given below, so the last of
    // the 150 segments gets 2.
    for (int i = 0; i < kSegments; ++i) plan.push_back(1 + i % 4);
    return plan;
}

// A new dragon of 150 segments, its head far enough along for the turrets to reach it.
game::Monster* Refill(game::LoongBattle& battle) {
    // The old dragon goes before the new one is made, so callers must replace any pointer they
    // hold with the one returned.
    if (game::Monster* old = battle.GetMonster()) old->GameDestory();
    battle.CreateMonster(Plan());
    game::Monster* dragon = battle.GetMonster();
    if (!dragon) return nullptr;
    // The head starts one index short of the attack distance: on a path of length 100 they are 98
    // and 99.
    dragon->Index = dragon->PathLength() - 2;
    dragon->SetAttackedDistance(dragon->PathLength() - 1);
    dragon->StartMove(false);
    return dragon;
}

void TopUpBullets(game::LoongPanel& board, game::LoongBattle& battle, game::Monster& dragon) {
    int flying = board.BulletParent->childCount();
    // Only the shortfall is fired, one bullet per segment from the end of the list backwards: with
    // 22 in flight, the last 8 segments are targeted. A shorter dragon ends the loop early, and 30
    // or more in flight adds nothing.
    for (size_t i = 0; flying < kBullets && i < dragon.BobyList.size(); ++i, ++flying) {
        game::MonsterBoby* target = dragon.BobyList[dragon.BobyList.size() - 1 - i];
        battle.CreateBullet({0, -400, 0}, {}, target->Color, *target);
    }
}

void BM_LoongBattleFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    game::AssetBundleMgr::getInstance().SetAssetBundle(
        game::AssetBundleType::Loong, engine::AssetBundle::LoadFromFolder(engine::Resources::Root() / "bundles/loong"));
    app::FrameLoop& loop = *scene.loop;
    // The record's level and the level passed to the panel are kept equal.
    game::LoongEvent::Data().Level = 2;
    scene.mgr->ShowLoongPanel(2);
    loop.RunFor(1);
    game::LoongPanel* board = game::LoongEvent::Board(*scene.mgr);
    if (!board) {
        state.SkipWithError("the Loong board did not open");
        return;
    }
    game::LoongBattle& battle = game::LoongBattle::Of(*board);
    for (int slot = 0; slot < 3; ++slot) board->UnlockTurret(slot);
    game::Monster* dragon = Refill(battle);
    if (!dragon) {
        state.SkipWithError("no dragon");
        return;
    }
    // Occupied slots are skipped, so calling this before every frame refills just the empty ones.
    // The board's entry and the battle's turret must get the same values; slot 5, for example,
    // gets 2 in both.
    const auto arm = [&] {
        for (int slot = 0; slot < kTurrets; ++slot) {
            if (board->List.count(slot)) continue;
            board->InsertTurret(slot, {0, 1 + slot % 4, 3, 1});
            battle.CreateTurret(1 + slot % 4, 3, slot);
        }
    };
    arm();
    loop.RunFor(0.3);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The dragon is renewed on every 20th frame, or sooner once it has 129 segments or fewer,
        // so the timed load may sit somewhat under 150. It has to come before the bullets are
        // topped up, since they are aimed at its current segments.
        if (++frames % 20 == 0 || static_cast<int>(dragon->BobyList.size()) < kSegments - 20) dragon = Refill(battle);
        arm();
        TopUpBullets(*board, battle, *dragon);
        state.ResumeTiming();
        loop.StepFixed();
    }
    // These three counts are a snapshot taken after the last timed step, not averages, so they can
    // be lower than what that step began with.
    state.counters["segments"] = static_cast<double>(dragon->BobyList.size());
    state.counters["turrets"] = board->TurretPanent->childCount();
    state.counters["bullets"] = board->BulletParent->childCount();
    // At the 0.5 ms target this reads about 33.
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_LoongBattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
