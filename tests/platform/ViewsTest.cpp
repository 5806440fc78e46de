#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Gpu.h"
#include "platform/Loop.h"
#include "platform/PictureDecoder.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/pages/PageRenderer.h"
#include "platform/views/Controls.h"
#include "platform/views/PageBound.h"
#include "platform/views/Painting.h"
#include "platform/views/Picture.h"
#include "platform/views/SystemDialog.h"
#include "platform/views/TextBox.h"
#include "platform/views/WebView.h"
#include "support/Allocations.h"
#include "support/HttpServer.h"
#include "support/Pages.h"
#include "support/Pictures.h"
#include "support/SpriteBuilder.h"
#include "support/ViewHarness.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

std::string redPng(Size size) {
    return solidPng(size, kRed);
}

struct Views : testing::Test, WithHttpServer, ViewHarness {
    explicit Views(Size stageSize = PlatformConfig().stageSize, pageBound::Limits limits = {})
        : ViewHarness(PlatformConfig{.stageSize = stageSize, .pageLimits = limits}) {
        note(stage.pointerDown, "down");
        note(stage.pointerUp, "up");
        platform().logged.connect(&owner, [this](const std::string& line) { logged.push_back(line); });
    }

    void note(auto& signal, const char* name) {
        signal.connect(&owner, [this, name] { trace.push_back(name); });
    }

    // A page is laid out once between two frames at most: a frame lays out again what arrived after the
    // page was built, the next asks for the pictures that it shows, and they are decoded before the third.
    // A page with sheets fetches its pictures only after the two frames that build it.
    Bitmap screenWithPictures() {
        for (int i = 0; i < 4; ++i) screen();
        return screen();
    }

    // The page "/page", whose held sheets are let go once the rest of it has arrived and `frames` more
    // have passed, so that they come last.
    Bitmap screenWithSheetsLetGo(std::initializer_list<const char*> held, int frames = 0) {
        add<WebView>({0, 0}, Size{712, 384})->loadURL(server.address("/page"));
        settle();
        if (frames > 0) step(frames);
        for (const char* sheet : held) server.answers[sheet].isHeld = false;
        settle();
        return screenWithPictures();
    }

    // Once without pictures, for what the first page takes for good: its fonts, the frame's buffers.
    void showATextPage(WebView& web) {
        server.answers["/text"] = {"<p>공지</p>"};
        web.loadURL(server.address("/text"));
        settle();
        screen();
    }

    // A view that shows a one-line notice, with the renderer that laid it out still running.
    Ref<WebView> showANotice() {
        server.answers["/page"] = {"<p>공지</p>"};
        const auto web = add<WebView>({0, 0}, Size{712, 384});
        web->loadURL(server.address("/page"));
        settle();
        EXPECT_EQ(web->caption(), "공지");
        return web;
    }

    template <class T, class... Args>
    Ref<T> add(Point at, Args&&... args) {
        const auto added = make<T>(std::forward<Args>(args)...);
        added->setPosition(at);
        stage.addChild(added);
        return added;
    }

    Stage& stage = platform().stage();
    Serving serving{server};
    Owner owner;
    std::vector<std::string> trace;
    // What went to the game's log.
    std::vector<std::string> logged;
};

TEST_F(Views, AClickBubblesUpAndIsKeptFromTheGame) {
    const auto container = add<View>({100, 100});
    const auto picture = make<Picture>(solidBitmap({20, 20}, kRed));
    picture->setPosition({10, 10});
    container->addChild(picture);
    container->setScale(2);
    add<TextBox>({0, 0}, stage.size(), "YGO", TextStyle{});
    note(picture->clicked, "picture");
    note(container->clicked, "container");
    picture->clicked.connect(&owner, [&] { picture->dispose(); });
    const Bitmap pixels = screen();
    EXPECT_EQ(pixels.pixel(158, 158), kRed);
    EXPECT_EQ(pixels.pixel(161, 161), kBlack);

    drag({150, 150}, {300, 300});
    tap({150, 150});
    tap({150, 150});
    EXPECT_THAT(trace, ElementsAre("picture", "container", "down", "up"));
}

TEST_F(Views, SlideAndAreClipped) {
    const auto picture = add<Picture>({0, 0}, solidBitmap({100, 100}, kRed));
    picture->slideTo({500, 0}, 1, Ease::Linear);
    picture->slideTo({0, -50}, 0.5, Ease::QuartOut);
    advance(1s);
    picture->setClip(Rect{0, 0, 30, 480});
    const Bitmap pixels = screen();
    EXPECT_EQ(pixels.pixel(29, 49), kRed);
    EXPECT_EQ(pixels.pixel(30, 49), kBlack);
    EXPECT_EQ(pixels.pixel(29, 50), kBlack);
    tap({40, 10});
    EXPECT_THAT(trace, ElementsAre("down", "up"));
}

TEST_F(Views, APictureLoadsFromAnAddressOrAFileAndSaysWhenItCannot) {
    server.answers["/a.png"] = {redPng({30, 10})};
    const std::string file = platform().documentsFolder() + "/b.png";
    files::replace(file, asBytes(redPng({5, 6})));
    const auto picture = add<Picture>({});
    picture->loaded.connect(&owner, [&](bool isLoaded) {
        trace.push_back(isLoaded ? std::to_string(picture->size().width) : "failed");
    });
    for (const std::string& source : {server.address("/a.png"), file, server.address("/none"), file + "x"}) {
        picture->load(source);
        settle();
    }
    EXPECT_THAT(trace, ElementsAre("30", "5", "failed", "failed"));
}

// A banner's picture, as its service may send it.
TEST_F(Views, APictureFromAnAddressIsDecodedAwayFromTheLoopAndOnlyWhenWhole) {
    server.answers["/large.png"] = {largeRedPng()};
    const std::string large = server.address("/large.png");
    const auto picture = add<Picture>({});
    picture->loaded.connect(&owner, [&](bool isLoaded) {
        trace.push_back(isLoaded ? std::to_string(picture->size().width) : "failed");
    });
    const std::optional<std::size_t> onTheLoop = largestAllocationOnThisThread([&] {
        picture->load(large);
        settle();
    });
    EXPECT_EQ(screen().pixel(10, 10), kRed);

    // Another load in its place while it is decoded: only the new one answers.
    picture->setBitmap({});
    picture->load(large);
    EXPECT_TRUE(handleUntil([&] { return platform().pictures().isWorking(); }));
    server.answers["/small.png"] = {redPng({30, 10})};
    picture->load(server.address("/small.png"));
    settle();
    for (const auto& [what, file] : spoiltPictures()) {
        server.answers["/spoilt"] = {std::string(asText(file))};
        picture->load(server.address("/spoilt"));
        settle();
        EXPECT_EQ(picture->size(), (Size{30, 10})) << what;
    }
    std::vector<std::string> expected{"2048", "30"};
    expected.resize(expected.size() + spoiltPictures().size(), "failed");
    EXPECT_EQ(trace, expected);
    if (!onTheLoop) GTEST_SKIP() << "loaded, but the memory taken was not measured";
    EXPECT_LT(*onTheLoop, std::size_t{1} << 20);
}

