/*
 * Builds the fixed cast of people once and hands out the same list from then on. Players come
 * first, then residents with a ready-made standing, then contacts with a nickname and, for a few,
 * special inbox settings. Ids and portraits follow from the place in the list, so inserting or
 * moving an entry changes those of the people after it.
 */
#include "sandbox/store/People.h"

#include <cstdint>

namespace brakkon::sandbox {
namespace {

using enum Person::Role;

constexpr std::int64_t kFirstId = 88'123'456'789'012'345;
constexpr int kPortraits = 10;

// Enough of them to earn the reward for thirty invitations.
constexpr const char* kContacts[] = {"강민준", "고서연", "구도윤", "권하은", "김시우", "나지아", "남주원",
                                     "노수아", "도하준", "류지유", "마예준", "문채원", "민유준", "박다은",
                                     "배준우", "백은서", "서건우", "석예린", "손현우", "송소율", "신우진",
                                     "안지민", "양선우", "엄윤아", "오연우", "우가은", "유정우", "윤나은",
                                     "이승민", "임보라", "장태양", "전새봄"};

Person resident(const char* nickname, Person::Role role, Person::Standing standing) {
    return {.nickname = nickname, .role = role, .standing = standing};
}

std::vector<Person> listPeople() {
    std::vector<Person> list = {
        {"초보포병", Player},
        {"단짝친구", Player},
        // avatar, tank, level, skin, league, points, last week's, channel
        resident("명사수지훈", Friend, {1, 11, 12, 0, 3, 3120, 2840, 1}),
        resident("달빛소녀", Friend, {4, 41, 8, 1007, 2, 2260, 2910, 2}),
        resident("숲지기", Friend, {5, 72, 6, 0, 2, 1480, 960}),
        resident("바람읽는곰", Friend, {3, 42, 4, 9999, 1, 870, 1210, 0, true}),
        resident("포탄배달부", Friend, {2, 12, 2, 0, 1, 430, 520}),
        resident("겨울잠", Friend, {6, 71, 2}),
        resident("강철심장", Rival, {1, 13, 20, 0, 4, 4350, 3980}),
        resident("보랏빛유성", Rival, {4, 40, 14, 0, 3, 2980, 3300}),
        resident("고대의눈", Rival, {6, 70, 10, 0, 2, 1940, 1720}),
        resident("한방인생", Rival, {2, 10, 6, 1002, 1, 1150, 640}),
        resident("별똥별", Rival, {3, 44, 4, 0, 1, 720, 1080}),
        resident("전갈왕", Rival, {5, 73, 2, 0, 1, 310, 450}),
    };
    for (const char* nickname : kContacts) list.push_back({nickname});
    list.push_back({"조용한삼촌", Contact, Person::Inbox::NoInvitations});
    list.push_back({"바쁜선배", Contact, Person::Inbox::Restricted});
    list.push_back({"옛날폰할머니", Contact, Person::Inbox::Open, false});

    int place = 0;
    for (Person& person : list) {
        // Every third id is negative, so both signs occur: places 0 and 1 give positive ids, place
        // 2 gives -88123456789012347.
        person.id = std::to_string((kFirstId + place) * (place % 3 == 2 ? -1 : 1));
        // Portraits run from 1 to 10 and start over: place 9 gets 10 and place 10 gets 1.
        person.portrait = place++ % kPortraits + 1;
    }
    return list;
}

}  // namespace

const std::vector<Person>& people() {
    // Built at the first call and never changed, so pointers into it stay valid.
    static const std::vector<Person> kPeople = listPeople();
    return kPeople;
}

const Person* findPlayer(int number) {
    // Numbers count from 1, by place in the whole list: 1 and 2 are the players, while 3 is a
    // resident and gives null.
    if (number < 1 || number > std::ssize(people())) return nullptr;
    const Person& person = people()[number - 1];
    return person.role == Player ? &person : nullptr;
}

}  // namespace brakkon::sandbox
