#include "base/Workers.h"

#include <atomic>

namespace brakkon {
namespace {

std::atomic<int> started{0};

}  // namespace

void noteWorkerStarted() {
    started.fetch_add(1, std::memory_order_relaxed);
}

int workersStarted() {
    return started.load(std::memory_order_relaxed);
}

}  // namespace brakkon
