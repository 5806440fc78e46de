// What the web service answers, into the store and then into a page that shows it. Random bytes are hardly
// ever JSON, so an input picks a real answer and spoils some of its values.

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include "LiveGame.h"
#include "ui/Navigator.h"
#include "web/Web.h"

namespace brakkon::test {
namespace {

using nlohmann::json;

// A request paired with the id its answer is handled under. The lambdas capture nothing, so they
// convert to plain function pointers and the table can be constexpr.
struct Operation {
    std::string_view id;
    void (*request)();
};

// A row's position is also the index of its recorded answer in answers_. The input's bytes choose
// among the rows by their number, so adding or moving one changes what a saved input does.
constexpr Operation kOperations[] = {
    {Web::GETGAMEUSER, [] { web().req_GETGAMEUSER(); }},
    {Web::ENERGYINFO, [] { web().req_ENERGYINFO(); }},
    {Web::FRIENDLIST, [] { web().req_FRIENDLIST(); }},
    {Web::FRIENDRANK, [] { web().req_FRIENDRANK(); }},
    {Web::LEAGUERANKINFO, [] { web().req_LEAGUERANKINFO(); }},
    {Web::CHANNELINFO, [] { web().req_CHANNELINFO(); }},
    {Web::GIFTLIST, [] { web().req_GIFTLIST(); }},
    {Web::INVITELIST, [] { web().req_INVITELIST(); }},
    {Web::TANKLIST, [] { web().req_TANKLIST(); }},
    {Web::TANKUPGRADEINFO, [] { web().req_TANKUPGRADEINFO(); }},
    {Web::TANKUPGRADE, [] { web().req_TANKUPGRADE(webInfo().profile().TankId, 1); }},
    {Web::CHANGETANK, [] { web().req_CHANGETANK(webInfo().profile().TankId); }},
    {Web::SETITEMEQUIP, [] { web().req_SETITEMEQUIP(1, 1); }},
    {Web::INVENTORYINFO, [] { web().req_INVENTORYINFO(); }},
    {Web::GOODSLIST, [] { web().req_GOODSLIST(); }},
    {Web::RECHARGEINFO, [] { web().req_RECHARGEINFO(); }},
    {Web::EVENTRECHARGE, [] { web().req_EVENTRECHARGE(); }},
    {Web::RACEEVENTRESULT, [] { web().req_RACEEVENTRESULT(); }},
    {Web::MAINTENANCEEVENTINFO, [] { web().req_MAINTENANCEEVENTINFO(); }},
};

constexpr void (*kPages[])() = {
    [] { navigator().openMainPage(); },
    [] { navigator().openVersusPage(); },
    [] { navigator().openTankPage(); },
    [] { navigator().openInventoryPage(); },
    [] { navigator().openChargePage(ChargeTab::Cash); },
    [] { navigator().openChargePage(ChargeTab::Coin); },
};

// Lists a value and everything inside it, parents first: {"a": [1, 2]} gives the object, the
// array, 1 and 2. The pointers hold only until the tree is changed.
void collect(json& value, std::vector<json*>& all) {
    all.push_back(&value);
    // Iterating over a plain number or string yields the value itself, so without this return the
    // recursion would never end.
    if (!value.is_structured()) return;
    for (json& part : value) collect(part, all);
}

void spoil(json& answer, FuzzedDataProvider& data) {
    std::vector<json*> values;
    collect(answer, values);
    // The root is listed too, so the list is never empty and size() - 1 cannot wrap around. The
    // root may be the one replaced, and then the whole answer becomes, say, null or a number.
    json& value = *values[data.ConsumeIntegralInRange<std::size_t>(0, values.size() - 1)];
    const json nasty =
        json::parse(R"([null, "", [], {}, [null], -1, 0, 2147483647, -2147483648, 1e308, true])");
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            value = nasty[data.ConsumeIntegralInRange<std::size_t>(0, nasty.size() - 1)];
            break;
        case 1:
            value = data.ConsumeIntegral<std::int8_t>();
            break;
        case 2:
            value = data.ConsumeIntegral<std::int32_t>();
            break;
        default:
            // This string may hold bytes that are not UTF-8, which is why run() has dump() replace
            // them instead of throwing.
            value = data.ConsumeRandomLengthString(40);
    }
}

// What a peer does to the text rather than to its values: a character cut in two or left as half of an
// escaped pair, bytes after the document, and one object of very many members.
void spoilText(std::string& text, FuzzedDataProvider& data) {
    // These go into the finished text, since dump() would have replaced the broken bytes and
    // escaped the backslashes.
    constexpr std::string_view kBroken[] = {"\xEA\xB0", "\xFF",    "\xED\xA0\x80",
                                            "\xC0\xAF", "\\ud83d", "\\ude00"};
    // The first entry needs its length given: a string_view made from the literal alone would stop
    // at the zero byte and be empty.
    constexpr std::string_view kAfter[] = {std::string_view("\0", 1), "x", " {}", ","};
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            // The search starts at a random place and takes the next quote, which may open a
            // string or close one, so the bytes land inside a string or just after it.
            const std::size_t quote =
                text.find('"', data.ConsumeIntegralInRange<std::size_t>(0, text.size() - 1));
            if (quote != std::string::npos) text.insert(quote + 1, data.PickValueInArray(kBroken));
            break;
        }
        case 1:
            text += data.PickValueInArray(kAfter);
            break;
        case 2: {
            const std::size_t start = text.find('{');
            if (start == std::string::npos) break;
            std::string members;
            // Counts down, so 2 gives "m2":0,"m1":0, right after the first brace, and the last
            // comma leads on to the answer's own members.
            for (int i = data.ConsumeIntegralInRange(1, 20'000); i > 0; --i)
                members += "\"m" + std::to_string(i) + "\":0,";
            text.insert(start + 1, members);
            break;
        }
        default:
            break;
    }
}

class WebAnswerTarget : public LiveGame {
    void run(ByteView input) override {
        // restartUnless() comes first because it must run for every input. The real answers are
        // recorded once, after the first start, and kept through later restarts.
        if (restartUnless(game != nullptr) && answers_.empty()) recordAnswers();
        FuzzedDataProvider data(input.data(), input.size());
        const std::size_t index = data.ConsumeIntegralInRange<std::size_t>(0, std::size(kOperations) - 1);
        const auto openPage = data.PickValueInArray(kPages);
        // A copy, so that the edits of one input do not reach the next. Each spoil() lists the
        // values afresh, as the edit before it may have removed some.
        json answer = answers_[index];
        for (int edits = data.ConsumeIntegralInRange(1, 8); edits > 0; --edits) spoil(answer, data);

        const std::string_view id = kOperations[index].id;
        std::string text = answer.dump(-1, ' ', false, json::error_handler_t::replace);
        spoilText(text, data);
        // The fault goes by the part of the id before its first underscore or tab, or by the whole
        // id if it has neither. It holds for every request, so a page that asks again gets the
        // spoilt text too.
        server().faults().answer(std::string(id.substr(0, id.find_first_of("_\t"))), text,
                                 sandbox::Faults::kAlways);
        kOperations[index].request();
        game->step();
        // The request has had a step to reach the store, so the page is opened on the spoilt data.
        openPage();
        game->step(2);
        for (int taps = data.ConsumeIntegralInRange(0, 3); taps > 0; --taps) {
            game->tap({1.0 * data.ConsumeIntegralInRange(0, 799), 1.0 * data.ConsumeIntegralInRange(0, 479)});
        }
        // Otherwise the next input would still get this answer whenever it asked for the same
        // operation.
        server().faults().clear();
    }

    void recordAnswers() {
        for (const auto& [id, request] : kOperations) {
            Owner listener;
            // The handler writes through this reference, which the next emplace_back() may
            // invalidate, so settle() waits for the answer within the same round. An operation
            // that gets no answer keeps a null here, and the indexes still match kOperations.
            json& answer = answers_.emplace_back();
            web().addHandler(id, &listener,
                             [&](const JsonValue& real) { answer = json::parse(real.dump()); });
            request();
            game->settle();
        }
    }

    std::vector<json> answers_;
};

}  // namespace

std::unique_ptr<Target> webAnswerTarget() {
    return std::make_unique<WebAnswerTarget>();
}

}  // namespace brakkon::test
