/*
 * Replaces each braced part of a text by the value of the expression in it. substitute() finds the
 * braces and gives the characters between them to an Evaluator, which builds no tree: it computes
 * values while it cuts what it has read from the front of rest_. Each binding level is a method
 * that calls the next tighter one, and operand() goes back to choice() for brackets. Names are
 * looked up in the Scope, functions run through callFunction(), and syntax errors leave as
 * ValueError.
 */
#include "pack/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "pack/Element.h"
#include "pack/Functions.h"

namespace brakkon::pack {
namespace {

bool isWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

// Evaluates while it reads. The methods run from the loosest binding to the tightest.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope) : source_(source), rest_(source), scope_(scope) {}

    Value run() {
        Value value = choice();
        skipBlanks();
        if (!rest_.empty()) fail("an operator");
        return value;
    }

private:
    // Both branches are evaluated whatever the condition, since reading and computing are one
    // step; an unknown name throws even in the branch that is not taken.
    Value choice() {
        Value condition = either();
        if (!accept("?")) return condition;
        Value yes = choice();
        expect(":");
        Value no = choice();
        return condition.isTrue() ? yes : no;
    }

    // The right side stands before || so that it is read even when the left is already true. The
    // other way round, its text would stay in rest_ and be reported as an error. both() does the
    // same with &&.
    Value either() {
        Value value = both();
        while (accept("or")) value = both().isTrue() || value.isTrue();
        return value;
    }

    Value both() {
        Value value = comparison();
        while (accept("and")) value = comparison().isTrue() && value.isTrue();
        return value;
    }

    // Two-character operators are tried first, or "<=" would be taken for "<" with a stray "="
    // after it. Only one comparison fits here: in "1 < 2 < 3" the second "<" is left over and
    // fails.
    Value comparison() {
        if (accept("not")) return !comparison().isTrue();
        Value left = sum();
        if (accept("==")) return left == sum();
        if (accept("!=")) return left != sum();
        if (accept("<=")) return left.number() <= sum().number();
        if (accept(">=")) return left.number() >= sum().number();
        if (accept("<")) return left.number() < sum().number();
        if (accept(">")) return left.number() > sum().number();
        return left;
    }

    Value sum() {
        for (Value value = product();;) {
            if (accept("+")) {
                value = value.number() + product().number();
            } else if (accept("-")) {
                value = value.number() - product().number();
            } else {
                return value;
            }
        }
    }

    Value product() {
        for (Value value = operand();;) {
            if (accept("*")) {
                value = value.number() * operand().number();
            } else if (accept("/")) {
                value = value.number() / operand().number();
            } else if (accept("%")) {
                value = std::fmod(value.number(), operand().number());
            } else {
                return value;
            }
        }
    }

    Value operand() {
        if (accept("-")) return -operand().number();
        if (accept("#")) return '#' + word();
        if (accept("'")) return quoted();
        if (accept("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        // accept() has skipped the blanks, so the first character decides. At the end of the text
        // the search finds nothing and word() reports the missing value.
        return rest_.find_first_of("0123456789.") == 0 ? number() : named();
    }

    Value quoted() {
        std::string text(rest_.substr(0, rest_.find('\'')));
        rest_.remove_prefix(text.size());
        expect("'");
        return text;
    }

    Value number() {
        double value = 0;
        rest_ = {std::from_chars(rest_.begin(), rest_.end(), value).ptr, rest_.end()};
        return value;
    }

    Value named() {
        const std::string name = word();
        if (accept("(")) {
            std::vector<Value> arguments{choice()};
            while (accept(",")) arguments.push_back(choice());
            expect(")");
            return callFunction(name, arguments, scope_.palette());
        }
        const std::string* variable = scope_.find(name);
        if (!variable) throw ValueError(fmt::format("unknown name '{}' in {{{}}}", name, source_));
        return *variable;
    }

    std::string word() {
        std::string result;
        for (; !rest_.empty() && isWordCharacter(rest_.front()); rest_.remove_prefix(1))
            result += rest_.front();
        if (result.empty()) fail("a value");
        return result;
    }

    void skipBlanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        const std::string_view after = rest_.substr(token.size());
        // A token made of letters must end where the word ends: "or" is not found at the start of
        // "order".
        if (isWordCharacter(token.back()) && !after.empty() && isWordCharacter(after.front())) return false;
        rest_ = after;
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail(token);
    }

    [[noreturn]] void fail(std::string_view expected) const {
        throw ValueError(fmt::format("expected {} before '{}' in {{{}}}", expected, rest_, source_));
    }

    std::string_view source_;
    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

std::string substitute(std::string_view text, const Scope& scope) {
    std::string result;
    // A value is appended and not searched again, so braces in it stay as they are. The first "}"
    // ends the expression, even inside quotes.
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) throw ValueError(fmt::format("no closing brace in '{}'", text));
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 1, close - open - 1), scope).run().text();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace brakkon::pack
