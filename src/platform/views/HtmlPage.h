// A web page, laid out for a view of one size. It fetches its own pictures and style sheets.
#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "platform/Bitmap.h"

namespace brakkon {

class HtmlPage : public Object {
public:
    HtmlPage(std::string html, const std::string& address, Size view);
    ~HtmlPage() override;

    int height() const;
    std::string text() const;

    // `scroll` is how many pixels of the page lie above the view.
    void paint(Bitmap& view, int scroll) const;
    // The whole address of the link at a point of the view; empty where there is none.
    std::string linkAt(int x, int y, int scroll) const;

    // A picture or a style sheet has arrived, and the page has been laid out again; or a picture is ready
    // to be drawn.
    Signal<> changed;

protected:
    // Its pictures that are still being fetched or decoded never arrive.
    void onDispose() override;

private:
    class Document;

    // Lays the page out again once what has arrived together has been handled, with the sheets that have
    // arrived when `isStyled`.
    void update(bool isStyled);

    std::unique_ptr<Document> document_;
    Handle layOut_;
    bool isRestyled_ = false;
    // Something has arrived that the page has not been laid out with.
    bool isStale_ = false;
    // It was built when it was made.
    bool hasWorkedSinceFrame_ = true;
    bool hasBuiltSinceFrame_ = true;
};

}  // namespace brakkon
