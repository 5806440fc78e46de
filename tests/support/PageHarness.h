// A view on which lobby pages can be built: the resources are in storage, the catalogues are read, the
// message box's files are loaded, and a fake navigator notes the screens that are asked for.
#pragma once

#include "support/FakeNavigator.h"
#include "support/ViewHarness.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon::test {

class PageHarness : public ViewHarness {
public:
    explicit PageHarness(PlatformConfig config = {});

    // An empty page that is the present scene and takes touches.
    Ref<UILayer_Bytolbar> openPage();

    FakeNavigator screens;
};

}  // namespace brakkon::test
