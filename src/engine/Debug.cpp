/*
 * Stamps each line with the local time and hands it to one sink, a function that start picks by
 * name: a text box on the stage, stderr or a file. The sink lives in a singleton that all the
 * static methods share. While it is empty, lines are dropped, so start has to run before anything
 * is to be seen.
 */
#include "engine/Debug.h"

#include <cstdio>

#include <fmt/core.h>

#include "base/Singleton.h"
#include "platform/Files.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/views/TextBox.h"

namespace brakkon {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xC00000;
constexpr TextStyle kScreenStyle{.size = 13, .outline = Outline{3, 0xFFFFFF}};
constexpr int kMostLinesAbove = 50;

using Sink = std::function<void(const std::string& line, std::uint32_t color)>;

class Log : public Singleton<Log>, public Owner {
public:
    void write(std::string_view text, std::uint32_t color) const {
        if (!sink) return;
        const DateTime now = platform().clock().localTime();
        // The parts are not padded with zeros: five past nine and three seconds reads "[9:5.3]".
        sink(fmt::format("[{}:{}.{}] {}", now.hour, now.minute, now.second, text), color);
    }

    Sink sink;

private:
    friend Singleton;
    Log() = default;
};

Sink screenSink(Stage& stage) {
    const auto field = make<TextBox>(stage.size(), "YGO", kScreenStyle);
    stage.addSystemView(field);
    stage.keyUp.connect(field.get(), [field = field.get()](Key key) {
        if (key == Key::F11) field->setVisible(!field->isVisible());
    });
    return [field](const std::string& line, std::uint32_t color) {
        TextBlock lines = field->lines();
        for (TextLine& added : plainText(line, color)) lines.push_back(std::move(added));
        // The full text is set first because maxScroll is then read from it. At a maxScroll of 53
        // the three oldest lines go; at 50 or less none do, and the clamp to 0 keeps the range
        // valid.
        field->setLines(lines);
        lines.erase(lines.begin(), lines.begin() + std::max(field->maxScroll() - kMostLinesAbove, 0));
        field->setLines(std::move(lines));
        field->setScroll(field->maxScroll());
    };
}

// Months count from 0 here.
std::string dayName(const DateTime& day) {
    return fmt::format("{}-{}-{}", day.year, day.month - 1, day.day);
}

// Where a log of that day exists already, this one goes on at its end.
void archive(const files::Path& log, const files::Path& dated) {
    if (!files::size(dated)) {
        files::move(log, dated);
    } else if (const auto content = files::read(log); content && files::append(dated, *content)) {
        // The log is removed only once its content has been appended, so a failed read or write
        // loses nothing.
        files::remove(log);
    }
}

Sink fileSink() {
    const files::Path folder = platform().documentsFolder();
    const files::Path log = folder / "log.txt";
    // Runs once, when the sink is made: a log created on another day is put away under that day's
    // name, and the next line goes to "log.txt" again. A game left running past midnight keeps to
    // the same file.
    if (const auto created = files::creationTime(log)) {
        const std::string day = dayName(DateTime::local(*created));
        if (day != dayName(platform().clock().localTime())) archive(log, folder / (day + ".txt"));
    }
    return [log](const std::string& line, std::uint32_t) { files::append(log, asBytes(line + "\r\n")); };
}

void writeToConsole(const std::string& line, std::uint32_t) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

std::string_view Debug::builtSink() {
    return BRAKKON_LOG;
}

void Debug::start(Stage& stage, std::string_view sink) {
    // A reference, so that the assignments below set the singleton's own sink. It must be chosen
    // before the first line is written at the end.
    Sink& chosen = Log::getInstance().sink;
    if (sink == "SCREEN") chosen = screenSink(stage);
    if (sink == "CONSOLE") chosen = writeToConsole;
    if (sink == "FILE") chosen = fileSink();
    platform().logged.connect(&Log::getInstance(), [](const std::string& text) { info(text); });
    info("Start DEBUG");
}

void Debug::info(std::string_view text) {
    Log::getInstance().write(text, kBlack);
}

void Debug::print(std::string_view text) {
    info(text);
}

void Debug::error(std::string_view text) {
    Log::getInstance().write(text, kRed);
}

void Debug::traceDriverInfo(const Stage& stage) {
    info("Driver Info : " + platform().gpu().driverInfo());
    info(fmt::format("Stage Size : {} x {}", stage.size().width, stage.size().height));
}

}  // namespace brakkon
