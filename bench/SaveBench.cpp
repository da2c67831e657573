/*
 * Measures what a large save costs: turning the record into JSON, reading it back in two ways, and
 * storing the text on disk in two ways. MakeSave builds the same record for each benchmark, and
 * its scale argument sets the size. The read pair parses identical text, and the storage pair
 * writes text of equal length under the same key, so the results within a pair can be compared
 * directly. Building the record and its first text stays outside the timed loops.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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
    // Passes each name with a reference to its field, so one list can serve the writer and both
    // readers. A field left out here would be missing from the JSON and from the measured work.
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

// The content depends only on the index and scale, so runs are comparable. Cell 12, for example,
// gets level 3, timer 4.44, locked true and tag piece_12; scale 5 gives 60000 cells, 25000 items
// and 10000 log lines.
BigSave MakeSave(int scale = 1) {
    BigSave s;
    for (int i = 0; i < 12000 * scale; ++i) s.Cells.push_back(Cell{i, i % 9, i * 0.37f, i % 3 == 0, "piece_" + std::to_string(i)});
    for (int i = 0; i < 5000 * scale; ++i) s.Items[i * 7] = i;
    // The quotes and the newline need escaping in JSON, so these lines exercise the slower path
    // through strings.
    for (int i = 0; i < 2000 * scale; ++i) s.Log.push_back("event \"" + std::to_string(i) + "\" done\n");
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

// Arg 1 is the megabyte record above, 5 the same five times over; ...ByTree reads through the
// parsed tree the streaming reader replaced.
void JsonReadLargeRecord(benchmark::State& state) {
    const std::string text = engine::Json::Write(MakeSave(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Parse<BigSave>(text));
    // Bytes processed add a throughput figure, which lets the two sizes be compared despite their
    // different times.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(JsonReadLargeRecord)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void JsonReadLargeRecordByTree(benchmark::State& state) {
    const std::string text = engine::Json::Write(MakeSave(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A new record each pass means that the reader fills empty containers, as the streaming
        // benchmark does with its returned value.
        BigSave save;
        engine::Json::ReadTree(*engine::json_detail::ParseOrdered(text), save);
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(JsonReadLargeRecordByTree)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// The store's save of the record's text against SQLite's own write of the same bytes in the
// same mode (a write-ahead log, synchronous=FULL, the same upsert in a transaction).
void PrefsSaveLargeValue(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    const auto folder = std::filesystem::temp_directory_path() / "mergegame-bench-prefs";
    // Leftovers of an earlier run are removed first, so the store starts empty and then gets 200
    // small values beside the large one.
    std::filesystem::remove_all(folder);
    engine::Prefs::Open(folder);
    for (int i = 0; i < 200; ++i) engine::Prefs::SetInt("k" + std::to_string(i), i);
    std::string text = engine::Json::Write(MakeSave(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A changed text each time, handed over as the game's save hands over a new one.
        state.PauseTiming();
        // Switches the first character between a brace and a space, which changes the value but
        // not its length. The text is only stored here and never parsed, so it need not stay valid
        // JSON.
        text[0] = text[0] == '{' ? ' ' : '{';
        std::string changed = text;
        state.ResumeTiming();
        // The copy was made while the timer was paused, so only the handover and the save itself
        // are measured.
        engine::Prefs::SetString("save_player_data", std::move(changed));
        engine::Prefs::Save();
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(folder);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(PrefsSaveLargeValue)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void SqliteSaveLargeValue(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "mergegame-bench-sqlite";
    std::filesystem::remove_all(folder);
    // SQLite creates the database file but not its folder.
    std::filesystem::create_directories(folder);
    sqlite3* db = nullptr;
    sqlite3_open((folder / "prefs.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // With a write-ahead log, FULL syncs the log at each commit, so the time includes reaching the
    // disk. A weaker setting would make this baseline look faster than a durable write.
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value)", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert, nullptr);
    std::string text = engine::Json::Write(MakeSave(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        text[0] = text[0] == '{' ? ' ' : '{';
        // The first pass inserts the row and later ones update it, each in a transaction of its
        // own.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(upsert, 1, "save_player_data", -1, SQLITE_STATIC);
        // SQLITE_STATIC makes SQLite use the buffer without copying it, so the text must stay
        // untouched until the statement has run and been reset. The next change comes only at the
        // top of the following pass.
        sqlite3_bind_text64(upsert, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_step(upsert);
        // A statement that has been stepped must be reset before its parameters can be bound
        // again.
        sqlite3_reset(upsert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // The statement has to go first, because sqlite3_close refuses to close a connection with
    // unfinalized statements.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(folder);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SqliteSaveLargeValue)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
