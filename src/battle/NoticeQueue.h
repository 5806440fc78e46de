// The server's notices run ahead of the animation. Each waits in a queue until the object that shows it
// takes it out, so it is applied once.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace brakkon {

template <class Notice>
class NoticeQueue : public std::vector<Notice> {
public:
    template <class Predicate>
    std::optional<Notice> takeFirst(Predicate matches) {
        const auto found = std::find_if(this->begin(), this->end(), matches);
        if (found == this->end()) return std::nullopt;
        Notice notice = std::move(*found);
        this->erase(found);
        return notice;
    }

    // Oldest first.
    template <class Predicate>
    std::vector<Notice> takeAll(Predicate matches) {
        std::vector<Notice> taken;
        while (auto notice = takeFirst(matches)) taken.push_back(std::move(*notice));
        return taken;
    }

    template <class Predicate>
    std::vector<Notice> takeNewestFirst(Predicate matches) {
        std::vector<Notice> taken = takeAll(matches);
        std::reverse(taken.begin(), taken.end());
        return taken;
    }

    std::vector<Notice> takeNewestFirst() {
        return takeNewestFirst([](const Notice&) { return true; });
    }
};

}  // namespace brakkon
