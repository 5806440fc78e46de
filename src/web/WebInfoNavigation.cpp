// What WebInfo does on the screen: the change of lobby page, and the box for a failed transfer.
#include "ui/MsgBox.h"
#include "ui/Navigator.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr std::string_view kNetworkError =
    "네트워크 연결상태가 원활하지 않습니다.\n확인 버튼을 누르시면 서버와 재접속을 시도합니다.";

// What another request's answer draws meanwhile goes beneath it.
Ref<MsgBox> networkError(MsgBox::Completion onAnswer) {
    auto box = make<MsgBox>(kNetworkError, MsgBox::OK, std::move(onAnswer));
    box->isKeptOnTop = true;
    return box;
}

}  // namespace

void WebInfo::openPage(std::string_view code) {
    targetPage = code;
    web().addHandlerOnce(Web::CHECKINTERNET, this, &WebInfo::onCheckInternet);
    web().req_CHECKINTERNET();
}

void WebInfo::onCheckInternet() {
    const std::string code = std::exchange(targetPage, {});
    if (code == MainPage_CD) navigator().openMainPage();
    if (code == VersusPage_CD) navigator().openVersusPage();
    if (code == InvenPage_CD) navigator().openInventoryPage();
    if (code == TankPage_CD) navigator().openTankPage();
    if (code == ChargePage_Energye_CD) navigator().openChargePage(ChargeTab::Energy);
    if (code == ChargePage_Coin_CD) navigator().openChargePage(ChargeTab::Coin);
    if (code == ChargePage_Cash_CD) navigator().openChargePage(ChargeTab::Cash);
}

void WebInfo::noticeNetworkError() {
    currentLoadingState = std::exchange(ZoGlobals::sv->isLoading, false);
    if (currentPage) {
        showNetworkErrorOn(*currentPage);
    } else {
        showNetworkErrorOnTop();
    }
}

void WebInfo::showNetworkErrorOn(UILayer_Bytolbar& page) {
    // Only a page that the player can go on using may be left without its answer.
    const bool mustRetry = !page.hasWorkingControl();
    if (!mustRetry) web().removeHandler(Web::CHECKINTERNET, this, &WebInfo::onCheckInternet);
    const auto onAnswer = [mustRetry](unsigned flag) {
        if (flag == MsgBox::OK || mustRetry) web().retry();
    };
    page.addChild(networkError({this, onAnswer}));
}

void WebInfo::showNetworkErrorOnTop() {
    const auto onAnswer = [this] {
        web().retry();
        ZoGlobals::sv->isLoading = currentLoadingState;
    };
    networkError({this, onAnswer})->showOnTop();
}

}  // namespace brakkon
