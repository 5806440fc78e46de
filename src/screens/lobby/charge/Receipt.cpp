#include "screens/lobby/charge/Receipt.h"

#include <algorithm>
#include <optional>
#include <utility>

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

// Far more than a player ever leaves waiting under one order.
constexpr int kMostFilesOfAnOrder = 64;

// A receipt's file is named by its buyer and its order, "<wid>-<sid>.json", and "<wid>-<sid>-<n>.json" when
// something else stands there already; numbers and a dash are a name that every storage takes as it is. The
// earlier versions named a player's one file by the buyer alone, "<wid>.json".
std::string nameOf(const Receipt& receipt, int copy) {
    return copy == 1 ? fmt::format("{}/{}-{}.json", URLs::RECEIPT_FOLDER, receipt.wid, receipt.sid)
                     : fmt::format("{}/{}-{}-{}.json", URLs::RECEIPT_FOLDER, receipt.wid, receipt.sid, copy);
}

bool isOfPlayer(const files::Path& file, int wid) {
    const std::string name = file.filename().string();
    const std::string player = std::to_string(wid);
    return name.ends_with(".json") && (name == player + ".json" || name.starts_with(player + '-'));
}

std::optional<Receipt> readFrom(const files::Path& file, int wid) {
    const JsonValue stored = JsonValue::parse(asText(files::read(file).value_or(Bytes{})));
    if (!stored.isObject()) return std::nullopt;
    Receipt receipt;
    for (const auto& field : kFields) field.read(receipt, stored[field.key()]);
    return receipt.wid == wid ? std::optional(receipt) : std::nullopt;
}

struct KeptFile {
    files::Path file;
    Receipt receipt;
};

// The player's files that can be read, the oldest order first.
std::vector<KeptFile> filesOf(int wid) {
    std::vector<KeptFile> kept;
    for (const files::Path& file : files::filesIn(storage::pathOf(URLs::RECEIPT_FOLDER))) {
        if (!isOfPlayer(file, wid)) continue;
        if (std::optional<Receipt> receipt = readFrom(file, wid)) kept.push_back({file, std::move(*receipt)});
    }
    std::ranges::sort(kept, {}, [](const KeptFile& kept) { return std::pair(kept.receipt.sid, kept.file); });
    return kept;
}

}  // namespace

std::vector<Receipt> Receipt::keptFor(int wid) {
    std::vector<Receipt> receipts;
    for (KeptFile& kept : filesOf(wid)) receipts.push_back(std::move(kept.receipt));
    return receipts;
}

bool Receipt::keep() const {
    const std::vector<KeptFile> kept = filesOf(wid);
    if (std::ranges::find(kept, *this, &KeptFile::receipt) != kept.end()) return true;
    JsonValue::Members members;
    for (const auto& field : kFields) members.emplace_back(field.key(), field.write(*this));
    // What stands under a name, even a file that cannot be read, may be another receipt: the next name is
    // taken. The file is written beside its place and renamed, so a cut write leaves no half of it.
    for (int copy = 1; copy <= kMostFilesOfAnOrder; ++copy) {
        const std::string name = nameOf(*this, copy);
        if (files::kindOf(storage::pathOf(name)) != files::Kind::None) continue;
        // An older resource set may have left a file named like the folder.
        if (storage::makeWayFor(name) &&
            files::replace(storage::pathOf(name), asBytes(JsonValue::object(members).dump())))
            return true;
        break;
    }
    Debug::error(
        fmt::format("cannot keep the receipt of order {} in {}", sid, storage::pathOf(URLs::RECEIPT_FOLDER)));
    return false;
}

void Receipt::discard() const {
    for (const KeptFile& kept : filesOf(wid)) {
        if (kept.receipt == *this) files::remove(kept.file);
    }
}

}  // namespace brakkon
