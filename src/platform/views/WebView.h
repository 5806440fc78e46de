// Shows a static web page with its pictures and style sheets. Dragging scrolls it, and links open in the
// same view. It runs no script and reaches nothing but http and https addresses.
//
// The game fetches the page; its own renderer, a process of its own (PageRenderer), lays it out and paints it
// a band at a time, taller than the view, so that the view moves the band it has at once when the player
// scrolls and asks for the next before its edge comes into view. A page that cannot be had, or that its
// renderer cannot show, is replaced by the game's own words, which say which of the two it was.
#pragma once

#include <memory>
#include <string>

#include "platform/views/View.h"

namespace brakkon {

class PageRenderer;
struct HttpResponse;

class WebView : public View {
public:
    explicit WebView(Size size);
    ~WebView() override;

    void loadURL(const std::string& address);
    // The address that was asked for last, or where its redirects ended.
    const std::string& location() const { return location_; }
    // How many pixels of the page lie above the view.
    int scroll() const { return scroll_; }

    // The page's text, or the words that stand in its place.
    std::string caption() const override;

    // The renderer of the page shown, while there is one: for tests.
    const PageRenderer* renderer() const { return renderer_.get(); }

protected:
    Bitmap paint() override;
    void onPress(Point at) override;
    void onDrag(Point to) override;
    bool onRelease(Point at) override;
    void onWheel(int stepsDown) override;
    void onDispose() override;

private:
    enum class Failure { None, Unreachable, Unshown };

    void onAnswer(const HttpResponse& answer);
    void fail(Failure failure);
    void endRenderer();
    void setScroll(int offset);
    // Asks for a band around the view when the view nears an edge of the one shown, or `isAnew`.
    void followView(bool isAnew);
    int bandHeight() const;

    std::string location_;
    Handle load_;
    std::unique_ptr<PageRenderer> renderer_;
    Owner listening_;
    Failure failure_ = Failure::None;
    int scroll_ = 0;
    Point pressedAt_;
    int scrollAtPress_ = 0;
    bool isDragging_ = false;
};

}  // namespace brakkon
