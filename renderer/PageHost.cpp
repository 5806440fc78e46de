#include "renderer/PageHost.h"

#include <deque>
#include <set>

#include <litehtml/litehtml.h>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Http.h"
#include "platform/PictureFile.h"
#include "platform/PictureReaders.h"
#include "platform/Pixel.h"
#include "platform/views/PageBound.h"
#include "platform/views/Painting.h"
#include "renderer/DefaultStyleSheet.h"

namespace brakkon::renderer {
namespace {

namespace html = litehtml;

constexpr int kDefaultFontSize = 18;
constexpr int kLightestBold = 600;
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;

struct PageFont {
    const Font& font;
    int size;
    unsigned decoration;
};

Rect toRect(const html::position& box) {
    return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

Fill toFill(html::web_color color) {
    return Fill::flat(static_cast<std::uint32_t>(color.red << 16 | color.green << 8 | color.blue),
                      color.alpha);
}

std::int64_t bytesOf(Size size) {
    return std::int64_t{size.width} * size.height * 4;
}

// A link gives its address as it stands, and an import as it is written: in url(), or quoted, and either
// may be followed by media.
std::string importedAddress(std::string_view reference) {
    std::string address;
    html::css::parse_css_url(std::string(reference), address);
    if (!address.empty()) return address;
    const std::string_view written = trim(reference);
    if (written.empty() || (written.front() != '\'' && written.front() != '"')) return std::string(reference);
    return std::string(written.substr(1, written.find(written.front(), 1) - 1));
}

// A picture's file is kept, and read only when a paint first draws it, once for each size at which the page
// draws it: a page of many large pictures drawn small holds only what it draws.
struct Picture {
    Bytes file;
    // None until its file has come, and for good when the file cannot be read.
    std::optional<PictureFile> header;
    std::optional<Size> own;
    // Its pixels at each size at which it is drawn, but no larger than its own.
    std::map<std::pair<int, int>, Bitmap> drawn;
};

}  // namespace

class PageHost::Container : public html::document_container {
public:
    Container(const Fonts& fonts, std::string address, Size view, Fetch fetch, Note note)
        : fonts_(fonts),
          base_(std::move(address)),
          view_(view),
          fetch_(std::move(fetch)),
          note_(std::move(note)) {}
    virtual ~Container() = default;

    std::string resolve(const char* reference, const char* base = nullptr) const {
        return resolveAddress(base && *base ? base : base_, reference ? reference : "");
    }

    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override {
        // Of the game's two fonts, this one has the heavier strokes.
        const Font& font = fonts_.get(weight >= kLightestBold ? "YGO" : "RIX");
        metrics->height = font.lineHeight(size);
        metrics->ascent = font.ascent(size);
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = metrics->ascent / 2;
        metrics->draw_spaces = decoration != html::font_decoration_none;
        pageFonts_.push_back({font, size, decoration});
        return pageFonts_.size();
    }

    int text_width(const char* text, html::uint_ptr handle) override {
        return handle ? pageFonts_[handle - 1].font.width(text, pageFonts_[handle - 1].size) : 0;
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr handle, html::web_color color,
                   const html::position& box) override {
        if (!handle || !canvas) return;
        const auto& [font, size, decoration] = pageFonts_[handle - 1];
        font.paint(*canvas, {text, toFill(color).top}, size, box.x, box.y);
        const auto rule = [&](int y) { fill({box.x, box.y + y, box.width, 1}, color); };
        if (decoration & html::font_decoration_underline) rule(font.ascent(size) + 3);
        if (decoration & html::font_decoration_linethrough) rule(box.height / 2);
    }

    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
        fill(marker.pos, marker.color,
             marker.marker_type == html::list_style_type_square ? 0 : marker.pos.width);
    }

    void load_image(const char* source, const char* base, bool) override {
        const std::string address = resolve(source, base);
        if (!address.empty() && pictures_.try_emplace(address).second)
            fetch_(pageWire::Part::Picture, address, false);
    }

    void get_image_size(const char* source, const char* base, html::size& size) override {
        const auto found = pictures_.find(resolve(source, base));
        const Size own = found != pictures_.end() ? found->second.own.value_or(Size{}) : Size{};
        size.width = own.width;
        size.height = own.height;
    }

