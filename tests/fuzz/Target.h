// One kind of outside input. A target is made once and then takes input after input.
#pragma once

#include <memory>
#include <vector>

#include "base/Bytes.h"

namespace brakkon::test {

class Target {
public:
    virtual ~Target() = default;

    // Inputs that get far, for the fuzzer to start from.
    virtual std::vector<Bytes> seeds() const { return {}; }
    virtual void run(ByteView input) = 0;
};

std::unique_ptr<Target> spriteTarget();
std::unique_ptr<Target> pictureTarget();
std::unique_ptr<Target> downloadTarget();
std::unique_ptr<Target> matchStreamTarget();
std::unique_ptr<Target> lobbyStreamTarget();
std::unique_ptr<Target> webAnswerTarget();

}  // namespace brakkon::test
