// A scripted web server that the platform's loop polls. Tests need its address for the settings, so it is
// made before the platform; a Serving then ties it to the loop.
//
//     server.answers["/a.png"] = {.body = picture, .isCutOff = true};
#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/Loop.h"
#include "support/Listener.h"

namespace brakkon::test {

class HttpServer final : public EventSource {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string location;
        // The connection closes half-way through the body.
        bool isCutOff = false;
        // Nothing is sent for as long as this is set.
        bool isHeld = false;
        // No length is sent ahead: the body ends where the connection closes.
        bool isUnsized = false;
        // Sent as the Content-Type, if any.
        std::string type;
    };

    struct Request {
        std::string path;
        std::string head;
        std::string body;
    };

    std::string address(const std::string& path = "") const;
    std::vector<std::string> paths() const;

    bool poll() override;

    // By path, with its query. Any other path is not found, unless there is a folder.
    std::map<std::string, Answer> answers;
    // If set, a path that is not among the answers is a file below it, without its query, with the type
    // that its name gives; a folder's is its index.html. Nothing outside it is served.
    std::filesystem::path folder;
    std::vector<Request> requests;

private:
    struct Exchange {
        std::unique_ptr<Peer> peer;
        std::string received;
        std::optional<std::string> path;
        // The answer on the wire, once it is known, and how much of it has gone.
        std::optional<std::string> wire;
        std::size_t sent = 0;
    };

    bool receive(Exchange& exchange);
    bool respond(Exchange& exchange);
    // For a path that is not among the answers.
    Answer answerFromFolder(const std::string& path) const;

    Listener listener_;
    std::list<Exchange> exchanges_;
};

// Has the loop poll a server for as long as this lives.
class Serving {
public:
    explicit Serving(EventSource& server);
    Serving(const Serving&) = delete;
    ~Serving();

private:
    EventSource& server_;
};

// As the first base of a fixture, it puts the server before the harness.
struct WithHttpServer {
    HttpServer server;
};

}  // namespace brakkon::test
