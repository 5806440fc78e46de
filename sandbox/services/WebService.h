// The web service: the address table, and for each operation deciphering, one transaction and the answer.
#pragma once

#include "sandbox/io/Http.h"
#include "sandbox/services/Call.h"

namespace brakkon::sandbox {

class WebService {
public:
    explicit WebService(World& world);

    // The operation at that path, or null.
    const Operation* find(const std::string& path) const;
    // The parameters that count: with encryption on, the deciphered ones and the few that stay plain.
    // Missing when they cannot be deciphered.
    JsonValue parameters(const HttpRequest& request) const;

    JsonValue answer(const Operation& operation, const JsonValue& parameters);
    static JsonValue refusal(const Operation& operation, int code);

private:
    JsonValue decipher(const std::string& text) const;

    World& world_;
};

}  // namespace brakkon::sandbox
