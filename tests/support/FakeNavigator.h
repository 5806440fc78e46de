// A navigator that opens nothing and notes what it was asked for.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ui/Navigator.h"

namespace brakkon::test {

// Names go into `opened` in call order and stay there, so a test can check the whole sequence or
// just the last entry.
class FakeNavigator final : public Navigator {
public:
    void openMainPage() override { opened.push_back("main"); }
    void openVersusPage() override { opened.push_back("versus"); }
    void openInventoryPage() override { opened.push_back("inventory"); }
    void openTankPage() override { opened.push_back("tank"); }
    void openFirstSetup() override { opened.push_back("first set-up"); }
    void openTutorial() override { opened.push_back("tutorial"); }
    void openWaitingRoom(bool isSendStart) override {
        opened.push_back(isSendStart ? "room" : "rematch room");
    }
    void startGame() override { opened.push_back("start-up"); }

    void openChargePage(ChargeTab tab) override {
        constexpr std::array kNames{"charge cash", "charge coin", "charge energy"};
        // The tab's numeric value is the index, so kNames must keep the order of ChargeTab; at()
        // throws on a fourth tab instead of reading past the array.
        opened.push_back(kNames.at(static_cast<std::size_t>(tab)));
    }

    void openMatch(MatchSetup setup) override {
        opened.push_back("match");
        lastMatch = std::move(setup);
    }

    void openResult(std::shared_ptr<ResultInfo> result) override {
        opened.push_back("result");
        lastResult = std::move(result);
    }

    std::vector<std::string> opened;
    // Default-built until openMatch runs, then overwritten by each later one.
    MatchSetup lastMatch;
    // Null until the first openResult; sharing ownership keeps the result alive after the caller
    // lets go.
    std::shared_ptr<ResultInfo> lastResult;
};

}  // namespace brakkon::test
