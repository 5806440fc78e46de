/*
 * Starts the debug log with one sink after another and looks at what reaches standard error, the
 * screen's text box and log.txt. The fixture is the harness itself, so the tests reach its clock
 * and stage directly. Where a time stamp or a change of day matters, the clock is set before
 * Debug::start.
 */
#include <gmock/gmock.h>

#include "engine/Debug.h"
#include "platform/Files.h"
#include "platform/Stage.h"
#include "platform/views/TextBox.h"
#include "support/Harness.h"

namespace brakkon::test {
namespace {

using testing::EndsWith;

struct DebugLog : testing::Test, Harness {
    // A file that does not exist reads as empty.
    std::string content(const std::string& name) const {
        return std::string(asText(files::read(folder / name).value_or(Bytes())));
    }

    Stage& stage = platform().stage();
    const files::Path folder = platform().documentsFolder();
};

TEST_F(DebugLog, OnlyTheChosenSinkIsWritten) {
    // The parts of the time are printed without leading zeros: 9:05:07 becomes "9:5.7".
    clock().setNow(DateTime{2014, 3, 5, 9, 5, 7}.localSinceEpoch());
    testing::internal::CaptureStderr();
    Debug::start(stage, "anything");
    // The sink named before it is unknown, so this line must appear nowhere; the exact comparison
    // below would show it.
    Debug::error("unheard");
    Debug::start(stage, "CONSOLE");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[9:5.7] Start DEBUG\n");
    EXPECT_FALSE(stage.findView<TextBox>());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(DebugLog, TheFileGrowsDuringItsDayAndIsPutAsideOnAnother) {
    files::replace(folder / "log.txt", asBytes("earlier\r\n"));
    const Millis created = files::creationTime(folder / "log.txt").value();
    // The clock is moved to the file's real creation time, so that the existing log belongs to the
    // current day.
    clock().setNow(created);
    Debug::start(stage, "FILE");
    Debug::traceDriverInfo(stage);
    const std::string firstDay = content("log.txt");
    EXPECT_THAT(firstDay, testing::MatchesRegex(
                              "earlier\r\n.* Start DEBUG\r\n.* Driver Info : .+ Stage Size : 800 x 480\r\n"));

    // Two days on is another date whatever the hour of creation.
    clock().setNow(created + 48h);
    Debug::start(stage, "FILE");
    const DateTime day = DateTime::local(created);
    const auto number = [](int value) { return std::to_string(value); };
    // The month in the name is one less than in DateTime: year 2014, month 3, day 5 gives
    // "2014-2-5.txt".
    EXPECT_EQ(content(number(day.year) + '-' + number(day.month - 1) + '-' + number(day.day) + ".txt"),
              firstDay);
    EXPECT_THAT(content("log.txt"), testing::MatchesRegex("[^\n]* Start DEBUG\r\n"));
}

TEST_F(DebugLog, TheScreenKeepsFiftyLinesAboveTheLastAndF11HidesIt) {
    Debug::start(stage, "SCREEN");
    for (int line = 1; line <= 100; ++line) Debug::print(std::to_string(line));
    const TextBox* field = stage.findView<TextBox>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->scroll(), 50);
    EXPECT_THAT(field->caption(), EndsWith("] 100"));
    stage.keyUp.emit(Key::F11);
    // A different key must leave the field hidden.
    stage.keyUp.emit(Key::Other);
    EXPECT_FALSE(field->isVisible());
}

}  // namespace
}  // namespace brakkon::test
