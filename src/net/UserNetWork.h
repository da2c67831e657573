/*
 * Holds one flat record that serves as the body for many kinds of request. Fields not set by a
 * constructor or setter keep their defaults. Fields then hands each member with its key to a
 * visitor, so the same list can serve different visitors without naming their types here.
 */
#pragma once

#include <string>

namespace game {

// The body of a game-server request. The member order is the key order of the JSON body, which
// the server reads, so fields must not be reordered.
struct UserNetWork {
    int userid = 0;
    std::string receive_code;
    std::string contact;
    std::string question;
    // These three are written together by SetOnline.
    int is_online = 0;
    int first_status = 0;
    int first_time = 0;
    std::string receipt_data;
    std::string transaction_id;
    std::string product_id;
    std::string pay_price_id;
    std::string apple_client_user;
    std::string google_id;
    std::string nickname;
    std::string avatar;
    std::string email;
    std::string scene;
    int is_test = 0;
    // The activity fields are shared by the ranking and activity setters, so one body can describe
    // only one activity at a time.
    int activity_id = 0;
    int activity_number = 0;
    int user_current_integral = 0;
    int team_id = 0;
    int otherUserid = 0;
    int level = 0;
    // The only field with a default other than zero or empty, and no setter changes it. Its odd
    // spelling is also the key, so renaming one must not alter the other.
    int isContailNewActivity = 1;
    std::string words;

    UserNetWork() = default;
    // Explicit, so that a bare int is not turned into a request body by accident.
    explicit UserNetWork(int id);
    UserNetWork(std::string str, std::string name);
    UserNetWork(std::string str, std::string name, std::string ava, std::string em);

    void SetReceivecode(std::string code);
    void SetQuestion(std::string qu, std::string con);
    void SetOnline(int isOnline, int status, int time);
    void SetBuy(std::string receipt, std::string transaction, std::string product, std::string price, int test);
    void SetIntegral(int id, int number, int current);
    void SetActivity(int id, int team);
    void SetOtherUserid(int otherId);
    void SetCompetiton(int id, int number, int integral, int _level);
    void SetPeak(int integral);
    void SetThanksGiving(int id, int number, int integral);
    void SetTeamIdValue(int value);
    void SetTeamId();
    void SetThanksGivingTeamId(int teamId, int id);
    void SetWords(std::string str);
    void SetScene(std::string str);

    // The calls follow the member order one by one. A new member needs a call at the same
    // position, or no visitor will see it. Every member is passed whatever its value, so a visitor
    // also meets the fields that do not concern the request at hand.
    template <class V>
    void Fields(V& v) {
        v("userid", userid);
        v("receive_code", receive_code);
        v("contact", contact);
        v("question", question);
        v("is_online", is_online);
        v("first_status", first_status);
        v("first_time", first_time);
        v("receipt_data", receipt_data);
        v("transaction_id", transaction_id);
        v("product_id", product_id);
        v("pay_price_id", pay_price_id);
        v("apple_client_user", apple_client_user);
        v("google_id", google_id);
        v("nickname", nickname);
        v("avatar", avatar);
        v("email", email);
        v("scene", scene);
        v("is_test", is_test);
        v("activity_id", activity_id);
        v("activity_number", activity_number);
        v("user_current_integral", user_current_integral);
        v("team_id", team_id);
        v("otherUserid", otherUserid);
        v("level", level);
        v("isContailNewActivity", isContailNewActivity);
        v("words", words);
    }
};

}  // namespace game