TEST_F(Views, ThePictureDecoderAnswersAPictureThatFailsAsRefusedAndGoesOn) {
    PictureDecoder& decoder = platform().pictures();
    const std::string png = redPng({30, 10});
    const auto file = std::make_shared<const Bytes>(asBytes(png).begin(), asBytes(png).end());
    std::vector<std::size_t> answers;
    const auto order = [&](Size drawn) {
        decoder.decode({file, {30, 10}, {drawn}}, {&owner, [&](PictureDecoder::Pictures& pictures) {
                                                       answers.push_back(pictures.size());
                                                   }});
    };
    // Too many pixels for any memory: making them throws on the decoder's thread.
    order({std::numeric_limits<int>::max(), std::numeric_limits<int>::max()});
    order({15, 5});
    settle();
    EXPECT_THAT(answers, ElementsAre(0, 1));
}

TEST_F(Views, ThePictureDecoderRefusesWhatItCannotStartForAndStartsAtItsNextOrder) {
    const std::string png = redPng({30, 10});
    const auto file = std::make_shared<const Bytes>(asBytes(png).begin(), asBytes(png).end());
    std::vector<std::size_t> answers;
    const auto order = [&](PictureDecoder& decoder) {
        decoder.decode({file, {30, 10}, {{30, 10}}}, {&owner, [&](PictureDecoder::Pictures& pictures) {
                                                          answers.push_back(pictures.size());
                                                      }});
    };
    // Once through, since the sanitizers need a descriptor of their own the first time that they check
    // what an object is.
    order(platform().pictures());
    settle();
    // No descriptor can be opened: the lowest free one is at the limit.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    rlimit none = limit;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    PictureDecoder decoder(platform().loop());
    order(decoder);
    const bool isAnswered = handleUntil([&] { return answers.size() == 2; });
    setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_TRUE(isAnswered);
    EXPECT_FALSE(decoder.isWorking());
    order(decoder);
    EXPECT_TRUE(handleUntil([&] { return answers.size() == 3; }));
    EXPECT_THAT(answers, ElementsAre(1, 0, 1));
}

TEST_F(Views, ThePictureDecoderDecodesAPictureOfMorePixelsThanItHoldsAtTheSizesDrawn) {
    const auto file = std::make_shared<const Bytes>(jpegOfPicture(patterned({720, 5900})));
    ASSERT_EQ(PictureDecoder::sizeOf(*file), (Size{720, 5900}));
    std::vector<Size> answers;
    const auto order = [&](std::vector<Size> drawn) {
        platform().pictures().decode({file, {720, 5900}, std::move(drawn)},
                                     {&owner, [&](PictureDecoder::Pictures& pictures) {
                                          for (const Bitmap& picture : pictures)
                                              answers.push_back(picture.size());
                                          if (pictures.empty()) answers.push_back({});
                                      }});
    };
    order({{360, 2950}, {712, 5834}});
    // At its own size it holds too many.
    order({{720, 5900}});
    settle();
    EXPECT_THAT(answers, ElementsAre(Size{360, 2950}, Size{712, 5834}, Size{}));
}

TEST_F(Views, EndingAnOrderOrTheDecoderStopsTheDecodeInHand) {
    // Noise in passes at the most pixels that are decoded whole: libjpeg reads all of its passes before it
    // gives the first row, and asks for none of the file that it holds meanwhile.
    static const auto file = std::make_shared<const Bytes>(jpegOfPicture(noise({2048, 2048}), true, 100));
    const auto order = [&](PictureDecoder& decoder) {
        Handle handle =
            decoder.decode({file, {2048, 2048}, {{2048, 2048}}},
                           {&owner, [](PictureDecoder::Pictures&) { ADD_FAILURE() << "answered"; }});
        // Taken from the queue and put in the worker's hands at once.
        while (decoder.queued() > 0) std::this_thread::yield();
        EXPECT_TRUE(decoder.isDecoding());
        return handle;
    };
    const std::uint64_t abandoned = PictureDecoder::abandoned();
    PictureDecoder& decoder = platform().pictures();
    order(decoder).cancel();
    // Waits for the worker to give the decode back.
    settle();
    EXPECT_FALSE(decoder.isWorking());
    EXPECT_FALSE(decoder.isDecoding());
    EXPECT_EQ(PictureDecoder::abandoned(), abandoned + 1);
    {
        PictureDecoder own(platform().loop());
        order(own);
    }
    EXPECT_EQ(PictureDecoder::abandoned(), abandoned + 2);
}

TEST_F(Views, ThePictureDecoderAnswersTheRestOfABatchWhoseFirstCallbackThrows) {
    PictureDecoder& decoder = platform().pictures();
    const std::string png = redPng({30, 10});
    const auto file = std::make_shared<const Bytes>(asBytes(png).begin(), asBytes(png).end());
    std::vector<int> answered;
    for (int i = 0; i < 3; ++i) {
        decoder.decode({file, {30, 10}, {{30, 10}}},
                       {&owner, [&answered, i](PictureDecoder::Pictures&) {
                            answered.push_back(i);
                            if (i == 0) throw std::runtime_error("a callback that fails");
                        }});
    }
    // Once the worker has taken the last, the first two are back together.
    while (decoder.queued() > 0) std::this_thread::sleep_for(1ms);
    EXPECT_THROW(static_cast<void>(handleUntil([&] { return !answered.empty(); })), std::runtime_error);
    settle();
    EXPECT_THAT(answered, ElementsAre(0, 1, 2));
    EXPECT_FALSE(decoder.isWorking());
}

TEST_F(Views, ATextBoxScrollsUntilItsLastLineIsAtTheBottom) {
    const auto box = add<TextBox>({0, 0}, Size{100, 60}, "YGO", TextStyle{.size = 14});
    box->setLines(htmlText("1\n2\n3\n4\n5\n<font color='#0000FF'>■■■■■■■■■■■■</font>", 0xFFFFFF));
    const auto blues = [&] { return std::ranges::count(screen().row(box->lineHeight() * 5 / 2 + 2), kBlue); };
    EXPECT_EQ(blues(), 0);
    box->setScroll(99);
    EXPECT_EQ(box->scroll(), 3);
    EXPECT_THAT(blues(), testing::AllOf(testing::Gt(50), testing::Lt(100)));
    box->setScroll(-1);
    EXPECT_EQ(box->scroll(), 0);
}

TEST_F(Views, ADialogIsModalStaysOnTopAndAnswersOnce) {
    const auto show = [&] {
        const std::string text =
            "바람을 읽고 각도와 힘을 맞추어 상대의 탱크를 먼저 쓰러뜨리면 승리합니다.\n\n계속하시겠습니까?";
        SystemDialog::show("공지사항", text, {"예", "아니오"})->answered.connect(&owner, [&](int button) {
            trace.push_back(std::to_string(button));
        });
    };
    note(stage.keyDown, "key");
    show();
    const auto box = add<CheckBox>({44, 437}, "오늘 하루 보지 않기", 600, 20);
    tapText("오늘 하루 보지 않기");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(stage.findView<TextBox>()->lines().size(), 4u);
    saveScreen("dialog");
    tapText("예");
    show();
    stage.pressKey(Key::Back);
    stage.pressKey(Key::Back);
    tapText("오늘 하루 보지 않기");
    EXPECT_TRUE(box->isChecked());
    EXPECT_THAT(trace, ElementsAre("0", "1", "key"));
}

