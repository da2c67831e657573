/*
 * Keeps settings in a process-wide in-memory store backed by an SQLite file. Opening loads the
 * rows into a map, and getters read only that map. Setters and deletes change memory and record
 * what is owed to the disk: a dirty flag per entry, a set of removed keys, and a flag for a full
 * clear. Saving turns those records into one transaction and clears them only after the commit
 * succeeds. Nothing here takes a lock around the shared store, so callers must not use it from
 * several threads at once.
 */
#include "engine/Prefs.h"

#include <sqlite3.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Entry {
    Value value;
    bool dirty = false;
};

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// A key is never in both values and deleted: setting withdraws a pending removal, and deleting
// erases the entry. The statements are declared after the connection, so they are destroyed before
// it.
struct Store {
    Db db;
    Stmt upsert, remove;  // prepared once per open: a save of a small change is mostly these
    std::unordered_map<std::string, Entry> values;
    std::unordered_set<std::string> deleted;
    bool clearAll = false;
    std::function<bool()> beforeCommit;
};

Store& State() {
    static Store store;
    return store;
}

Stmt Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        Log::Error("Prefs: cannot prepare statement: ", sqlite3_errmsg(db));
        return nullptr;
    }
    return Stmt(raw);
}

bool Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::Error("Prefs: ", sql, " failed: ", sqlite3_errmsg(db));
    return false;
}

// Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xFF
// is 11, SQLITE_CORRUPT.
bool IsCorruption(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

int PageCount(sqlite3* db) {
    Stmt count = Prepare(db, "PRAGMA page_count");
    return count && sqlite3_step(count.get()) == SQLITE_ROW ? sqlite3_column_int(count.get(), 0) : -1;
}

// Returns the SQLite result of reading every row; the store's values are filled as it goes.
int Load(sqlite3* db, Store& store) {
    Stmt check = Prepare(db, "PRAGMA quick_check");
    if (!check) return sqlite3_errcode(db);
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return rc;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") return SQLITE_CORRUPT;
    // Finalized here because a statement still reading would stop the switch to WAL below; verdict
    // dangles from this point.
    check.reset();

    // A new, empty file has nothing a power cut could lose, so making it needs no syncs (three
    // of them, on a first start); everything after is synced.
    const bool fresh = PageCount(db) == 0;
    if (fresh) Exec(db, "PRAGMA synchronous=OFF");
    // A save is then one append to the log and one sync, where a rollback journal needs several;
    // FULL keeps every committed save through a power cut.
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Warning("Prefs: no write-ahead log (", sqlite3_errmsg(db), "); saving with a rollback journal");
    // The value column has no declared type, so SQLite stores each value as bound: the string "12"
    // stays text and does not return as an int.
    rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)", nullptr,
                      nullptr, nullptr);
    // Comes before the result check, so syncing is restored even when creating the table failed.
    Exec(db, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return rc;
    Stmt select = Prepare(db, "SELECT key, value FROM prefs");
    if (!select) return sqlite3_errcode(db);
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0));
        Value value;
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER: value = static_cast<int>(sqlite3_column_int64(s, 1)); break;
            case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(s, 1)); break;
            case SQLITE_NULL: continue;
            default: {
                // The pointer can be null for a zero-length value, and a std::string must not be
                // built from null.
                const auto* text = static_cast<const char*>(sqlite3_column_blob(s, 1));
                value = std::string(text ? text : "", sqlite3_column_bytes(s, 1));
            }
        }
        store.values[std::move(key)] = Entry{std::move(value), false};
    }
    // An error partway reaches Open with the rows read so far already in values; on corruption
    // Open clears them before starting over.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Keeps the player's data: the bad file goes to the first free "<name>.corrupt-N".
void MoveAside(const std::filesystem::path& file) {
    // With prefs.db.corrupt-1 present the file becomes prefs.db.corrupt-2; after 999 taken names,
    // or a failed rename, the file stays where it is.
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path target = file;
        target += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(file, target, ec);
        if (ec) break;
        // The log and journal go with it: they may hold the last saves.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            std::filesystem::path side = file;
            side += suffix;
            // The suffix goes last, giving prefs.db.corrupt-1-wal, because SQLite looks for a log
            // under the database's full name plus -wal.
            std::filesystem::path sideTarget = target;
            sideTarget += suffix;
            if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideTarget, ec);
        }
        Log::Warning("Prefs: corrupt store moved to ", target.filename().string());
        return;
    }
    Log::Error("Prefs: cannot move the corrupt store aside: ", ec.message());
}

int OpenFile(const std::filesystem::path& file, Store& store) {
    // Created by us, so the store is owner-only from its first byte.
    if (!AtomicFile::MakeOwnerOnly(file)) return SQLITE_CANTOPEN;
    sqlite3* raw = nullptr;
    // No SQLITE_OPEN_CREATE: the file must already exist from the step above, so SQLite never
    // creates it with default permissions.
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    store.db.reset(raw);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(raw, 1);
    return Load(raw, store);
}

