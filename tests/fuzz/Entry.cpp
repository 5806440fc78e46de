// libFuzzer's two entry points. BRAKKON_FUZZ_TARGET names the target, and the last argument is its corpus.

#include <cstdlib>
#include <map>
#include <string>

#include "Target.h"
#include "platform/Files.h"

using namespace brakkon;
using namespace brakkon::test;

namespace {

// Never destroyed: libFuzzer ends the process from wherever it is.
Target& target() {
    static Target* chosen = [] {
        const std::map<std::string, std::unique_ptr<Target> (*)()> targets{
            {"sprite", spriteTarget},     {"picture", pictureTarget},   {"download", downloadTarget},
            {"match", matchStreamTarget}, {"lobby", lobbyStreamTarget}, {"web", webAnswerTarget}};
        const char* name = std::getenv("BRAKKON_FUZZ_TARGET");
        return targets.at(name ? name : "")().release();
    }();
    return *chosen;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const files::Path corpus = (*argv)[*argc - 1];
    for (int count = 0; const Bytes& seed : target().seeds()) {
        files::replace(corpus / ("seed-" + std::to_string(++count)), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target().run({data, size});
    return 0;
}
