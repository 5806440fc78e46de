// Another player's application. The game's singletons allow one to a process, so this one lives in a fork of
// the test. It runs only while the test waits for it, one frame for each of the first client's, which keeps
// a meeting of the two as repeatable as any other journey. Whatever fails over there fails the test.
#pragma once

#include <array>
#include <bit>
#include <span>
#include <type_traits>

#include <sys/types.h>

#include "application/Journey.h"
#include "base/Owner.h"

namespace brakkon::test {

class SecondClient {
public:
    // Forks, so it has to come before the first client is launched. It starts installed, at the title screen.
    explicit SecondClient(const PlatformConfig& config);
    SecondClient(const SecondClient&) = delete;
    ~SecondClient();

    // From now on it keeps step with the first client, which must outlive its use.
    void follow(Harness& first);

    // Calls `function(Harness&)` in the other process. It travels there as bytes and its result comes back
    // so: it may capture plain values and literals, and no references. Throws when the process does not
    // answer.
    template <class Function>
    auto call(Function function) {
        using Result = std::invoke_result_t<Function, Harness&>;
        const Job job = [](Harness& game, const Line& line) {
            if constexpr (std::is_void_v<Result>) {
                line.read<Function>()(game);
                line.write(true);
            } else {
                line.write(line.read<Function>()(game));
            }
        };
        line_.write(job);
        line_.write(function);
        return line_.read<std::conditional_t<std::is_void_v<Result>, bool, Result>>();
    }

    // As the harness's own, with literals for names. The frames pass for both clients.
    void press(Point at);
    void move(Point to);
    void release(Point at);
    std::optional<Rect> findText(const char* text);
    std::optional<Rect> findSprite(const char* key);
    void tapText(const char* text);
    void tapSprite(const char* key);
    void saveScreen(const char* name);

private:
    struct Line {
        template <class T>
        void write(const T& value) const {
            static_assert(std::is_trivially_copyable_v<T>);
            send(std::as_bytes(std::span(&value, 1)));
        }

        template <class T>
        T read() const {
            std::array<std::byte, sizeof(T)> bytes{};
            receive(bytes);
            return std::bit_cast<T>(bytes);
        }

        void send(std::span<const std::byte> bytes) const;
        void receive(std::span<std::byte> bytes) const;

        int socket = -1;
    };

    // A null job ends the process.
    using Job = void (*)(Harness&, const Line&);

    [[noreturn]] void serve(const PlatformConfig& config) const;
    void step();
    void tapWhenFound(const char* name, const std::function<std::optional<Rect>()>& find);

    Line line_;
    pid_t process_ = 0;
    Harness* first_ = nullptr;
    const char* screenToSave_ = nullptr;
    Owner listener_;
};

}  // namespace brakkon::test
