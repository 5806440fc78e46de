/*
 * Works out the next help page from the current page's name and the touch alone, keeping no state.
 * The close corner is tested first, then lesson pages are turned by step number, and the remaining
 * pages go through the route table.
 */
#include "screens/lobby/help/HelpRoutes.h"

#include <limits>

#include <fmt/format.h>

#include "base/Numbers.h"

namespace brakkon::help {
namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

// Without its edges.
struct Area {
    // Infinite sides let a touch beyond the design area count, such as y = -10 on a tab. A touch
    // at x = 305 lies in neither the first tab nor the second.
    constexpr bool contains(Point p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }

    double left, right, top, bottom;
};

constexpr Area kCloseCorner{756, kFar, -kFar, 50};
constexpr Area kFirstTab{108, 305, -kFar, 64};
constexpr Area kSecondTab{316, 512, -kFar, 64};
constexpr Area kThirdTab{522, 722, -kFar, 64};

// The first that matches acts.
constexpr struct {
    // Page names separated by spaces and searched as text, which works because each has three
    // digits. "009" and "011" are in no row, so only the close corner leads away from them.
    std::string_view pages;
    Area area;
    std::string_view target;
} kRoutes[] = {
    {kMenu, {84, 284, 110, 255}, "step01"},
    {kMenu, {308, 508, 110, 255}, "001"},
    {kMenu, {503, 732, 110, 255}, "003"},
    {kMenu, {84, 284, 277, 423}, "009"},
    {kMenu, {308, 508, 277, 423}, "011"},
    {"002", kFirstTab, "001"},
    {"001", kSecondTab, "002"},
    {"004 005 006", {28, 154, 82, 137}, "003"},
    {"003 005 006", {28, 154, 149, 203}, "004"},
    {"003 004 006", {28, 154, 216, 274}, "005"},
    {"003 004 005", {28, 154, 284, 342}, "006"},
    {"007 008", kFirstTab, "003"},
    {"003 004 005 006 008", kSecondTab, "007"},
    {"003 004 005 006 007", kThirdTab, "008"},
};

constexpr std::string_view kLessonPrefix = "step";
constexpr int kLastStep = 7;
constexpr Area kLessonCorner{734, kFar, -kFar, 38};
constexpr Area kForward{700, kFar, -kFar, kFar};
constexpr Area kBack{-kFar, 100, -kFar, kFar};

std::string lessonAfter(int step, Point touch) {
    // This corner reaches further left than kCloseCorner: a touch at (740, 20) misses that one but
    // ends the lesson here. The last step returns to the menu on any touch.
    if (kLessonCorner.contains(touch) || step == kLastStep) return std::string(kMenu);
    // The first page is a cover: any touch leaves it, and none leads back to it.
    if (step == 1 || kForward.contains(touch)) {
        ++step;
    } else if (step > 2 && kBack.contains(touch)) {
        // At x = 50, "step03" goes back to "step02", while "step02" stays where it is.
        --step;
    }
    return fmt::format("{}{:02}", kLessonPrefix, step);
}

}  // namespace

bool isLesson(std::string_view page) {
    return page.starts_with(kLessonPrefix);
}

// "step03" gives "/tutorial/step03.spr", and "001" gives "/help/001.spr".
std::string pathOf(std::string_view page) {
    return fmt::format("/{}/{}.spr", isLesson(page) ? "tutorial" : "help", page);
}

bool isCloseCorner(Point touch) {
    return kCloseCorner.contains(touch);
}

std::string pageAfter(std::string_view page, Point touch) {
    if (isCloseCorner(touch)) return std::string(kMenu);
    // The number follows the prefix: "step05" is read as 5.
    if (isLesson(page)) return lessonAfter(parseInt32(page.substr(kLessonPrefix.size())), touch);
    for (const auto& [pages, area, target] : kRoutes) {
        if (pages.find(page) != std::string_view::npos && area.contains(touch)) return std::string(target);
    }
    return std::string(page);
}

}  // namespace brakkon::help
