// An SQLite file. Values reach it as bound parameters only; every failure throws std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brakkon::sandbox {

class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Values = std::vector<Value>;

    explicit Database(const std::filesystem::path& file);

    // Gives the statement's rows.
    std::vector<Values> run(const std::string& sql, const Values& parameters = {});
    // All of the work is stored or, when it throws, none of it. Transactions may nest.
    void transaction(const std::function<void()>& work);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* prepared(const std::string& sql);
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::map<std::string, Statement> statements_;
};

}  // namespace brakkon::sandbox
