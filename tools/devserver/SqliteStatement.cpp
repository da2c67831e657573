/*
 * Wraps a prepared SQLite statement, from compiling and binding to stepping and reading columns. A
 * failure is logged and remembered, which stops further steps and makes Run() report false. The
 * connection is borrowed and must stay open as long as the statement lives.
 */
#include "devserver/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/Log.h"

namespace devserver {

using engine::Log;

void SqliteStatement::Finalize::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
        Log::Error("devserver: bad statement (", sqlite3_errmsg(db), "): ", sql);
        failed_ = true;
    }
    stmt_.reset(raw);
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    if (stmt_) sqlite3_bind_int64(stmt_.get(), index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before the
    // first step.
    if (stmt_) sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

// False means either the end or an error. Stop calling after it, since stepping a finished
// statement again starts it over.
bool SqliteStatement::Step() {
    if (!stmt_ || failed_) return false;
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        Log::Error("devserver: database step failed: ", sqlite3_errmsg(db_));
        failed_ = true;
    }
    return false;
}

bool SqliteStatement::Run() {
    while (Step()) {
    }
    return !failed_;
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(stmt_.get(), column); }

std::string SqliteStatement::Text(int column) const {
    // The text is fetched before its byte count because fetching may convert the value. A NULL
    // column reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_.get(), column))) : std::string();
}

}  // namespace devserver
