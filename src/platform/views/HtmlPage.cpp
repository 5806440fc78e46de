#include "platform/views/HtmlPage.h"

#include <deque>
#include <functional>
#include <set>
#include <vector>

#include <litehtml/litehtml.h>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Font.h"
#include "platform/Http.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/views/DefaultStyleSheet.h"
#include "platform/views/PageResources.h"
#include "platform/views/Painting.h"

namespace brakkon {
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

// Lays a picture down once, or side by side, at the size `drawn`, starting from `origin` and staying inside
// `area`. A picture that is kept smaller than it is drawn is stretched as it is painted.
void tile(Bitmap& target, const Rect& area, const Bitmap& picture, Size drawn, Point origin, bool across,
          bool down) {
    const Rect shown = intersection(area, areaOf(target.size()));
    if (shown.width <= 0 || shown.height <= 0) return;
    const auto first = [](double start, double offset, int period, bool repeats) {
        return toInt32(start) + (repeats ? toInt32(offset) % period - period : toInt32(offset));
    };
    const int right = toInt32(shown.right());
    const int bottom = toInt32(shown.bottom());
    for (int y = first(shown.y, origin.y - shown.y, drawn.height, down); y < bottom; y += drawn.height) {
        for (int x = first(shown.x, origin.x - shown.x, drawn.width, across); x < right; x += drawn.width) {
            paintStretched(target, picture, {1.0 * x, 1.0 * y, 1.0 * drawn.width, 1.0 * drawn.height}, shown);
            if (!across) break;
        }
        if (!down) break;
    }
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

// The media that an import in the sheet gives the sheet that it names as `address`; none if it gives
// none, or if the sheet holds no such import.
std::string importMedia(std::string_view sheet, const std::string& address) {
    constexpr std::string_view kImport = "@import";
    for (std::size_t at = sheet.find(kImport); at != std::string_view::npos;
         at = sheet.find(kImport, at + 1)) {
        const std::size_t end = std::min(sheet.find(';', at), sheet.size());
        const std::string_view rule = trim(sheet.substr(at + kImport.size(), end - at - kImport.size()));
        std::size_t last = rule.find(' ');
        if (rule.starts_with("url(")) {
            last = rule.find(')');
        } else if (!rule.empty() && (rule.front() == '\'' || rule.front() == '"')) {
            last = rule.find(rule.front(), 1);
        }
        if (last == std::string_view::npos || importedAddress(rule.substr(0, last + 1)) != address) continue;
        return std::string(trim(rule.substr(last + 1)));
    }
    return "";
}

// The tags, classes and ids of a page's elements: a rule whose element needs another can style nothing
// in the page, and is left out of its building, which otherwise tries each rule on each element.
struct Names {
    std::set<std::string> tags;
    std::set<std::string> classes;
    std::set<std::string> ids;
};

Names namesIn(const html::element::ptr& root) {
    Names names;
    html::elements_vector elements = root->select_all("*");
    elements.push_back(root);
    for (const html::element::ptr& element : elements) {
        if (const char* tag = element->get_tagName()) names.tags.insert(toLowerAscii(tag));
        if (const char* id = element->get_attr("id")) names.ids.insert(id);
        if (const char* classes = element->get_attr("class")) {
            for (std::string& name : split(classes, " ")) {
                std::string_view rest = name;
                // Those set apart by other blanks too, whichever way the classes are told apart.
                while (!rest.empty()) {
                    const std::size_t end = std::min(rest.find_first_of(" \t\n\r\f"), rest.size());
                    if (end > 0) names.classes.emplace(rest.substr(0, end));
                    rest.remove_prefix(std::min(end + 1, rest.size()));
                }
                names.classes.insert(std::move(name));
            }
        }
    }
    return names;
}

bool canStyle(const html::css_selector& rule, const Names& names) {
    const html::css_element_selector& element = rule.m_right;
    if (!element.m_tag.empty() && element.m_tag != "*" && !names.tags.contains(toLowerAscii(element.m_tag)))
        return false;
    for (const html::css_attribute_selector& attribute : element.m_attrs) {
        if (attribute.condition != html::select_equal) continue;
        if (attribute.attribute == "id" && !names.ids.contains(attribute.val)) return false;
        if (attribute.attribute != "class") continue;
        if (!names.classes.contains(attribute.val)) return false;
        for (const std::string& name : attribute.class_val) {
            if (!names.classes.contains(name)) return false;
        }
    }
    return true;
}

// The rules of `all` that can style the page, in their order.
void keepThoseThatStyle(const html::css& all, html::css& kept, const Names& names) {
    html::css_selector::vector rules;
    for (const html::css_selector::ptr& rule : all.selectors()) {
        if (canStyle(*rule, names)) rules.push_back(rule);
    }
    // The library lets its sheets be read only; `kept` is ours, and left sorted as `all` is.
    const_cast<html::css_selector::vector&>(kept.selectors()) = std::move(rules);
}

// What the layout library needs of its host: fonts, pictures, and somewhere to paint.
class Host : public html::document_container {
public:
    Host(const std::string& address, Size view) : resources(view), base_(address), view_(view) {}
    virtual ~Host() = default;

    std::string resolve(const char* reference, const char* base = nullptr) const {
        return resolveAddress(base && *base ? base : base_, reference ? reference : "");
    }

    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override {
        // Of the game's two fonts, this one has the heavier strokes.
        const Font& font = platform().fonts().get(weight >= kLightestBold ? "YGO" : "RIX");
        metrics->height = font.lineHeight(size);
        metrics->ascent = font.ascent(size);
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = metrics->ascent / 2;
        metrics->draw_spaces = decoration != html::font_decoration_none;
        fonts_.push_back({font, size, decoration});
        return fonts_.size();
    }

    int text_width(const char* text, html::uint_ptr handle) override {
        return handle ? fonts_[handle - 1].font.width(text, fonts_[handle - 1].size) : 0;
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr handle, html::web_color color,
                   const html::position& box) override {
        if (!handle || !canvas) return;
        const auto& [font, size, decoration] = fonts_[handle - 1];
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
        resources.pictureSize(resolve(source, base));
    }

    void get_image_size(const char* source, const char* base, html::size& size) override {
        const Size own = resources.pictureSize(resolve(source, base)).value_or(Size{});
        size.width = own.width;
        size.height = own.height;
    }

    void draw_background(html::uint_ptr, const html::background_paint& paint) override {
        const html::position area = paint.is_root ? viewBox() : paint.clip_box;
        const std::string address =
            paint.image.empty() ? "" : resolve(paint.image.c_str(), paint.baseurl.c_str());
        const Size size{paint.image_size.width, paint.image_size.height};
        if (!canvas) {
            // The page is gone over after its layout for where it draws its pictures.
            if (!address.empty()) resources.drawnAt(address, size, paint.clip_box.y, paint.clip_box.bottom());
            return;
        }
        fill(area, paint.color, paint.border_radius.top_left_x);
        if (address.empty()) return;
        const Bitmap* picture = resources.picture(address, size);
        if (!picture) return;
        const bool both = paint.repeat == html::background_repeat_repeat;
        tile(*canvas, toRect(area), *picture, size, {1.0 * paint.position_x, 1.0 * paint.position_y},
             both || paint.repeat == html::background_repeat_repeat_x,
             both || paint.repeat == html::background_repeat_repeat_y);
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
        const std::string written = importedAddress(reference);
        const std::string address = resolve(written.c_str(), base.c_str());
        text = onImport(address, written);
        base = address;
    }

    void get_media_features(html::media_features& media) const override {
        media.type = html::media_type_screen;
        media.width = media.device_width = view_.width;
        media.height = media.device_height = view_.height;
        media.color = 8;
        media.resolution = kDotsPerInch;
    }

    void get_client_rect(html::position& client) const override { client = viewBox(); }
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

    html::position viewBox() const { return {0, 0, view_.width, view_.height}; }

    PageResources resources;
    // The text of a sheet that the page links, or that a sheet imports, and its address as written there.
    std::function<std::string(const std::string& address, const std::string& written)> onImport;
    std::string clickedLink;
    // Only while the page is painted.
    Bitmap* canvas = nullptr;

private:
    void fill(const html::position& box, html::web_color color, int cornerRadius = 0) {
        if (canvas && color.alpha > 0) fillShape(*canvas, toRect(box), cornerRadius, toFill(color));
    }

    std::string base_;
    Size view_;
    // A font's handle is its place here, counted from 1.
    std::deque<PageFont> fonts_;
};

}  // namespace

class HtmlPage::Document {
public:
    Document(std::string source, const std::string& address, Size view)
        : host(address, view), source_(std::move(source)) {
        styles_.load_master_stylesheet(kDefaultStyleSheet);
        host.onImport = [this](const std::string& sheet, const std::string& written) {
            return imported(sheet, written);
        };
        // The sheets are parsed against a document of their own, which evaluates their media queries once.
        sheetHome_ = html::document::createFromUTF8("", &host, &styles_);
        // A page's pictures wait while it is built with its sheets (HtmlPage).
        host.resources.holdPictures(true);
        build();
        if (!hasSheets()) host.resources.holdPictures(false);
        findMedia();
        // The page is built again whenever a sheet arrives, with only the rules that can style its elements.
        names_ = namesIn(tree->root());
        keepThoseThatStyle(html::context(styles_).master_css(), styles_.master_css(), names_);
        if (applySheets()) build();
    }

