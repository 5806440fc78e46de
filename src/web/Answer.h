// Reading the web service's answers. An answer that was not JSON is the missing value.
#pragma once

#include <memory>
#include <string>

#include "base/JsonValue.h"
#include "web/RecordList.h"

namespace brakkon {

inline bool hasCode(const JsonValue& answer, int code) {
    return answer["ErrorCode"].isCode(code);
}

inline bool isSuccess(const JsonValue& answer) {
    return hasCode(answer, 0);
}

// Whether the answer has a code at all, a whole number or its text, as none that is garbled or foreign has.
inline bool hasAnyCode(const JsonValue& answer) {
    const JsonValue code = answer["ErrorCode"];
    return code.exists() && std::to_string(code.toInt()) == code.toText();
}

// What to give a message box for an answer that is no success. One without a code gets the service's code
// for a failure of no known kind.
inline std::string errorText(const JsonValue& answer) {
    return hasAnyCode(answer) ? answer["ErrorCode"].toText() : "-999";
}

template <class T>
std::shared_ptr<T> readRecord(const JsonValue& row) {
    auto record = std::make_shared<T>();
    record->read(row);
    return record;
}

// Replaces the list, unless the answer lacks one. Says whether it did.
template <class T>
bool readList(const JsonValue& rows, RecordList<T>& list) {
    if (!rows.isArray()) return false;
    typename RecordList<T>::Rows records;
    for (const JsonValue& row : rows.items()) records.push_back(readRecord<T>(row));
    list = RecordList<T>(std::move(records));
    return true;
}

}  // namespace brakkon
