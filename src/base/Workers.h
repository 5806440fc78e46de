// A count of the threads and processes that the game starts beside its loop. The tests read it to learn which
// of them reach another thread, and run those under the thread sanitizer.
#pragma once

namespace brakkon {

// Called by whatever starts such a thread or process, once it runs.
void noteWorkerStarted();
int workersStarted();

}  // namespace brakkon
