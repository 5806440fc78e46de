/*
 * Copies the answers about energy, gifts, channels and a friend's whereabouts into plain records,
 * key by key and without judging the values.
 */
#include "web/SessionRecords.h"

#include "base/JsonValue.h"
#include "web/StringUtil.h"

namespace brakkon {

void WebEnergyData::read(const JsonValue& answer) {
    AddEnergy = answer["AddEnergy"].toInt();
    HasEnergy = answer["HasEnergy"].toInt();
    MaxEnergy = answer["MaxEnergy"].toInt();
    // The key in the answer has the final letter that the field lacks.
    NextEnerg = answer["NextEnergy"].toInt();
}

void WebGiftData::read(const JsonValue& row) {
    Seq = row["Seq"].toInt();
    SenderWid = row["SenderWid"].toInt();
    SenderNick = row["SenderNick"].toText();
    _SenderImgUrl = row["SenderImgUrl"].toText();
    ItemType = row["ItemType"].toInt();
    ItemCount = row["ItemCount"].toInt();
    ReqDate = row["ReqDate"].toText();
}

// The field keeps the text as stored, and the leading letter is dealt with on each call: "x" gives
// "", "o" is cut off.
std::string WebGiftData::SenderImgUrl() const {
    return StringUtil::getPublicImgUrl(_SenderImgUrl);
}

// Leaves isConnect alone, so a new record starts out with true.
void WebChannelData::read(const JsonValue& row) {
    ChannelId = row["ChannelId"].toInt();
    ServiceIp = row["ServiceIp"].toText();
    ListenPort = row["ListenPort"].toInt();
    CurrentUserCount = row["CurrentUserCount"].toInt();
}

void WebLocationData::read(const JsonValue& answer) {
    FriendWid = answer["FriendWid"].toInt();
    ChannelId = answer["ChannelId"].toInt();
    PlayGame = answer["PlayGame"].toInt();
}

}  // namespace brakkon