TEST_F(Views, AWebViewShowsAPageScrollsItAndFollowsItsLinks) {
    server.answers["/news/"] = {
        "<link rel=stylesheet href=../page.css><img src=red.png width=200><h1>종족 대항전</h1>"
        "<p>이번 주 <b>최고 점수</b>로 우리 종족의 이름을 알리세요.<br><a href=x>자세히</a></p>"
        "<ul><li>지구<li>플루토</ul><ol><li>하나<li>둘</ol><table "
        "border=1><tr><th>순위<th>보상<tr><td>1<td>100</table>"
        "<div style='height: 500px'></div><a id=last href='next?a=1'></a>"};
    server.answers["/page.css"] = {
        "@import 'page.css'; body {margin-bottom: 0} #last {display: block; height: 50px; background: blue}"};
    server.answers["/news/red.png"] = {redPng({20, 2})};
    server.answers["/news/next?a=1"] = {"<meta charset=euc-kr>\xB4\xD9\xC0\xBD"};
    const auto web = add<WebView>({44, 44}, Size{712, 384});
    add<CheckBox>({44, 437}, "오늘 하루 보지 않기", 600, 20)->setChecked(true);
    add<PushButton>({656, 432}, "닫기", Size{100, 24}, 20);
    web->loadURL(server.address("/news/"));
    settle();
    EXPECT_THAT(web->caption(), HasSubstr("종족 대항전"));
    EXPECT_EQ(screenWithPictures().pixel(255, 72), kRed);
    saveScreen("web-view");

    for (int i = 0; i < 3; ++i) drag({400, 400}, {400, 50});
    EXPECT_EQ(screen().pixel(400, 420), kBlue);
    drag({400, 420}, {400, 390});
    EXPECT_EQ(web->location(), server.address("/news/"));
    tap({400, 420});
    EXPECT_EQ(web->caption(), "다음");
    EXPECT_EQ(web->scroll(), 0);

    for (const std::string& address : {server.address("/gone"), std::string("file:///etc/passwd")}) {
        web->loadURL(address);
        settle();
        EXPECT_THAT(web->caption(), HasSubstr("불러올 수 없습니다"));
    }
}

// A page in a set of its own is read in the set that its answer's header names, or that it names itself;
// one at its cap in a set whose Korean takes fewer bytes than in UTF-8 still shows.
TEST_F(Views, AWebPageIsReadInTheSetThatItDeclares) {
    const std::string word = toCp949("다음");
    server.answers["/header"] = {.body = word, .type = "text/html; charset=EUC-KR"};
    std::string full = "<meta charset=euc-kr><p>" + word;
    while (std::ssize(full) + std::ssize(word) <= pageBound::kText) full += word;
    server.answers["/full"] = {full};
    const auto web = add<WebView>({0, 0}, Size{712, 384});
    for (const char* path : {"/header", "/full"}) {
        web->loadURL(server.address(path));
        settle();
        EXPECT_TRUE(web->caption().starts_with("다음")) << path;
        EXPECT_THAT(testing::PrintToString(logged), testing::Not(HasSubstr("renderer"))) << path;
    }
}

// Sheets that arrive out of the page's order, that import another, or that hold media queries, style the
// page as if the page held them.
TEST_F(Views, AWebPageAppliesItsStyleSheetsInItsOwnOrder) {
    server.answers["/early.css"] = {
        "@import 'imported.css'; #order {background: red; height: 10px} #inline {background: red; height: "
        "10px}",
        200, "", false, true};
    server.answers["/imported.css"] = {"#imported {background: blue; height: 10px} #order {background: red}"};
    server.answers["/print.css"] = {"#print {background: red}"};
    server.answers["/late.css"] = {
        "#order {background: blue} #media {height: 10px} #print {height: 10px} @media (max-width: 800px) "
        "{#media "
        "{background: blue}} @media (min-width: 2000px) {#media {background: red}}"};
    server.answers["/page"] = {
        "<link rel=stylesheet href=early.css><link rel=stylesheet href=print.css media=print>"
        "<link rel=stylesheet href=late.css><body style='margin: 0'><div id=order></div><div id=imported>"
        "</div><div id=media></div><div id=print></div><div id=inline style='background: blue'></div>"};
    // The first sheet comes last.
    const Bitmap shown = screenWithSheetsLetGo({"/early.css"});
    const auto colourAt = [&](int row) { return shown.pixel(350, 10 * row + 5); };
    EXPECT_EQ(colourAt(0), kBlue) << "a later sheet wins";
    EXPECT_EQ(colourAt(1), kBlue) << "an imported sheet";
    EXPECT_EQ(colourAt(2), kBlue) << "a media query that holds";
    EXPECT_NE(colourAt(3), kRed) << "a sheet for print";
    EXPECT_EQ(colourAt(4), kBlue) << "a style of the element's own";
}

// A sheet's rules reach the elements that they name however they name them, and the page's defaults
// still hold beside them.
TEST_F(Views, AWebPageSheetStylesEveryElementThatItsRulesName) {
    server.answers["/names.css"] = {
        "div.upper, .two.one, #named, div.outer p.inner, [title], section > i, li#item {background: blue} "
        "p.inner {margin: 0} i {display: block} .absent, div.two.three, #other {background: red}"};
    // Each of the page's rows is as tall without the sheet.
    const std::string row = " style='height: 10px; list-style: none'";
    server.answers["/page"] = {
        "<link rel=stylesheet href=names.css><body style='margin: 0'><DIV CLASS=upper" + row +
        "></DIV><div "
        "class='one  two'" +
        row + "></div><div id=named" + row + "></div><div class=outer><p class=inner" + row +
        "></p></div><div title=t" + row + "></div><section><i" + row +
        "></i></section><ul style='margin: "
        "0'><li id=item" +
        row + "></ul><div class=two" + row + "></div>"};
    const auto web = add<WebView>({0, 0}, Size{712, 384});
    web->loadURL(server.address("/page"));
    settle();
    const Bitmap shown = screenWithPictures();
    for (int at = 0; at < 7; ++at) EXPECT_EQ(shown.pixel(350, 10 * at + 5), kBlue) << "row " << at;
    EXPECT_EQ(shown.pixel(16, 65), kWhite) << "a list's default indent";
    EXPECT_EQ(shown.pixel(350, 75), kWhite) << "a rule that needs a class the element lacks";
}

