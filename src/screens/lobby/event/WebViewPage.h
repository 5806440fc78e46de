// The race event's web page, over the dimmed main page.
#pragma once

#include "ui/UILayer_Bytolbar.h"
#include "ui/WebSheet.h"

namespace brakkon {

class WebViewPage final : public UILayer_Bytolbar {
public:
    WebViewPage();

protected:
    void onDispose() override;

private:
    Ref<WebSheet> webView;
};

}  // namespace brakkon
