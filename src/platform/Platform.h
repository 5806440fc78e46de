// Owns every service of the machine. There is one at a time, made by main() or by a test, and reached
// through platform(). Its end takes the singletons and all that they hold with it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Signal.h"
#include "platform/Clock.h"
#include "platform/views/PageBound.h"

namespace brakkon {

class Audio;
class Fonts;
class Gpu;
class Http;
class Loop;
class PictureDecoder;
class Random;
class Stage;
class Tweener;
struct PlatformConfig;
struct Settings;

class Platform {
public:
    // Throws std::runtime_error with one line for the player when there is no window or GPU context to be
    // had.
    Platform(const PlatformConfig& config, const Clock& clock);
    ~Platform();

    const Clock& clock() const;
    const Settings& settings() const;
    // Those of the renderer that lays out web pages.
    const pageBound::Limits& pageLimits() const;
    Random& random();
    Loop& loop();
    Tweener& tweener();
    Stage& stage();
    Gpu& gpu();
    const Fonts& fonts();
    Audio& audio();
    Http& http();
    // Decodes pictures from outside the game away from the frames.
    PictureDecoder& pictures();

    const std::string& documentsFolder() const;
    // Where "assets/" lies.
    const std::string& packageFolder() const;
    // Reads a file as a later event; nothing when it cannot be read. A relative path names a packaged file.
    Handle loadFile(const std::string& path, Callback<const std::optional<Bytes>&> onDone);

    // Hands an address to the browser or the store. A headless platform only sends `urlOpened`.
    void openUrl(const std::string& url);
    Signal<const std::string&> urlOpened;
    // What a service wants the game's log to know, such as why a part of a web page was not shown: the log
    // lies above the platform.
    Signal<const std::string&> logged;

    // Ends the program after the present event. A failure is told on stderr and gives a code other than 0.
    void exit();
    void fail(const std::string& reason);

private:
    // Ends the services and frees the objects that they leave behind.
    void takeDown(bool withSingletons);
    struct Services;
    std::unique_ptr<Services> services_;
};

Platform& platform();

// Tells the player on stderr why the program ends.
void reportFailure(const std::string& reason);

}  // namespace brakkon
