/*
 * Unfolds a manifest into plain elements: conditions, variables, loops, frame series and piece
 * calls are worked out, and what remains is the elements to draw. expandChildren walks the
 * children of an element and hands each to expand, which picks the handling by tag and comes back
 * to expandChildren for the content. Scope carries the variables inwards, Caller carries the chain
 * of piece calls, and results are appended to `out` in document order. Faults gather the calls
 * that led to them on their way out.
 */
#include "pack/Expander.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "pack/Expression.h"
#include "pack/Svg.h"
#include "pack/Value.h"

namespace brakkon::pack {
namespace {

using Elements = std::vector<Element>;

// The outermost call has depth 0, so a call at depth 40 still passes and one at 41 is refused.
constexpr int kMaxCallDepth = 40;
constexpr int kMaxRepeats = 10000;
constexpr std::string_view kRequired = "required";

// The call of the piece that is being unfolded; <content/> stands for its children.
struct Caller {
    // These references and `outer` point to objects that live only while expandCall runs, so a
    // Caller must not be kept. `where` is shared instead, because the finished elements hold on to
    // it.
    const Element& call;
    const Scope& scope;
    const Caller* outer;
    int depth;
    std::shared_ptr<const Location> where;
};

// Lets a fault that is found after the unfolding name the calls that led to it.
Location traced(Location where, const Caller* caller) {
    if (caller) where.call = caller->where;
    return where;
}

std::string evaluate(const Element& owner, std::string_view text, const Scope& scope) {
    return owner.blame([&] { return substitute(text, scope); });
}

// The element without its children, its attributes and text evaluated.
Element evaluated(const Element& element, const Scope& scope) {
    Element result{element.tag, evaluate(element, element.text, scope), {}, {}, element.where};
    for (const auto& [name, value] : element.attributes) {
        // `if` has served its purpose in expandChildren. Dropping it also keeps <for> from taking
        // it for a loop variable and a call from taking it for an argument.
        if (name != "if") result.attributes.emplace_back(name, evaluate(element, value, scope));
    }
    return result;
}

// "1..4", "red green blue" or "two words|three more words".
std::vector<std::string> loopItems(std::string_view list) {
    const auto dots = list.find("..");
    // A bar outranks the dots, so "a..b|c" is split into "a..b" and "c".
    if (dots == list.npos || list.find('|') != list.npos)
        return split(list, list.find('|') == list.npos ? " " : "|");
    const double first = toNumber(list.substr(0, dots));
    const double last = toNumber(list.substr(dots + 2));
    if (last - first > kMaxRepeats) throw ValueError(fmt::format("the range {} is too long", list));
    std::vector<std::string> items;
    // Steps by one from the first number: "0.5..2" gives 0.5 and 1.5, and "4..1" gives an empty
    // list.
    for (int i = 0; first + i <= last; ++i) items.push_back(formatNumber(first + i));
    return items;
}

class Expander {
public:
    explicit Expander(const Library& library) : library_(library) {}

    void expandChildren(const Element& parent, const Scope& outer, const Caller* caller,
                        Elements& out) const {
        // One scope for all the children: a <let> reaches the siblings after it and what they
        // contain, but nothing outside the parent.
        Scope scope = outer.inner();
        for (const Element& child : parent.children) {
            const std::string* condition = child.find("if");
            if (condition && !Value(evaluate(child, *condition, scope)).isTrue()) continue;
            if (child.tag == "let") {
                // Set one by one, so a later attribute of the same <let> can use an earlier one.
                for (const auto& [name, value] : child.attributes)
                    scope.set(name, evaluate(child, value, scope));
            } else {
                expand(child, scope, caller, out);
            }
        }
    }

private:
    void expand(const Element& element, const Scope& scope, const Caller* caller, Elements& out) const {
        // Definitions draw nothing where they stand; calls find pieces through the library.
        if (element.tag == "piece" || element.tag == "palette") return;
        if (element.tag == "for") return expandLoop(element, scope, caller, out);
        if (element.tag == "frames") return expandFrames(element, scope, caller, out);
        if (element.tag == "content") {
            if (!caller) element.fail("<content/> belongs inside a piece");
            // The call's children were written outside the piece, so they unfold with the call's
            // scope and with the caller one level further out. A <content/> among them therefore
            // means the children of that outer call, and does not lead back to itself.
            return expandChildren(caller->call, caller->scope.inner(&scope), caller->outer, out);
        }
        if (element.tag == "call" || library_.findPiece(element.tag))
            return expandCall(element, scope, caller, out);
        out.push_back(evaluated(element, scope));
        out.back().where = traced(element.where, caller);
        // The recursion appends to the new element's own children and never to `out`, so the
        // reference from back() stays valid.
        expandChildren(element, scope, caller, out.back().children);
    }

