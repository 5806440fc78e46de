/*
 * Runs SQL on one SQLite connection, turning values into bound parameters and result rows into
 * variants of integer or text. Each distinct SQL text is prepared once and kept for reuse, so
 * statements should be fixed texts with placeholders. Errors from SQLite pass through one check
 * that throws.
 */
#include "sandbox/store/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace brakkon::sandbox {
namespace {

int bindValue(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive the
        // binding.
        return sqlite3_bind_text(statement, place, text->data(), static_cast<int>(text->size()),
                                 SQLITE_TRANSIENT);
    }
    return sqlite3_bind_int64(statement, place, std::get<std::int64_t>(value));
}

Database::Values readRow(sqlite3_stmt* statement) {
    Database::Values row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // Whatever is not text is read as an integer, so a null arrives as 0.
        if (sqlite3_column_type(statement, i) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row.emplace_back(std::string(text, sqlite3_column_bytes(statement, i)));
        } else {
            row.emplace_back(std::int64_t{sqlite3_column_int64(statement, i)});
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, because SQLite usually gives a handle even when opening fails; it
    // must be closed, and the error message is read from it.
    connection_.reset(connection);
    check(result);
    // Survives a crash of the program without waiting for the disk at every purchase.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Values> Database::run(const std::string& sql, const Values& parameters) {
    // Resets the kept statement on every way out, also when a step throws, so that it can be bound
    // and run again.
    const Statement statement(prepared(sql), sqlite3_reset);
    int place = 0;
    for (const Value& parameter : parameters) check(bindValue(statement.get(), ++place, parameter));
    std::vector<Values> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(readRow(statement.get()));
    check(result);
    return rows;
}

void Database::transaction(const std::function<void()>& work) {
    // Savepoints, unlike BEGIN, can nest under the same name: the statements below act on the
    // innermost one.
    run("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        run("ROLLBACK TO work");
        // Rolling back leaves the savepoint itself open, so it has to be released as well.
        run("RELEASE work");
        throw;
    }
    run("RELEASE work");
}

sqlite3_stmt* Database::prepared(const std::string& sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
    statements_.emplace(sql, Statement(statement, sqlite3_finalize));
    return statement;
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw std::runtime_error(std::string("The account database failed: ") +
                             sqlite3_errmsg(connection_.get()));
}

}  // namespace brakkon::sandbox
