// A headless platform whose time moves only when a test moves it, with a finger to touch the screen and
// eyes to read it. Positions are the view's design pixels.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Owner.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/PlatformConfig.h"
#include "support/TempFolder.h"

namespace brakkon::test {

class Harness {
public:
    // Where the clock starts: Monday, 10 March 2014, 03:00 UTC.
    static constexpr Millis kStartTime = 1394420400s;

    // An empty documents folder stands for a temporary one, an empty package folder for the build's.
    explicit Harness(PlatformConfig config = {}, Millis now = kStartTime);

    ManualClock& clock() { return clock_; }
    // Makes the whole downloadable set appear in the storage folder, as after a download.
    void installResources();

    // Handles everything that can happen without time passing.
    void settle();
    void step(int frames = 1);
    void advance(Millis time);
    // Steps until the condition holds, and says whether it did within the limit.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Millis limit = 30s);
    // Handles what arrives, with the game's clock standing still, until the condition holds; says whether
    // it did within a few seconds of real time. For catching work half-way, where settle() would finish it.
    [[nodiscard]] bool handleUntil(const std::function<bool()>& condition);

    // Each takes one frame. The screens that a player touches have been drawn, so draw one first.
    void press(Point at);
    void move(Point to);
    void release(Point at);
    void tap(Point at);
    void drag(Point from, Point to, int frames = 4);
    // As the desktop window gets a click: the mouse button goes down and up within one frame, and both reach
    // the game through the window's own events.
    void click(Point at);

    // Where the last frame drew a label with exactly that text, or a sprite; the topmost if several.
    // A platform view with that caption counts as a label.
    std::optional<Rect> findText(std::string_view text) const;
    std::optional<Rect> findSprite(std::string_view key, std::string_view label = {}) const;
    std::vector<Rect> findSprites(std::string_view key) const;
    std::vector<std::string> texts() const;
    // These wait for it to be drawn, and fail the test if it is not.
    void tapText(std::string_view text);
    void tapSprite(std::string_view key, std::string_view label = {});

    // These step one frame and rasterise it; no other frame is rasterised.
    Bitmap screen();
    // To screens/<name>.png in the build folder; on another stage than 800x480, to screens/<size>/<name>.png.
    void saveScreen(const std::string& name);

    // Every sprite, label and sound that was asked for and does not exist.
    const std::set<std::string>& missing() const { return missing_; }
    // Every message from the game server that the client could not take, as its opcode and the reason.
    const std::vector<std::string>& droppedPackets() const { return droppedPackets_; }

private:
    struct Drawn {
        std::string name;
        std::string label;
        Rect bounds;
    };

    static PlatformConfig completed(PlatformConfig config, const TempFolder& documents);
    static std::optional<Rect> findLast(const std::vector<Drawn>& drawn, std::string_view name,
                                        std::string_view label);
    void drawFrame();
    void tapWhenFound(std::string_view name, const std::function<std::optional<Rect>()>& find);

    TempFolder documents_;
    ManualClock clock_;
    std::int64_t frames_ = 0;
    std::vector<Drawn> texts_;
    std::vector<Drawn> sprites_;
    std::set<std::string> missing_;
    std::vector<std::string> droppedPackets_;
    Platform platform_;
    Owner listener_;
};

}  // namespace brakkon::test