    // Builds the page anew from its text, with the sheets parsed so far.
    void build() {
        isBuilding_ = true;
        tree = html::document::createFromUTF8(source_.c_str(), &host, &styles_, &styling_);
        isBuilding_ = false;
        hasBuilt_ = true;
        layOut();
    }

    void layOut() {
        tree->render(host.viewBox().width);
        // Gone over whole with nowhere to paint, for every place at which it draws its pictures.
        host.resources.beginLayout();
        const html::position page{0, 0, tree->width(), tree->height()};
        tree->draw(0, 0, 0, &page);
    }

    // Parses each sheet that has arrived, once, in the order in which the page names them, so that one
    // that arrives early waits for those before it; says whether there was any.
    bool applySheets() {
        bool isAny = false;
        while (next_ < linked_.size()) {
            const Sheet sheet = linked_[next_];
            const std::string* text = host.resources.styleSheet(sheet.address);
            if (!text) break;
            importsAt_ = ++next_;
            if (text->empty() || !parsed_.insert(sheet.address).second) continue;
            html::media_query_list::ptr media;
            if (!sheet.media.empty()) {
                media = html::media_query_list::create_from_string(sheet.media, sheetHome_);
                html::media_features features;
                host.get_media_features(features);
                media->apply_media_features(features);
            }
            parsing_ = {{text, sheet.media}};
            sheets_.parse_stylesheet(text->c_str(), sheet.address.c_str(), sheetHome_, media);
            parsing_.clear();
            isAny = true;
        }
        if (isAny) {
            sheets_.sort_selectors();
            sheetHome_->media_changed();
            keepThoseThatStyle(sheets_, styling_, names_);
        }
        return isAny;
    }

