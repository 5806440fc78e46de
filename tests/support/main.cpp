// The start of every test program. When BRAKKON_WORKER_TESTS names a file, each test that started a thread or
// a process of the game beside its loop adds its name to it, a line each, so that the thread sanitizer can
// run exactly those: what a test runs decides, not what it is called.
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/Workers.h"

namespace {

class WorkerTests final : public testing::EmptyTestEventListener {
public:
    explicit WorkerTests(std::string list) : list_(std::move(list)) {}

private:
    // What ran before the first test, as a suite's set-up, counts for it.
    void OnTestEnd(const testing::TestInfo& test) override {
        const int started = brakkon::workersStarted();
        if (started == seen_) return;
        seen_ = started;
        // One write to a file opened for appending, so that tests that run at once never mix their lines.
        const std::string line = std::string(test.test_suite_name()) + '.' + test.name() + '\n';
        const int file = ::open(list_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (file < 0 || ::write(file, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            ADD_FAILURE() << "cannot add to " << list_;
        }
        if (file >= 0) ::close(file);
    }

    std::string list_;
    int seen_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (const char* list = std::getenv("BRAKKON_WORKER_TESTS"); list && *list) {
        testing::UnitTest::GetInstance()->listeners().Append(new WorkerTests(list));
    }
    return RUN_ALL_TESTS();
}