// A picture stretched over a box reaches the box's last row and column with its own last ones, reads
// nothing past them, and touches nothing outside the box, the clip or the target, wherever they lie.
TEST(Painting, AStretchedPictureStaysWithinItsBoxAndItsClip) {
    constexpr std::uint32_t kEdge = 0xFF20C040;
    constexpr std::uint32_t kUnder = 0xFF808080;
    struct Case {
        Size picture;
        Rect box;
        Rect clip;
    };
    const Case cases[] = {
        {{1, 1}, {2, 1, 5, 3}, {0, 0, 12, 10}},      {{2, 3}, {-4, -3, 9, 8}, {0, 0, 12, 10}},
        {{3, 1}, {7, 6, 8, 7}, {0, 0, 12, 10}},      {{5, 4}, {1, 1, 11, 9}, {3.5, 2.5, 4, 5}},
        {{4, 4}, {2, 2, 4, 4}, {0, 0, 5, 5}},        {{3, 2}, {0, 0, 7, 5}, {6, 4, 20, 20}},
        {{2, 2}, {-10, -10, 30, 30}, {0, 0, 12, 10}}};
    for (const auto& [own, box, clip] : cases) {
        Bitmap picture(own);
        for (int y = 0; y < own.height; ++y) {
            for (int x = 0; x < own.width; ++x) {
                const bool isEdge = x == own.width - 1 || y == own.height - 1;
                picture.row(y)[x] = isEdge ? kEdge : 0xFF000000u | static_cast<std::uint32_t>(x * 50 + y * 3);
            }
        }
        Bitmap target({12, 10});
        for (int y = 0; y < target.height(); ++y) std::ranges::fill(target.row(y), kUnder);
        paintStretched(target, picture, box, clip);
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const bool isIn = x >= std::max(box.x, std::ceil(clip.x)) && x < box.right() &&
                                  x < clip.right() && y >= std::max(box.y, std::ceil(clip.y)) &&
                                  y < box.bottom() && y < clip.bottom();
                const std::uint32_t shown = target.pixel(x, y);
                if (!isIn) {
                    EXPECT_EQ(shown, kUnder) << own.width << "x" << own.height << " at " << x << "," << y;
                } else if (x == box.right() - 1 || y == box.bottom() - 1) {
                    EXPECT_EQ(shown, kEdge) << own.width << "x" << own.height << " at " << x << "," << y;
                } else {
                    EXPECT_NE(shown, kUnder) << own.width << "x" << own.height << " at " << x << "," << y;
                }
            }
        }
    }
}

// A sheet that the page links styles it as the same sheet written into the page does, whichever way its
// rules name their elements.
TEST_F(Views, AWebPageLinkedSheetStylesAsTheSameSheetWithinIt) {
    const std::string rules =
        "p {margin: 0} [class=\"one two\"], .Up, #Named, [id=plain], *.star, :first-child.first, "
        "p:not(.none).not, "
        "div > b + i, [CLASS=caps], .tab.bed, body .deep, [title~=word] {background: blue; height: 10px}";
    const std::string body =
        "<body style='margin: 0'><div class='one two'></div><div class=Up></div><div id=Named></div>"
        "<div id=plain></div><div class=star></div><div><p class=first></p></div><p class=not></p>"
        "<div><b></b><i style='display: block'></i></div><div class=caps></div>"
        "<div class='tab\tbed'></div><div><span class=deep style='display: block'></span></div>"
        "<div title='a word'></div>";
    server.answers["/names.css"] = {rules};
    const auto screenOf = [&](const std::string& page) {
        server.answers["/page"] = {page};
        const auto web = add<WebView>({0, 0}, Size{712, 384});
        web->loadURL(server.address("/page"));
        settle();
        const Bitmap shown = screenWithPictures();
        web->dispose();
        return shown;
    };
    const Bitmap inside = screenOf("<style>" + rules + "</style>" + body);
    const Bitmap linked = screenOf("<link rel=stylesheet href=names.css>" + body);
    for (int y = 5; y < 384; y += 10) EXPECT_EQ(linked.pixel(350, y), inside.pixel(350, y)) << "at " << y;
    for (int y = 5; y < 120; y += 10) EXPECT_EQ(inside.pixel(350, y), kBlue) << "at " << y;
}

// An import's media, or those of the sheet that imports it, hold for it as well when it arrives after
// that sheet has been parsed.
TEST_F(Views, ALateImportKeepsItsMedia) {
    server.answers["/wide.css"] = {"#wide {background: red}", 200, "", false, true};
    server.answers["/inner.css"] = {"#inner {background: red}", 200, "", false, true};
    server.answers["/screen.css"] = {"#screen {background: blue}", 200, "", false, true};
    server.answers["/first.css"] = {
        "@import url(wide.css) (min-width: 2000px); @import 'screen.css' screen and (min-width: 100px);"};
    server.answers["/print.css"] = {"@import \"inner.css\";"};
    server.answers["/page"] = {
        "<link rel=stylesheet href=first.css><link rel=stylesheet href=print.css media=print>"
        "<style>div {height: 10px}</style><body style='margin: 0'><div id=wide></div><div id=inner></div>"
        "<div id=screen></div>"};
    const Bitmap shown = screenWithSheetsLetGo({"/wide.css", "/inner.css", "/screen.css"}, 2);
    EXPECT_NE(shown.pixel(350, 5), kRed) << "an import for a wider screen";
    EXPECT_NE(shown.pixel(350, 15), kRed) << "an import of a sheet for print";
    EXPECT_EQ(shown.pixel(350, 25), kBlue) << "an import for the screen";
}

// Each of a page's outside parts, alone, at its cap and a byte past it, sent with its length or streamed
// with none: what fits is shown, and what does not is left out, as what cannot be had.
TEST_F(Views, APagesPartsAreTakenUpToTheirCapsAndNotAByteMore) {
    enum class Part { Text, StyleSheet, Picture };
    const auto web = add<WebView>({0, 0}, Size{712, 384});
    const auto isShown = [&](Part part, std::int64_t size, bool isUnsized) {
        const auto length = static_cast<std::size_t>(size);
        HttpServer::Answer answer{.isUnsized = isUnsized};
        std::string page = "<p>공지</p>";
        if (part == Part::Text) {
            answer.body = page + std::string(length - page.size(), ' ');
        } else if (part == Part::StyleSheet) {
            const std::string rule = "body {margin: 0} p {margin: 0; background: blue; height: 20px}";
            answer.body = rule + std::string(length - rule.size(), ' ');
            server.answers["/part"] = answer;
            answer = {"<link rel=stylesheet href=part>" + page};
        } else {
            answer.body = solidPngOfLength({40, 30}, kRed, length);
            server.answers["/part"] = answer;
            answer = {"<body style='margin: 0'><img src=part>" + page};
        }
        server.answers["/page"] = answer;
        web->loadURL(server.address("/page"));
        settle();
        const Bitmap shown = screenWithPictures();
        EXPECT_TRUE(web->caption().starts_with("공지") || part == Part::Text) << "the rest of the page";
        for (const std::string& line : std::exchange(logged, {})) {
            EXPECT_THAT(line, testing::Not(HasSubstr("renderer"))) << size;
        }
        // A page past its cap shows as far as it fits.
        if (part == Part::Text) return web->caption().starts_with("공지") && size <= pageBound::kText;
        return shown.pixel(20, 10) == (part == Part::StyleSheet ? kBlue : kRed);
    };
    const std::pair<Part, std::int64_t> caps[] = {{Part::Text, pageBound::kText},
                                                  {Part::StyleSheet, pageBound::kStyleSheets},
                                                  {Part::Picture, pageBound::kPictureFiles}};
    for (const auto& [part, cap] : caps) {
        for (const bool isUnsized : {false, true}) {
            const std::string what = std::to_string(static_cast<int>(part)) + (isUnsized ? " unsized" : "");
            EXPECT_TRUE(isShown(part, cap, isUnsized)) << what;
            EXPECT_FALSE(isShown(part, cap + 1, isUnsized)) << what;
            EXPECT_FALSE(isShown(part, 2 * cap, isUnsized)) << what;
        }
    }
}

