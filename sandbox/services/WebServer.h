// Everything on the one HTTP port: the web service, the messenger, the resources, the game log, the banner
// and the pages. This is also where a test's faults strike.
#pragma once

#include "sandbox/io/Network.h"
#include "sandbox/services/Messenger.h"
#include "sandbox/services/WebService.h"

namespace brakkon::sandbox {

class WebServer {
public:
    WebServer(World& world, Network& network);

    // The content of a settings file that points a client at this sandbox.
    JsonValue clientSettings(int player) const;

private:
    void receive(const HttpRequest& request, const HttpReply& reply);
    HttpResponse serve(const HttpRequest& request);
    HttpResponse serveResource(std::string_view path) const;
    HttpResponse bannerList() const;
    HttpResponse logEvent(const JsonValue& form);

    World& world_;
    WebService service_;
    Messenger messenger_;
};

}  // namespace brakkon::sandbox
