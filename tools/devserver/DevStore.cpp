/*
 * Keeps accounts, saves, mail, scores and the other records behind one SQLite connection. Open
 * restricts the file to its owner, connects and creates the tables, and has to succeed before any
 * other method is used. The methods bind their values into SQL by position and then either run the
 * statement or step through its rows. The player's id ties the tables together. Questions such as
 * "is this the first time" are decided by the tables' keys and the count of changed rows, so the
 * check and the write are one statement. Times come from the caller, which keeps them on the
 * server's movable clock.
 */
#include "devserver/DevStore.h"

#include <sqlite3.h>

#include "devserver/SqliteStatement.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace devserver {

using engine::Log;

namespace {

// Runs at every opening, so each statement has to leave an existing database as it is. SQLite
// makes sqlite_sequence along with the first AUTOINCREMENT table, so its insert must follow the
// creation of users. The seed 100000 makes the first account 100001, and AUTOINCREMENT never hands
// out a deleted account's id again. A column added here does not reach a file that already has the
// table.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT, login_key TEXT,
  token TEXT, uuid TEXT, nickname TEXT, avatar TEXT, email TEXT, platform_os TEXT, drivers TEXT,
  package_name TEXT, version TEXT, country TEXT, gaid TEXT, first_login_asked INTEGER DEFAULT 0);
INSERT INTO sqlite_sequence(name, seq) SELECT 'users', 100000
  WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'users');
CREATE TABLE IF NOT EXISTS saves(user_id INTEGER PRIMARY KEY, scene TEXT, time INTEGER);
CREATE TABLE IF NOT EXISTS mail(receive_code TEXT PRIMARY KEY, user_id INTEGER, body TEXT);
CREATE TABLE IF NOT EXISTS claims(user_id INTEGER, receive_code TEXT, time INTEGER,
  PRIMARY KEY(user_id, receive_code));
CREATE TABLE IF NOT EXISTS gift_uses(user_id INTEGER, words TEXT, time INTEGER, PRIMARY KEY(user_id, words));
CREATE TABLE IF NOT EXISTS feedback(id INTEGER PRIMARY KEY, user_id INTEGER, question TEXT,
  contact TEXT, time INTEGER);
CREATE TABLE IF NOT EXISTS presence(id INTEGER PRIMARY KEY, user_id INTEGER, is_online INTEGER,
  first_status INTEGER, first_time INTEGER, time INTEGER);
CREATE TABLE IF NOT EXISTS purchases(id INTEGER PRIMARY KEY, user_id INTEGER, receipt TEXT,
  transaction_id TEXT, product_id TEXT, price_id TEXT, time INTEGER);
CREATE TABLE IF NOT EXISTS scores(team_id INTEGER, activity_id INTEGER, user_id INTEGER,
  integral INTEGER, time INTEGER, PRIMARY KEY(team_id, activity_id, user_id));
)";

// ReadUser takes these by position, so the order here, its indices and the fields of UserRecord
// have to change together. first_login_asked is left out on purpose of the record: only
// TakeFirstLogin touches it.
constexpr const char* kUserColumns =
    "id, kind, login_key, token, uuid, nickname, avatar, email, platform_os, drivers, package_name, "
    "version, country, gaid";

// Result columns count from 0, while bound parameters count from 1.
UserRecord ReadUser(const SqliteStatement& s) {
    return UserRecord{s.Int(0),  s.Text(1),  s.Text(2),  s.Text(3),  s.Text(4),  s.Text(5),  s.Text(6),
                      s.Text(7), s.Text(8),  s.Text(9),  s.Text(10), s.Text(11), s.Text(12), s.Text(13)};
}

std::optional<UserRecord> FirstUser(SqliteStatement& s) {
    if (!s.Step()) return std::nullopt;
    return ReadUser(s);
}

}  // namespace

// SQLite refuses to close a connection that still has unfinalized statements, so no statement may
// outlive the store.
void DevStore::Close::operator()(sqlite3* db) const { sqlite3_close(db); }

bool DevStore::Open(const std::filesystem::path& file) {
    // It holds every player's access token: the developer's alone, journals included.
    if (!engine::AtomicFile::MakeOwnerOnly(file)) return false;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open(file.string().c_str(), &raw);
    // sqlite3_open usually hands back a connection even when it fails, and that one must be closed
    // too, so it is owned before the result is checked. It is null only when memory ran out.
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        Log::Error("devserver: cannot open the database ", file.string(), ": ", raw ? sqlite3_errmsg(raw) : "no memory");
        // The logged message belongs to the connection, so the handle is released only afterwards.
        db_.reset();
        return false;
    }
    sqlite3_busy_timeout(raw, 2000);
    // A login or a save answers after one log append, not a rollback journal's syncs; NORMAL keeps
    // every answered write through a crash of the server, which is all a local server needs.
    Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    return Exec(kSchema);
}

