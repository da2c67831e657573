/*
 * Times the world ranking panel on an answer of 200 rows, once for parsing the answer and filling
 * the panel and once for scrolling the filled list. Both benchmarks build the panel the same way
 * and feed it the same generated JSON, which is made before the timing starts. No frame loop runs
 * here, so the benchmarks themselves call the updates and the node clean-up a frame would do. Each
 * destroys its canvas root at the end, and the panel goes with it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Canvas.h"
#include "engine/Json.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "engine/World.h"
#include "game/Game.h"
#include "hud/account/WorldRankPanel.h"
#include "net/ServerAnswer.h"
#include "net/WorldRankUser.h"
#include "ui/InfiniteSlidingView.h"

namespace {

// A world ranking answer of 200 rows, as the server sends it.
std::string Answer() {
    // Most numbers are written as strings and only the last three fields as plain numbers, so the
    // reader has to handle both forms. Experience falls from 120000 to 119801, so the rows arrive
    // already in ranking order.
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 200; ++i)
        list.push_back({{"userid", std::to_string(900001 + i)}, {"nickname", "Player " + std::to_string(i)},
                        {"stage", "40"}, {"experience", std::to_string(120000 - i)}, {"coin", "5000"},
                        {"json_userid", i % 8}, {"json_frame_id", i % 4}, {"integral", 0}});
    return nlohmann::json{{"error", "0"}, {"data", {{"total_rank_list", list}, {"current_user_total_ranking", 42}}}}.dump();
}

// Hands the canvas root back through the parameter. The caller must destroy that root, and the
// returned panel lives under it and must not be used afterwards.
game::WorldRankPanel* MakePanel(engine::Node*& root) {
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Resources::SetRoot(MG_ASSET_DIR);
    engine::Prefs::Open(std::filesystem::temp_directory_path() / "mergegame-ranking-bench");
    engine::Canvas::SetScreenSize({1080, 1920});
    root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* panel = engine::Resources::Instantiate("panel/WorldRankPanel", root)->GetComponent<game::WorldRankPanel>();
    panel->AwakeInit();
    return panel;
}

// Expects text that parses and holds total_rank_list, since the tree and the list are dereferenced
// directly.
std::vector<game::WorldRankUser> Read(const std::string& text) {
    const auto tree = engine::Json::ParseTree(text);
    const auto* list = game::ServerAnswer::Array(game::ServerAnswer::Data(*tree), "total_rank_list");
    return game::ServerAnswer::Records<game::WorldRankUser>(*list, "the world ranking");
}

// Reading the answer and filling the panel: the own row and the recycled list.
void BM_RankingReadAndFill(benchmark::State& state) {
    engine::Node* root = nullptr;
    game::WorldRankPanel* panel = MakePanel(root);
    const std::string text = Answer();
    for (auto _ : state) {
        panel->DataInit(Read(text), 42);
        // This stays inside the timing, so removing the old rows counts towards a refill. Without
        // it, rows waiting to be destroyed would pile up from pass to pass.
        engine::World::Get().FlushDestroys();  // the rows of the last filling go, as at a frame's end
    }
    engine::Node::DestroyImmediate(root);
}
BENCHMARK(BM_RankingReadAndFill)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the list while the player scrolls through it.
void BM_RankingListFrame(benchmark::State& state) {
    engine::Node* root = nullptr;
    game::WorldRankPanel* panel = MakePanel(root);
    panel->DataInit(Read(Answer()), 42);
    engine::Node* content = panel->Content->node();
    float y = 0;
    for (auto _ : state) {
        // Scrolls 37 units a pass and jumps back to 0 after passing 13000: the 352nd step reaches
        // 13024 and the next pass starts over. The run therefore includes an occasional long jump
        // as well as small steps.
        y = y > 13000 ? 0 : y + 37;
        content->SetAnchoredPosition({0, y});
        panel->Content->Update();
    }
    engine::Node::DestroyImmediate(root);
}
BENCHMARK(BM_RankingListFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
