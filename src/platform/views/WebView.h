// Shows a static web page with its pictures and style sheets. Dragging scrolls it, and links open in the
// same view. It runs no script and reaches nothing but http and https addresses.
#pragma once

#include <memory>
#include <string>

#include "platform/views/View.h"

namespace brakkon {

class HtmlPage;
struct HttpResponse;

class WebView : public View {
public:
    explicit WebView(Size size);
    ~WebView() override;

    // A page that cannot be had is replaced by one that says so.
    void loadURL(const std::string& address);
    // The address that was asked for last, or where its redirects ended.
    const std::string& location() const { return location_; }
    // How many pixels of the page lie above the view.
    int scroll() const { return scroll_; }

    // The page's text.
    std::string caption() const override;

protected:
    Bitmap paint() override;
    void onPress(Point at) override;
    void onDrag(Point to) override;
    bool onRelease(Point at) override;
    void onWheel(int stepsDown) override;
    void onDispose() override;

private:
    void onAnswer(const HttpResponse& answer);
    void show(std::string html);
    void setScroll(int offset);

    std::string location_;
    Handle load_;
    Ref<HtmlPage> page_;
    int scroll_ = 0;
    Point pressedAt_;
    int scrollAtPress_ = 0;
    bool isDragging_ = false;
};

}  // namespace brakkon