// Runs several statements in one text and stops at the first that fails; the ones before it stay
// done. Nothing can be bound here, so it is for constant SQL, not for values from a request.
bool DevStore::Exec(const char* sql) const {
    char* error = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    Log::Error("devserver: database error: ", error ? error : "unknown");
    // SQLite allocated the message, so it is freed here; freeing null does nothing.
    sqlite3_free(error);
    return false;
}

std::optional<UserRecord> DevStore::FindUser(int64_t id) const {
    SqliteStatement s(db_.get(), std::string("SELECT ") + kUserColumns + " FROM users WHERE id = ?");
    s.Bind(1, id);
    return FirstUser(s);
}

// The schema does not make kind and login_key unique. One account per login rests on
// GameApi::Login looking here before it saves.
std::optional<UserRecord> DevStore::FindLogin(const std::string& kind, const std::string& key) const {
    SqliteStatement s(db_.get(), std::string("SELECT ") + kUserColumns + " FROM users WHERE kind = ? AND login_key = ?");
    s.Bind(1, kind).Bind(2, key);
    return FirstUser(s);
}

// Id 0 becomes NULL, which makes SQLite assign the next id; an existing id runs into the conflict
// and updates its row. INSERT OR REPLACE would not do here: it deletes the old row and so sets
// first_login_asked back to 0. The numbered parameters are bound once and used in both halves.
// Returns 0 when the write fails.
int64_t DevStore::SaveUser(const UserRecord& u) {
    SqliteStatement s(db_.get(),
                      "INSERT INTO users(id, kind, login_key, token, uuid, nickname, avatar, email, platform_os, "
                      "drivers, package_name, version, country, gaid) VALUES(NULLIF(?1, 0), ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
                      "?9, ?10, ?11, ?12, ?13, ?14) ON CONFLICT(id) DO UPDATE SET kind = ?2, login_key = ?3, "
                      "token = ?4, uuid = ?5, nickname = ?6, avatar = ?7, email = ?8, platform_os = ?9, drivers = ?10, "
                      "package_name = ?11, version = ?12, country = ?13, gaid = ?14");
    s.Bind(1, u.id).Bind(2, u.kind).Bind(3, u.loginKey).Bind(4, u.token).Bind(5, u.uuid).Bind(6, u.nickname);
    s.Bind(7, u.avatar).Bind(8, u.email).Bind(9, u.platformOS).Bind(10, u.drivers).Bind(11, u.packageName);
    s.Bind(12, u.version).Bind(13, u.country).Bind(14, u.gaid);
    if (!s.Run()) return 0;
    // An update does not set the last inserted rowid, so a known id is returned from the record
    // itself.
    return u.id != 0 ? u.id : sqlite3_last_insert_rowid(db_.get());
}

// Table names cannot be bound as parameters, so they are joined in from this fixed list. Mail for
// everyone has user 0 and stays. The users row goes last, so a deletion cut short leaves an
// account that can still be found and deleted again.
void DevStore::DeleteUser(int64_t id) {
    for (const char* table : {"saves", "claims", "gift_uses", "feedback", "presence", "purchases", "scores", "mail"}) {
        SqliteStatement s(db_.get(), std::string("DELETE FROM ") + table + " WHERE user_id = ?");
        s.Bind(1, id).Run();
    }
    SqliteStatement s(db_.get(), "DELETE FROM users WHERE id = ?");
    s.Bind(1, id).Run();
}

// The test and the mark are one UPDATE. The first call changes one row and gives true; the second
// finds the flag at 1, changes none and gives false, as does an unknown id. The count belongs to
// the latest write on the connection, so it is read straight after it.
bool DevStore::TakeFirstLogin(int64_t id) {
    SqliteStatement s(db_.get(), "UPDATE users SET first_login_asked = 1 WHERE id = ? AND first_login_asked = 0");
    s.Bind(1, id).Run();
    return sqlite3_changes(db_.get()) > 0;
}

// The player's id is the key of saves, so a new scene replaces the old one and no history is kept.
void DevStore::SaveScene(int64_t user, const std::string& scene, int64_t now) {
    SqliteStatement s(db_.get(), "INSERT OR REPLACE INTO saves(user_id, scene, time) VALUES(?, ?, ?)");
    s.Bind(1, user).Bind(2, scene).Bind(3, now).Run();
}