// SQLITE_STATIC makes SQLite keep the pointers instead of copying, so key and value must stay
// unchanged until Run has stepped the statement and cleared its bindings.
bool Bind(sqlite3_stmt* s, const std::string& key, const Value& value) {
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int64(s, 2, *i) == SQLITE_OK;
    if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(s, 2, *f) == SQLITE_OK;
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(s, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

bool Run(sqlite3* db, sqlite3_stmt* s, const std::string& key) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc == SQLITE_DONE) return true;
    Log::Error("Prefs: writing key ", key, " failed: ", sqlite3_errmsg(db));
    return false;
}

// The full clear must run first, or it would wipe the new rows: after DeleteAll and SetInt("a", 1)
// the table is emptied and then gains a. Dirty flags stay set here because the commit may still
// fail.
bool WriteChanges(sqlite3* db, Store& store) {
    if (store.clearAll && !Exec(db, "DELETE FROM prefs")) return false;
    if (!store.remove) store.remove = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    if (!store.upsert)
        store.upsert = Prepare(db,
                               "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    sqlite3_stmt* remove = store.remove.get();
    sqlite3_stmt* upsert = store.upsert.get();
    if (!remove || !upsert) return false;
    for (const auto& key : store.deleted) {
        sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (!Run(db, remove, key)) return false;
    }
    for (const auto& [key, entry] : store.values) {
        if (!entry.dirty) continue;
        if (!Bind(upsert, key, entry.value) || !Run(db, upsert, key)) return false;
    }
    return true;
}

void Set(const std::string& key, Value value) {
    Store& store = State();
    store.deleted.erase(key);
    // The same value again is already on disk (or pending): it costs no write.
    const auto it = store.values.find(key);
    // The comparison covers the type too: float 1 over int 1 counts as a change.
    if (it != store.values.end() && it->second.value == value) return;
    store.values[key] = Entry{std::move(value), true};
}

bool Pending(const Store& store) {
    if (store.clearAll || !store.deleted.empty()) return true;
    for (const auto& [key, entry] : store.values)
        if (entry.dirty) return true;
    return false;
}

// No conversion between types: after SetInt("n", 3), GetFloat("n", 0.5f) returns 0.5.
template <class T>
T Get(const std::string& key, T fallback) {
    const Store& store = State();
    const auto it = store.values.find(key);
    if (it == store.values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second.value);
    return value ? *value : fallback;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& folder) {
    Close();
    Store& store = State();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    int rc = OpenFile(file, store);
    // One retry only: once the bad file is out of the way OpenFile makes a new one, and a second
    // failure falls through to the error below.
    if (IsCorruption(rc)) {
        Log::Warning("Prefs: store is corrupt (", sqlite3_errstr(rc), "), starting empty");
        store.db.reset();
        store.values.clear();
        MoveAside(file);
        rc = OpenFile(file, store);
    }
    if (rc == SQLITE_OK) return true;
    Log::Error("Prefs: cannot open the store: ", sqlite3_errstr(rc), "; values will not be kept");
    store.db.reset();
    return false;
}

void Prefs::Close() {
    Store& store = State();
    // Statements go before the connection they belong to. The beforeCommit gate is left in place.
    store.upsert.reset();
    store.remove.reset();
    store.db.reset();
    store.values.clear();
    store.deleted.clear();
    store.clearAll = false;
}

bool Prefs::IsOpen() { return State().db != nullptr; }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
int Prefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
float Prefs::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
void Prefs::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
bool Prefs::HasKey(const std::string& key) { return State().values.count(key) != 0; }

void Prefs::DeleteKey(const std::string& key) {
    Store& store = State();
    // A key not in memory adds no removal, and after DeleteAll the full clear already covers its
    // row.
    if (store.values.erase(key) != 0 && !store.clearAll) store.deleted.insert(key);
}

void Prefs::DeleteAll() {
    Store& store = State();
    store.values.clear();
    store.deleted.clear();
    store.clearAll = true;
}

bool Prefs::Save() {
    Store& store = State();
    sqlite3* db = store.db.get();
    if (!db) {
        Log::Warning("Prefs: save without an open store");
        return false;
    }
    // Saves that follow one another with nothing changed between them commit once.
    if (!Pending(store)) return true;
    // Takes the write lock at once, so a busy database fails here before anything is written.
    if (!Exec(db, "BEGIN IMMEDIATE")) return false;
    const bool written = WriteChanges(db, store) && (!store.beforeCommit || store.beforeCommit());
    if (!written || !Exec(db, "COMMIT")) {
        // Some errors make SQLite roll back by itself; autocommit is then on again and another
        // ROLLBACK would fail.
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
        Log::Error("Prefs: save abandoned; the previous save stands");
        return false;
    }
    // Only now is everything on disk; clearing these marks before the commit would lose changes
    // when it fails.
    for (auto& [key, entry] : store.values) entry.dirty = false;
    store.deleted.clear();
    store.clearAll = false;
    return true;
}

void Prefs::SetBeforeCommitForTests(std::function<bool()> gate) { State().beforeCommit = std::move(gate); }

}  // namespace engine
