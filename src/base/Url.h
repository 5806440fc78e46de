// Building and checking web addresses and forms.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brakkon {

// Names and values, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

// Whether the address is http or https, which is all that a server or another player may send us to.
bool isWebAddress(std::string_view address);

std::string percentEncode(std::string_view text);

// "a=1&b=x%20y", for a query or an "application/x-www-form-urlencoded" body.
std::string encodeForm(const Form& form);

}  // namespace brakkon
