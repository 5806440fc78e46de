// Maps a struct's fields to the columns of a table whose rows each belong to one account.
#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "sandbox/store/Database.h"

namespace brakkon::sandbox {

// The account number, `wid`, is a column of its own that comes first in each statement and has no
// field in Row. Row needs a default constructor, because load fills rows in place.
template <class Row>
class Table {
public:
    struct Column {
        const char* name;
        // The kind of member pointer decides how the column is written and read, so a field of
        // another type needs a new alternative here.
        std::variant<bool Row::*, int Row::*, std::int64_t Row::*, std::string Row::*> field;
    };

    Table(std::string name, std::vector<Column> columns)
        : name_(std::move(name)), columns_(std::move(columns)) {
        // Columns "a" and "b" give "wid, a, b" and "?, ?, ?". The loop reads the member, since the
        // parameter has been moved from.
        for (const Column& column : columns_) {
            columnList_ += std::string(", ") + column.name;
            placeList_ += ", ?";
        }
    }

    void create(Database& database) const {
        database.run("CREATE TABLE IF NOT EXISTS " + name_ + " (" + columnList_ + ")");
    }

    std::vector<Row> load(Database& database, int wid) const {
        std::vector<Row> rows;
        const std::string sql = "SELECT " + columnList_ + " FROM " + name_ + " WHERE wid = ? ORDER BY rowid";
        for (const Database::Values& values : database.run(sql, {wid})) {
            Row& row = rows.emplace_back();
            auto value = values.begin();
            for (const Column& column : columns_) {
                // The increment comes before the read because the first value is `wid`; values and
                // columns then run in step.
                std::visit([&](auto field) { assign(row.*field, *++value); }, column.field);
            }
        }
        return rows;
    }

    // The given rows take the place of all that the account had, so an empty vector leaves it
    // none. They are inserted in order, which load's ORDER BY rowid gives back.
    void replace(Database& database, int wid, const std::vector<Row>& rows) const {
        database.run("DELETE FROM " + name_ + " WHERE wid = ?", {wid});
        for (const Row& row : rows) {
            Database::Values values{wid};
            for (const Column& column : columns_) {
                std::visit([&](auto field) { values.emplace_back(row.*field); }, column.field);
            }
            database.run("INSERT INTO " + name_ + " (" + columnList_ + ") VALUES (" + placeList_ + ")",
                         values);
        }
    }

private:
    template <class Field>
    static void assign(Field& field, const Database::Value& value) {
        using Stored = std::conditional_t<std::is_integral_v<Field>, std::int64_t, std::string>;
        // Flags and numbers are all read as 64-bit integers and then narrowed. std::get throws if
        // the column holds another kind of value.
        field = static_cast<Field>(std::get<Stored>(value));
    }

    std::string name_;
    std::vector<Column> columns_;
    std::string columnList_ = "wid";
    std::string placeList_ = "?";
};

}  // namespace brakkon::sandbox