// A page that holds all that an ordinary page may is shown within its renderer's limits, and the game keeps
// no more than 64 MB for it.
TEST_F(Views, APageAtItsBoundKeepsNoMoreThan64MB) {
    const std::string page = servePageAtTheBound(server);
    const auto web = add<WebView>({0, 0}, Size{712, 384});
    Stage& stage = platform().stage();
    const std::optional<std::ptrdiff_t> kept = memoryKeptBy([&] {
        web->loadURL(server.address(page));
        settle();
        ASSERT_TRUE(web->renderer()) << web->caption() << ": " << testing::PrintToString(logged);
        // Down to where the two tall pictures meet, and on to the photos, as a player would.
        stage.press({356, 200});
        for (const int scroll : {kPhotosAt / 2 - 192, kPhotosAt}) {
            stage.move({356, 200.0 - scroll});
            const Bitmap shown = screenWithPictures();
            ASSERT_TRUE(web->renderer()) << scroll << ": " << web->caption();
            if (scroll < kPhotosAt) {
                EXPECT_EQ(shown.pixel(350, 150), kRed);
                EXPECT_EQ(shown.pixel(350, 250), kBlue);
            } else {
                EXPECT_NE(shown.pixel(30, 20), kWhite) << "a photo";
            }
        }
        stage.release({356, 200.0 - kPhotosAt});
        EXPECT_THAT(web->caption(), HasSubstr("공지 0"));
    });
    if (!kept) GTEST_SKIP() << "shown, but the memory kept was not measured";
    EXPECT_LT(*kept, std::ptrdiff_t{64} << 20);
}

TEST_F(Views, AWebPageDrawsNoSpoiltPictureAndKeepsTheOthersAtTheSizeDrawn) {
    constexpr int kPictures = 8;
    constexpr Size kDrawn{40, 30};
    const auto keptByPageOf = [&](int side) {
        std::string html;
        for (int count = 0; const auto& [what, picture] : spoiltPictures()) {
            const std::string name = "spoilt" + std::to_string(++count);
            server.answers["/" + name] = {std::string(asText(picture))};
            html += "<img src=" + name + " width=40 height=30>";
        }
        // Cut anywhere, from inside its header to inside its end chunk.
        for (std::size_t cut = 0; cut < largeRedPng().size(); cut += largeRedPng().size() / 16 + 1) {
            const std::string name = "cut" + std::to_string(cut);
            server.answers["/" + name] = {largeRedPng().substr(0, cut)};
            html += "<img src=" + name + " width=40 height=30>";
        }
        for (int i = 0; i < kPictures; ++i) {
            const std::string name = std::to_string(side) + "-" + std::to_string(i);
            server.answers["/" + name] = {redPng({side, side})};
            html += "<img src=" + name + " width=40 height=30>";
        }
        server.answers["/page"] = {html};
        const auto web = add<WebView>({0, 0}, Size{712, 384});
        int red = 0;
        int other = 0;
        const std::optional<std::ptrdiff_t> kept = memoryKeptBy([&] {
            web->loadURL(server.address("/page"));
            settle();
            const Bitmap shown = screenWithPictures().cropped(0, 0, {712, 384});
            const std::uint32_t blank = shown.pixel(700, 370);
            for (int y = 0; y < shown.height(); ++y) {
                red += static_cast<int>(std::ranges::count(shown.row(y), kRed));
                other += static_cast<int>(std::ranges::count_if(
                    shown.row(y), [&](auto pixel) { return pixel != kRed && pixel != blank; }));
            }
        });
        EXPECT_EQ(red, kPictures * kDrawn.width * kDrawn.height);
        EXPECT_EQ(other, 0);
        web->removeFromParent();
        return kept;
    };
    const std::optional<std::ptrdiff_t> small = keptByPageOf(kDrawn.width);
    const std::optional<std::ptrdiff_t> large = keptByPageOf(1024);
    if (!small || !large) GTEST_SKIP() << "drawn, but the memory kept was not measured";
    // Each of the large ones would hold 4 MiB at its own size.
    EXPECT_LT(*large - *small, 1024 * 1024);
}

// A picture found spoilt only when it is decoded takes no room, as one that cannot be had: what follows
// it moves up into its place.
TEST_F(Views, AWebPagePictureRefusedWhenDecodedTakesNoRoom) {
    constexpr Size kStrip{700, 10};
    server.answers["/strip.png"] = {redPng(kStrip)};
    std::vector<std::pair<std::string, std::string>> spoilt{
        {"large png whose image data fails its check", largeRedPngOfSpoiltData()}};
    for (const auto& [what, file] : spoiltPictures()) spoilt.emplace_back(what, std::string(asText(file)));
    for (int count = 0; const auto& [what, file] : spoilt) {
        const std::string name = "spoilt" + std::to_string(++count);
        server.answers["/" + name] = {file};
        server.answers["/" + name + ".html"] = {"<body style='margin: 0'><img src=" + name +
                                                " style='display: block'><img src=strip.png "
                                                "style='display: block'></body>"};
        const auto web = add<WebView>({0, 0}, Size{712, 384});
        web->loadURL(server.address("/" + name + ".html"));
        settle();
        // A frame lays out the page with the pictures' sizes, the next asks for the spoilt one, the next for
        // the strip in its new place, and the last draws it.
        screen();
        screen();
        screen();
        EXPECT_EQ(countOf(screen().cropped(0, 0, {712, kStrip.height}), kRed), kStrip.width * kStrip.height)
            << what;
        web->dispose();
    }
}

TEST_F(Views, AWebPageKeepsOfItsPicturesNoMoreThanItsBound) {
    // Eight pictures one under the other, a few bytes of page each, scrolled to in turn: at their own size
    // of 16 MiB, of which the bound takes two, or small ones drawn at 16 MiB or 64 MiB, which gain nothing
    // from more pixels than their own.
    constexpr int kPictures = 8;
    const auto showsRed = [&](Size own, int side, std::optional<std::ptrdiff_t>& kept) {
        std::string html;
        for (int i = 0; i < kPictures; ++i) {
            const std::string name =
                std::to_string(own.width) + "-" + std::to_string(side) + "-" + std::to_string(i);
            server.answers["/" + name] = {redPng(own)};
            html += "<img src=" + name + " width=" + std::to_string(side) +
                    " height=" + std::to_string(side) + ">";
        }
        server.answers["/page"] = {html};
        const auto web = add<WebView>({0, 0}, Size{712, 384});
        std::vector<bool> shown;
        kept = memoryKeptBy([&] {
            web->loadURL(server.address("/page"));
            settle();
            for (int i = 0; i < kPictures; ++i) {
                while (web->scroll() < i * side + 200)
                    drag({356, 380}, {356, 380.0 - std::min(350, i * side + 200 - web->scroll())});
                shown.push_back(screenWithPictures().pixel(356, 192) == kRed);
            }
        });
        web->removeFromParent();
        return shown;
    };
    const struct {
        Size own;
        int side;
        std::int64_t most;
    } cases[] = {{{2048, 2048}, 2048, pageBound::kPixelBytes + (4 << 20)},
                 {{40, 30}, 2048, 4 << 20},
                 {{40, 30}, 4096, 4 << 20}};
    for (const auto& [own, side, most] : cases) {
        std::optional<std::ptrdiff_t> kept;
        EXPECT_EQ(showsRed(own, side, kept), std::vector<bool>(kPictures, true)) << own.width << " " << side;
        if (kept) {
            EXPECT_LT(*kept, most) << own.width << " " << side;
        }
    }
}

