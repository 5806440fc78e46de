/*
 * Draws how a purchase ended, as three centred lines for a bought streak or as the error code, and
 * wraps that picture in a dialog with the default button.
 */
#include "panels/BuyResultLayer.h"

#include "panels/Lettering.h"
#include "panels/StreakPurchase.h"

namespace brakkon {
namespace {

constexpr Dialog::Layout kLayout{.picture = {190, 120}, .button = {139, 160}, .closeButton = {358, 8}};
constexpr Point kMiddleLine{196, 92};
constexpr Point kLineStep{0, 32};
constexpr LabelStyle kStyle = lettering::line(22);

// No index stands in both tables, so the order of the searches does not matter: 22 gives the
// defence text with 10, and 27 gives the text for starting at 10. An index in neither leaves the
// top line empty.
std::string successText(int goodsIndex) {
    for (const StreakGoods& goods : kDefenceGoods) {
        if (goods.goodsIndex == goodsIndex) return std::to_string(goods.level) + "연승을 방어하였습니다.";
    }
    for (const StreakGoods& goods : kContinueGoods) {
        if (goods.goodsIndex == goodsIndex) return std::to_string(goods.level) + "연승부터 시작합니다.";
    }
    return "";
}

}  // namespace

BuyResultLayer::BuyResultLayer(const StreakOutcome& outcome) {
    add<SpriteElement>({}, "popup_bg", "popup_S");
    if (outcome.isBought()) {
        add<Label>(kMiddleLine - kLineStep, successText(outcome.goodsIndex), kStyle);
        add<Label>(kMiddleLine, "다음 경기 승리로", kStyle);
        add<Label>(kMiddleLine + kLineStep, "연승을 이어가세요", kStyle);
    } else {
        add<Label>(kMiddleLine, outcome.code + "에러\n가 발생했습니다.", kStyle);
    }
}

BuyResultDialog::BuyResultDialog(const StreakOutcome& outcome)
    : Dialog(make<BuyResultLayer>(outcome), kLayout) {}

}  // namespace brakkon
