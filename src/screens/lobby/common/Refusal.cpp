/*
 * Turns a refusing answer into a message box: the first listed shortage whose code the answer
 * carries adds the way to its charge page, and without a match the box shows just the text.
 */
#include "screens/lobby/common/Refusal.h"

#include "ui/MsgBox.h"
#include "web/Answer.h"

namespace brakkon {

void offerCharge(UILayer_Bytolbar& page, std::string_view text, std::string_view chargePage) {
    // Keeps a view, not a copy, so the page code must outlive the box.
    const auto charge = [chargePage](unsigned flag) {
        if (flag == MsgBox::GO_CHARGE) webInfo().openPage(chargePage);
    };
    MsgBox::open(page, text, MsgBox::GO_CHARGE, {&page, charge});
}

void showRefusal(UILayer_Bytolbar& page, const JsonValue& answer, std::initializer_list<Shortage> shortages) {
    for (const Shortage shortage : shortages) {
        if (hasCode(answer, shortage.code)) return offerCharge(page, errorText(answer), shortage.chargePage);
    }
    MsgBox::open(page, errorText(answer));
}

}  // namespace brakkon