// A picture drawn larger than its own size is stretched as the view is painted: it looks as one decoded at
// the size drawn, to its last row and column, and one drawn at its size or smaller is as it always was.
TEST_F(Views, APagePictureDrawnLargerThanItsOwnSizeLooksAsIfDecodedAtIt) {
    const struct {
        Size own;
        Size drawn;
        int tolerance;
    } cases[] = {{{100, 80}, {250, 190}, 3}, {{90, 60}, {360, 60}, 3},  {{200, 100}, {400, 50}, 3},
                 {{64, 48}, {700, 370}, 6},  {{100, 80}, {100, 80}, 0}, {{200, 160}, {150, 100}, 0}};
    for (const auto& [own, drawn, tolerance] : cases) {
        const std::string png = noisyPng(own);
        server.answers["/noise.png"] = {png};
        server.answers["/page"] = {
            "<body style='margin: 0'><img src=noise.png width=" + std::to_string(drawn.width) +
            " height=" + std::to_string(drawn.height) + " style='display: block'></body>"};
        const auto web = add<WebView>({0, 0}, Size{712, 384});
        web->loadURL(server.address("/page"));
        settle();
        const Bitmap shown = screenWithPictures();
        const Bitmap expected = Bitmap::decode(asBytes(png))->scaled(drawn);
        int worst = 0;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                const std::uint32_t a = shown.pixel(x, y);
                const std::uint32_t b = expected.pixel(x, y);
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                                     static_cast<int>(b >> shift & 0xFF)));
            }
        }
        const std::string what = std::to_string(own.width) + "x" + std::to_string(own.height) + " at " +
                                 std::to_string(drawn.width) + "x" + std::to_string(drawn.height);
        EXPECT_LE(worst, tolerance) << what;
        EXPECT_EQ(shown.pixel(drawn.width, drawn.height / 2), kWhite) << what;
        EXPECT_EQ(shown.pixel(drawn.width / 2, drawn.height), kWhite) << what;
        web->dispose();
    }
}

// A start-up notice's view on a stage of that size.
Size noticeViewOn(Size stage) {
    return {stage.width - 2 * (stage.width / 18), stage.height - 2 * (stage.height / 10)};
}

struct OnStages : Views, testing::WithParamInterface<Size> {
    OnStages() : Views(GetParam()) {}
};

// An event page as they come: two pictures as wide as the view and many views tall, one under the other.
// On a wide view they are drawn larger than their own size.
TEST_P(OnStages, TwoTallPicturesAreBothKeptWhileThePageScrollsAcrossTheirBoundary) {
    constexpr Size kTall{700, 5900};
    constexpr std::int64_t kTallBytes = std::int64_t{kTall.width} * kTall.height * 4;
    server.answers["/red.png"] = {redPng(kTall)};
    server.answers["/blue.png"] = {solidPng(kTall, kBlue)};
    server.answers["/event"] = {
        "<body style='margin: 0'><img src=red.png style='display: block; width: 100%'>"
        "<img src=blue.png style='display: block; width: 100%'></body>"};
    const Size view = noticeViewOn(GetParam());
    const auto web = add<WebView>({0, 0}, view);
    const Point finger{view.width / 2.0, view.height / 2.0};
    Stage& stage = platform().stage();
    const auto scrollBy = [&](int way) {
        stage.press(finger);
        stage.move({finger.x, finger.y - way});
        stage.release({finger.x, finger.y - way});
    };
    int tall = 0;
    // Down the middle of the view, every row: the red picture above the line where the two meet, the blue
    // one below it, and nothing blank. The first row that is not, or -1.
    const auto wrongRow = [&](const Bitmap& shown) {
        const int boundary = tall - web->scroll();
        for (int y = 0; y < view.height; ++y) {
            if (shown.pixel(view.width / 2, y) != (y < boundary ? kRed : kBlue)) return y;
        }
        return -1;
    };
    showATextPage(*web);
    const std::optional<std::ptrdiff_t> kept = memoryKeptBy([&] {
        web->loadURL(server.address("/event"));
        settle();
        step(2);
        // To the end, which tells how tall each is drawn, and back to the boundary in the middle of the view.
        scrollBy(2 * 100 * kTall.height);
        tall = (web->scroll() + view.height) / 2;
        ASSERT_GE(tall, kTall.height * view.width / kTall.width - 1);
        scrollBy(tall - view.height / 2 - web->scroll());
        EXPECT_EQ(wrongRow(screenWithPictures()), -1) << web->scroll();
        for (const std::string& line : logged) ADD_FAILURE() << line;
    });
    if (kept) {
        EXPECT_LT(*kept, pageBound::kPixelBytes + pageBound::kPictureFiles);
    }

    // Nothing as large as either picture is made again while the page moves across them, and each frame
    // draws what is in view.
    const std::optional<std::size_t> largest = largestAllocation([&] {
        stage.press(finger);
        for (const int way : {-20, 40, -40, 20, -60, 60, 0}) {
            stage.move({finger.x, finger.y + way});
            EXPECT_EQ(wrongRow(screen()), -1) << web->scroll();
        }
        stage.release(finger);
    });
    if (largest) {
        EXPECT_LT(*largest, static_cast<std::size_t>(kTallBytes));
    }

    // Swung far into one and back, a few frames each way: each frame draws the picture in view, and no
    // picture is ever asked for twice.
    PictureDecoder& decoder = platform().pictures();
    for (const int swing : {400, 2000, 4000}) {
        stage.press(finger);
        for (int frame = 1; frame <= 16; ++frame) {
            const int way = frame <= 8 ? frame : 16 - frame;
            stage.move({finger.x, finger.y + swing * way / 8});
            EXPECT_EQ(wrongRow(screen()), -1) << swing << " " << frame << " " << web->scroll();
            EXPECT_LE(decoder.queued(), 1U);
        }
        stage.release(finger);
        step();
    }
}

// The notice's view on a phone's stage, on the usual one of 1280x720, and on one of 1920x1080.
INSTANTIATE_TEST_SUITE_P(Views, OnStages, testing::Values(Size{800, 480}, Size{1280, 720}, Size{1920, 1080}),
                         [](const auto& stage) {
                             return std::to_string(stage.param.width) + "x" +
                                    std::to_string(stage.param.height);
                         });

// A page that goes while its sheet and picture are on their way, left for another or closed: what
// arrives after it styles nothing and is drawn nowhere.
TEST_F(Views, WhatArrivesAfterItsPageHasGoneIsLeftAlone) {
    server.answers["/late.css"] = {"body {margin: 0; background: blue}", 200, "", false, true};
    server.answers["/late.png"] = {solidPng({712, 384}, kRed), 200, "", false, true};
    server.answers["/page"] = {"<link rel=stylesheet href=late.css><img src=late.png>"};
    server.answers["/next"] = {"<link rel=stylesheet href=next.css><p>다음</p>"};
    server.answers["/next.css"] = {"p {color: white}"};
    for (const bool isClosed : {false, true}) {
        const auto web = add<WebView>({0, 0}, Size{712, 384});
        web->loadURL(server.address("/page"));
        settle();
        screen();
        if (isClosed) {
            web->dispose();
        } else {
            web->loadURL(server.address("/next"));
        }
        server.answers["/late.css"].isHeld = false;
        server.answers["/late.png"].isHeld = false;
        settle();
        const Bitmap shown = screenWithPictures();
        EXPECT_EQ(countOf(shown, kRed) + countOf(shown, kBlue), 0) << isClosed;
        if (!isClosed) {
            EXPECT_EQ(web->caption(), "다음");
        }
        web->dispose();
        server.answers["/late.css"].isHeld = true;
        server.answers["/late.png"].isHeld = true;
    }
}

