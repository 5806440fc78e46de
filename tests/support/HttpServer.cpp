/*
 * Plays a web server in small turns, one per poll(): connections are accepted, bytes are gathered
 * until a request is whole, and the answer is then written as fast as the peer takes it. An
 * exchange carries its own progress: `path` is set once the request is complete, `wire` once the
 * answer is fixed. Scripted answers come before files from the folder, and what neither has gets a
 * 404. Each connection serves one request and is dropped once its answer has gone.
 */
#include "support/HttpServer.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "platform/Platform.h"

namespace brakkon::test {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLengthField = "Content-Length:";

// A head without the field counts as having no body. stoul skips the space after the colon and
// stops at the line's end.
std::size_t bodyLength(const std::string& head) {
    const auto field = head.find(kLengthField);
    return field == head.npos ? 0 : std::stoul(head.substr(field + kLengthField.size()));
}

std::string onTheWire(const HttpServer::Answer& answer) {
    const std::string length =
        answer.isUnsized ? "" : fmt::format("Content-Length: {}\r\n", answer.body.size());
    std::string wire =
        fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n{}{}{}\r\n", answer.status,
                    answer.location.empty() ? "" : "Location: " + answer.location + "\r\n",
                    answer.type.empty() ? "" : "Content-Type: " + answer.type + "\r\n", length);
    // The length announced above is that of the full body, so a cut-off answer of 100 bytes
    // promises 100 and delivers 50.
    wire.append(answer.body, 0, answer.body.size() / (answer.isCutOff ? 2 : 1));
    return wire;
}

// As a server gives it from a file's name; the pages name their character sets themselves.
std::string typeOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    static const std::pair<std::string_view, std::string_view> kTypes[] = {
        {".css", "text/css"},  {".png", "image/png"},     {".jpg", "image/jpeg"},    {".jpeg", "image/jpeg"},
        {".gif", "image/gif"}, {".svg", "image/svg+xml"}, {".js", "text/javascript"}};
    for (const auto& [ending, type] : kTypes)
        if (name.ends_with(ending)) return std::string(type);
    // Pages in several languages are named as index.html.ko.euc-kr.
    return name.find(".htm") != std::string::npos ? "text/html" : "application/octet-stream";
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Decodes only when two characters follow the percent sign; a "%" or "%2" at the very end
        // stays as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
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
    // |= does not short-circuit, so every exchange gets its turn. `path` is tested before
    // receive() can set it, so a request completed in this poll is answered in the next at the
    // earliest.
    for (Exchange& exchange : exchanges_) happened |= exchange.path ? respond(exchange) : receive(exchange);
    // Dropping the exchange destroys its peer, which is how the client learns that an unsized or
    // cut-off body is over.
    exchanges_.remove_if(
        [](const Exchange& exchange) { return exchange.wire && exchange.sent == exchange.wire->size(); });
    return happened;
}

bool HttpServer::receive(Exchange& exchange) {
    const std::string arrived = exchange.peer->read();
    exchange.received += arrived;
    if (const auto end = exchange.received.find(kEndOfHead); end != std::string::npos) {
        const std::string head = exchange.received.substr(0, end);
        const std::string body = exchange.received.substr(end + kEndOfHead.size());
        if (body.size() >= bodyLength(head)) {
            // For "GET /a.png?x=1 HTTP/1.1" the path starts at 4 and runs 10 characters to the
            // next space, keeping its query.
            const auto start = head.find(' ') + 1;
            exchange.path = head.substr(start, head.find(' ', start) - start);
            // Noted before any answer is chosen, so a request whose answer is held already shows
            // in paths().
            requests.push_back({*exchange.path, head, body});
        }
    }
    return !arrived.empty();
}

bool HttpServer::respond(Exchange& exchange) {
    if (!exchange.wire) {
        const auto scripted = answers.find(*exchange.path);
        const Answer answer = scripted == answers.end() ? answerFromFolder(*exchange.path) : Answer();
        const Answer& given = scripted == answers.end() ? answer : scripted->second;
        // A held answer is looked up again at every poll, so a test releases it by changing
        // `answers`. Once `wire` is set, later changes no longer reach this exchange.
        if (given.isHeld) return false;
        exchange.wire = onTheWire(given);
    }
    // The peer may take only part of it; `sent` remembers where the next poll resumes.
    const std::size_t sent = exchange.peer->write(std::string_view(*exchange.wire).substr(exchange.sent));
    exchange.sent += sent;
    return sent > 0;
}

HttpServer::Answer HttpServer::answerFromFolder(const std::string& path) const {
    if (folder.empty() || !path.starts_with('/')) return {.status = 404};
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder);
    std::filesystem::path file =
        std::filesystem::weakly_canonical(root / percentDecoded(path.substr(1, path.find('?') - 1)));
    if (std::filesystem::is_directory(file)) file /= "index.html";
    // Compared by whole path components after ".." is resolved, so a root /srv/page does not
    // contain /srv/pages.
    const auto [end, ignored] = std::ranges::mismatch(root, file);
    if (end != root.end() || !std::filesystem::is_regular_file(file)) return {.status = 404};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    return {.body = std::move(body).str(), .type = typeOf(file)};
}

Serving::Serving(EventSource& server) : server_(server) {
    platform().loop().addSource(server_);
}

// Uses the global platform, so a Serving must end before both the platform and the server that the
// loop polls.
Serving::~Serving() {
    platform().loop().removeSource(server_);
}

}  // namespace brakkon::test
