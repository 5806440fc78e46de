/*
 * Checks how layers form trees and how the view's scene list follows them, then touches, clips and
 * drags on the same kind of layers. The fixture loads one sprite and shows a page; its helper
 * makes layers with a name, and shown() reads those names back in the list's order. A layer whose
 * parent is not shown stays out of the list until its tree joins one that is.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/Label.h"
#include "support/SpriteBuilder.h"
#include "support/ViewHarness.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using Layer = UILayer_Bytolbar;

class PageBase : public testing::Test, protected ViewHarness {
protected:
    // Twice the design area and a little wider, so that screen, view and page pixels all differ.
    PageBase() : ViewHarness({.stageSize = {1800, 960}}) {
        // {{}} is one frame with the default values, so it shows picture 0.
        SpriteBuilder().picture({40, 40}, 0xFFFF0000).label("DEFAULT", {{}}).push("box");
        loadPushed();
        page->showAsPage();
        page->createUI();
    }

    static Ref<Layer> layer(std::string name, Layer* parent = nullptr) {
        auto made = make<Layer>();
        made->name = std::move(name);
        if (parent) parent->addChild(made);
        return made;
    }

    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const auto scene : view->getScenes()) names.push_back(static_cast<Layer&>(*scene).name);
        return names;
    }

    const Ref<Layer> page = layer("page");
};

TEST_F(PageBase, ATreeIsShownParentsFirstWhenItJoinsAShownLayerAndLeavesWithIt) {
    const auto list = layer("list");
    const auto row = layer("row 1", list.get());
    layer("row 2", list.get());
    layer("button", row.get());
    EXPECT_THAT(shown(), ElementsAre("page"));

    page->addChild(list);
    layer("popup", page.get());
    layer("row 3", list.get());
    // The list's tree came in whole, depth first. Row 3 joined later and stands at the end, after
    // popup and not beside the other rows.
    EXPECT_THAT(shown(), ElementsAre("page", "list", "row 1", "button", "row 2", "popup", "row 3"));
    EXPECT_EQ(&row->page(), page.get());

    page->disposeAt(row);
    EXPECT_FALSE(row->isDisposed()) << "it is the list's child, not the page's";
    list->disposeAt(row);
    EXPECT_EQ(list->getChildFromLayers(row.get()), nullptr);
    EXPECT_THAT(shown(), ElementsAre("page", "list", "row 2", "popup", "row 3"));

    page->dispose();
    EXPECT_THAT(shown(), ElementsAre());
}

TEST_F(PageBase, ABoxKeptOnTopStaysWithItsButtonsOverWhatAnyTreeShowsLater) {
    const auto box = layer("box");
    box->isKeptOnTop = true;
    page->addChild(box);
    layer("button", box.get());
    const auto list = layer("list", page.get());
    layer("row", list.get());
    layer("other page's popup")->showOnTop();
    // The box was added first, yet later layers go in beneath it and its button stays right after
    // it.
    EXPECT_THAT(shown(), ElementsAre("page", "list", "row", "other page's popup", "box", "button"));

    box->dispose();
    layer("row 2", list.get());
    EXPECT_THAT(shown(), ElementsAre("page", "list", "row", "other page's popup", "row 2"));
}

TEST_F(PageBase, OnlyALayerOutsideTheSceneListMovesATreeToTheTop) {
    const auto popup = layer("popup", page.get());
    layer("button", popup.get());
    layer("menu", page.get());

    // The page is itself in the scene list, so this call moves nothing.
    page->toTheTopLayer(*popup);
    EXPECT_THAT(shown(), ElementsAre("page", "popup", "button", "menu"));
    layer("hidden")->toTheTopLayer(*popup);
    EXPECT_THAT(shown(), ElementsAre("page", "menu", "popup", "button"));
}

TEST_F(PageBase, AChildIsTouchedBeforeItsParentEvenWhileHidden) {
    std::string touched;
    page->addButton({100, 100}, "box", {page.get(), [&] { touched += "page "; }});
    const auto row = page->add<Layer>({100, 100});
    row->addButton({}, "box", {row.get(), [&] { touched += "row "; }});
    row->add<Label>({}, "before", LabelStyle{});
    // Hiding reaches only what the tree holds now: the label added afterwards is drawn.
    page->setVisible(false);
    row->add<Label>({}, "after", LabelStyle{});
    step();
    EXPECT_THAT(texts(), ElementsAre("after"));
    EXPECT_FALSE(findSprite("box"));

    // This point lies in both 40 by 40 buttons, which stand at 100, 100.
    const Point box = HardwareInfo::start() + Point{120, 120};
    tap(box);
    row->dispose();
    tap(box);
    EXPECT_EQ(touched, "row page ");
}

TEST_F(PageBase, AClipReachesRowsAndElementsThatAreAddedLater) {
    const auto list = page->add<Layer>({0, 100});
    // The clip is in the page's coordinates, y 100 to 200, and stays there when the list moves. At
    // y 100 the list puts "inside" at 110 and both "below" and the box at 210; at y 40 they come
    // to 50 and 150, so the two sides swap.
    list->setMask(Rect{0, 100, 300, 100}, MaskType::MASK_TYPE_V, page);
    const auto early = make<Layer>();
    early->add<Label>({0, 10}, "inside", LabelStyle{});
    early->add<Label>({0, 110}, "below", LabelStyle{});
    list->addChild(early);
    const auto box = list->add<Layer>({0, 110})->add<SpriteElement>({}, "box");
    step();
    EXPECT_THAT(texts(), ElementsAre("inside"));
    EXPECT_FALSE(findSprite("box"));

    list->setY(40);
    step();
    EXPECT_THAT(texts(), ElementsAre("below"));
    EXPECT_TRUE(findSprite("box"));
}

TEST_F(PageBase, ADragFollowsItsAxisInScreenPixelsAndIsClamped) {
    struct List : Layer {
        void dragArea() override { setY(std::min(y(), 50.0)); }
    };
    // The screen is twice the design size, so a pull of 8, 10 counts as 16, 20, of which each type
    // takes its own axes and "z" none. The last pull counts as 200 and dragArea cuts it to 50,
    // while pDiffMouse keeps the whole pull.
    const struct {
        const char* type;
        Point pull;
        Point expected;
    } cases[] = {{"y", {8, 10}, {0, 20}},
                 {"x", {8, 10}, {16, 0}},
                 {"xy", {8, 10}, {16, 20}},
                 {"z", {8, 10}, {0, 0}},
                 {"y", {0, 100}, {0, 50}}};
    for (const auto& [type, pull, expected] : cases) {
        const auto list = page->add<List>({});
        const Point from{200, 200};
        press(from);
        list->startDrag(type);
        move(from + pull);
        list->stopDrag();
        release(from);
        EXPECT_EQ((Point{list->x(), list->y()}), expected) << type;
        EXPECT_EQ(list->pDiffMouse, pull * 2);
    }
}

}  // namespace
}  // namespace brakkon::test
