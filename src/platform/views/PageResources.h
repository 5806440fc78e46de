// The pictures and style sheets of one web page. Asking for one that has not been asked for fetches it.
//
// All that they keep stays within the page's bound (PageBound.h): a fetch that would take the page past
// what is left for its kind is abandoned as soon as the size is known or reached, and the page goes on
// without it.
//
// A picture's size is read from its file's header as soon as it arrives, which costs no pixels. Its pixels
// are decoded away from the frames when a paint first draws it, or when it comes near the view, once for
// all the sizes at which the page draws it; and kept at those sizes, since a page is painted anew whenever
// it scrolls. A picture drawn larger than its own size gains nothing from more pixels: it is kept at its
// own size, and stretched as it is painted. Until they are ready the picture is not drawn; when they are,
// `pictureReady` asks for the page to be painted again. What is kept makes room for what the view needs
// by dropping what lies farthest from it; what the view needs and still does not fit beside the rest of it
// is kept smaller, to be stretched too. The decoding of a picture that is dropped before its pixels are
// back is withdrawn.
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
    // `view` is the size of the view that shows the page: what lies within a few of its heights of the view
    // is decoded before it is scrolled to.
    explicit PageResources(Size view);

    // The picture's own size. Nothing until it has arrived, and for good when it cannot be had or does not
    // fit, which may be learnt only when it is decoded.
    std::optional<Size> pictureSize(const std::string& address);

    // After each layout of the page: every box in which it draws a picture, whether in view or not, from
    // `top` to `bottom` of the page.
    void beginLayout();
    void drawnAt(const std::string& address, Size size, int top, int bottom);

    // Around each paint of the page, which asks for the pictures that it draws; the view begins at `top`.
    void beginPaint(int top);
    void endPaint();
    // The picture to be drawn at `size`: at that size, or smaller when it is drawn larger than its own or
    // when it fits only so beside the others that the present paint draws, to be stretched to it. Null while
    // it is being decoded, and for good when its file does not decode to the size its header claims.
    const Bitmap* picture(const std::string& address, Size size);

    // The sheet's text: null while it is being fetched, and empty for good when it cannot be had or does
    // not fit.
    const std::string* styleSheet(const std::string& address);

    // While they are held, the pictures that are asked for wait to be fetched; the sheets do not.
    void holdPictures(bool isHeld);

    // Its fetches and decodes end, and nothing more arrives.
    void close() { retire(); }

    // A picture's size is known, or is found to be none, so the page is laid out again.
    Signal<> pictureArrived;
    // A picture can be drawn.
    Signal<> pictureReady;
    // A style sheet has arrived, or is found to be none.
    Signal<> styleSheetArrived;

private:
    enum class Kind { Picture, StyleSheet };
    struct Resource {
        Kind kind;
        bool isSettled = false;
        std::string text;
        // A picture keeps its file, which is far smaller than its pixels, to be drawn at another size.
        std::shared_ptr<const Bytes> file;
        // Nothing until it arrives, and again once its file is found not to decode to it.
        std::optional<Size> size;
        // What it counts against the bound: its file or text once it is here, and while it is fetched
        // the more of what has arrived and what its server says will.
        std::int64_t bytes = 0;
        Handle fetch;
    };
    struct Shown {
        std::string address;
        // What it is drawn at, but no larger than the picture's own size either way.
        Size size;
        // That size, or less when it did not fit.
        Size pixels;
        // None while it is decoded.
        std::optional<Bitmap> picture;
        // The last paint that drew it, or that had it decoded.
        std::uint64_t paint = 0;
    };
    struct Order {
        std::string address;
        std::vector<Size> sizes;
        Handle decode;
    };
    struct Box {
        Size size;
        int top;
        int bottom;
    };

    Resource* request(const std::string& address, Kind kind);
    void startFetches();
    void onProgress(const std::string& address, std::int64_t bytes);
    void settle(Resource& resource, bool isFound);
    std::int64_t held(Kind kind) const;

    // The size at which the picture is kept when drawn at `drawn`; nothing until its own size is known.
    std::optional<Size> keptSize(const std::string& address, Size drawn) const;
    // How far the nearest box that draws the picture at that size is from the view.
    int distanceOf(const std::string& address, Size size) const;
    // Drops what lies farther than `distance` from the view, farthest first, until `bytes` more fit.
    bool makeRoom(std::int64_t bytes, int distance);
    void drop(std::list<Shown>::iterator shown);
    // Keeps room for the picture at that size, to be decoded once the paint is over; at a smaller one that
    // fits beside the rest when it does not fit and `canShrink`.
    bool keep(const std::string& address, Size size, int distance, bool canShrink);
    bool isShown(const std::string& address, Size size) const;
    void decoded(std::list<Order>::iterator order, std::vector<Bitmap>& pictures);

    std::map<std::string, Resource> resources_;
    // Waiting for one of the few fetches that run at once.
    std::list<std::string> toFetch_;
    int fetching_ = 0;
    bool arePicturesHeld_ = false;

    // The one drawn last first, with those being decoded.
    std::list<Shown> shown_;
    std::int64_t shownBytes_ = 0;
    std::list<Order> orders_;
    // Counts the paints.
    std::uint64_t paint_ = 0;
    // Where the view of the present paint begins, and its height.
    int viewTop_ = 0;
    int viewHeight_;
    // Where the page's layout draws its pictures, by address.
    std::map<std::string, std::vector<Box>> boxes_;
    // What the present paint needs and is not ready, by address: decoded together once the paint is over.
    std::map<std::string, std::vector<Size>> toDecode_;
};

}  // namespace brakkon
