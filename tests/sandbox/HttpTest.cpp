/*
 * Tests the sandbox's web side in two ways. Most tests talk to services that run inside the
 * fixture, where settle() and pass() move the work and the clock along, so delays are exact and
 * cost no waiting. Program instead spawns the built executable, finds its port in its output and
 * polls it in real time. Faults, journal and accounts are reached directly through the fixture's
 * services, which lets a test compare an answer with the state behind it.
 */
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <regex>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Connection.h"
#include "SandboxFixture.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/XmlNode.h"
#include "platform/Settings.h"
#include "sandbox/core/Files.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SandboxHttp = SandboxFixture;

// The program as a player starts it, on free ports, from its "ready" line until the end of the scope.
class Program {
public:
    // Starts the program with its output sent to a file, then reads that file again and again
    // until the ready line names the port.
    Program(const std::filesystem::path& folder, std::vector<std::string> arguments) {
        const std::filesystem::path output = folder / "output";
        const std::string program = (buildFolder() / "brakkon-sandbox").string();
        // Port 0 lets the system pick a free one. The caller's arguments come after these.
        arguments.insert(arguments.begin(), {program, "--data", (folder / "other").string(), "--port", "0"});
        std::vector<char*> argv;
        // The pointers lead into the strings of arguments, so that vector must not change between
        // here and the spawn.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Errors go to the same file, so the failure message below can show them.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int failure = posix_spawn(&process_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) throw std::runtime_error("cannot start " + program);

        // "The sandbox is ready at http://127.0.0.1:PORT. ..."
        const std::regex ready(R"(ready at http://127\.0\.0\.1:(\d+)\.)");
        std::smatch found;
        // Ends early when the port is known or the process is gone; otherwise it gives up after
        // 600 rounds of 50 ms, which is 30 seconds plus the work in between.
        for (int round = 0; round < kPatience && port_ == 0 && !hasEnded_; ++round) {
            std::this_thread::sleep_for(kPause);
            const std::string text = readFile(output).value_or("");
            if (std::regex_search(text, found, ready)) port_ = parseInt32(found[1].str());
            // This also reaps a process that has ended. The flag then keeps the destructor from
            // signalling an id that is no longer ours.
            hasEnded_ = waitpid(process_, nullptr, WNOHANG) == process_;
        }
        // A failure is recorded rather than thrown, because a throwing constructor would skip the
        // destructor and leave the process running.
        if (port_ == 0) ADD_FAILURE() << "the sandbox is not ready: " << readFile(output).value_or("");
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (hasEnded_) return;
        kill(process_, SIGTERM);
        int status = 0;
        waitpid(process_, &status, 0);
        // The program has to catch SIGTERM and return 0. If the signal itself killed it, WIFEXITED
        // would be false.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    int webPort() const { return port_; }
    // An answer in the program's own time.
    std::string post(const std::string& path) const {
        // Reads until the server closes the connection or patience runs out, then gives what
        // follows the first blank line. Without a blank line the result is empty.
        Connection connection(port_);
        connection.send(fmt::format("POST {} HTTP/1.1\r\nContent-Length: 0\r\n\r\n", path));
        std::string text;
        for (int round = 0; round < kPatience && !connection.hasEnded(); ++round) {
            std::this_thread::sleep_for(kPause);
            text += connection.receive();
        }
        const std::size_t gap = text.find("\r\n\r\n");
        return gap == std::string::npos ? "" : text.substr(gap + 4);
    }

private:
    static constexpr int kPatience = 600;
    static constexpr std::chrono::milliseconds kPause{50};

    pid_t process_ = -1;
    bool hasEnded_ = false;
    int port_ = 0;
};

std::vector<int> noticeTypes(const std::string& answer) {
    std::vector<int> types;
    for (const JsonValue& row : JsonValue::parse(answer)["noticelist"].items())
        types.push_back(row["NoticeType"].toInt());
    return types;
}

TEST_F(SandboxHttp, EveryOperationInTheAddressTableAnswersEvenWithoutParameters) {
    const JsonValue table = JsonValue::parse(post("/Json/geturlsformobile.ashx", {{"ver", "1.0.0"}}).body);
    EXPECT_EQ(table["useparamenc"].toInt(), 1);
    EXPECT_THAT(table["raceeventinfo"].toText(), HasSubstr("{0}"));
    int operations = 0;
    for (const auto& [key, address] : table.members()) {
        if (!address.toText().ends_with(".ashx")) continue;
        ++operations;
        const JsonValue code =
            JsonValue::parse(post(address.toText().substr(services->address().size())).body)["ErrorCode"];
        // Success and -101 both show that the operation exists and has read its request. Any other
        // code, or an answer without one, fails with the table's key.
        EXPECT_TRUE(code.isCode(0) || code.isCode(-101)) << key;
    }
    // Pins the size of the table, so that an operation cannot vanish from it unnoticed.
    EXPECT_EQ(operations, 47);
}

TEST_F(SandboxHttp, ParametersCountOnlyWhenEnciphered) {
    const auto code = [&](const Form& form) {
        return JsonValue::parse(post("/Json/tanklist.ashx", form).body)["ErrorCode"].toText();
    };
    const std::string id = std::to_string(wid);
    EXPECT_EQ(code({{"data", encrypt("{\"wid\":" + id + "}")}}), "0");
    // The padding makes the text more than 700 bytes long, so long parameters have to survive the
    // deciphering as well.
    EXPECT_EQ(code({{"data", encrypt("{\"pad\":\"" + std::string(700, 'x') + "\",\"wid\":" + id + "}")}}),
              "0");
    // A plain wid is ignored, and gets the same code as the enciphered one of the wrong type
    // below.
    EXPECT_EQ(code({{"wid", id}}), "-101");
    EXPECT_EQ(code({{"data", encrypt("{\"wid\":[]}")}}), "-101");
    EXPECT_EQ(code({{"data", encrypt("{\"wid\":7}")}}), "-10");
    // None of these yields an object of parameters. The last one deciphers well but holds an
    // array, and must get the same code as the broken texts.
    for (const std::string& data :
         {std::string(), std::string("===="), std::string(171, 'A') + "=", encrypt("[1]")}) {
        EXPECT_EQ(code({{"data", data}}), "-202");
    }
    // The same plain form is accepted once the switch is off, so its refusal above was due to the
    // missing cipher alone.
    services->web().encryptsParameters = false;
    EXPECT_EQ(code({{"wid", id}}), "0");
}

TEST_F(SandboxHttp, MalformedRequestsGetAnError) {
    EXPECT_EQ(exchange("\x01\x02 nonsense\r\n\r\n").status, 400);
    // The announced body never comes. The server has to answer from the header, not wait for
    // 99999999 bytes.
    EXPECT_EQ(exchange("POST /gamelog HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n").status, 400);
    EXPECT_EQ(post("/gamelog", {{"body", "{"}}).status, 400);
    // Broken percent signs must lead to an ordinary unknown path.
    EXPECT_EQ(post("/%zz%?%=%f").status, 404);
    EXPECT_EQ(post("/messenger/login", {{"account", "3"}}).status, 404);
}

TEST_F(SandboxHttp, ARequestMayArriveAByteAtATime) {
    Connection connection(webPort());
    for (const char byte :
         std::string("POST /messenger/login HTTP/1.1\r\nContent-Length: 9\r\n\r\naccount=2")) {
        connection.send({&byte, 1});
        // Settling after each byte hands the server the request in single pieces, so it has to
        // keep the unfinished part between reads, in the header as well as in the body of 9 bytes.
        settle();
    }
    EXPECT_THAT(connection.receive(), testing::ContainsRegex("\"user_id\":[0-9]{17},"));
}

TEST_F(SandboxHttp, ResourcesAreServedUnderEverySetNameAndNothingOutsideThem) {
    options.resources = folder.path() / "resources";
    const std::string archive(3'000'000, 'z');
    writePrivateFile(options.resources / "install.zip", archive);
    writePrivateFile(options.resources / "config.xml", "list");
    writePrivateFile(options.resources / "files/ui/a b.spr", "sprite");
    // The folder is chosen in the options, so the services have to start anew to use it.
    restart();
    for (const std::string set : {"IMAGE", "ETC1", "DXT5"}) {
        // Compared with == inside EXPECT_TRUE, so that a failure does not print three million
        // letters.
        EXPECT_TRUE(post("/pindrel/ZIP/" + set + ".ZIP").body == archive);
        EXPECT_EQ(post("/pindrel/" + set + "/config.xml").body, "list");
        // The path is relative to the "files" folder; the doubled slash and the enciphered-looking
        // %20 must still lead to "a b.spr".
        EXPECT_EQ(post("/pindrel/" + set + "//ui/a%20b.spr").body, "sprite");
    }
    const std::string secret = services->settingsFile(1);
    // This file does exist, but outside the resources, so a server that followed its path would
    // answer with success.
    for (const std::string& path :
         {std::string("../config.xml"), std::string("%2e%2e/config.xml"), secret, std::string("ui")}) {
        // Forbidden and not found are both fine; what matters is that no content is served.
        EXPECT_GE(post("/pindrel/ETC1/" + path).status, 403) << path;
    }
}

TEST_F(SandboxHttp, AddressesThatAreHandedOutLeadSomewhere) {
    const XmlNode banner = XmlNode::parse(post("/banner?gameCode=vandrel").body).child("banner");
    // post() wants a path, so the server's own address is cut off where there is one.
    const auto fetch = [&](const std::string& address) {
        return post(replaceFirst(address, services->address(), "")).body;
    };
    EXPECT_THAT(fetch(banner.child("verticalPartBannerUrl").content()), testing::StartsWith("\x89PNG"));
    for (const Account& player : services->accounts().players()) {
        // The stored picture has one character in front of the address.
        EXPECT_THAT(fetch(player.picture.substr(1)), testing::StartsWith("\x89PNG"));
    }
    for (const std::string& page :
         {banner.child("linkUrl").content(), std::string("/m/faq/faq.asp?gameCode=Sorbek"),
          std::string("/mobile/GamePolicyPelvad.asp"), std::string("/site/event.html?player=1")}) {
        EXPECT_THAT(fetch(page), HasSubstr("<h1>")) << page;
    }
}

TEST_F(SandboxHttp, FaultsStrikeTheirTargetAsOftenAsOrdered) {
    Faults& faults = services->faults();
    const int coins = me().coins;
    faults.refuse("buygoods", 5300, 2);
    // A fault for one operation leaves the others alone, and is not used up by them.
    EXPECT_EQ(codeOf("goodslist"), 0);
    EXPECT_EQ(codeOf("buygoods", {{"gid", 1}}), 5300);
    EXPECT_EQ(codeOf("buygoods", {{"gid", 1}}), 5300);
    // Refused purchases cost nothing.
    EXPECT_EQ(me().coins, coins);
    EXPECT_EQ(codeOf("buygoods", {{"gid", 1}}), 0);
    // Index 2 is the third request: the two refused ones are in the journal too.
    EXPECT_EQ(services->journal().requests("buygoods").at(2)["gid"].toInt(), 1);

    const std::string whole = post("/site/style.css").body;
    // Four faults wait for the same address and strike one per request, in the order given here. A
    // target may be just a part of the path, such as ".css".
    faults.refuse("style.css", 503);
    faults.drop("style.css");
    faults.cutOff(".css");
    faults.answer("/site/style.css", "other");
    EXPECT_EQ(post("/site/style.css").status, 503);
    // Status 0 stands for a connection that ended without an answer.
    EXPECT_EQ(post("/site/style.css").status, 0);
    EXPECT_EQ(post("/site/style.css").body, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(post("/site/style.css").body, "other");

    faults.delay("notice", 500);
    Connection waiting(webPort());
    waiting.send("POST /Json/notice.ashx HTTP/1.1\r\n\r\n");
    settle();
    // One millisecond short of the 500 nothing may have arrived; the next one brings the answer.
    pass(499);
    EXPECT_EQ(waiting.receive(), "");
    pass(1);
    EXPECT_THAT(waiting.receive(), HasSubstr("[sname]"));
}

TEST_F(SandboxHttp, TheGameAcceptsTheSettingsFile) {
    // Reading it with the game's own loader shows that names and formats match, which a comparison
    // of text would not.
    const Settings settings = Settings::load(services->settingsFile(2));
    EXPECT_EQ(std::tuple(settings.cpu, settings.messengerAccount, settings.webService),
              std::tuple("arm", "2", services->address()));
    EXPECT_EQ(std::pair(settings.paymentKey.size(), settings.paymentExtensionKey.size()),
              std::pair(96UL, 18UL));
}

TEST_F(SandboxHttp, TheStartupNoticesAreADialogAndAPageWithAllItsParts) {
    services->addStartupNotices();
    const JsonValue list = JsonValue::parse(post("/Json/notice.ashx").body)["noticelist"];
    std::map<int, std::string> shown;
    for (const JsonValue& row : list.items()) {
        // Keeps the startup notices apart from the later types. The map holds one per type, so the
        // size check below also means two different types.
        if (row["NoticeType"].toInt() < Notice::GiftText)
            shown[row["NoticeType"].toInt()] = row["Content"].toText();
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_THAT(shown[Notice::Dialog], HasSubstr("코인"));
    const std::string& page = shown[Notice::Page];
    // Has to stop the test here, since the address is cut off by its length further down.
    ASSERT_TRUE(page.starts_with(services->address("/site/"))) << page;
    const Response html = post(page.substr(services->address().size()));
    ASSERT_EQ(html.status, 200);

    // Every picture, style sheet and page that it names is there.
    const std::regex link(R"re((?:src|href)="(/site/[^"]+)")re");
    int pictures = 0;
    for (std::sregex_iterator part(html.body.begin(), html.body.end(), link), end; part != end; ++part) {
        const std::string path = (*part)[1].str();
        const Response served = post(path);
        EXPECT_EQ(served.status, 200) << path;
        if (!path.ends_with(".png")) continue;
        EXPECT_TRUE(served.body.starts_with("\x89PNG")) << path;
        ++pictures;
    }
    EXPECT_GE(pictures, 3) << "the banner and the event's own pictures";
}

TEST_F(SandboxHttp, TheProgramServesTheStartupNoticesOnlyWhenAsked) {
    // The temporary program ends with this statement. The next one uses the same data folder and
    // output file, so the two must not overlap.
    EXPECT_THAT(noticeTypes(Program(folder.path(), {}).post("/Json/notice.ashx")),
                ElementsAre(100, 101, 102));
    const Program program(folder.path(), {"--seed", "3", "--notices"});
    const std::string answer = program.post("/Json/notice.ashx");
    EXPECT_THAT(noticeTypes(answer), ElementsAre(100, 101, 102, Notice::Dialog, Notice::Page));
    // The page's address must carry the port that was picked at the start, not a fixed one.
    EXPECT_THAT(answer, HasSubstr(fmt::format("127.0.0.1:{}/site/notice.html", program.webPort())));
}

TEST_F(SandboxHttp, TheGameLogIsKept) {
    // I_LogDes is JSON inside a JSON string and is parsed a second time, which is how TankID
    // becomes a field of the event. The wid comes from I_PCSeq.
    post("/gamelog",
         {{"body", R"({"I_LogId":4,"I_LogDetailId":1,"I_PCSeq":9,"I_LogDes":"{\"TankID\":13}"})"}});
    const LogEvent& event = services->journal().gameLog().at(0);
    EXPECT_EQ(std::tuple(event.id, event.detail, event.wid, event.fields["TankID"].toInt()),
              std::tuple(4, 1, 9, 13));
}

TEST_F(SandboxHttp, TheProgramSaysThatAPortIsTakenAndEndsCleanlyOnASignal) {
    const auto output = folder.path() / "output";
    const std::string program = fmt::format("'{}/brakkon-sandbox' --data '{}/other' >'{}' 2>&1",
                                            buildFolder().string(), folder.path().string(), output.string());
    // Waits for the ready line, but also stops when the process has died, so a failed start does
    // not hang the test.
    const std::string untilReady =
        fmt::format("while kill -0 $! && ! grep -qs ready '{}'; do sleep 0.05; done", output.string());
    // The status of the last command counts: wait gives the program's own exit status, which must
    // be 0 after the signal.
    EXPECT_EQ(std::system((program + " --port 0 & " + untilReady + "; kill $!; wait $!").c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "other/player2.json"));

    // The fixture's own web service holds this port, so the start has to fail.
    EXPECT_NE(std::system(fmt::format("{} --port {}", program, webPort()).c_str()), 0);
    EXPECT_THAT(readFile(output).value(), HasSubstr(fmt::format("Port {} is taken", webPort())));
}

}  // namespace
}  // namespace brakkon::test
