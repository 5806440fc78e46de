#include "screens/lobby/common/LobbyPage.h"

#include "engine/SpriteManager.h"
#include "web/WebInfo.h"

namespace brakkon {

LobbyPage::LobbyPage() {
    webInfo().currentPage = this;
    sv.isLoading = true;
    showAsPage();
}

TopPage* LobbyPage::topPageOf(UILayer_Bytolbar& layer) {
    const auto* page = dynamic_cast<LobbyPage*>(&layer.page());
    return page && !page->isDisposed() ? page->topPage.get() : nullptr;
}

void LobbyPage::loadSprites(std::initializer_list<const char*> files, Callback<> onLoaded) {
    SpriteManager& sprites = SpriteManager::getInstance();
    for (const char* file : files) sprites.push(file);
    sprites.complete.connectOnce(this, onLoaded);
    sprites.load();
}

void LobbyPage::addTopBar() {
    topPage = add<TopPage>({});
}

void LobbyPage::finishLoading() {
    createUI();
    sv.isLoading = false;
}

}  // namespace brakkon
