/*
 * Queues ordered misbehaviour and hands it out to matching requests. Each ordering method appends
 * an entry with a count, and take() searches from the oldest and spends one use.
 */
#include "sandbox/core/Faults.h"

#include <algorithm>

namespace brakkon::sandbox {

void Faults::refuse(const Target& target, int code, int times) {
    orders_.push_back({target.text, {Fault::Kind::Refuse, code}, times});
}

void Faults::delay(const Target& target, Millis span, int times) {
    orders_.push_back({target.text, {Fault::Kind::Delay, span}, times});
}

void Faults::drop(const Target& target, int times) {
    orders_.push_back({target.text, {Fault::Kind::Drop}, times});
}

void Faults::garble(const Target& target, int times) {
    orders_.push_back({target.text, {Fault::Kind::Garble}, times});
}

void Faults::cutOff(const Target& target, int times) {
    orders_.push_back({target.text, {Fault::Kind::CutOff}, times});
}

void Faults::answer(const Target& target, std::string body, int times) {
    orders_.push_back({target.text, {Fault::Kind::Answer, 200, std::move(body)}, times});
}

void Faults::failAtGateway(const Target& target, int status, int times) {
    const std::string page = "<html><head><title>" + std::to_string(status) + "</title></head><body>" +
                             "<h1>The gateway has no answer</h1></body></html>";
    // The same kind as answer() orders, with an error status in place of 200.
    orders_.push_back({target.text, {Fault::Kind::Answer, status, page}, times});
}

std::optional<Fault> Faults::take(const Target& request) {
    const auto found = std::ranges::find_if(orders_, [&](const Order& order) {
        // An order for "config.xml" has a dot, so it matches the end of "/data/config.xml". One
        // for "login" has neither slash nor dot, and would have to equal the whole path.
        const bool isPath =
            request.text.starts_with('/') && order.target.find_first_of("/.") != std::string::npos;
        // Spent orders stay in the list and are passed over. After a refusal ordered twice and
        // then a delay for the same target, the third request is the delayed one.
        return order.times > 0 &&
               (isPath ? request.text.ends_with(order.target) : request.text == order.target);
    });
    if (found == orders_.end()) return std::nullopt;
    --found->times;
    return found->fault;
}

}  // namespace brakkon::sandbox
