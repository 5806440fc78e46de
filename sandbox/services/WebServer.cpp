#include "sandbox/services/WebServer.h"

#include <cstdio>
#include <map>

#include <fmt/core.h>

#include "base/Text.h"
#include "sandbox/core/Files.h"

namespace brakkon::sandbox {
namespace {

constexpr const char* kResourcePath = "/pindrel/";
constexpr const char* kLogPath = "/gamelog";
constexpr const char* kHomePath = "/smart";
constexpr const char* kTextureSets[] = {"IMAGE", "ETC1", "DXT5"};

// Paths that the client has built in.
const std::map<std::string, const char*> kPages = {
    {"/", "home.html"},
    {kHomePath, "home.html"},
    {"/m/faq/faq.asp", "faq.html"},
    {"/mobile/GamePolicyPelvad.asp", "policy.html"},
};

const std::map<std::string, const char*> kContentTypes = {
    {".html", "text/html; charset=utf-8"}, {".css", "text/css"}, {".png", "image/png"}, {".xml", "text/xml"}};

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

HttpResponse serveFile(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path file = folder;
    for (const std::string& step : split(name, "/")) {
        if (step == ".." || step.find('\0') != std::string::npos) return HttpResponse::error(403);
        if (!step.empty()) file /= step;
    }
    std::optional<std::string> content = readFile(file);
    if (!content) return HttpResponse::error(404);
    const auto type = kContentTypes.find(file.extension());
    return {200, type == kContentTypes.end() ? "application/octet-stream" : type->second,
            std::move(*content)};
}

// A request that fails is that request's trouble alone.
HttpResponse guarded(const std::function<HttpResponse()>& respond) {
    try {
        return respond();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return HttpResponse::error(500);
    }
}

}  // namespace

WebServer::WebServer(World& world, Network& network) : world_(world), service_(world), messenger_(world) {
    world.options.webPort =
        network.serveHttp(world.options.webPort, std::bind_front(&WebServer::receive, this));
}

JsonValue WebServer::clientSettings(int player) const {
    const CipherConstants& cipher = world_.options.cipher;
    // Only on "arm" does the client use its messenger extension, which can log out and pay.
    Fields settings = {{"cpu", "arm"}, {"messengerAccount", std::to_string(player)}};
    for (const char* key : {"webService", "messengerService", "bannerService", "bannerShowTracker",
                            "bannerTapTracker", "mobileSite", "faqSite", "policySite"}) {
        settings.emplace_back(key, world_.address());
    }
    return JsonValue::object(settings + Fields{{"resourceServer", world_.address(kResourcePath)},
                                               {"gameLog", world_.address(kLogPath)},
                                               {"shortTextKey", world_.shortTextKey.publicPem()},
                                               {"longTextKey", world_.longTextKey.publicPem()},
                                               {"paymentKey", messenger_.paymentKey()},
                                               {"paymentExtensionKey", messenger_.paymentExtensionKey()},
                                               {"cipherSeed", cipher.seed},
                                               {"cipherMultiplier", cipher.multiplier},
                                               {"cipherLengthFactor", cipher.lengthFactor}});
}

void WebServer::receive(const HttpRequest& request, const HttpReply& reply) {
    const Operation* operation = service_.find(request.path);
    const std::string name = operation ? operation->key : request.path;
    const JsonValue fields = operation ? service_.parameters(request) : request.fields;
    world_.journal.add(ReceivedRequest{name, fields});

    const auto respond = [=, this] {
        return guarded([&] {
            return operation ? HttpResponse::json(service_.answer(*operation, fields)) : serve(request);
        });
    };
    const std::optional<Fault> fault = world_.faults.take(name);
    if (!fault) return reply(respond());
    const auto number = static_cast<int>(fault->number);
    switch (fault->kind) {
        case Fault::Kind::Refuse:
            return reply(operation ? HttpResponse::json(WebService::refusal(*operation, number))
                                   : HttpResponse::error(number));
        case Fault::Kind::Delay:
            return void(world_.scheduler.after(fault->number, [=] { reply(respond()); }));
        case Fault::Kind::Drop:
            return reply({.delivery = HttpResponse::Delivery::None});
        case Fault::Kind::Garble:
            return reply({.body = "<{\xFF garbled"});
        case Fault::Kind::CutOff:
            return reply({.body = respond().body, .delivery = HttpResponse::Delivery::Half});
        case Fault::Kind::Answer:
            return reply({.status = number, .body = fault->body});
    }
}

HttpResponse WebServer::serve(const HttpRequest& request) {
    std::string_view path = request.path;
    if (takePrefix(path, kResourcePath)) return serveResource(path);
    if (takePrefix(path, "/site/")) return serveFile(world_.options.site, path);
    if (takePrefix(path, "/messenger/")) {
        const JsonValue answer = messenger_.answer(path, request.fields);
        return answer.exists() ? HttpResponse::json(answer) : HttpResponse::error(404);
    }
    if (path == kLogPath) return logEvent(request.fields);
    if (path == "/banner") return bannerList();
    // The banner's trackers.
    if (path == "/pv.asp" || path == "/rdCode.rd") return {};
    const auto page = kPages.find(request.path);
    return page == kPages.end() ? HttpResponse::error(404) : serveFile(world_.options.site, page->second);
}

HttpResponse WebServer::serveResource(std::string_view path) const {
    const std::filesystem::path& folder = world_.options.resources;
    for (const std::string set : kTextureSets) {
        if (path == "ZIP/" + set + ".ZIP") return serveFile(folder, "install.zip");
        if (path == set + "/config.xml") return serveFile(folder, "config.xml");
        if (takePrefix(path, set + "/")) return serveFile(folder / "files", path);
    }
    return HttpResponse::error(404);
}

HttpResponse WebServer::bannerList() const {
    std::string banner = fmt::format("<rdCode>1</rdCode><linkUrl>{}</linkUrl>", world_.address(kHomePath));
    for (const char* kind : {"verticalPart", "horizontalPart", "verticalFull", "horizontalFull"}) {
        banner += fmt::format("<{0}BannerUrl>{1}</{0}BannerUrl>", kind, world_.address("/site/banner.png"));
    }
    return {200, "text/xml", "<banners><banner>" + banner + "</banner></banners>"};
}

HttpResponse WebServer::logEvent(const JsonValue& form) {
    const JsonValue body = JsonValue::parse(form["body"].toText());
    if (!body.isObject()) return HttpResponse::error(400);
    world_.journal.add(LogEvent{body["I_LogId"].toInt(), body["I_LogDetailId"].toInt(),
                                body["I_PCSeq"].toInt(), JsonValue::parse(body["I_LogDes"].toText())});
    return {};
}

}  // namespace brakkon::sandbox