// Whether a process of ours is gone for good: ended and reaped.
bool isGone(pid_t process) {
    return kill(process, 0) != 0 && errno == ESRCH;
}

// A renderer that crashes, works past its time or passes its memory: the game goes on, the view says in
// the game's own words that the page cannot be shown, its close button works at once, and the renderer's
// process is gone.
struct WithTightLimits : Views {
    WithTightLimits() : Views(PlatformConfig().stageSize, {.time = 300ms, .memory = 160 << 20}) {}
};

TEST_F(WithTightLimits, ARendererThatFailsIsEndedAndTheViewSaysSo) {
    enum class Fault { Crash, Hang, Memory };
    // Tables nested deeper than the layout can finish, and one picture whose pixels pass the memory.
    std::string tables;
    for (int i = 0; i < 272; ++i) tables += "<table><tr><td>";
    server.answers["/hang"] = {tables + "칸"};
    server.answers["/huge.png"] = {redPng({4096, 8192})};
    server.answers["/memory"] = {"<img src=huge.png><p>큰 그림</p>"};
    server.answers["/crash"] = {"<p>공지</p>"};
    const std::pair<Fault, const char*> cases[] = {
        {Fault::Crash, "/crash"}, {Fault::Hang, "/hang"}, {Fault::Memory, "/memory"}};
    for (const auto& [fault, path] : cases) {
        const auto web = add<WebView>({0, 0}, Size{712, 384});
        const auto close = add<PushButton>({600, 420}, "닫기", Size{100, 24}, 20);
        close->clicked.connect(&owner, [&] { web->dispose(); });
        web->loadURL(server.address(path));
        if (fault == Fault::Crash) {
            // As soon as it runs, before it has shown anything.
            ASSERT_TRUE(handleUntil([&] { return web->renderer() && web->renderer()->isRunning(); }));
            kill(web->renderer()->processId(), SIGKILL);
        }
        pid_t process = -1;
        ASSERT_TRUE(handleUntil([&] {
            if (web->renderer() && web->renderer()->isRunning()) process = web->renderer()->processId();
            return web->caption().find("표시할 수 없습니다") != std::string::npos;
        })) << path
            << ": " << web->caption();
        settle();
        step(2);
        EXPECT_TRUE(process < 0 || isGone(process)) << path;
        EXPECT_FALSE(web->renderer()) << path;
        EXPECT_FALSE(logged.empty()) << path;
        tap({650, 432});
        EXPECT_TRUE(web->isDisposed()) << path;
        close->dispose();
        logged.clear();
    }
}

// Closing the view ends its renderer, and all that it held goes with it.
TEST_F(Views, AClosedPageEndsItsRenderer) {
    const auto web = showANotice();
    ASSERT_TRUE(web->renderer());
    const pid_t process = web->renderer()->processId();
    ASSERT_FALSE(isGone(process));
    web->dispose();
    settle();
    EXPECT_TRUE(isGone(process));
}

// A renderer runs a stranger's page, so what it is handed must not let it fault the game: the bands that the
// game reads stay the size that the game made them, whoever holds them.
TEST_F(Views, ARendererCannotShrinkTheBandsThatTheGameReads) {
    const auto web = showANotice();
    ASSERT_TRUE(web->renderer());
    // The renderer's own descriptor of the bands, as it would reach them.
    const std::string bands = "/proc/" + std::to_string(web->renderer()->processId()) + "/fd/4";
    const int held = open(bands.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0) << bands;
    EXPECT_NE(ftruncate(held, 0), 0);
    EXPECT_NE(ftruncate(held, std::int64_t{1} << 40), 0);
    close(held);
}

// The renderer's own end of the socket that joins it to the game, as it would write to it, with room for
// `bytes` unread.
struct RendererSocket {
    RendererSocket(const PageRenderer& renderer, int bytes)
        : process(static_cast<int>(syscall(SYS_pidfd_open, renderer.processId(), 0))),
          socket(static_cast<int>(syscall(SYS_pidfd_getfd, process, 3, 0))) {
        const int room = 2 * bytes;
        EXPECT_EQ(setsockopt(socket, SOL_SOCKET, SO_SNDBUFFORCE, &room, sizeof room), 0);
    }
    ~RendererSocket() {
        close(socket);
        close(process);
    }

    // What it has sent that the game has not read yet.
    int unread() const {
        int bytes = -1;
        return ioctl(socket, SIOCOUTQ, &bytes) == 0 ? bytes : -1;
    }

    int process;
    int socket;
};

// A renderer taken over by its page may send without end: each round of the loop reads a bounded share of
// what it sent, and the frames go on between.
TEST_F(Views, ARendererThatSendsWithoutEndDoesNotHoldTheLoop) {
    const auto web = showANotice();
    ASSERT_TRUE(web->renderer());
    constexpr int kFlood = 8 << 20;
    const RendererSocket renderer(*web->renderer(), kFlood);
    std::string flood;
    const std::string idle = pageWire::Writer(pageWire::Kind::Idle).number(0).done();
    while (flood.size() < kFlood) flood += idle;
    ASSERT_EQ(send(renderer.socket, flood.data(), flood.size(), MSG_DONTWAIT), std::ssize(flood));
    platform().loop().pump();
    EXPECT_GT(renderer.unread(), kFlood / 2);
    // And the rest in the rounds that follow, the renderer still running.
    EXPECT_TRUE(handleUntil([&] { return renderer.unread() == 0; }));
    EXPECT_TRUE(web->renderer() && web->renderer()->isRunning());
}

// What a frame costs is the game's to handle, however few bytes it takes: a round handles a bounded number of
// them, and the rest follow in order, none lost.
TEST_F(Views, ARendererThatSendsSmallFramesWithoutEndDoesNotHoldTheLoop) {
    const auto web = showANotice();
    ASSERT_TRUE(web->renderer());
    constexpr int kFrames = 100'000;
    std::string flood;
    std::vector<std::string> sent;
    for (int i = 0; i < kFrames; ++i) {
        flood += pageWire::Writer(pageWire::Kind::Note).text(std::to_string(i)).done();
        sent.push_back("a page: " + std::to_string(i));
    }
    const RendererSocket renderer(*web->renderer(), static_cast<int>(flood.size()));
    ASSERT_EQ(send(renderer.socket, flood.data(), flood.size(), MSG_DONTWAIT), std::ssize(flood));
    const auto noted = [&] {
        return std::ranges::count_if(logged,
                                     [](const std::string& line) { return line.starts_with("a page: "); });
    };
    platform().loop().pump();
    EXPECT_GT(noted(), 0);
    EXPECT_LT(noted(), kFrames / 100);
    EXPECT_TRUE(handleUntil([&] { return noted() == kFrames; }));
    std::erase_if(logged, [](const std::string& line) { return !line.starts_with("a page: "); });
    EXPECT_EQ(logged, sent);
    EXPECT_TRUE(web->renderer() && web->renderer()->isRunning());
}

