/*
 * Tests the command line from its parsing to the exit code of the whole program. The parsing tests
 * call parseCommandLine() in this process and look at the config or the message of the exception.
 * The last test runs runProgram() in child processes, because its outcome is an exit code and what
 * it wrote to stderr.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Program.h"
#include "support/TempFolder.h"

namespace brakkon::test {
namespace {

using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct CommandLine : testing::Test {
    static std::optional<PlatformConfig> parse(std::vector<std::string_view> arguments) {
        return parseCommandLine(arguments);
    }

    // Each call overwrites the same file, so a path returned earlier then leads to the newer
    // settings.
    std::string settingsFile(std::string_view json) const {
        const files::Path file = folder.path() / "settings.json";
        files::replace(file, asBytes(json));
        return file;
    }

    // Runs the whole program, with an entry that does nothing but `act`.
    [[noreturn]] void run(const char* videoDriver, std::vector<const char*> arguments, void (*act)()) const {
        struct Entry : Object {};
        // Set before the program starts, as SDL reads it when it chooses a video driver. It
        // changes the child process only, since run() never returns.
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
        arguments.insert(arguments.begin(), {"brakkon", "--documents", folder.path().c_str()});
        // The action runs while the entry is being made, so an exit or a failure it asks for comes
        // before the entry exists. Objects still alive afterwards turn the exit code into 2, which
        // matches neither the 0 nor the 1 that the tests expect.
        const int code = runProgram(static_cast<int>(arguments.size()), arguments.data(), [&] {
            act();
            return make<Entry>();
        });
        // This process made a folder of its own, and runs no destructor.
        std::filesystem::remove_all(folder.path());
        // Also a program that could not start leaves nothing of ours behind.
        std::_Exit(Object::liveCount() == 0 ? code : EXIT_FAILURE + 1);
    }

    TempFolder folder;
};

TEST_F(CommandLine, SuppliesWhatAPhoneWould) {
    setenv("XDG_DATA_HOME", "/data", 1);
    const PlatformConfig plain = parse({}).value();
    EXPECT_EQ(plain.documentsFolder, "/data/brakkon");
    EXPECT_EQ(plain.stageSize, (Size{800, 480}));
    EXPECT_EQ(plain.packageFolder, std::filesystem::canonical(buildFolder() / "tests"));

    const std::string file = settingsFile(
        R"({"cpu": "arm", "cipherSeed": -5, "shortTextKey": {"modulus": "AQID", "exponent": "AQAB"},)"
        R"( "longTextKey": "-----BEGIN PUBLIC KEY-----"})");
    const PlatformConfig given =
        parse({"--size", "1280x720", "--documents", "mine", "--settings", file}).value();
    // A relative folder is resolved against the current directory.
    EXPECT_EQ(given.documentsFolder, std::filesystem::current_path() / "mine");
    EXPECT_EQ(given.stageSize, (Size{1280, 720}));
    EXPECT_EQ(given.settings.cpu, "arm");
    EXPECT_EQ(given.settings.cipherSeed, -5);
    // Settings that the file leaves out keep their defaults.
    EXPECT_EQ(given.settings.webService, Settings().webService);
    EXPECT_EQ(given.settings.shortTextKey.modulus, "AQID");
    EXPECT_EQ(given.settings.shortTextKey.exponent, "AQAB");
    // A key may be an object with modulus and exponent or a plain PEM text; the file above uses
    // one form for each of the two keys.
    EXPECT_EQ(given.settings.longTextKey.pem, "-----BEGIN PUBLIC KEY-----");
    // A key that cannot be used fails only the requests that need it.
    EXPECT_TRUE(parse({"--settings", settingsFile(R"({"shortTextKey": 5, "longTextKey": {"modulus": 5}})")}));

    // Help yields no config instead of an exception, so a caller can tell it from a mistake.
    EXPECT_FALSE(parse({"--help"}));
}

TEST_F(CommandLine, NamesWhatIsWrong) {
    const std::pair<std::vector<std::string_view>, const char*> badOptions[] = {
        {{"--fast"}, "--fast"},           {{"--size"}, "needs a value"},
        {{"--size", "800"}, "WxH"},       {{"--size", "800x0"}, "WxH"},
        {{"--size", "800x480x1"}, "WxH"}, {{"--settings", "/no/such/file"}, "cannot be read"}};
    // A size needs exactly two sides, both above zero: "800" lacks one, "800x0" has an empty one
    // and "800x480x1" has one too many.
    for (const auto& bad : badOptions) {
        EXPECT_THAT([&] { parse(bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
    const std::pair<const char*, const char*> badSettings[] = {{"[1]", "not a JSON object"},
                                                               {R"({"colour": 1})", "colour"},
                                                               {R"({"cpu": 1})", "a text"},
                                                               {R"({"defaultOtp": 1.5})", "whole number"}};
    for (const auto& bad : badSettings) {
        EXPECT_THAT(
            [&] {
                // The arguments are only views, but the string from settingsFile() lives until the
                // end of this full expression and so outlasts the parsing.
                parse({"--settings", settingsFile(bad.first)});
            },
            ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
}

TEST_F(CommandLine, TheProgramEndsWithZeroOrWithOneLineOnStderr) {
    // In this style the child runs the test binary anew instead of going on from a fork, so it
    // inherits no threads, and it builds its own fixture with its own folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run("offscreen", {}, [] { platform().exit(); }), ExitedWithCode(0), "");
    // Without a leading ^ the pattern lets other output come before the message, but the message
    // must be the last line. The patterns below are anchored at both ends and allow one line in
    // all.
    EXPECT_EXIT(run("offscreen", {}, [] { platform().fail("no luck"); }), ExitedWithCode(1),
                "brakkon: no luck\n$");
    EXPECT_EXIT(run("offscreen", {"--fast"}, [] {}), ExitedWithCode(1), "^brakkon: unknown option[^\n]*\n$");
    // This driver has windows, but no GPU.
    EXPECT_EXIT(run("dummy", {}, [] {}), ExitedWithCode(1), "^brakkon: [^\n]*OpenGL ES 2[^\n]*\n$");
}

}  // namespace
}  // namespace brakkon::test
