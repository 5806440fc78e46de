/*
 * Shows the selected skin's abilities beside the grid and offers to draw them anew. The
 * constructor lays out everything once; update() then fills the panels from a row and switches the
 * parts. A skin that is not owned gets the hint, an owned one the separator and, if the enchant
 * goods are known, the offer.
 */
#include "screens/lobby/inventory/SkinAbilities.h"

#include <fmt/core.h>

#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

// Indexed by the ability's type, in the same order as the small icons in the grid's slots.
constexpr struct {
    const char* icon;
    const char* name;
    int highest;
} kKinds[] = {{"icon_a_power", "공격력", 9}, {"icon_a_hp", "체력", 9}, {"icon_a_defense", "방어력", 6}};

constexpr const char* kHint =
    "왼쪽칸의 캐릭터를\n구매하시면 내 탱크의\n모양이 캐릭터로 변하고\n추가능력치가 더해집니다.";
constexpr LabelStyle kHintStyle{.color = lettering::kWhite, .size = 17, .leading = 6};

constexpr Point kHeading{669, 256};
constexpr Point kHintPlace{573, 287};
constexpr std::array kPanels{Point{615, 286}, Point{723, 286}};
constexpr Point kSeparator{668, 286};
constexpr Point kOffer{558, 412};
// From the offer's button.
constexpr Point kCaption{11, 24};
constexpr Point kCoin{138, 11};
constexpr Point kPrice{215, 24};
// From the middle of a panel's top edge.
constexpr Point kIcon{-21, 0};
constexpr Point kName{0, 60};
constexpr Point kValue{0, 88};

// May return null, so both callers test the result before they use or offer the goods.
std::shared_ptr<WebGoodData> enchantGoods() {
    return webInfo().getWebGoodDataByGoodsIndex(SkinAbilities::kEnchantGoods, WebInfo::TYPE::ENCHANT);
}

}  // namespace

SkinAbilities::AbilityLayer::AbilityLayer() {
    loadDirectly({"/ui/tankchange/icon_ablility_B.spr"});
    icon_ = add<SpriteElement>(kIcon, "icon_ablility_B");
    name_ = add<Label>(kName, "", lettering::line(18));
    value_ = add<Label>(kValue, "", lettering::line(25, Align::Center, lettering::kYellow));
}

// The type must be 0 to 2, as it indexes kKinds unchecked. Type 2 with value 4 reads "4/6"; the
// highest value is only displayed and does not limit the number.
void SkinAbilities::AbilityLayer::update(int type, int value) {
    icon_->setLabel(kKinds[type].icon);
    name_->setText(kKinds[type].name);
    value_->setText(fmt::format("{}/{}", value, kKinds[type].highest));
}

SkinAbilities::SkinAbilities(Callback<> onEnchant) {
    add<Label>(kHeading, "추가능력치 발생", lettering::line(19, Align::Center, lettering::kCyan));
    hint_ = add<Label>(kHintPlace, kHint, kHintStyle);
    for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i] = add<AbilityLayer>(kPanels[i]);
    separator_ = add<SpriteElement>(kSeparator, "line_h");

    offer_ = add<UILayer_Bytolbar>(kOffer);
    button_ = offer_->addButton({}, "btn_gray", std::move(onEnchant));
    offer_->add<Label>(kCaption, "능력치새로받기", lettering::line(18, Align::Left));
    offer_->add<SpriteElement>(kCoin, "icon_coin_s");
    // The price is read once, when the page is built. Without the goods there is no price label,
    // and update() keeps the offer hidden.
    if (const auto goods = enchantGoods()) {
        offer_->add<Label>(kPrice, std::to_string(goods->PriceCoin),
                           lettering::line(18, Align::Right, lettering::kYellow));
    }
}

void SkinAbilities::update(const WebInvenData& row) {
    hint_->visble = !isOwned(row);
    separator_->visble = isOwned(row);
    const auto shown = shownAbilities(row);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        // Depends on the number of abilities, not on ownership, so a skin can show its values
        // before it is bought. With one ability the second panel is hidden.
        panels_[i]->setVisible(i < shown.size());
        if (i < shown.size()) panels_[i]->update(shown[i].type, shown[i].value);
    }
    // Decides both whether the button reacts and whether the offer is seen, so the two cannot
    // differ.
    button_->enable = isOwned(row) && enchantGoods();
    offer_->setVisible(button_->enable);
}

}  // namespace brakkon
