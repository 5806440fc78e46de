/*
 * Holds the functions that expressions call by name, in one table. callFunction() finds the entry,
 * checks the argument count and runs it with a Call, which turns an argument into a number or a
 * paint only when the function asks for it. Since the count is checked there, functions index
 * their arguments without a check of their own. Paints go in and out as text, so one call's result
 * can be another's argument.
 */
#include "pack/Functions.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include <fmt/core.h>

#include "pack/Element.h"

namespace brakkon::pack {
namespace {

using Point = std::complex<double>;

constexpr double kDegree = std::numbers::pi / 180;

struct Call {
    std::span<const Value> values;
    const Palette& palette;

    double operator[](std::size_t index) const { return values[index].number(); }
    Paint paint(std::size_t index) const { return Paint::parse(values[index].text(), palette); }
};

std::string pointText(Point point) {
    return formatNumber(point.real()) + ' ' + formatNumber(point.imag()) + ' ';
}

// Eases through evenly spaced key values as the first argument runs from 0 to 1.
Value key(const Call& call) {
    const std::size_t spans = call.values.size() - 2;
    const double position = std::clamp(call[0], 0.0, 1.0) * static_cast<double>(spans);
    // At 1 the position equals the number of spans, and the minimum keeps it in the last one with
    // a share of 1.
    const std::size_t span = std::min(static_cast<std::size_t>(position), spans - 1);
    const double share = position - static_cast<double>(span);
    // key(0.625, 0, 10, 20) has two spans and position 1.25: a quarter into the second, eased to
    // 0.15625, which gives 11.5625.
    return std::lerp(call[span + 1], call[span + 2], share * share * (3 - 2 * share));
}

// Counts from zero and wraps round: pick(4, 'a', 'b', 'c') takes 4 % 3 = 1, so 'b'. The sign is
// dropped, so -1 picks the same as 1.
Value pick(const Call& call) {
    const auto index = static_cast<std::size_t>(std::abs(std::lround(call[0])));
    return call.values[1 + index % (call.values.size() - 1)];
}

// The same seed gives the same number on each run. Seeds count in thousandths: 1 and 1.0004 both
// become 1000. Scaling by 2 to the power -32 keeps the share below 1.
Value random(const Call& call) {
    std::mt19937 engine(static_cast<std::uint32_t>(std::lround(call[0] * 1000)));
    return std::lerp(call[1], call[2], std::ldexp(static_cast<double>(engine()), -32));
}

Value mix(const Call& call) {
    Paint paint = call.paint(0);
    const Colour other = call.paint(1).stops.front();
    for (Colour& stop : paint.stops) stop = stop.mixedWith(other, call[2]);
    return paint.text();
}

Value alpha(const Call& call) {
    Paint paint = call.paint(0);
    for (Colour& stop : paint.stops) stop.rgba.back() *= call[1];
    return paint.text();
}

Value star(const Call& call) {
    const long corners = 2 * std::lround(call[0]);
    std::string path = "M";
    for (long i = 0; i < corners; ++i) {
        const double angle = 360.0 * static_cast<double>(i) / static_cast<double>(corners) - 90;
        // Even corners use the second argument as radius and odd ones the third. The -90 degrees
        // put the first at the top, as y grows downwards in SVG.
        path += pointText(call[i % 2 ? 2 : 1] * std::polar(1.0, angle * kDegree));
    }
    return path + 'z';
}

// A Catmull-Rom curve through the points, as path data.
Value curve(const Call& call) {
    const auto numbers = toNumbers(call.values[0].text());
    if (numbers.size() < 4 || numbers.size() % 2) throw ValueError("curve() takes two or more x y pairs");
    const auto last = std::ssize(numbers) / 2 - 1;
    const auto point = [&](std::ptrdiff_t index) {
        // Indexes one step beyond either end repeat the end point, which gives the first and last
        // spans the neighbour they lack.
        const auto at = 2 * static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, last));
        return Point(numbers[at], numbers[at + 1]);
    };
    std::string path = 'M' + pointText(point(0));
    for (std::ptrdiff_t i = 0; i < last; ++i) {
        // For the points 0 0, 6 0 and 12 0 the first span has its control points at x = 0 + 6 / 6
        // = 1 and x = 6 - 12 / 6 = 4.
        path += 'C' + pointText(point(i) + (point(i + 1) - point(i - 1)) / 6.0) +
                pointText(point(i + 1) - (point(i + 2) - point(i)) / 6.0) + pointText(point(i + 1));
    }
    return path;
}

struct Function {
    std::string_view name;
    std::size_t arity;
    Value (*run)(const Call&);
    bool takesMore = false;
};

// Unlike std::clamp, the clamp entry is defined when the bounds are crossed: the upper one wins,
// so clamp(5, 8, 2) is 2.
constexpr Function kFunctions[] = {
    {"sin", 1, [](const Call& c) -> Value { return std::sin(c[0] * kDegree); }},
    {"cos", 1, [](const Call& c) -> Value { return std::cos(c[0] * kDegree); }},
    {"abs", 1, [](const Call& c) -> Value { return std::abs(c[0]); }},
    {"floor", 1, [](const Call& c) -> Value { return std::floor(c[0]); }},
    {"round", 1, [](const Call& c) -> Value { return std::round(c[0]); }},
    {"sqrt", 1, [](const Call& c) -> Value { return std::sqrt(c[0]); }},
    {"pow", 2, [](const Call& c) -> Value { return std::pow(c[0], c[1]); }},
    {"min", 2, [](const Call& c) -> Value { return std::min(c[0], c[1]); }},
    {"max", 2, [](const Call& c) -> Value { return std::max(c[0], c[1]); }},
    {"clamp", 3, [](const Call& c) -> Value { return std::min(std::max(c[0], c[1]), c[2]); }},
    {"lerp", 3, [](const Call& c) -> Value { return std::lerp(c[0], c[1], c[2]); }},
    {"pad", 2,
     [](const Call& c) -> Value { return fmt::format("{:0>{}}", c.values[0].text(), std::lround(c[1])); }},
    {"top", 1, [](const Call& c) -> Value { return c.paint(0).stops.front().text(); }},
    {"bottom", 1, [](const Call& c) -> Value { return c.paint(0).stops.back().text(); }},
    {"key", 3, key, true},
    {"pick", 2, pick, true},
    {"rand", 3, random},
    {"mix", 3, mix},
    {"alpha", 2, alpha},
    {"star", 3, star},
    {"curve", 1, curve},
};

}  // namespace

Value callFunction(std::string_view name, std::span<const Value> arguments, const Palette& palette) {
    const auto function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw ValueError(fmt::format("unknown function '{}'", name));
    if (arguments.size() < function->arity || (arguments.size() > function->arity && !function->takesMore)) {
        throw ValueError(fmt::format("{}() takes {} argument(s)", name, function->arity));
    }
    return function->run({arguments, palette});
}

}  // namespace brakkon::pack
