/*
 * Holds the coach's Korean text in two constant tables and finds it by step. kPages has the page
 * for entering a step, and kVerdicts has the boards that answer a trial shot. Both lookups search
 * from the front and return a pointer into static storage, so the caller may keep it without
 * owning it, but must check for null.
 */
#include "screens/tutorial/LessonPages.h"

#include <algorithm>

namespace brakkon {
namespace {

using enum LessonStep;
using enum LessonOverlay::Panel;

constexpr std::string_view kShot = "발사조작";
constexpr std::string_view kWind = "바람 설명";
constexpr std::string_view kItem = "특수 무기";
constexpr std::string_view kSupport = "보조 탱크";
constexpr std::string_view kHit = "조작 성공";
constexpr std::string_view kMiss = "조작 실패";

// Shared by the wind and the special weapon trials, so a change of wording shows in both.
constexpr std::string_view kYourTurn =
    "이제 직접 해 보세요! 내 탱크로\n"
    "앞에 있는 적을 맞혀 보세요.";

// The board holds four lines. So does the box, but only three while it has the next button. A shell
// leaves above the feet that the radar measures from, so the advice is to stop just short of the skull.
constexpr LessonPage kPages[] = {
    {ShotTitle, Board, "STEP 1. <font color='#ffffff'>발사조작</font>",
     "훈련소에 온 것을 환영합니다!\n"
     "먼저 가장 기본이 되는 기술,\n"
     "포탄 발사를 훈련하겠습니다."},
    {ShotRadar, Box, kShot,
     "내 턴에 내 탱크를 누르고 있으면\n"
     "탱크 주위에 발사 레이더가 켜져\n"
     "적의 위치를 해골로 알려 줍니다."},
    {ShotPull, Box, kShot,
     " 그대로 손가락을 뒤로 당기면\n"
     " 당긴 길이가 포탄의 힘을,\n"
     " 당긴 방향이 각도를 정합니다."},
    {ShotDemo, Box, kShot,
     "발사 게이지를 적의 위치인\n"
     "해골 표시에 맞추고 손을 떼면\n"
     "포탄이 발사됩니다."},
    {ShotTrial, Box, kShot,
     "이제 직접 앞의 적을 맞혀 보세요!\n"
     "내 탱크를 누르고 새총처럼\n"
     "왼쪽 아래로 당기다가, 게이지가\n"
     "해골에 닿기 직전에 손을 떼세요."},

    {WindTitle, Board, "STEP 2. <font color='#ffffff'>바람 계산</font>",
     "명사수라면 바람을 읽어야 합니다.\n"
     "이번에는 바람의 방향을 계산해\n"
     "쏘는 법을 훈련하겠습니다."},
    {WindEffect, Box, kWind,
     "발사된 포탄은 바람의 방향과\n"
     "세기에 따라 밀려납니다."},
    {WindDisplay, Box, kWind,
     "지금 부는 바람의 세기와 방향은\n"
     "화면 위쪽 가운데에 표시됩니다."},
    {WindNow, Box, kWind,
     "지금은 적 탱크 쪽으로\n"
     "초속 3m의 바람이 불고 있습니다."},
    {WindPull, Box, kWind,
     "이럴 때는 포탄이 더 멀리 가므로\n"
     "게이지를 레이더의 해골 표시보다\n"
     "조금 약하게 맞춰야 명중합니다."},
    {WindTrial, Box, kWind, kYourTurn},

    {ItemTitle, Board, "STEP 3. <font color='#ffffff'>특수무기 사용</font>",
     "특수무기는 단 한 발로 전세를\n"
     "뒤집는 강력한 비장의 카드입니다.\n"
     "탱크를 업그레이드할수록\n"
     "고를 수 있는 무기가 늘어납니다."},
    {ItemSlots, Box, kItem, "특수무기 칸은 왼쪽 아래에 있어요."},
    {ItemChoice, Box, kItem,
     "대전에서는 칸을 눌러 장전합니다.\n"
     "먼저 제가 하나 골라 보겠습니다."},
    {ItemLoaded, Box, kItem,
     "특수무기를 쏘는 방법은\n"
     "일반 포탄과 똑같습니다."},
    {ItemTrial, Box, kItem, kYourTurn},

    {SupportTitle, Board, "STEP 4. <font color='#ffffff'>보조 탱크</font>",
     "전투에는 내 탱크와 보조 탱크,\n"
     "모두 두 대가 함께 나갑니다.\n"
     "두 탱크 모두\n"
     "파일럿의 명령에 따라 움직입니다."},
    {SupportMarks, Box, kSupport,
     "대전이 시작되면 전체 화면에\n"
     "내 탱크와 보조 탱크가 표시됩니다.\n"
     "두 탱크의 위치를 꼭 기억하세요."},
    {SupportDemo, Box, kSupport,
     "전투는 한 턴씩 차례로 진행됩니다.\n"
     "내 탱크 > 상대 탱크 >\n"
     "내 보조 탱크 > 상대 보조 탱크"},
    {SupportTrial, Box, kSupport, "보조 탱크로 앞의 적을 맞혀 보세요!"},
    {Friends, Board, "",
     "잘 키운 친구의 탱크는\n"
     "기본 보조 탱크보다 강합니다.\n"
     "친구가 많을수록 강하고 다양한 탱크를\n"
     "보조 탱크로 쓸 수 있습니다."},
};

// The step inside hit and miss is the one to enter after the shot, not the trial itself.
struct Verdict {
    LessonStep trial;
    LessonPage hit;
    LessonPage miss;
};

// A missed shot or wind trial leads to a step from which next returns to the trial. The other two
// are tried once: ItemTrial goes to ItemJudged either way, and SupportMissed moves on to Friends
// just as SupportPassed does.
constexpr Verdict kVerdicts[] = {
    {ShotTrial,
     {ShotPassed, Board, kHit,
      "명중! 조작을 금방 익히셨군요.\n"
      "탱크를 누르기 어려울 때는\n"
      "화면 어디든 누르고 당겨도\n"
      "똑같이 조준할 수 있습니다."},
     {ShotMissed, Board, kMiss,
      "괜찮습니다. 천천히 다시 해 봅시다.\n"
      "해골 표시가 적 탱크의 위치입니다.\n"
      "45도쯤 위를 겨누고, 게이지가\n"
      "해골에 닿기 직전에 손을 떼세요."}},
    {WindTrial,
     {WindPassed, Board, kHit,
      "훌륭합니다! 이제 바람은\n"
      "든든한 아군이 되어 줄 겁니다."},
     {WindMissed, Board, kMiss,
      "베테랑도 바람 속에서는\n"
      "세 발에 한 발은 놓칩니다.\n"
      "레이더의 해골 표시보다 눈금 반 칸쯤\n"
      "약한 힘으로 다시 쏴 보세요."}},
    {ItemTrial,
     {ItemJudged, Board, kHit,
      "잘했습니다!\n"
      "좋은 특수무기를 쓸수록 코인과 점수를\n"
      "더 자주 얻을 수 있습니다."},
     {ItemJudged, Board, kMiss,
      "아쉽게 빗나갔지만\n"
      "특수무기 사용법은 익힌 것 같군요.\n"
      "다음 훈련으로 넘어가겠습니다."}},
    {SupportTrial,
     {SupportPassed, Board, kHit,
      "완벽합니다!\n"
      "역시 기대를 저버리지 않는군요."},
     {SupportMissed, Board, kMiss,
      "아쉽게 빗나갔지만\n"
      "보조 탱크를 다루는 법은\n"
      "충분히 익힌 것 같군요.\n"
      "훈련은 여기서 마치겠습니다."}},
};

}  // namespace

// Steps such as WindDemo and ItemShown have no page on purpose. The verdict steps have none here
// either, as their text comes from kVerdicts.
const LessonPage* pageOf(LessonStep step) {
    const auto page = std::ranges::find(kPages, step, &LessonPage::step);
    // For an array the iterator is a plain pointer, so a match can be returned directly. The end
    // pointer lies past the last page and has to become null.
    return page == std::end(kPages) ? nullptr : page;
}

// Whether the result is null depends on the step alone, and isHit only picks the board. The script
// relies on this to recognise a trial.
const LessonPage* verdictOf(LessonStep step, bool isHit) {
    const auto verdict = std::ranges::find(kVerdicts, step, &Verdict::trial);
    if (verdict == std::end(kVerdicts)) return nullptr;
    return isHit ? &verdict->hit : &verdict->miss;
}

}  // namespace brakkon