    bool hasSheets() const { return !linked_.empty(); }

    Host host;
    html::document::ptr tree;

private:
    struct Sheet {
        std::string address;
        std::string media;
    };

    std::string imported(const std::string& address, const std::string& written) {
        if (isBuilding_) {
            // The page's own sheets, in its order, found as it is first built. Each build leaves them out,
            // for they are parsed only once, on their own.
            if (!hasBuilt_) {
                linked_.push_back({address, ""});
                host.resources.styleSheet(address);
            }
            return "";
        }
        const std::string* text = host.resources.styleSheet(address);
        const std::string inherited = parsing_.empty() ? "" : parsing_.front().second;
        if (!text) {
            // On its way: parsed once it is here, before the sheets that follow the one that imports it, and
            // for the media of its import or else for those of that sheet.
            std::string media;
            for (const auto& [sheet, unused] : parsing_) {
                media = importMedia(*sheet, written);
                if (!media.empty()) break;
            }
            if (media.empty()) media = inherited;
            linked_.insert(linked_.begin() + static_cast<std::ptrdiff_t>(importsAt_++), {address, media});
            return "";
        }
        // Once only: sheets may import each other in a circle.
        if (!parsed_.insert(address).second) return "";
        parsing_.emplace_back(text, inherited);
        return *text;
    }

