#include "screens/lobby/common/Refusal.h"

#include "ui/MsgBox.h"
#include "web/Answer.h"

namespace brakkon {

void showRefusal(UILayer_Bytolbar& page, const JsonValue& answer, std::initializer_list<Shortage> shortages) {
    for (const Shortage shortage : shortages) {
        if (!hasCode(answer, shortage.code)) continue;
        const auto charge = [shortage](unsigned flag) {
            if (flag == MsgBox::GO_CHARGE) webInfo().openPage(shortage.chargePage);
        };
        MsgBox::open(page, errorText(answer), MsgBox::GO_CHARGE, {&page, charge});
        return;
    }
    MsgBox::open(page, errorText(answer));
}

}  // namespace brakkon
