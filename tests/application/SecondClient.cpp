/*
 * Runs another player's application in a forked process and gives it orders over a socket pair.
 * The test's side writes a job, which is a function pointer, and then the function's bytes, and
 * waits for the result. The pointers hold on both sides because a fork has the same code and
 * literals at the same addresses. After follow, every frame of the first client also steps the
 * second, so the touch methods send their touch and then step only the first.
 */
#include "application/SecondClient.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Stage.h"

namespace brakkon::test {
namespace {

// Real time, and spent only on a process that hangs.
constexpr timeval kPatience{.tv_sec = 60, .tv_usec = 0};

}  // namespace

void SecondClient::Line::send(std::span<const std::byte> bytes) const {
    // Without MSG_NOSIGNAL, writing to a process that has died would raise SIGPIPE and end the
    // whole test.
    if (::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        throw std::runtime_error("the other client has gone");
}

void SecondClient::Line::receive(std::span<std::byte> bytes) const {
    // A stream may deliver a value in pieces, so this waits for all of it. A shorter count means
    // an error, a closed line or a timeout.
    if (recv(socket, bytes.data(), bytes.size(), MSG_WAITALL) != std::ssize(bytes))
        throw std::runtime_error("the other client does not answer");
}

SecondClient::SecondClient(const PlatformConfig& config) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket pair");
    // What is still buffered would be printed by both.
    std::fflush(nullptr);
    process_ = fork();
    if (process_ < 0) throw std::runtime_error("cannot fork");
    const bool isFork = process_ == 0;
    line_.socket = ends[isFork];
    // Each side keeps one end only. Otherwise a process would hold its partner's end open itself
    // and not notice that the partner has died.
    close(ends[!isFork]);
    if (isFork) serve(config);
    // Reached by the test's side alone, since serve does not return. The fork may wait for its
    // next job as long as the test needs.
    setsockopt(line_.socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof(kPatience));
}

SecondClient::~SecondClient() {
    try {
        line_.write(Job{});
        EXPECT_TRUE(line_.read<bool>()) << "the second client has failed";
    } catch (const std::runtime_error& error) {
        ADD_FAILURE() << error.what();
        // Makes sure that the waitpid below comes back even if the process hangs.
        kill(process_, SIGKILL);
    }
    close(line_.socket);
    waitpid(process_, nullptr, 0);
}

void SecondClient::serve(const PlatformConfig& config) const {
    try {
        {
            // The inner block destroys the application before the verdict is sent, so failures
            // while it closes are counted.
            Application game(config, Harness::kStartTime);
            game.install();
            game.markLastRanksSeen();
            while (const Job job = line_.read<Job>()) job(game, line_);
            game.expectNothingAmiss();
        }
        line_.write(!testing::Test::HasFailure());
    } catch (const std::exception& error) {
        // No verdict is written here. The line closes with the process, and that makes the test's
        // read throw.
        ADD_FAILURE() << error.what();
    }
    // _exit does not flush, and the messages of failed checks would be lost.
    std::fflush(nullptr);
    // Without destructors: the sandbox and its folders belong to the test's own process.
    _exit(0);
}

void SecondClient::follow(Harness& first) {
    first_ = &first;
    platform().loop().frame.connect(&listener_, [this] { step(); });
}

void SecondClient::step() {
    // The name is taken out as it is used, so one request saves one picture, in place of that
    // frame's plain step.
    call([name = std::exchange(screenToSave_, nullptr)](Harness& game) {
        name ? game.saveScreen(name) : game.step();
    });
}

void SecondClient::saveScreen(const char* name) {
    screenToSave_ = name;
    first_->step();
}

// Its stage has the standard size, so the view's positions are the stage's.
void SecondClient::press(Point at) {
    call([at](Harness&) { platform().stage().press(at); });
    first_->step();
}

void SecondClient::move(Point to) {
    call([to](Harness&) { platform().stage().move(to); });
    first_->step();
}

void SecondClient::release(Point at) {
    call([at](Harness&) { platform().stage().release(at); });
    first_->step();
}

std::optional<Rect> SecondClient::findText(const char* text) {
    return call([text](Harness& game) { return game.findText(text); });
}

std::optional<Rect> SecondClient::findSprite(const char* key) {
    return call([key](Harness& game) { return game.findSprite(key); });
}

// `find` stays in this process; only the plain lambda inside findText or findSprite travels.
void SecondClient::tapWhenFound(const char* name, const std::function<std::optional<Rect>()>& find) {
    ASSERT_TRUE(first_->runUntil([&] { return find().has_value(); }))
        << '"' << name << "\" is not on the second client's screen";
    const Point centre = find()->center();
    press(centre);
    release(centre);
}

void SecondClient::tapText(const char* text) {
    tapWhenFound(text, [&] { return findText(text); });
}

void SecondClient::tapSprite(const char* key) {
    tapWhenFound(key, [&] { return findSprite(key); });
}

}  // namespace brakkon::test
