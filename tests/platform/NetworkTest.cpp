/*
 * Tests HTTP transfers and TCP sockets over real connections on this machine, while the timeouts
 * follow the harness's clock. Each fixture starts an operation, calls settle() to let it play out,
 * and then looks at what the callbacks recorded: a response for Transfers, a trace of events for
 * Sockets. The other end is an HttpServer with scripted answers or a Peer accepted from a
 * Listener.
 */
#include <gmock/gmock.h>

#include "platform/Http.h"
#include "platform/TcpSocket.h"
#include "support/Harness.h"
#include "support/HttpServer.h"

namespace brakkon::test {
namespace {

using testing::HasSubstr;

struct Transfers : testing::Test, WithHttpServer, Harness {
    // Clears the last response first, so that a test which sends several requests cannot mistake
    // an old answer for a new one.
    Handle send(HttpRequest request) {
        response.reset();
        const Handle handle = platform().http().send(
            std::move(request), {&owner, [this](const HttpResponse& got) { response = got; }});
        // The callback must not run inside send() of the platform, or it would come before the
        // caller holds the handle.
        EXPECT_FALSE(response);
        settle();
        return handle;
    }

    Serving serving{server};
    Owner owner;
    std::optional<HttpResponse> response;
};

TEST_F(Transfers, PostAndFollowRedirectsWithoutTimePassing) {
    // Status 307 keeps the method and the body across the redirect, which is why the last request
    // is expected to carry "a=1" again.
    server.answers["/old"] = {.status = 307, .location = "/new"};
    server.answers["/new"] = {std::string(3'000'000, 'x')};
    std::pair<std::uint64_t, std::uint64_t> progress;
    send({.url = server.address("/old"), .body = "a=1", .onProgress = [&](auto got, auto of) {
              progress = {got, of};
          }});
    ASSERT_TRUE(response && response->ok);
    EXPECT_EQ(response->url, server.address("/new"));
    EXPECT_EQ(response->body.size(), 3'000'000u);
    EXPECT_THAT(progress, testing::Pair(3'000'000, 3'000'000));
    EXPECT_EQ(server.requests.back().body, "a=1");
    EXPECT_THAT(server.requests.back().head, HasSubstr("application/x-www-form-urlencoded"));
}

// A connection on this machine is made at once, so the request is on its way before the loop takes another
// event, however long that one runs.
TEST_F(Transfers, GoOutInTheRoundThatStartsThem) {
    server.answers["/"] = {"body"};
    for (int sent = 1; sent <= 3; ++sent) {
        platform().http().sendAndForget({.url = server.address("/")});
        platform().loop().pump();
        platform().loop().pump();
        EXPECT_EQ(server.requests.size(), static_cast<std::size_t>(sent));
        settle();
    }
}

TEST_F(Transfers, FailOnAnythingButAWholeGoodAnswerFromTheWeb) {
    server.answers["/cut"] = {.body = "half", .isCutOff = true};
    server.answers["/large"] = {std::string(101, 'x')};
    server.answers["/local"] = {.status = 302, .location = "file:///etc/passwd"};
    server.answers["/circle"] = {.status = 302, .location = "/circle"};
    // The temporary server is gone at the end of this statement, so its address leads to a port
    // where nothing listens any more.
    const std::string refused = HttpServer().address();
    for (const std::string& url :
         {server.address("/missing"), server.address("/cut"), server.address("/large"),
          server.address("/local"), server.address("/circle"), refused, std::string("file:///dev/null"),
          std::string()}) {
        // The limit is one byte below the 101 of "/large". Each failure still has to reach the
        // callback, as a response whose ok is false.
        send({.url = url, .maxSize = 100});
        ASSERT_TRUE(response) << url;
        EXPECT_FALSE(response->ok) << url;
    }
}

TEST_F(Transfers, TimeOutByThePlatformsClock) {
    server.answers["/slow"] = {.isHeld = true};
    send({.url = server.address("/slow"), .timeout = 5s});
    // 4900 ms falls short of the 5 s limit, and the next 100 ms reach it exactly.
    advance(4900ms);
    EXPECT_FALSE(response);
    advance(100ms);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
}

TEST_F(Transfers, CanBeCancelledEvenFromTheirOwnProgress) {
    server.answers["/"] = {.body = "body", .isHeld = true};
    // The lambda refers to the handle that this very statement initialises. Holding the answer
    // back lets send() return before any of the body can arrive and bring the progress call that
    // cancels.
    Handle handle = send({.url = server.address("/"), .onProgress = [&](auto, auto) { handle.cancel(); }});
    platform().http().sendAndForget({.url = server.address("/")});
    server.answers["/"].isHeld = false;
    settle();
    EXPECT_FALSE(handle.isActive());
    EXPECT_FALSE(response);
    // The server saw both requests, so the cancelled one had gone out and only its answer was
    // dropped.
    EXPECT_EQ(server.requests.size(), 2u);
}

struct Sockets : testing::Test, Harness {
    void open(int port) {
        socket = make<TcpSocket>("127.0.0.1", port);
        socket->connected.connect(&owner, [this] { trace += "<connected>"; });
        socket->connectFailed.connect(&owner, [this] { trace += "<failed>"; });
        socket->closed.connect(&owner, [this] { trace += "<closed>"; });
        socket->received.connect(&owner, [this](ByteView bytes) { trace += asText(bytes); });
        // Before the connection stands, write() returns false and queues nothing; otherwise the
        // peer would later read these bytes ahead of "ping".
        EXPECT_FALSE(socket->write(asBytes("too early")));
        settle();
        peer = listener.accept();
    }

    Listener listener;
    std::unique_ptr<Peer> peer;
    Ref<TcpSocket> socket;
    Owner owner;
    std::string trace;
};

TEST_F(Sockets, TalkBothWaysAndHearTheLastBytesBeforeTheClose) {
    open(listener.port());
    EXPECT_TRUE(socket->write(asBytes("ping")));
    EXPECT_EQ(peer->read(), "ping");
    peer->write("pong");
    // Closing right after the write puts the data and the end of the stream close together; "pong"
    // must still be reported before the close.
    peer.reset();
    settle();
    EXPECT_EQ(trace, "<connected>pong<closed>");
    EXPECT_FALSE(socket->isConnected());
}

TEST_F(Sockets, ReportARefusalAndAnImpossiblePort) {
    // The temporary listener closes at the end of this statement, which leaves a port that refuses
    // connections.
    const int unused = Listener().port();
    open(unused);
    // Cut down to 16 bits, this number would be the listener's own port and the connection would
    // succeed, so the range has to be checked before any narrowing.
    open(listener.port() + 65536);
    EXPECT_EQ(trace, "<failed><failed>");
}

TEST_F(Sockets, StillSendTheirBacklogAfterDisposalButHearNothing) {
    open(listener.port());
    // 8 << 20 is 8,388,608 bytes, chosen to leave a good part unsent when the socket is disposed
    // of.
    const Bytes backlog(8 << 20, 'x');
    socket->write(backlog);
    peer->write("unheard");
    disposeAndReset(socket);
    std::size_t count = 0;
    // Reading makes room for the socket to send more, so both sides take turns until the backlog
    // is through and the connection closes. Neither "unheard" nor that close may show in the
    // trace.
    while (!peer->hasHungUp()) {
        settle();
        count += peer->read().size();
    }
    EXPECT_EQ(count, backlog.size());
    EXPECT_EQ(trace, "<connected>");
}

}  // namespace
}  // namespace brakkon::test
