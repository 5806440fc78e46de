// The web client against the sandbox, with the few words that its tests keep needing.
#pragma once

#include <gmock/gmock.h>

#include "support/OnlineHarness.h"
#include "web/Web.h"

namespace brakkon::test {

using testing::ElementsAre;
using testing::IsEmpty;

class WebFixture : public testing::Test, protected OnlineHarness, public Owner {
public:
    static constexpr const char* kNetworkError =
        "네트워크 연결상태가 원활하지 않습니다.\n확인 버튼을 누르시면 서버와 재접속을 시도합니다.";

protected:
    sandbox::Faults& faults() { return server().faults(); }

    // The names of the requests that the sandbox has received since this was last asked.
    std::vector<std::string> takeSent() {
        settle();
        std::vector<std::string> names;
        for (const auto& request : server().journal().requests()) names.push_back(request.name);
        server().journal().clear();
        return names;
    }

    JsonValue lastFields() {
        settle();
        const auto& requests = server().journal().requests();
        return requests.empty() ? JsonValue() : requests.back().fields;
    }

    // Notes the error code of every answer to the request in `codes`; "" stands for no answer.
    void watch(Web::Id id) { web().addHandler(id, this, &WebFixture::noteCode); }
    void noteCode(const JsonValue& answer) { codes.push_back(answer["ErrorCode"].toText()); }

    template <class T>
    static std::vector<int> widsOf(const RecordList<T>& players) {
        std::vector<int> wids;
        for (const auto& player : players) wids.push_back(player->Wid);
        return wids;
    }

    std::vector<std::string> codes;
};

class SignedIn : public WebFixture {
protected:
    void SetUp() override { signIn(); }

    static WebGameUserData& profile() { return *webInfo().webGameUserData; }

    // Makes the request, and has the sandbox give this answer in place of its own.
    void answerWith(const char* operation, const std::string& body, const std::function<void()>& request) {
        faults().answer(operation, body);
        request();
        settle();
    }
};

}  // namespace brakkon::test