std::optional<std::string> DevStore::Scene(int64_t user) const {
    SqliteStatement s(db_.get(), "SELECT scene FROM saves WHERE user_id = ?");
    s.Bind(1, user);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// The code alone is the key, not code and player: a code first added for user 0 cannot be added
// again for user 5. An edited body under a known code is not taken over.
void DevStore::AddMail(const std::string& receiveCode, int64_t user, const std::string& body) {
    SqliteStatement s(db_.get(), "INSERT OR IGNORE INTO mail(receive_code, user_id, body) VALUES(?, ?, ?)");
    s.Bind(1, receiveCode).Bind(2, user).Bind(3, body).Run();
}

// The player is matched in the join condition, not in WHERE, so mail without a claim stays in the
// list with a NULL claim. For a mail to everyone that player 7 has claimed, player 7 reads claimed
// and player 8 does not. The rowid order is the order in which mail was added.
std::vector<StoredMail> DevStore::Mails(int64_t user) const {
    SqliteStatement s(db_.get(),
                      "SELECT m.receive_code, m.body, c.user_id IS NOT NULL FROM mail m LEFT JOIN claims c "
                      "ON c.receive_code = m.receive_code AND c.user_id = ?1 WHERE m.user_id IN (0, ?1) "
                      "ORDER BY m.rowid");
    s.Bind(1, user);
    std::vector<StoredMail> out;
    while (s.Step()) out.push_back({s.Text(0), s.Text(1), s.Int(2) != 0});
    return out;
}

// The SELECT yields a row only when the mail exists and is meant for this player or for everyone,
// and the key of claims drops a second claim. Either way no row is added and the answer is false.
bool DevStore::ClaimMail(int64_t user, const std::string& receiveCode, int64_t now) {
    SqliteStatement s(db_.get(),
                      "INSERT OR IGNORE INTO claims(user_id, receive_code, time) SELECT ?1, ?2, ?3 FROM mail "
                      "WHERE receive_code = ?2 AND user_id IN (0, ?1)");
    s.Bind(1, user).Bind(2, receiveCode).Bind(3, now).Run();
    return sqlite3_changes(db_.get()) > 0;
}

// The key is player and code together, so two players can each use the same code once. Whether the
// code exists or has expired is for the caller to check first, because this call already uses it
// up.
bool DevStore::UseGiftCode(int64_t user, const std::string& words, int64_t now) {
    SqliteStatement s(db_.get(), "INSERT OR IGNORE INTO gift_uses(user_id, words, time) VALUES(?, ?, ?)");
    s.Bind(1, user).Bind(2, words).Bind(3, now).Run();
    return sqlite3_changes(db_.get()) > 0;
}

void DevStore::AddFeedback(int64_t user, const std::string& question, const std::string& contact, int64_t now) {
    SqliteStatement s(db_.get(), "INSERT INTO feedback(user_id, question, contact, time) VALUES(?, ?, ?, ?)");
    s.Bind(1, user).Bind(2, question).Bind(3, contact).Bind(4, now).Run();
}

std::vector<FeedbackRow> DevStore::Feedback(int64_t user) const {
    SqliteStatement s(db_.get(), "SELECT question, time FROM feedback WHERE user_id = ? ORDER BY id");
    s.Bind(1, user);
    std::vector<FeedbackRow> out;
    while (s.Step()) out.push_back({s.Text(0), s.Int(1)});
    return out;
}

// Adds a row for each report and overwrites none. The status and first_time are the caller's
// values; the last column is the server's time.
void DevStore::AddPresence(int64_t user, int64_t isOnline, int64_t firstStatus, int64_t firstTime, int64_t now) {
    SqliteStatement s(db_.get(),
                      "INSERT INTO presence(user_id, is_online, first_status, first_time, time) VALUES(?, ?, ?, ?, ?)");
    s.Bind(1, user).Bind(2, isOnline).Bind(3, firstStatus).Bind(4, firstTime).Bind(5, now).Run();
}

void DevStore::AddPurchase(int64_t user, const std::string& receipt, const std::string& transaction,
                           const std::string& product, const std::string& price, int64_t now) {
    SqliteStatement s(db_.get(),
                      "INSERT INTO purchases(user_id, receipt, transaction_id, product_id, price_id, time) "
                      "VALUES(?, ?, ?, ?, ?, ?)");
    s.Bind(1, user).Bind(2, receipt).Bind(3, transaction).Bind(4, product).Bind(5, price).Bind(6, now).Run();
}

// The new score replaces the old one even when it is lower, and its time is renewed, which moves
// the player behind others with an equal score.
void DevStore::SetScore(int64_t team, int64_t activity, int64_t user, int64_t integral, int64_t now) {
    SqliteStatement s(db_.get(),
                      "INSERT OR REPLACE INTO scores(team_id, activity_id, user_id, integral, time) VALUES(?, ?, ?, ?, ?)");
    s.Bind(1, team).Bind(2, activity).Bind(3, user).Bind(4, integral).Bind(5, now).Run();
}

// Equal scores are ordered by time: 50 reached at time 10 stands before 50 reached at time 20. A
// score without a matching account is kept, with an empty nickname.
std::vector<ScoreRow> DevStore::Scores(int64_t team, int64_t activity) const {
    SqliteStatement s(db_.get(),
                      "SELECT s.user_id, COALESCE(u.nickname, ''), s.integral FROM scores s LEFT JOIN users u "
                      "ON u.id = s.user_id WHERE s.team_id = ? AND s.activity_id = ? ORDER BY s.integral DESC, s.time");
    s.Bind(1, team).Bind(2, activity);
    std::vector<ScoreRow> out;
    while (s.Step()) out.push_back({s.Int(0), s.Text(1), s.Int(2)});
    return out;
}

}  // namespace devserver
