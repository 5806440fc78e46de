/*
 * Prepares a view for lobby pages: resources are installed before the catalogues are read, and a
 * single loadPushed() follows all the pushes of sprites and sound. openPage() then builds a page
 * and makes it the scene.
 */
#include "support/PageHarness.h"

#include "data/Catalogue.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"

namespace brakkon::test {

PageHarness::PageHarness(PlatformConfig config) : ViewHarness(std::move(config)) {
    installResources();
    for (Catalogue* catalogue : allCatalogues()) catalogue->read();
    for (const std::string key : {"popup_bg", "popup_img", "btn_close", "btn_gray_s"}) {
        SpriteManager::getInstance().push("assets/sprite/" + key + ".spr", Source::Package);
    }
    SoundManager::getInstance().push(std::string(SoundManager::kButtonSound));
    loadPushed();
}

Ref<UILayer_Bytolbar> PageHarness::openPage() {
    auto page = make<UILayer_Bytolbar>();
    page->showAsPage();
    page->createUI();
    view->changeScene(page);
    return page;
}

}  // namespace brakkon::test