// When the parts of a page pass a cap, those that the page names later are left out, whichever came first,
// and the log says which.
TEST_F(Views, WhatAPageNamesFirstIsKeptFirst) {
    constexpr std::size_t kHalfAndMore = pageBound::kStyleSheets / 2 + 1024;
    server.answers["/first.css"] = {
        "#first {background: blue; height: 10px}" + std::string(kHalfAndMore, ' '), 200, "", false, true};
    server.answers["/second.css"] = {"#second {background: blue; height: 10px}" +
                                     std::string(kHalfAndMore, ' ')};
    const std::size_t pictureFile = pageBound::kPictureFiles / 2 + 1024;
    server.answers["/first.png"] = {solidPngOfLength({40, 30}, kRed, pictureFile), 200, "", false, true};
    server.answers["/second.png"] = {solidPngOfLength({40, 30}, kBlue, pictureFile)};
    server.answers["/page"] = {
        "<link rel=stylesheet href=first.css><link rel=stylesheet href=second.css><body style='margin: 0'>"
        "<div id=first></div><div id=second></div><img src=first.png><img src=second.png>"};
    // The later ones come first.
    const auto web = add<WebView>({0, 0}, Size{712, 384});
    web->loadURL(server.address("/page"));
    ASSERT_TRUE(handleUntil([&] { return web->renderer() && web->renderer()->parts().transfers() == 2; }));
    for (const char* first : {"/first.css", "/first.png"}) server.answers[first].isHeld = false;
    // Transfers of some megabytes take real time, which the harness's rounds do not wait for.
    ASSERT_TRUE(handleUntil([&] { return web->renderer()->parts().transfers() == 0; }));
    settle();
    const Bitmap shown = screenWithPictures();
    EXPECT_EQ(shown.pixel(350, 5), kBlue) << "the first sheet";
    EXPECT_NE(shown.pixel(350, 15), kBlue) << "the second sheet";
    EXPECT_EQ(countOf(shown, kRed), 40 * 30) << "the first picture";
    EXPECT_EQ(countOf(shown, kBlue), 712 * 10) << "the second picture";
    const auto isLoggedOut = [&](const char* name) {
        return std::ranges::any_of(logged, [&](const std::string& line) {
            return line.find("left out") != line.npos && line.find(name) != line.npos;
        });
    };
    EXPECT_TRUE(isLoggedOut("second.css"));
    EXPECT_TRUE(isLoggedOut("second.png"));
    EXPECT_FALSE(isLoggedOut("first"));
}

// As a browser makes for one server, and no more: the rest wait for one of those to end.
TEST_F(Views, APageFetchesSixPartsAtOnce) {
    std::string html = "<body>";
    for (int i = 0; i < 12; ++i) {
        const std::string name = "/held" + std::to_string(i) + ".png";
        server.answers[name] = {redPng({10, 10}), 200, "", false, true};
        html += "<img src=" + name.substr(1) + ">";
    }
    server.answers["/page"] = {html};
    const auto web = add<WebView>({0, 0}, Size{712, 384});
    web->loadURL(server.address("/page"));
    settle();
    step(4);
    const auto asked = [&] {
        return std::ranges::count_if(server.requests,
                                     [](const auto& request) { return request.path.starts_with("/held"); });
    };
    EXPECT_EQ(asked(), 6);
    for (int i = 0; i < 12; ++i) server.answers["/held" + std::to_string(i) + ".png"].isHeld = false;
    EXPECT_EQ(countOf(screenWithPictures(), kRed), 12 * 10 * 10);
    EXPECT_EQ(asked(), 12);
}

// A scroll moves the band that the view has at once, without a paint of the renderer's; one that nears the
// band's edge asks for the next before it comes into view.
TEST_F(Views, AScrollMovesThePaintAtOnce) {
    std::string html = "<body style='margin: 0'>";
    for (int i = 0; i < 40; ++i)
        html += "<div style='height: 100px; background: " + std::string(i % 2 ? "#0000ff" : "#ff0000") +
                "'></div>";
    server.answers["/page"] = {html};
    const auto web = add<WebView>({0, 0}, Size{712, 384});
    web->loadURL(server.address("/page"));
    settle();
    EXPECT_EQ(screen().pixel(350, 50), kRed);
    Stage& stage = platform().stage();
    stage.press({356, 300});
    stage.move({356, 200});
    EXPECT_EQ(web->scroll(), 100);
    EXPECT_FALSE(web->renderer()->isPainting()) << "within the band it has";
    EXPECT_EQ(screen().pixel(350, 50), kBlue);
    stage.move({356, -300});
    EXPECT_TRUE(web->renderer()->isPainting()) << "near the band's end";
    stage.release({356, -300});
    EXPECT_EQ(web->scroll(), 600);
    EXPECT_EQ(screen().pixel(350, 50), kRed);
    EXPECT_EQ(screen().pixel(350, 150), kBlue);
}

// Pages that nobody here wrote: the HTML documentation of a package of the desktop, with its sheets and
// pictures, served as a web server would. Each shows whole: its text to its end, its sheets applied, and
// every picture that it draws read.
TEST_F(Views, RealPagesShowWhole) {
    namespace fs = std::filesystem;
    const fs::path manual = "/usr/share/doc/apache2-doc/manual";
    if (!fs::exists(manual)) GTEST_SKIP() << "the documentation of apache2-doc is not installed";
    const auto serve = [&](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        server.answers["/" + fs::relative(file, manual.parent_path()).generic_string()] = {
            std::string(std::istreambuf_iterator<char>(in), {})};
    };
    for (const char* folder : {"images", "style/css"}) {
        for (const auto& entry : fs::directory_iterator(manual / folder)) serve(entry.path());
    }
    const struct {
        const char* page;
        const char* last;
    } pages[] = {{"en/howto/reverse_proxy.html", "Apache Software Foundation"},
                 {"en/mod/core.html", "Apache Software Foundation"},
                 {"ko/programs/htpasswd.html", "Apache Software Foundation"},
                 {"en/mod/mod_rewrite.html", "Apache Software Foundation"}};
    for (const auto& [page, last] : pages) {
        serve(manual / page);
        const std::string path = "/manual/" + std::string(page);
        const auto web = add<WebView>({0, 0}, Size{712, 384});
        web->loadURL(server.address(path));
        settle();
        const Bitmap styled = screenWithPictures();
        EXPECT_THAT(web->caption(), HasSubstr(last)) << page;
        for (const std::string& line : logged) {
            // Only the pictures of a kind that the game does not read yet may be left out.
            EXPECT_TRUE(line.find(".gif") != line.npos || line.find(".ico") != line.npos)
                << page << ": " << line;
        }
        const auto isAsked = [&](const std::string& tail) {
            return std::ranges::any_of(server.requests,
                                       [&](const auto& request) { return request.path.ends_with(tail); });
        };
        EXPECT_TRUE(isAsked("style/css/manual.css")) << page;
        EXPECT_TRUE(isAsked("images/httpd_logo.png")) << page;
        // The sheet lays the page out: without it, the page looks otherwise.
        const std::string withSheet = server.answers["/manual/style/css/manual.css"].body;
        server.answers["/manual/style/css/manual.css"].body = "";
        web->loadURL(server.address(path));
        settle();
        EXPECT_NE(screenWithPictures().encodePng(), styled.encodePng()) << page;
        server.answers["/manual/style/css/manual.css"].body = withSheet;
        web->dispose();
        logged.clear();
    }
}

}  // namespace
}  // namespace brakkon::test
