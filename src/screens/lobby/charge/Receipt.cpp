#include "screens/lobby/charge/Receipt.h"

#include <fmt/core.h>

#include "data/JsonField.h"
#include "engine/Debug.h"
#include "engine/URLs.h"
#include "engine/download/Storage.h"
#include "platform/Files.h"

namespace brakkon {
namespace {

constexpr JsonField<Receipt> kFields[] = {
    {"wid", &Receipt::wid},
    {"sid", &Receipt::sid},
    {"productName", &Receipt::productName},
    {"productCode", &Receipt::productCode},
    {"gems", &Receipt::gems},
    {"price", &Receipt::price},
    {"amount", &Receipt::amount},
    {"record", &Receipt::record},
    {"signature", &Receipt::signature},
};

std::string nameOf(int wid) {
    return fmt::format("{}/{}.json", URLs::RECEIPT_FOLDER, wid);
}

std::string fileOf(int wid) {
    return storage::pathOf(nameOf(wid));
}

}  // namespace

std::optional<Receipt> Receipt::keptFor(int wid) {
    const JsonValue stored = JsonValue::parse(asText(files::read(fileOf(wid)).value_or(Bytes{})));
    if (!stored.isObject()) return std::nullopt;
    Receipt receipt;
    for (const auto& field : kFields) field.read(receipt, stored[field.key()]);
    return receipt.wid == wid ? std::optional(receipt) : std::nullopt;
}

bool Receipt::keep() const {
    if (const std::optional<Receipt> kept = keptFor(wid); kept && *kept != *this) return false;
    JsonValue::Members members;
    for (const auto& field : kFields) members.emplace_back(field.key(), field.write(*this));
    // An older resource set may have left a file named like the folder, or a folder named like the file.
    if (storage::makeWayFor(nameOf(wid)) &&
        files::replace(fileOf(wid), asBytes(JsonValue::object(members).dump())))
        return true;
    Debug::error("cannot write " + fileOf(wid));
    return false;
}

void Receipt::discard() const {
    if (keptFor(wid) == *this) files::remove(fileOf(wid));
}

}  // namespace brakkon
