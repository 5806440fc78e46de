// The game with the terms accepted, ended as soon as it has drawn the touch prompt.

#include <cstdlib>

#include "End.h"
#include "app/ZoMobile.h"
#include "data/OptionInfo.h"
#include "engine/Diagnostics.h"
#include "platform/Gpu.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Program.h"

using namespace brakkon;

namespace {

// Posted to the loop, not called from the textDrawn handler, which runs while the prompt's frame
// is still being drawn. It doesn't return: the process exits here with success.
void endAfterFrame() {
    platform().gpu().finish();
    endWithPeakMemory();
}

Ref<Object> createEntry() {
    const auto entry = make<ZoMobile>();
    OptionInfo::getInstance().isAgreementRead = true;
    Diagnostics::getInstance().textDrawn.connect(entry.get(),
                                                 [owner = entry.get()](std::string_view text, Rect) {
                                                     // The match is exact, so a change to the prompt's
                                                     // wording must be made here too.
                                                     if (text == "화면을 터치해주세요.")
                                                         platform().loop().post({owner, endAfterFrame});
                                                 });
    return entry;
}

}  // namespace

int main(int argc, char** argv) {
    runProgram(argc, argv, createEntry);
    // Reached only if the program ends without the prompt; the failure status makes runToEnd
    // throw.
    return EXIT_FAILURE;
}
