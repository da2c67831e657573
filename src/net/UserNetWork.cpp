/*
 * Fills the request body one group of fields at a time. A constructor sets who is asking, and each
 * setter then writes only its own fields, leaving the others as they were. Several setters share
 * activity_id, team_id and user_current_integral, so the last call wins. No value is checked here.
 */
#include "net/UserNetWork.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/ConfigMgr.h"

namespace game {
namespace {
// The Peak race's team number follows the story's mission cap, which the server sets; a cap
// whose product leaves the 32-bit range sends the nearest number that fits.
int PeakTeam() {
    // The product is taken in 64 bits, since it could overflow an int before the clamp: a cap of
    // 300 gives 300000, while 3000000 gives 3000000000 and is cut to 2147483647.
    const int64_t team = int64_t{ConfigMgr::MaxMissionId} * 1000;
    return static_cast<int>(std::clamp<int64_t>(team, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

UserNetWork::UserNetWork(int id) : userid(id) {}

// The number of texts picks the login: two fill the apple_client_user form, four the google_id
// form, and userid stays 0 in both.
UserNetWork::UserNetWork(std::string str, std::string name)
    : apple_client_user(std::move(str)), nickname(std::move(name)) {}

UserNetWork::UserNetWork(std::string str, std::string name, std::string ava, std::string em)
    : google_id(std::move(str)), nickname(std::move(name)), avatar(std::move(ava)), email(std::move(em)) {}

void UserNetWork::SetReceivecode(std::string code) { receive_code = std::move(code); }

void UserNetWork::SetQuestion(std::string qu, std::string con) {
    question = std::move(qu);
    contact = std::move(con);
}

void UserNetWork::SetOnline(int isOnline, int status, int time) {
    is_online = isOnline;
    first_status = status;
    first_time = time;
}

void UserNetWork::SetBuy(std::string receipt, std::string transaction, std::string product, std::string price, int test) {
    receipt_data = std::move(receipt);
    transaction_id = std::move(transaction);
    product_id = std::move(product);
    pay_price_id = std::move(price);
    is_test = test;
}

void UserNetWork::SetIntegral(int id, int number, int current) {
    activity_id = id;
    activity_number = number;
    user_current_integral = current;
}

void UserNetWork::SetActivity(int id, int team) {
    activity_id = id;
    team_id = team;
}

void UserNetWork::SetOtherUserid(int otherId) { otherUserid = otherId; }

void UserNetWork::SetCompetiton(int id, int number, int integral, int _level) {
    SetIntegral(id, number, integral);
    level = _level;
}

// The team is worked out at the time of the call, so a later change of the mission cap does not
// reach a body already filled. The activity fields are left alone.
void UserNetWork::SetPeak(int integral) {
    user_current_integral = integral;
    team_id = PeakTeam();
}

void UserNetWork::SetThanksGiving(int id, int number, int integral) { SetIntegral(id, number, integral); }

void UserNetWork::SetTeamIdValue(int value) { team_id = value; }

void UserNetWork::SetTeamId() { team_id = PeakTeam(); }

// The team comes first here but second in SetActivity; both are ints, so swapped arguments would
// still compile.
void UserNetWork::SetThanksGivingTeamId(int teamId, int id) {
    team_id = teamId;
    activity_id = id;
}

void UserNetWork::SetWords(std::string str) { words = std::move(str); }

void UserNetWork::SetScene(std::string str) { scene = std::move(str); }

}  // namespace game
