/*
 * Fills a request's form, with useparamenc read when the parameters are added, not when the form
 * is sent.
 */
#include "web/WebReq.h"

#include "web/WebInfo.h"

namespace brakkon {

WebForm& WebForm::addParams(std::string name, const WebParams& params) {
    if (webInfo().useparamenc != 0) {
        fields.push_back({std::move(name), JsonValue::object(params).dump(), true});
    } else {
        // The given name is not used on this path: each parameter's own key becomes the field's
        // name.
        for (const auto& [key, value] : params) addPlain(key, value.toText());
    }
    return *this;
}

WebForm& WebForm::addPlain(std::string name, std::string text) {
    fields.push_back({std::move(name), std::move(text)});
    return *this;
}

}  // namespace brakkon
