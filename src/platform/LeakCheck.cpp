#include "platform/LeakCheck.h"

#include <algorithm>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

// None of these libraries calls back into the game, so no allocation of ours has them on its stack.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libLLVM\n"
           "leak:libX11.so\n"
           "leak:libasound.so\n"
           "leak:libdbus-1.so\n"
           "leak:libpulse\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer guesses the bounds of a driver's thread-local storage from its address, and crashes at exit
// when it guesses wrong. It finds those blocks among the dynamic linker's allocations anyway.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace brakkon {
namespace {

std::vector<std::string> loadedLibraries() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    return libraries;
}

// Those that the program starts with stay until it ends, and there are a hundred of them: each dlopen looks
// its name up among all the others.
const std::size_t kStartedWith = loadedLibraries().size();

}  // namespace

void keepDriversLoaded() {
    const std::vector<std::string> libraries = loadedLibraries();
    for (std::size_t i = std::min(kStartedWith, libraries.size()); i < libraries.size(); ++i)
        dlopen(libraries[i].c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace brakkon
