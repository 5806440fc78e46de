// What the receive classes share. Each family lives in one file and is known only to the selecter.
// Braced lists are evaluated left to right, so a record is read as {body.readByte(), body.readInt()}.
#pragma once

#include <string>
#include <vector>

#include "data/MessageList.h"
#include "engine/PopUp.h"
#include "engine/VexelView.h"
#include "net/Listeners.h"
#include "net/PacketSelecter.h"

namespace brakkon {

void addLinkPackets(PacketSelecter& selecter);
void addLobbyPackets(PacketSelecter& selecter);
void addRoomPackets(PacketSelecter& selecter);
void addTurnPackets(PacketSelecter& selecter);
void addShotPackets(PacketSelecter& selecter);
void addNoticePackets(PacketSelecter& selecter);
void addResultPackets(PacketSelecter& selecter);

// The present scene, if it is of that kind.
template <class Listener>
Listener* present() {
    const VexelView* view = ZoGlobals::sv.get();
    return view ? view->presentSceneAs<Listener>() : nullptr;
}

// Null unless a match is the present scene.
GameLayerListener* gameLayer();
HudListener* hud();

// A popup with the message catalogue's text for the code.
Ref<PopUp> showMessage(int code, PopUp::Type type = PopUp::DEFAULT);
// The same, answered on behalf of the view (see PopUp::ask).
template <class F>
void askMessage(int code, PopUp::Type type, F listener) {
    PopUp::ask(MessageList::getInstance().getMessage(code), type, std::move(listener));
}

template <class ReadOne>
auto readList(int count, ExByteArray& body, ReadOne readOne) {
    std::vector<decltype(readOne(body))> list;
    for (int left = nonNegative(count); left > 0; --left) list.push_back(readOne(body));
    return list;
}

// As much of it as the screens have room for.
std::string readNickname(ExByteArray& body);

// Gives a tank its model and its skin from its ids. Throws for a model that the catalogue lacks.
void resolveModel(TankInfo& tank);

}  // namespace brakkon
