/*
 * Draws the frames of the chosen assets onto one sheet and returns it as a PNG. collectCells turns
 * each asset's preview strips into cells, layOut gives every cell its place and yields the height
 * of the sheet, and drawCell then paints them one by one. The layout must come first, because the
 * surface is created with its result and drawCell relies on the x and y that it stores.
 */
#include "pack/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <cairo.h>
#include <fmt/core.h>

#include "pack/Parallel.h"

namespace brakkon::pack {
namespace {

constexpr double kSheetWidth = 1640;
constexpr double kWidestPicture = 800;
constexpr double kGap = 6;
constexpr double kLineHeight = 14;
constexpr double kFontSize = 12;
// An estimate, since the layout runs before there is a cairo context to measure text with: 20
// letters count as 124 pixels.
constexpr double kLetterWidth = 6.2;
constexpr double kOriginMark = 3;

struct Tint {
    double red, green, blue;
};

constexpr Tint kPaper{0.09, 0.10, 0.17};
constexpr Tint kBackdrop{0.45, 0.56, 0.72};
constexpr Tint kTitle{1, 0.85, 0.3};
constexpr Tint kCaption{0.9, 0.92, 1};
constexpr Tint kOrigin{1, 0.1, 0.5};

// One frame on the sheet. The frames of a strip share `area`, so that their movement shows.
struct Cell {
    Strip::Shot shot;
    Box area;
    double scale;
    std::string title;
    std::string caption;
    double x = 0;
    double y = 0;

    double width() const {
        // Whichever is wider, picture or text, sets the width. size() counts bytes, so text
        // outside ASCII reserves more room than its letters suggest.
        return std::max(area.width * scale,
                        kLetterWidth * static_cast<double>(std::max(title.size(), caption.size())));
    }
    double height() const { return 2 * kLineHeight + area.height * scale; }
};

Box areaOf(const Strip& strip) {
    // Needs at least one shot. Two 20x20 shots at (-10, -20) and (5, -20) give the box {-10, -20,
    // 35, 20}.
    int left = strip.shots.front().x, top = strip.shots.front().y, right = left, bottom = top;
    for (const auto& shot : strip.shots) {
        left = std::min(left, shot.x);
        top = std::min(top, shot.y);
        right = std::max(right, shot.x + shot.picture.box().width);
        bottom = std::max(bottom, shot.y + shot.picture.box().height);
    }
    return {left, top, right - left, bottom - top};
}

std::vector<Cell> cellsOf(const std::string& path, const Recipe& recipe, const SheetOptions& options) {
    std::vector<Cell> cells;
    for (Strip& strip : recipe.preview()) {
        if (!options.labels.empty()) {
            if (!std::ranges::count(options.labels, strip.caption)) continue;
            // Done before the area is measured, so the box fits the one remaining frame and not
            // the whole movement.
            strip.shots.erase(strip.shots.begin() + 1, strip.shots.end());
        }
        const Box area = areaOf(strip);
        // Keeps a picture within 800 pixels, or 800 times the zoom when that is above 1. An area
        // 1600 wide is drawn at 0.5 for zoom 1, and at 1 for zoom 2.
        const double scale =
            std::min(options.zoom, std::max(options.zoom, 1.0) * kWidestPicture / area.width);
        std::string caption = fmt::format("{} {}x{} ", strip.caption, area.width, area.height);
        for (auto& shot : strip.shots) {
            // Only the first cell of an asset bears its name. Without a slash, rfind gives npos,
            // npos + 1 wraps to 0, and the whole path is shown.
            const std::string title = cells.empty() ? path.substr(path.rfind('/') + 1) : "";
            caption += shot.note;
            // The exchange empties the caption, so label and size stand on the first frame alone
            // and later frames show just their notes.
            cells.push_back({std::move(shot), area, scale, title, std::exchange(caption, {})});
        }
    }
    return cells;
}

// Flows the cells into rows and returns the height that they take.
double layOut(std::vector<Cell>& cells) {
    double x = kGap, y = kGap, rowHeight = 0;
    for (Cell& cell : cells) {
        // Pictures 800 wide start at 6 and 812, and the second ends at 1612; a third would start
        // at 1618 and so opens a new row.
        if (x + cell.width() > kSheetWidth) {
            x = kGap;
            y += std::exchange(rowHeight, 0) + kGap;
        }
        cell.x = x;
        cell.y = y;
        x += std::ceil(cell.width()) + kGap;
        rowHeight = std::max(rowHeight, std::ceil(cell.height()));
    }
    return y + rowHeight + kGap;
}

void setTint(cairo_t* cairo, const Tint& tint) {
    cairo_set_source_rgb(cairo, tint.red, tint.green, tint.blue);
}

void drawText(cairo_t* cairo, const std::string& text, double y, const Tint& tint) {
    setTint(cairo, tint);
    cairo_move_to(cairo, 0, y - 3);
    cairo_show_text(cairo, text.c_str());
    cairo_new_path(cairo);
}

void drawCell(cairo_t* cairo, Cell& cell) {
    cairo_save(cairo);
    cairo_translate(cairo, cell.x, cell.y + 2 * kLineHeight);
    drawText(cairo, cell.title, -kLineHeight, kTitle);
    drawText(cairo, cell.caption, 0, kCaption);

    // Scaling starts only after the text is drawn, so letters keep their size at every zoom.
    cairo_scale(cairo, cell.scale, cell.scale);
    cairo_rectangle(cairo, 0, 0, cell.area.width, cell.area.height);
    cairo_clip(cairo);
    // From here on, coordinates are those of the shots, so (0, 0) is the origin that gets marked.
    // The clip hides the mark where the origin lies outside the area.
    cairo_translate(cairo, -cell.area.x, -cell.area.y);
    setTint(cairo, kBackdrop);
    cairo_paint(cairo);
    cairo_set_source_surface(cairo, cell.shot.picture.surface().get(), cell.shot.x, cell.shot.y);
    cairo_paint(cairo);
    setTint(cairo, kOrigin);
    cairo_rectangle(cairo, -kOriginMark / 2, -kOriginMark / 2, kOriginMark, kOriginMark);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

std::vector<Cell> collectCells(const Assets& assets, const SheetOptions& options) {
    std::vector<const Assets::value_type*> chosen;
    for (const auto& asset : assets) {
        const auto matches = [&](const std::string& prefix) { return asset.first.starts_with(prefix); };
        if (options.prefixes.empty() || std::ranges::any_of(options.prefixes, matches))
            chosen.push_back(&asset);
    }
    std::vector<std::vector<Cell>> groups(chosen.size());
    forEachIndex(chosen.size(),
                 [&](std::size_t i) { groups[i] = cellsOf(chosen[i]->first, *chosen[i]->second, options); });
    std::vector<Cell> cells;
    for (auto& group : groups) std::ranges::move(group, std::back_inserter(cells));
    return cells;
}

}  // namespace

std::string drawContactSheet(const Assets& assets, const SheetOptions& options) {
    auto cells = collectCells(assets, options);
    if (cells.empty()) throw std::runtime_error("nothing matches: a path starts with / or assets/");

    Picture sheet({0, 0, static_cast<int>(kSheetWidth), static_cast<int>(layOut(cells))});
    cairo_t* cairo = cairo_create(sheet.surface().get());
    setTint(cairo, kPaper);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "NanumBarunGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, kFontSize);
    for (Cell& cell : cells) drawCell(cairo, cell);
    cairo_destroy(cairo);
    return sheet.png();
}

}  // namespace brakkon::pack
