#include "support/HttpServer.h"

#include <fmt/core.h>

#include "platform/Platform.h"

namespace brakkon::test {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLengthField = "Content-Length:";

std::size_t bodyLength(const std::string& head) {
    const auto field = head.find(kLengthField);
    return field == head.npos ? 0 : std::stoul(head.substr(field + kLengthField.size()));
}

std::string onTheWire(const HttpServer::Answer& answer) {
    const std::string length =
        answer.isUnsized ? "" : fmt::format("Content-Length: {}\r\n", answer.body.size());
    return fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n{}{}\r\n{}", answer.status,
                       answer.location.empty() ? "" : "Location: " + answer.location + "\r\n", length,
                       answer.body.substr(0, answer.body.size() / (answer.isCutOff ? 2 : 1)));
}

}  // namespace

std::string HttpServer::address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", listener_.port(), path);
}

std::vector<std::string> HttpServer::paths() const {
    std::vector<std::string> asked;
    for (const Request& request : requests) asked.push_back(request.path);
    return asked;
}

bool HttpServer::poll() {
    bool happened = false;
    while (auto peer = listener_.accept()) {
        exchanges_.push_back({std::move(peer)});
        happened = true;
    }
    for (Exchange& exchange : exchanges_) happened |= exchange.path ? respond(exchange) : receive(exchange);
    exchanges_.remove_if([](const Exchange& exchange) { return exchange.unsent == ""; });
    return happened;
}

bool HttpServer::receive(Exchange& exchange) {
    const std::string arrived = exchange.peer->read();
    exchange.received += arrived;
    if (const auto end = exchange.received.find(kEndOfHead); end != std::string::npos) {
        const std::string head = exchange.received.substr(0, end);
        const std::string body = exchange.received.substr(end + kEndOfHead.size());
        if (body.size() >= bodyLength(head)) {
            const auto start = head.find(' ') + 1;
            exchange.path = head.substr(start, head.find(' ', start) - start);
            requests.push_back({*exchange.path, head, body});
        }
    }
    return !arrived.empty();
}

bool HttpServer::respond(Exchange& exchange) {
    if (!exchange.unsent) {
        const auto found = answers.find(*exchange.path);
        const Answer answer = found != answers.end() ? found->second : Answer{.status = 404};
        if (answer.isHeld) return false;
        exchange.unsent = onTheWire(answer);
    }
    const std::size_t sent = exchange.peer->write(*exchange.unsent);
    exchange.unsent->erase(0, sent);
    return sent > 0;
}

Serving::Serving(EventSource& server) : server_(server) {
    platform().loop().addSource(server_);
}

Serving::~Serving() {
    platform().loop().removeSource(server_);
}

}  // namespace brakkon::test
