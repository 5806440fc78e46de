/*
 * Registers the files of the result screen, loads them, and only then builds the layer and takes
 * over the view. From there on most server messages go to the layer. A confirmed purchase goes to
 * StreakPurchase instead, and the answer to leaving opens the main page. On disposal the layer
 * goes first, then the sounds and the sprites that belong to this scene alone.
 */
#include "screens/match/result/GameResultScene.h"

#include <array>

#include "engine/ResourceLoad.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"
#include "panels/StreakPurchase.h"
#include "screens/match/result/GameResultLayer.h"
#include "ui/Navigator.h"

namespace brakkon {
namespace {

// These stay registered: other screens draw them too, or the start-up has loaded them.
constexpr std::array kSharedFiles{"/ui/main/user_pic_bg.spr",          "/ui/main/rank.spr",
                                  "/ui/common/icon_race_s.spr",        "/ui/game_result/result_bg.spr",
                                  "/ui/game_result/result_stamp.spr",  "/ui/game_result/winner_point.spr",
                                  "/ui/game_result/bullet01.spr",      "/ui/game_result/win_reward.spr",
                                  "/ui/game_result/BTN_onemore.spr",   "/ui/game_result/BTN_exit.spr",
                                  "/ui/game_result/icon_exit.spr",     "/ui/game_result/star_stamp.spr",
                                  "/ui/common/icon_energy_s.spr",      "/ui/common/btn_charge.spr",
                                  "/ui/game_result/result_circle.spr", "/ui/game_result/result_star.spr",
                                  "/ui/common/icon_energy.spr",        "/ui/common/icon_coin.spr",
                                  "/ui/common/icon_cash.spr",          "/ui/common/icon_cash_s.spr",
                                  "/ui/common/icon_coin_s.spr",        "/ui/common/btn_close.spr"};

// Disposed of together with the scene. A file that another screen also draws belongs in the list
// above, or it would be taken from that screen when this one ends.
constexpr std::array kOwnFiles{"/ui/game_result/btn_winning_S.spr", "/ui/popup/e_popup_bg.spr",
                               "/ui/popup/icon_winning_S.spr",      "/ui/popup/btn_s02.spr",
                               "/ui/popup/best_score.spr",          "/ui/popup/bg_winning_S.spr",
                               "/ui/popup/title_winning_S.spr",     "/ui/popup/item_winningstreak.spr",
                               "/ui/popup/BTN_00_over.spr",         "/ui/league/league_btn_signup.spr",
                               "/ui/league/league_popup_bg.spr",    "/ui/league/league_logo.spr",
                               "/ui/league/league_ranking.spr",     "/ui/league/league_btn_ok.spr",
                               "/ui/league/league_btn_shop.spr",    "/ui/popup/lastweek_btn_ok.spr",
                               "/ui/game_result/icon_sale.spr",     "/ui/game_result/icon_sale_345.spr"};

}  // namespace

// Only stores the result; nothing is loaded or shown before loadResource.
GameResultScene::GameResultScene(std::shared_ptr<ResultInfo> ri) : ri_(std::move(ri)) {}

GameResultScene::~GameResultScene() = default;

void GameResultScene::loadResource() {
    for (const char* file : kSharedFiles) SpriteManager::getInstance().push(file);
    for (const char* file : kOwnFiles) SpriteManager::getInstance().push(file);
    for (const char* sound : ResultOpening::kSounds) SoundManager::getInstance().push(sound);
    // Everything has to be registered before this call starts the load. It names show as the step
    // that follows.
    loadSpritesAndSounds({this, &GameResultScene::show});
}

void GameResultScene::show() {
    gameResultLayer = make<GameResultLayer>();
    // Must be the first call on the layer, since it creates the top bar and the buttons that the
    // other calls use.
    gameResultLayer->setData(ri_);
    VexelView& view = *ZoGlobals::sv;
    view.isLoading = false;
    // The layer is complete by now, so render has something to draw as soon as the view turns to
    // this scene.
    view.changeScene(this);
    view.addRenderScene(this);
}

void GameResultScene::render() {
    gameResultLayer->render();
}

void GameResultScene::setEnergy(int energy) {
    gameResultLayer->setEnergy(energy);
}

// The race and the score are dropped; the layer needs just the error code and the percentage.
void GameResultScene::eventRank(int errorCode, int, int, int rankPercent) {
    gameResultLayer->eventRank(errorCode, rankPercent);
}

void GameResultScene::buyItem(int goodsIndex, int, int winContinuity, const std::string& code) {
    // The layer learns the outcome through the finished signal of StreakPurchase, to which it
    // connected in its constructor.
    StreakPurchase::getInstance().confirm(goodsIndex, winContinuity, code);
}

// This is about the partner, and so is the layer's leaveGame. The scene's own leaveGame below is
// about the player.
void GameResultScene::leaveUser() {
    gameResultLayer->leaveGame();
}

// Answers the leave request that the layer sends from onExit after a friend match. The code makes
// no difference.
void GameResultScene::leaveGame(int) {
    navigator().openMainPage();
}

void GameResultScene::onDispose() {
    // There is no layer yet if the scene is disposed of before show has run.
    if (gameResultLayer) gameResultLayer->dispose();
    for (const char* sound : ResultOpening::kSounds) SoundManager::getInstance().dispose(sound);
    for (const char* file : kOwnFiles) SpriteManager::getInstance().dispose(file);
    IDisplayLayer::onDispose();
}

}  // namespace brakkon
