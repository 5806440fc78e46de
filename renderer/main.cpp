// The page renderer: lays out and paints one web page for the game, which starts it with its socket as
// descriptor 3 and the shared memory of the painted bands as descriptor 4, and the memory limit and its own
// process id as arguments. It opens no file and no connection for the page: what the page names it asks the
// game for, and the game may end it at any time.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Font.h"
#include "platform/views/PageBound.h"
#include "renderer/Session.h"

namespace {

constexpr int kSocket = 3;
constexpr int kSlots = 4;

// Under the address sanitizer a process reserves far more address space than it uses, so its memory is
// bounded by the game's watch of it alone.
constexpr bool kIsAddressSpaceBounded = !brakkon::pageBound::kIsSanitized;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    // It goes when the game goes, even when the game is killed, and lives for no game but the one that made
    // it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(getppid()) != argv[2]) return 2;
    close_range(kSlots + 1, ~0U, 0);
    const long long memory = std::atoll(argv[1]);
    if (kIsAddressSpaceBounded && memory > 0) {
        const rlimit limit{static_cast<rlim_t>(memory), static_cast<rlim_t>(memory)};
        setrlimit(RLIMIT_AS, &limit);
    }

    struct stat shared {};
    if (fstat(kSlots, &shared) != 0 || shared.st_size <= 0) return 2;
    void* slots = mmap(nullptr, static_cast<std::size_t>(shared.st_size), PROT_READ | PROT_WRITE, MAP_SHARED,
                       kSlots, 0);
    if (slots == MAP_FAILED) return 2;

    try {
        // Read whole before any page arrives; after that, nothing more can be opened.
        const brakkon::Fonts fonts(true);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        setrlimit(RLIMIT_NPROC, &none);
        brakkon::renderer::Session session(
            kSocket, {static_cast<std::uint8_t*>(slots), static_cast<std::size_t>(shared.st_size)}, fonts);
        session.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brakkon-renderer: %s\n", error.what());
        return 1;
    }
    return 0;
}
