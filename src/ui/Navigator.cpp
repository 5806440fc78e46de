/*
 * Keeps a single pointer that the constructor sets and the destructor clears; a second navigator,
 * or a call of navigator() without one, throws.
 */
#include "ui/Navigator.h"

#include <stdexcept>

namespace brakkon {
namespace {

Navigator*& current() {
    static Navigator* instance = nullptr;
    return instance;
}

}  // namespace

Navigator::Navigator() {
    if (current()) throw std::logic_error("there is a navigator already");
    current() = this;
}

Navigator::~Navigator() {
    current() = nullptr;
}

Navigator& navigator() {
    if (!current()) throw std::logic_error("there is no navigator");
    return *current();
}

}  // namespace brakkon