    void expandLoop(const Element& loop, const Scope& outer, const Caller* caller, Elements& out) const {
        // All lists are evaluated in the outer scope, so none can refer to another variable of the
        // same loop. "1..3" beside "red green blue" gives three rows.
        const auto variables = evaluated(loop, outer).attributes;
        if (variables.empty()) loop.fail("<for> needs a list");
        std::vector<std::vector<std::string>> lists;
        for (const auto& variable : variables) {
            lists.push_back(loop.blame([&] { return loopItems(variable.second); }));
            if (lists.back().size() != lists.front().size())
                loop.fail("the lists of a <for> differ in length");
        }
        for (std::size_t row = 0; row < lists.front().size(); ++row) {
            // A fresh scope for every row, so that a <let> in one row does not reach the next.
            Scope scope = outer.inner();
            for (std::size_t i = 0; i < lists.size(); ++i) scope.set(variables[i].first, lists[i][row]);
            expandChildren(loop, scope, caller, out);
        }
    }

    void expandFrames(const Element& frames, const Scope& outer, const Caller* caller, Elements& out) const {
        const std::string countText = evaluate(frames, frames.require("count"), outer);
        // A fraction is cut off: 4.7 gives four frames.
        const double count = std::floor(frames.blame([&] { return toNumber(countText); }));
        if (count < 1 || count > kMaxRepeats) frames.fail("'count' is out of range");
        for (int index = 0; index < count; ++index) {
            Scope scope = outer.inner();
            scope.set("f", std::to_string(index));
            // `t` runs from 0 to 1 with both ends included: five frames get 0, 0.25, 0.5, 0.75 and
            // 1. The max avoids dividing by zero for a single frame, whose `t` is 0.
            scope.set("t", formatNumber(index / std::max(count - 1, 1.0)));
            // `turn` stops one step short of the full circle, as four frames get 0, 90, 180 and
            // 270. A repeating turn thus shows no position twice.
            scope.set("turn", formatNumber(360 * index / count));
            Element frame = evaluated(frames, scope);
            frame.tag = "frame";
            frame.where = traced(frames.where, caller);
            std::erase_if(frame.attributes, [&](const Element::Attribute& attribute) {
                // `end` survives on the last frame only, where it becomes the `event` below.
                return attribute.first == "count" || (attribute.first == "end" && index + 1 < count);
            });
            for (auto& attribute : frame.attributes) {
                if (attribute.first == "end") attribute.first = "event";
            }
            expandChildren(frames, scope, caller, frame.children);
            out.push_back(std::move(frame));
        }
    }

    void expandCall(const Element& call, const Scope& outer, const Caller* caller, Elements& out) const {
        // Arguments are evaluated where the call stands, before the piece's own parameters exist.
        const Element arguments = evaluated(call, outer);
        const std::string& id = call.tag == "call" ? arguments.require("id") : call.tag;
        const Element* piece = library_.findPiece(id);
        if (!piece) call.fail(fmt::format("there is no piece '{}'", id));
        const Caller self{call, outer, caller, caller ? caller->depth + 1 : 0,
                          std::make_shared<Location>(traced(call.where, caller))};
        if (self.depth > kMaxCallDepth) call.fail(fmt::format("piece '{}' calls itself without end", id));

        Element group = placementOf(arguments, *piece);
        group.where = *self.where;
        try {
            const Scope scope = bind(*piece, arguments, outer);
            // Without placement arguments the content goes straight to `out` and no needless group
            // appears. Otherwise the group collects it first and is added afterwards.
            expandChildren(*piece, scope, &self, group.attributes.empty() ? out : group.children);
        } catch (const ManifestError& error) {
            // Every enclosing call adds its own place as the error passes through.
            throw ManifestError(error, call.where);
        }
        if (!group.attributes.empty()) out.push_back(std::move(group));
    }

    // A group that carries those arguments of a call that place the piece instead of being its parameters.
    static Element placementOf(const Element& arguments, const Element& piece) {
        Element group{"g", {}, {}, {}, arguments.where};
        for (const auto& argument : arguments.attributes) {
            // This also skips the `id` of a <call>, since the piece has an attribute of that name
            // itself.
            if (piece.find(argument.first)) continue;
            if (!isPlacement(argument.first)) {
                arguments.fail(
                    fmt::format("<{}> has no parameter '{}'", piece.require("id"), argument.first));
            }
            group.attributes.push_back(argument);
        }
        return group;
    }

    static Scope bind(const Element& piece, const Element& arguments, const Scope& outer) {
        Scope scope = outer.inner();
        for (const auto& [name, fallback] : piece.attributes) {
            if (name == "id") continue;
            // A required parameter goes through require even when it is missing, so that the fault
            // is reported at the call. A default is evaluated in the growing scope and can use the
            // parameters listed before it.
            const bool given = fallback == kRequired || arguments.find(name);
            scope.set(name, given ? arguments.require(name) : evaluate(piece, fallback, scope));
        }
        return scope;
    }

    const Library& library_;
};

}  // namespace

Elements expandManifest(const Element& manifest, const Library& library) {
    Elements elements;
    // At the top there is no caller, so <content/> is refused there, and the palette is what the
    // outermost scope starts from.
    Expander(library).expandChildren(manifest, Scope(library.palette()), nullptr, elements);
    return elements;
}

}  // namespace brakkon::pack
