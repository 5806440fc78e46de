/*
 * Takes a player into a waiting room and passes the room's notices on to the layer. A joining
 * scene loads its sprites; then join() checks the link, sends the request and makes the layer, and
 * the first roomInfo() after that puts the scene on screen. For a rematch the constructor makes
 * the layer and shows it. A refusal, or a link lost before the room is shown, ends in
 * joinRefused(), which disposes of the scene.
 */
#include "screens/match/room/WaitingRoomScene.h"

#include <array>

#include "data/MyInfo.h"
#include "engine/SpriteManager.h"
#include "net/CommunicationManager.h"
#include "screens/match/room/WaitingRoomLayer.h"
#include "ui/Navigator.h"

namespace brakkon {
namespace {

constexpr std::array kFiles{"/ui/waiting_room/standby_bg.spr",
                            "/ui/waiting_room/btn_standby_exit.spr",
                            "/ui/waiting_room/standby_T_slot.spr",
                            "/ui/waiting_room/map_s.spr",
                            "/ui/waiting_room/loadingbar.spr",
                            "/ui/main/user_pic_bg.spr",
                            "/ui/common/icon_race_s.spr",
                            "/ui/waiting_room/loading_circle.spr",
                            "/ui/waiting_room/nw_count_num.spr",
                            "/ui/tip/txt_tip.spr",
                            "/ui/tip/textip_bg.spr"};

}  // namespace

WaitingRoomScene::WaitingRoomScene(bool isSendStart) {
    CommunicationManager& link = CommunicationManager::getInstance();
    link.wrs = this;
    moveTo(HardwareInfo::start());

    SpriteManager& sprites = SpriteManager::getInstance();
    if (isSendStart) {
        link.disconnected.connect(this, &WaitingRoomScene::onDisconnected);
        // Connected before the files are queued, so that a load which ends at once still reaches
        // join().
        sprites.complete.connectOnce(this, &WaitingRoomScene::join);
    } else {
        waitingRoomLayer = make<WaitingRoomLayer>();
        show();
    }
    for (const char* file : kFiles) sprites.push(file);
    sprites.load();
}

// Defined here because the header only declares WaitingRoomLayer, and the Ref to it should be
// destroyed where that type is complete.
WaitingRoomScene::~WaitingRoomScene() = default;

void WaitingRoomScene::join() {
    const CommunicationManager& link = CommunicationManager::getInstance();
    // The link may have gone while the files were loading.
    if (!link.isConnected()) return onDisconnected();

    MyInfo& me = MyInfo::getInstance();
    if (me.roomNum != 0) {
        link.send(pkOP_GAME_JOIN_FOLLOW());
    } else {
        link.send(pkOP_GAME_JOIN_REQ());
    }
    // Cleared only after it has chosen the request, so that the next join does not follow into the
    // same room.
    me.roomNum = 0;
    ZoGlobals::sv->isLoading = false;
    waitingRoomLayer = make<WaitingRoomLayer>();
}

void WaitingRoomScene::show() {
    VexelView& view = *ZoGlobals::sv;
    // roomInfo() calls this each time, but the scene may be added only once.
    if (view.hasScene(this)) return;
    // From here on the connection itself reports its loss, and leads to the main page.
    CommunicationManager::getInstance().disconnected.disconnect(this);
    waitingRoomLayer->parentLayer = this;
    view.isLoading = false;
    view.changeScene(this);
    view.addRenderScene(this);
}

// The friend and the room that this join was for must not be taken into the next one.
void WaitingRoomScene::onDisconnected() {
    MyInfo& me = MyInfo::getInstance();
    me.gameWithFriend = 0;
    me.roomNum = 0;
    joinRefused();
}

void WaitingRoomScene::joinRefused() {
    ZoGlobals::sv->isLoading = false;
    dispose();
}

// The layer needs no test here: show() is what gives the scene to the view, and it runs only when
// the layer exists.
void WaitingRoomScene::render() {
    waitingRoomLayer->render();
}

void WaitingRoomScene::roomInfo(const std::vector<std::shared_ptr<UserInfo>>& users) {
    if (!waitingRoomLayer) return;
    waitingRoomLayer->roomInfo(users);
    show();
}

void WaitingRoomScene::setMap(int mapID) {
    if (waitingRoomLayer) waitingRoomLayer->setMap(mapID);
}

void WaitingRoomScene::addUser(const std::shared_ptr<UserInfo>& user) {
    waitingRoomLayer->addUser(user);
}

void WaitingRoomScene::leaveGameUser(int wid) {
    waitingRoomLayer->leaveGameUser(wid);
}

void WaitingRoomScene::machingCount(int counter) {
    waitingRoomLayer->machingCount(counter);
}

void WaitingRoomScene::gameStart(int mapID, const std::vector<std::shared_ptr<TankInfo>>& tanks) {
    // Set before the match opens, because the layer's leave() reads it and then sends no request.
    ZoGlobals::sv->isLoading = true;
    navigator().openMatch({.users = waitingRoomLayer->users, .tanks = tanks, .mapID = mapID});
}

void WaitingRoomScene::onDispose() {
    // A join that ended early has no layer yet.
    if (waitingRoomLayer) waitingRoomLayer->dispose();
    IDisplayLayer::onDispose();
}

}  // namespace brakkon
