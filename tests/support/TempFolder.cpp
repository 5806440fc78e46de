/*
 * Makes the folder with mkdtemp, which writes a unique ending over the X's of the name.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace brakkon::test {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brakkon-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path buildFolder() {
    return BRAKKON_BUILD_FOLDER;
}

}  // namespace brakkon::test
