/*
 * Speaks the game server's framed messages over a Connection. What send() writes is settled at
 * once; answers are pulled in by opcodes(), cut into bodies_ and searched from taken_ onwards, so
 * has(), take(), await() and clear() all build on it.
 */
#include "GameClient.h"

namespace brakkon::test {

GameClient::GameClient(SandboxFixture& fixture, int memberId, int channel)
    : wid(memberId), connection(fixture.services->channelPort(channel)), fixture_(fixture) {
    // The key exchange itself runs under the initial key, so setKey() must come after both
    // messages.
    send(Message(2045).text("1.0.0"));
    Framing::KeyBlock block;
    Reader fields = take(2046);
    for (std::uint8_t& byte : block) byte = static_cast<std::uint8_t>(fields.i8());
    framing_.setKey(block);
}

int GameClient::certify(std::optional<int> password) {
    if (!password) password = fixture_.call("getotp", {{"wid", wid}})["OTP"].toInt();
    send(Message(2104).i32(wid).i32(*password).i8(1));
    return take(2105).i16();
}

void GameClient::send(const Message& message) {
    connection.send(asText(framing_.wrap(message)));
    fixture_.settle();
}

void GameClient::join(int friendWid, const std::vector<int>& buffs, int lenderWid) {
    Message request =
        Message(2200).i16(0).i16(lenderWid ? 0 : 100).i32(lenderWid).i32(friendWid).i8(std::ssize(buffs));
    for (const int buff : buffs) request.i16(buff);
    send(request);
}

std::vector<int> GameClient::opcodes() {
    fixture_.settle();
    framing_.feed(asBytes(connection.receive()));
    while (std::optional<Bytes> body = framing_.next()) bodies_.push_back(std::move(*body));
    std::vector<int> result;
    // Looking takes nothing: taken_ stays, and a second call lists the same messages again.
    for (std::size_t i = taken_; i < bodies_.size(); ++i) result.push_back(Reader(bodies_[i]).i16());
    return result;
}

bool GameClient::has(int opcode) {
    return std::ranges::count(opcodes(), opcode) > 0;
}

Reader GameClient::take(int opcode) {
    if (!has(opcode))
        throw std::runtime_error(std::to_string(opcode) + " is not among " +
                                 testing::PrintToString(opcodes()));
    // has() found the opcode, so the loop ends inside bodies_. With 2105, 2660 and 2121 waiting,
    // take(2660) leaves only 2121.
    while (true) {
        Reader fields(bodies_[taken_++]);
        if (fields.i16() == opcode) return fields;
    }
}

Reader GameClient::await(int opcode) {
    // Gives up after two minutes of the fixture's time; take() then throws.
    const sandbox::Millis end = fixture_.now + 2 * kMinute;
    while (!has(opcode) && fixture_.now < end) fixture_.pass(100, 100);
    return take(opcode);
}

void GameClient::clear() {
    taken_ += opcodes().size();
}

std::vector<int> read(Reader& fields, std::string_view layout) {
    std::vector<int> values;
    for (const char kind : layout) {
        // A "t" reads its length byte as the value, then skips that many bytes: a text of 9 yields
        // 9.
        values.push_back(kind == 'i' ? fields.i32() : kind == 's' ? fields.i16() : fields.i8());
        for (int rest = kind == 't' ? values.back() : 0; rest > 0; --rest) fields.i8();
    }
    return values;
}

std::vector<int> readAll(Reader fields, std::string_view layout) {
    const std::vector<int> values = read(fields, layout);
    EXPECT_EQ(fields.rest().size(), 0U) << "bytes after " << layout;
    return values;
}

}  // namespace brakkon::test