    void draw_background(html::uint_ptr, const html::background_paint& paint) override {
        if (!canvas) return;
        const html::position area =
            paint.is_root ? html::position{0, 0, view_.width, canvas->height()} : paint.clip_box;
        fill(area, paint.color, paint.border_radius.top_left_x);
        if (paint.image.empty()) return;
        const Size drawn{paint.image_size.width, paint.image_size.height};
        const Bitmap* picture = pictureAt(resolve(paint.image.c_str(), paint.baseurl.c_str()), drawn);
        if (!picture) return;
        const bool both = paint.repeat == html::background_repeat_repeat;
        const Rect shown = toRect(area);
        const Point origin{1.0 * paint.position_x, 1.0 * paint.position_y};
        const bool across = both || paint.repeat == html::background_repeat_repeat_x;
        const bool down = both || paint.repeat == html::background_repeat_repeat_y;
        if (picture->size() == drawn) {
            fillTiled(*canvas, shown, *picture, origin, across, down);
        } else {
            // Drawn larger than its own size: stretched, once, to where it lies.
            paintStretched(*canvas, *picture, {origin.x, origin.y, 1.0 * drawn.width, 1.0 * drawn.height},
                           shown);
        }
    }

    void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& box,
                      bool) override {
        const auto side = [&](const html::border& border, const html::position& strip) {
            if (border.style > html::border_style_hidden) fill(strip, border.color);
        };
        side(borders.top, {box.x, box.y, box.width, borders.top.width});
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        side(borders.left, {box.x, box.y, borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void import_css(std::string& text, const std::string& reference, std::string& base) override {
        const std::string address = resolve(importedAddress(reference).c_str(), base.c_str());
        base = address;
        // Once only: sheets may import each other in a circle. While the page is first gone over, its sheets
        // are only asked for, so that they come together.
        if (address.empty() || !imported_.insert(address).second) return;
        text = fetch_(pageWire::Part::Sheet, address, isStyling);
        if (!isStyling) imported_.erase(address);
    }

    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = view_.width;
        media.height = media.device_height = view_.height;
        media.color = 8;
        media.resolution = kDotsPerInch;
    }

    void get_client_rect(html::position& client) const override {
        client = {0, 0, view_.width, view_.height};
    }
    void get_language(std::string& language, std::string&) const override { language = "ko"; }
    int pt_to_px(int points) const override { return toInt32(1.0 * points * kDotsPerInch / kPointsPerInch); }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void set_base_url(const char* base) override { base_ = resolve(base); }
    void on_anchor_click(const char* reference, const html::element::ptr&) override {
        clickedLink = reference;
    }

    html::element::ptr create_element(const char*, const html::string_map&,
                                      const html::document::ptr&) override {
        return nullptr;
    }
    void delete_font(html::uint_ptr) override {}
    void set_caption(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, html::text_transform) override {}
    void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

    void arrived(const std::string& address, const Bytes& file) {
        Picture& picture = pictures_[address];
        if (file.empty()) return;
        const std::optional<PictureFile> walked = PictureFile::read(file);
        if (!walked || std::int64_t{walked->size.width} * walked->size.height > pageBound::kPicturePixels)
            return note_("the picture " + address + " cannot be read, or has more pixels than one may");
        picture.file = file;
        picture.header = walked;
        picture.own = walked->size;
    }

    void paintAt(Bitmap& band, int top) {
        canvas = &band;
        const html::position clip{0, 0, band.width(), band.height()};
        tree->draw(0, 0, -top, &clip);
        canvas = nullptr;
    }

    html::document::ptr tree;
    html::context styles;
    std::string clickedLink;
    // While the page is built with its sheets, which are then waited for.
    bool isStyling = false;
    // Only while the page is painted.
    Bitmap* canvas = nullptr;
    // A picture that the page drew turned out spoilt, so the page is to be laid out without it.
    bool isRelaid = false;

private:
    // The picture as drawn at `drawn`, no larger than its own size; null when it is not there.
    const Bitmap* pictureAt(const std::string& address, Size drawn) {
        const auto found = pictures_.find(address);
        if (found == pictures_.end() || !found->second.own || std::min(drawn.width, drawn.height) < 1)
            return nullptr;
        Picture& picture = found->second;
        const Size own = *picture.own;
        const Size kept{std::min(own.width, drawn.width), std::min(own.height, drawn.height)};
        const auto key = std::pair{kept.width, kept.height};
        if (const auto made = picture.drawn.find(key); made != picture.drawn.end()) return &made->second;
        if (pixelBytes_ + bytesOf(kept) > pageBound::kPixelBytes) {
            note_("the picture " + address + " is past the page's pixels");
            return nullptr;
        }
        // Read whole and scaled, as the game's other outside pictures are; one of more pixels than the
        // readers take whole is read at the size kept, so that a tall picture drawn narrower is never held
        // whole, and one kept larger than that at its own size, which the renderer's memory bounds.
        const auto pixelsOf = [](Size size) { return std::int64_t{size.width} * size.height; };
        const Size at = pixelsOf(own) <= Bitmap::kMostOutsidePixels ? own : kept;
        std::optional<Bitmap> pixels = pixelsOf(at) > Bitmap::kMostOutsidePixels
                                           ? picture::readAtOwnSize(picture.file, *picture.header, {})
                                           : picture::readPicture(picture.file, *picture.header, at, {});
        if (pixels && pixels->size() != kept) pixels = pixels->scaled(kept);
        if (!pixels) {
            // Spoilt past its header: laid out again without it, as one that cannot be had.
            note_("the picture " + address + " does not decode to the size it claims");
            picture.own.reset();
            picture.file = {};
            isRelaid = true;
            return nullptr;
        }
        pixelBytes_ += bytesOf(kept);
        return &picture.drawn.emplace(key, std::move(*pixels)).first->second;
    }

    void fill(const html::position& box, html::web_color color, int cornerRadius = 0) {
        if (canvas && color.alpha > 0) fillShape(*canvas, toRect(box), cornerRadius, toFill(color));
    }

    const Fonts& fonts_;
    std::string base_;
    Size view_;
    Fetch fetch_;
    Note note_;
    // A font's handle is its place here, counted from 1.
    std::deque<PageFont> pageFonts_;
    std::map<std::string, Picture> pictures_;
    std::set<std::string> imported_;
    std::int64_t pixelBytes_ = 0;
};

PageHost::PageHost(const Fonts& fonts, std::string address, Size view, Fetch fetch, Note note)
    : container_(
          std::make_unique<Container>(fonts, std::move(address), view, std::move(fetch), std::move(note))) {
    container_->styles.load_master_stylesheet(kDefaultStyleSheet);
}

PageHost::~PageHost() = default;

void PageHost::load(const std::string& html) {
    // Gone over once without its sheets for what it names, which is then asked for in its order; then built
    // with them.
    container_->tree = html::document::createFromUTF8(html.c_str(), container_.get(), &container_->styles);
    container_->isStyling = true;
    container_->tree = html::document::createFromUTF8(html.c_str(), container_.get(), &container_->styles);
    container_->isStyling = false;
    layOut();
}

void PageHost::layOut() {
    html::position view;
    container_->get_client_rect(view);
    container_->tree->render(view.width);
    isStale_ = false;
    container_->isRelaid = false;
}

bool PageHost::isStale() const {
    return isStale_ || container_->isRelaid;
}

void PageHost::pictureArrived(const std::string& address, const Bytes& file) {
    container_->arrived(address, file);
    isStale_ = true;
}

int PageHost::height() const {
    return container_->tree ? container_->tree->height() : 0;
}

std::string PageHost::text() const {
    std::string text;
    if (!container_->tree) return text;
    if (const auto body = container_->tree->root()->select_one("body")) body->get_text(text);
    return text;
}

void PageHost::paint(Bitmap& band, int top) {
    for (int y = 0; y < band.height(); ++y) std::ranges::fill(band.row(y), palette::kWhite | pixel::kOpaque);
    if (container_->tree) container_->paintAt(band, top);
}

std::string PageHost::linkAt(int x, int y) {
    if (!container_->tree) return "";
    html::position::vector changedBoxes;
    container_->tree->on_lbutton_down(x, y, x, y, changedBoxes);
    container_->tree->on_lbutton_up(x, y, x, y, changedBoxes);
    container_->tree->on_mouse_leave(changedBoxes);
    const std::string link = std::exchange(container_->clickedLink, "");
    return link.empty() || link.starts_with('#') ? "" : container_->resolve(link.c_str());
}

}  // namespace brakkon::renderer