    // The media that a link gives its sheet.
    void findMedia() {
        for (const html::element::ptr& link : tree->root()->select_all("link")) {
            const char* media = link->get_attr("media");
            const char* reference = link->get_attr("href");
            if (!media || !reference) continue;
            const std::string address = host.resolve(reference);
            for (Sheet& sheet : linked_) {
                if (sheet.address == address) sheet.media = media;
            }
        }
    }

    std::string source_;
    // The defaults; after the page's first building, those that can style its elements.
    html::context styles_;
    Names names_;
    // Every sheet that has arrived, parsed into one, as if the page held them, and those of its rules that
    // can style the page's elements.
    html::css sheets_;
    html::css styling_;
    html::document::ptr sheetHome_;
    bool isBuilding_ = false;
    bool hasBuilt_ = false;
    std::vector<Sheet> linked_;
    // Those before it have been parsed or are none.
    std::size_t next_ = 0;
    // Where a sheet that the one being parsed imports goes among the others.
    std::size_t importsAt_ = 0;
    std::set<std::string> parsed_;
    // The texts of the sheet being parsed and of those that it has imported so far, with its media.
    std::vector<std::pair<const std::string*, std::string>> parsing_;
};

HtmlPage::HtmlPage(std::string html, const std::string& address, Size view)
    : document_(std::make_unique<Document>(std::move(html), address, view)) {
    PageResources& resources = document_->host.resources;
    resources.pictureArrived.connect(this, [this] { update(false); });
    resources.styleSheetArrived.connect(this, [this] { update(true); });
    resources.pictureReady.connect(this, [this] { changed.emit(); });
    platform().loop().frame.connect(this, [this] {
        hasWorkedSinceFrame_ = false;
        // A page with sheets is built twice, once without them and once they are here, and each of the
        // two costs a frame as much as the transfers of the pictures that the page names: those are
        // fetched between the frames that do not build it.
        const bool isBuilding = std::exchange(hasBuiltSinceFrame_, false) || isRestyled_;
        document_->host.resources.holdPictures(isBuilding && document_->hasSheets());
        if (isStale_) update(false);
    });
}

void HtmlPage::update(bool isStyled) {
    isRestyled_ |= isStyled;
    isStale_ = true;
    // What arrives together, as it does from one server, is laid out together, and a page is built or laid
    // out once between two frames at most: what arrives after waits for the next, so that a page whose
    // parts come together never holds one frame for all of them.
    if (hasWorkedSinceFrame_ || layOut_.isActive()) return;
    layOut_ = platform().loop().post({this, [this] {
                                          hasWorkedSinceFrame_ = true;
                                          isStale_ = false;
                                          if (std::exchange(isRestyled_, false) && document_->applySheets()) {
                                              document_->build();
                                              hasBuiltSinceFrame_ = true;
                                          } else {
                                              document_->layOut();
                                          }
                                          changed.emit();
                                      }});
}

HtmlPage::~HtmlPage() = default;

void HtmlPage::onDispose() {
    document_->host.resources.close();
    Object::onDispose();
}

int HtmlPage::height() const {
    return document_->tree->height();
}

std::string HtmlPage::text() const {
    std::string text;
    if (const auto body = document_->tree->root()->select_one("body")) body->get_text(text);
    return text;
}

void HtmlPage::paint(Bitmap& view, int scroll) const {
    const html::position clip = document_->host.viewBox();
    document_->host.canvas = &view;
    document_->host.resources.beginPaint(scroll);
    document_->tree->draw(0, 0, -scroll, &clip);
    document_->host.resources.endPaint();
    document_->host.canvas = nullptr;
}

std::string HtmlPage::linkAt(int x, int y, int scroll) const {
    html::position::vector changedBoxes;
    document_->tree->on_lbutton_down(x, y + scroll, x, y, changedBoxes);
    document_->tree->on_lbutton_up(x, y + scroll, x, y, changedBoxes);
    document_->tree->on_mouse_leave(changedBoxes);
    const std::string link = std::exchange(document_->host.clickedLink, "");
    return link.empty() || link.starts_with('#') ? "" : document_->host.resolve(link.c_str());
}

}  // namespace brakkon
