#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

struct Cell {
    int Id = 0;
    int Level = 1;
    float Timer = 0.25f;
    bool Locked = false;
    std::string Tag = "piece";
    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("Level", Level);
        v("Timer", Timer);
        v("Locked", Locked);
        v("Tag", Tag);
    }
};

// About a megabyte of text, shaped like a late-game save: many small records and maps.
struct BigSave {
    std::vector<Cell> Cells;
    std::map<int, int> Items;
    std::vector<std::string> Log;
    template <class V> void Fields(V& v) {
        v("Cells", Cells);
        v("Items", Items);
        v("Log", Log);
    }
};

BigSave MakeSave() {
    BigSave s;
    for (int i = 0; i < 12000; ++i) s.Cells.push_back(Cell{i, i % 9, i * 0.37f, i % 3 == 0, "piece_" + std::to_string(i)});
    for (int i = 0; i < 5000; ++i) s.Items[i * 7] = i;
    for (int i = 0; i < 2000; ++i) s.Log.push_back("event \"" + std::to_string(i) + "\" done\n");
    return s;
}

void JsonWriteLargeRecord(benchmark::State& state) {
    const BigSave save = MakeSave();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = engine::Json::Write(save);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(JsonWriteLargeRecord)->Unit(benchmark::kMillisecond);

void JsonReadLargeRecord(benchmark::State& state) {
    const std::string text = engine::Json::Write(MakeSave());
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Parse<BigSave>(text));
}
BENCHMARK(JsonReadLargeRecord)->Unit(benchmark::kMillisecond);

void PrefsSaveLargeValue(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    const auto folder = std::filesystem::temp_directory_path() / "mergegame-bench-prefs";
    std::filesystem::remove_all(folder);
    engine::Prefs::Open(folder);
    for (int i = 0; i < 200; ++i) engine::Prefs::SetInt("k" + std::to_string(i), i);
    std::string text = engine::Json::Write(MakeSave());
    for (auto _ : state) {
        text[0] = text[0] == '{' ? ' ' : '{';  // a changed value each time, as after each game action
        engine::Prefs::SetString("save_player_data", text);
        engine::Prefs::Save();
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(PrefsSaveLargeValue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
