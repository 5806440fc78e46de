// HTTP requests and responses as the services see them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/JsonValue.h"

namespace brakkon::sandbox {

struct HttpRequest {
    HttpRequest(std::string_view target, std::string_view body);

    // Percent-decoded, without the query.
    std::string path;
    // An object of the query's and the form's texts.
    JsonValue fields;
};

struct HttpResponse {
    enum class Delivery { Whole, Half, None };

    static HttpResponse json(const JsonValue& value) { return {200, "application/json", value.dump()}; }
    static HttpResponse error(int status) {
        return {status, "text/plain", "Error " + std::to_string(status)};
    }

    int status = 200;
    std::string type = "text/plain";
    std::string body;
    Delivery delivery = Delivery::Whole;
};

// The reply may be called later, once.
using HttpReply = std::function<void(HttpResponse)>;
using HttpHandler = std::function<void(const HttpRequest&, HttpReply)>;

}  // namespace brakkon::sandbox
