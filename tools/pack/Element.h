// One element of a manifest, which remembers where it was written so that every fault can name its file and
// line.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brakkon::pack {

struct Location {
    std::shared_ptr<const std::string> file;
    int line = 0;
    // For what a piece has produced: where the piece was called.
    std::shared_ptr<const Location> call;

    std::string text() const;
};

class ManifestError : public std::runtime_error {
public:
    ManifestError(const Location& where, std::string_view problem);
    // The same fault, with the piece call that led to it added.
    ManifestError(const ManifestError& cause, const Location& call);
};

// A faulty value, found by code that does not know which element holds it.
struct ValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Element {
    using Attribute = std::pair<std::string, std::string>;

    std::string tag;  // Empty for character data.
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Location where;

    const std::string* find(std::string_view name) const;
    const std::string& require(std::string_view name) const;
    std::string value(std::string_view name, std::string_view fallback = {}) const;
    double number(std::string_view name, double fallback) const;
    double number(std::string_view name, double fallback, double least, double most) const;
    // Empty when the attribute is absent. A `count` other than 0 is the only length accepted.
    std::vector<double> numbers(std::string_view name, std::size_t count = 0) const;

    void allowOnly(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void fail(std::string_view problem) const;

    // Runs `work`, and blames this element for any faulty value that it meets.
    template <typename Work>
    auto blame(Work work) const {
        try {
            return work();
        } catch (const ValueError& error) {
            fail(error.what());
        }
    }
};

// Parses a manifest and returns its root. `name` is what error messages call the file.
Element parseManifest(const std::string& name, std::string_view xml);

}  // namespace brakkon::pack
