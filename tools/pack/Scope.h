// The variables that an element of a manifest can see: its own, those of whatever surrounds or calls it, and
// the palette.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/Paint.h"

namespace brakkon::pack {

class Scope {
public:
    explicit Scope(const Palette& palette) : palette_(palette) {}

    // A scope inside this one. Names that neither knows are looked up in `fallback`.
    Scope inner(const Scope* fallback = nullptr) const {
        Scope scope(palette_);
        scope.outer_ = this;
        scope.fallback_ = fallback;
        return scope;
    }

    void set(std::string name, std::string value) {
        variables_.emplace_back(std::move(name), std::move(value));
    }

    const std::string* find(std::string_view name) const {
        if (const std::string* variable = findVariable(name)) return variable;
        const auto entry = palette_.find(name);
        return entry == palette_.end() ? nullptr : &entry->second;
    }

    const Palette& palette() const { return palette_; }

private:
    const std::string* findVariable(std::string_view name) const {
        for (auto variable = variables_.rbegin(); variable != variables_.rend(); ++variable) {
            if (variable->first == name) return &variable->second;
        }
        const std::string* found = outer_ ? outer_->findVariable(name) : nullptr;
        return found || !fallback_ ? found : fallback_->findVariable(name);
    }

    const Palette& palette_;
    const Scope* outer_ = nullptr;
    const Scope* fallback_ = nullptr;
    std::vector<std::pair<std::string, std::string>> variables_;
};

}  // namespace brakkon::pack
