/*
 * Runs the opening of a page in order: the constructor registers it and raises the loading state,
 * sprites and answers report through callbacks, and finishLoading() builds the UI before it lowers
 * that state.
 */
#include "screens/lobby/common/LobbyPage.h"

#include "engine/SpriteManager.h"
#include "web/Web.h"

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
    // Connected before load(), which may complete at once and would otherwise go unheard.
    sprites.complete.connectOnce(this, onLoaded);
    sprites.load();
}

void LobbyPage::fetchInTurn(std::vector<Fetch> steps, Callback<> onFetched) {
    // isNeeded was settled when the list was built, not when the step's turn comes.
    std::erase_if(steps, [](const Fetch& step) { return !step.isNeeded; });
    if (steps.empty()) return onFetched();
    const Fetch step = steps.front();
    steps.erase(steps.begin());
    // The handler carries its own copy of the remaining steps, so each answer starts a list one
    // shorter: of four steps, the first waits with three, and an empty list ends in onFetched.
    web().addHandlerOnce(step.reqId, this, [this, steps, onFetched] { fetchInTurn(steps, onFetched); });
    step.send();
}

void LobbyPage::fetchTanksAndPrices(Callback<> onFetched) {
    fetchInTurn({{Web::TANKUPGRADEINFO, [] { web().req_TANKUPGRADEINFO(); }},
                 {Web::GOODSLIST, [] { web().req_GOODSLIST(); }, !webInfo().vecWebGoodData.exists()},
                 {Web::TANKLIST, [] { web().req_TANKLIST(); }},
                 {Web::INVENTORYINFO, [] { web().req_INVENTORYINFO(); }}},
                std::move(onFetched));
}

void LobbyPage::onInvitationReward() {
    if (topPage) topPage->request_GETGAMEUSER();
}

void LobbyPage::addTopBar() {
    topPage = add<TopPage>({});
}

void LobbyPage::finishLoading() {
    createUI();
    sv.isLoading = false;
}

}  // namespace brakkon
