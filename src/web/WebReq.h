// One operation's request: where it goes, and the form that it was last prepared with.
#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace brakkon {

using WebParams = JsonValue::Members;

// Holds the plain text of every field: each sending encrypts afresh.
struct WebForm {
    struct Field {
        std::string name;
        std::string text;
        bool isEncrypted = false;
    };

    // Adds one encrypted JSON object under that name or, while the service does not ask for encryption, a
    // field for each parameter.
    WebForm& addParams(std::string name, const WebParams& params);
    WebForm& addPlain(std::string name, std::string text);

    std::vector<Field> fields;
    // Whether the form names the support tank, which its answer does not say.
    bool isForSubTank = false;
};

struct WebReq {
    std::string reqId;
    std::string url;
    WebForm form;
};

}  // namespace brakkon
