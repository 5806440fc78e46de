/*
 * Shows one help page at a time and keeps it on screen while the next one loads. A touch becomes a
 * page name through help::pageAfter(), load() requests that page's file, and render() checks on
 * each pass whether it can be shown.
 */
#include "screens/lobby/help/HelpLayer.h"

#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/help/HelpRoutes.h"

namespace brakkon {
namespace {

constexpr const char* kCloseFile = "/help/help_close.spr";
constexpr Point kCloseButton{731, 0};

void unload(const std::string& page) {
    if (!page.empty()) SpriteManager::getInstance().dispose(help::pathOf(page));
}

}  // namespace

HelpLayer::HelpLayer() {
    loadDirectly({"/ui/common/bg_popup_s1.spr", kCloseFile});
    addDimmer()->touchEnd.connect(this, &HelpLayer::onTouched);
    background_ = add<SpriteElement>({}, "bg_popup_s1");
    background_->visble = false;
    picture_ = add<DisplayGroup>({});
    close_ = add<SpriteElement>(kCloseButton, "help_close");
    close_->visble = false;
    load(std::string(help::kMenu));
}

void HelpLayer::onTouched(const TouchEvent& touch) {
    const Point point = touch.viewPoint() - HardwareInfo::start();
    // Only the menu closes the viewer from this corner; on other pages pageAfter() turns the same
    // touch into a return to the menu.
    if (szmenu == help::kMenu && help::isCloseCorner(point)) return dispose();
    if (!shown_.empty()) load(help::pageAfter(szmenu, point));
}

void HelpLayer::load(const std::string& name) {
    if (name == szmenu) return;
    // A page that was requested but not yet shown is dropped when another replaces it: with "000"
    // on screen and "001" still loading, a touch that leads to "002" unloads "001".
    if (szmenu != shown_) unload(szmenu);
    szmenu = name;
    SpriteManager::getInstance().direct(help::pathOf(name));
}

void HelpLayer::render() {
    if (szmenu != shown_) showOnceLoaded();
    UILayer_Bytolbar::render();
}

void HelpLayer::showOnceLoaded() {
    const std::vector<std::string> labels =
        SpriteManager::getInstance().getLabels(*make<SpriteElement>(szmenu));
    // No labels means that the file is not ready; the old picture stays and the next render()
    // tries again.
    if (labels.empty()) return;
    picture_->removeAll();
    for (const std::string& label : labels)
        picture_->add<SpriteElement>({}, szmenu, label)->isStop = help::isLesson(szmenu);
    background_->visble = true;
    if (help::isLesson(szmenu)) close_->visble = true;
    // The old file goes only after its sprites have left picture_. For the first page the old name
    // is empty, which unload() skips.
    unload(std::exchange(shown_, szmenu));
}

void HelpLayer::onDispose() {
    unload(szmenu);
    unload(shown_);
    SpriteManager::getInstance().dispose(kCloseFile);
    UILayer_Bytolbar::onDispose();
}

}  // namespace brakkon
