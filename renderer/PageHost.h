// One page as the renderer holds it: the layout library's document and what the library asks of its host
// (fonts, pictures, somewhere to paint). What the page needs from outside it asks for through `fetch`,
// which answers when it has it; the host itself opens nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/pages/PageWire.h"

namespace brakkon::renderer {

class PageHost {
public:
    // Asks for a part of the page; `isNeededNow` when it is a sheet that the page cannot be styled without,
    // in which case it answers with its text once it has come (empty when it cannot be had). For a picture
    // it answers at once, and the picture comes later through pictureArrived().
    using Fetch = std::function<std::string(pageWire::Part, const std::string& address, bool isNeededNow)>;
    // Why a part is not shown.
    using Note = std::function<void(const std::string&)>;

    PageHost(const Fonts& fonts, std::string address, Size view, Fetch fetch, Note note);
    ~PageHost();

    // Parses and styles the page, fetching its sheets first; then lays it out.
    void load(const std::string& html);
    // Lays the page out again, for the pictures that have come since.
    void layOut();
    bool isStale() const;

    // A picture's file has come, or cannot be had (empty).
    void pictureArrived(const std::string& address, const Bytes& file);

    int height() const;
    std::string text() const;
    // The band of the page that starts at `top`, as tall as `band` is.
    void paint(Bitmap& band, int top);
    // The whole address of the link at a point of the page; empty where there is none.
    std::string linkAt(int x, int y);

private:
    class Container;
    std::unique_ptr<Container> container_;
    bool isStale_ = false;
};

}  // namespace brakkon::renderer
