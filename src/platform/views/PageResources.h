// The pictures and style sheets of one web page. Asking for one that has not been asked for fetches it.
//
// A picture's size is read from its file's header as soon as it arrives, which costs no pixels. Its pixels
// are decoded away from the frames when a paint first draws it, once for all the sizes at which the page
// draws it, in view or not, as far as they fit in what the page keeps; and kept at those sizes, since a
// page is painted anew whenever it scrolls. Until they are ready the picture is not drawn; when they are,
// `pictureReady` asks for the page to be painted again.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "platform/Bitmap.h"

namespace brakkon {

class PageResources : public Owner {
public:
    // `view` is the size of the view that shows the page, which bounds what is kept of its pictures.
    explicit PageResources(Size view);

    // The picture's own size. Nothing until it has arrived, and for good when it cannot be had, which may be
    // learnt only when it is decoded.
    std::optional<Size> pictureSize(const std::string& address);

    // After each layout of the page: every box in which it draws a picture, whether in view or not, from
    // `top` to `bottom` of the page.
    void beginLayout();
    void drawnAt(const std::string& address, Size size, int top, int bottom);

    // Around each paint of the page, which asks for the pictures that it draws; the view begins at `top`.
    void beginPaint(int top);
    void endPaint();
    // The picture at the size at which it is drawn; null while it is being decoded, and for good when its
    // file does not decode to the size its header claims. What is kept of the page's pictures stays within
    // a bound of a few views for everything that the present paint does not draw: the one drawn longest
    // ago makes room for the next, but never one that the present paint draws. What one paint draws may
    // go over the bound, up to twice it, so that two pictures that each nearly fill it can both be in
    // view; a picture beyond that, or drawn larger than the bound on its own, is not drawn.
    const Bitmap* picture(const std::string& address, Size size);
    std::string styleSheet(const std::string& address);

    // Its fetches and decodes end, and nothing more arrives.
    void close() { retire(); }

    // A picture's size is known, or is found to be none, so the page is laid out again.
    Signal<> pictureArrived;
    // A picture can be drawn.
    Signal<> pictureReady;
    Signal<> styleSheetArrived;

private:
    struct Resource {
        std::string text;
        // A picture keeps its file, which is far smaller than its pixels, to be drawn at another size.
        std::shared_ptr<const Bytes> file;
        // Nothing until it arrives, and again once its file is found not to decode to it.
        std::optional<Size> size;
    };
    struct Shown {
        std::string address;
        Size size;
        // None while it is decoded.
        std::optional<Bitmap> picture;
        std::uint64_t paint = 0;
    };

    struct Box {
        Size size;
        int top;
        int bottom;
    };

    Resource* request(const std::string& address, bool isPicture);
    bool makeRoom(std::int64_t pixels, std::int64_t most);
    bool isShown(const std::string& address, Size size) const;
    // The sizes at which the page draws the picture beside `inView`, those nearest the view first.
    std::vector<Size> otherSizes(const std::string& address, const std::vector<Size>& inView) const;
    void decoded(const std::string& address, const std::vector<Size>& sizes, std::vector<Bitmap>& pictures);

    std::map<std::string, Resource> resources_;
    // The one drawn last first, with those being decoded.
    std::list<Shown> shown_;
    std::int64_t shownPixels_ = 0;
    std::int64_t mostShownPixels_;
    // Counts the paints.
    std::uint64_t paint_ = 0;
    // Where the view of the present paint begins, and its height.
    int viewTop_ = 0;
    int viewHeight_;
    // Where the page's layout draws its pictures, by address.
    std::map<std::string, std::vector<Box>> boxes_;
    // What the present paint draws and is not ready, by address: decoded together once the paint is over.
    std::map<std::string, std::vector<Size>> toDecode_;
};

}  // namespace brakkon
