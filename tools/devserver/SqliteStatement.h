#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// One prepared statement. Parameters are bound by position from 1; Step() returns true while
// a row is ready. A statement that failed to prepare binds nothing and yields no rows.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);

    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    bool Step();
    // Runs the statement to its end; false when it failed.
    bool Run();

    int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* s) const;
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
    bool failed_ = false;
};

}  // namespace devserver
