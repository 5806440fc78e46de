/*
 * Builds the machine's services from one configuration, hands them out by reference, and takes
 * them down in a fixed order. The loop's frame signal drives each frame: window events, then
 * tweens and the stage's frame listeners, then drawing. A platform with a display opens its window
 * and GPU while it is being made, whereas a headless one does so when gpu() is first asked for.
 * The free function platform() finds the platform through one static pointer, which is set only
 * once construction has succeeded.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "base/Singleton.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Gpu.h"
#include "platform/Http.h"
#include "platform/Loop.h"
#include "platform/NetworkWatcher.h"
#include "platform/PictureDecoder.h"
#include "platform/PlatformConfig.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/Tweener.h"
#include "platform/Window.h"
#include "platform/views/Overlay.h"

namespace brakkon {
namespace {

Platform*& current() {
    static Platform* instance = nullptr;
    return instance;
}

// The costly services start when they are first used.
template <class T, class... Args>
T& started(std::optional<T>& service, Args&&... args) {
    // The arguments count only for the call that starts the service; one that runs already ignores
    // them.
    return service ? *service : service.emplace(std::forward<Args>(args)...);
}

}  // namespace

struct Platform::Services : Owner {
    Services(const PlatformConfig& given, const Clock& clock)
        : config(given), random(given.seed), loop(clock), tweener(clock), stage(given.stageSize) {
        loop.frame.connect(this, &Services::runFrame);
    }

    void openWindow() {
        window.emplace(stage, config.isHeadless);
        window->closed.connect(this, [this] { loop.exit(); });
        gpu.emplace();
        gpu->setViewport(window->viewport());
        gpu->setProjection(stage.size());
    }

    void runFrame() {
        if (window) {
            window->handleEvents();
            gpu->setViewport(window->viewport());
        }
        // Closing the window in handleEvents() calls loop.exit(), and then neither tweens nor
        // listeners run for this frame.
        if (loop.exitCode()) return;
        tweener.step();
        stage.enterFrame.emit();
        if (!window) return;
        // Drawn after the frame listeners have run, so that it covers whatever they drew.
        if (gpu->isRasterising() && !stage.overlay().isEmpty()) stage.overlay().draw(*gpu, stage.size());
        gpu->flush();
        window->present();
    }

    PlatformConfig config;
    Random random;
    // Before whatever may hold a texture or a sound, so that they end after it.
    std::optional<Window> window;
    std::optional<Gpu> gpu;
    std::optional<Fonts> fonts;
    std::optional<Audio> audio;
    Loop loop;
    Tweener tweener;
    Stage stage;
    // Members end in reverse order however late they were started, so these three go before the
    // loop that they were given.
    std::optional<Http> http;
    std::optional<NetworkWatcher> network;
    std::optional<PictureDecoder> pictures;
};

Platform::Platform(const PlatformConfig& config, const Clock& clock) {
    if (current()) throw std::logic_error("there is a platform already");
    services_ = std::make_unique<Services>(config, clock);
    try {
        if (!config.isHeadless) {
            services_->openWindow();
            services_->network.emplace(loop(), stage());
        }
    } catch (...) {
        // No destructor runs for a platform that was never made, so it takes down what it had made itself.
        takeDown(false);
        throw;
    }
    current() = this;
}

Platform::~Platform() {
    takeDown(true);
    // Cleared last, so that platform() still answers while the singletons are destroyed.
    current() = nullptr;
}

void Platform::takeDown(bool withSingletons) {
    // The overlay and the singletons go while the services still exist, since the accessors read
    // through services_. Objects are collected last, after the services have let go of theirs.
    stage().overlay().clear();
    if (withSingletons) destroySingletons();
    services_.reset();
    Object::collectGarbage();
}

const Clock& Platform::clock() const {
    return services_->loop.clock();
}

const Settings& Platform::settings() const {
    return services_->config.settings;
}

Random& Platform::random() {
    return services_->random;
}

const pageBound::Limits& Platform::pageLimits() const {
    return services_->config.pageLimits;
}

Loop& Platform::loop() {
    return services_->loop;
}

Tweener& Platform::tweener() {
    return services_->tweener;
}

Stage& Platform::stage() {
    return services_->stage;
}

Gpu& Platform::gpu() {
    // A headless platform gets its window here, and from then on runFrame() handles its events and
    // presents it too.
    if (!services_->gpu) services_->openWindow();
    return *services_->gpu;
}

const Fonts& Platform::fonts() {
    return started(services_->fonts);
}

Audio& Platform::audio() {
    return started(services_->audio, !services_->config.isHeadless);
}

Http& Platform::http() {
    return started(services_->http, loop());
}

PictureDecoder& Platform::pictures() {
    return started(services_->pictures, loop());
}

const std::string& Platform::documentsFolder() const {
    return services_->config.documentsFolder;
}

const std::string& Platform::packageFolder() const {
    return services_->config.packageFolder;
}

Handle Platform::loadFile(const std::string& path, Callback<const std::optional<Bytes>&> onDone) {
    // Appending an absolute path gives that path.
    const files::Path file = files::Path(packageFolder()) / path;
    // The path is settled now and copied into the event along with the callback, so the caller's
    // string need not outlive this call.
    return loop().post({&onDone.owner(), [file, onDone] { onDone(files::read(file)); }});
}

void Platform::openUrl(const std::string& url) {
    if (!services_->config.isHeadless) openInBrowser(url);
    urlOpened.emit(url);
}

void Platform::exit() {
    loop().exit();
}

void Platform::fail(const std::string& reason) {
    reportFailure(reason);
    loop().exit(EXIT_FAILURE);
}

void reportFailure(const std::string& reason) {
    std::fprintf(stderr, "brakkon: %s\n", reason.c_str());
}

Platform& platform() {
    if (!current()) throw std::logic_error("there is no platform");
    return *current();
}

}  // namespace brakkon
