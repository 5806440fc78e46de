// What happens on the title screen, in order: banner and push registration, the resource download, the
// version check, the touch to start, and the preload.
#pragma once

#include <string_view>

#include "engine/UILayer.h"

namespace brakkon {

class Label;
class ProgressBar;
class StorageDownloadManager;
class View;
class ZSP2HttpConnector;
class ZVBanner2;
struct ZSP2HttpConnectorEvent;

class LoadingLayer : public UILayer {
public:
    static constexpr const char* kTitleMusic = "assets/music/title.mus";

    LoadingLayer();
    ~LoadingLayer() override;

    // Whether `server` is the higher version, by the numbers of their first three parts.
    static bool versionCompire(std::string_view local, std::string_view server);

    void render() override;

    // The resources and the application are fit to play, so the sign-in may start.
    Signal<> upToDate;
    // The preload is done.
    Signal<> init;

protected:
    void onDispose() override;

private:
    void createLoadingOverlay();
    void showBanner();
    void startPush();
    void onPushReport(const ZSP2HttpConnectorEvent& report);
    void startDownload();
    void onDownloaded();
    void checkVersion();
    void askForTouch();
    void preload();
    void onPreloaded();

    Ref<ProgressBar> loadingBar_;
    Ref<Label> lbtouch_;
    Ref<ZVBanner2> zvBanner_;
    Ref<ZSP2HttpConnector> connector_;
    Ref<StorageDownloadManager> sdm_;
    // Over the whole stage, banner included; it takes the touch to start.
    Ref<View> cover_;
};

}  // namespace brakkon
