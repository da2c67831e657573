/*
 * Holds the identity fields of a login as one flag and a set of strings, and lists them by key for
 * a visitor through Fields.
 */
#pragma once

#include <string>

namespace game {

// Login identity; replaced whole by the record a guest or account login returns.
struct UserLoginSave {
    bool hasSignIn = false;
    std::string timeStamp;
    std::string platformOS;
    std::string drivers;
    std::string packageName;
    std::string uuid;
    std::string version;
    std::string country;
    std::string nickname;
    // Text here, while the userid of a SailboatItemInfo is an int, so the two can't be compared
    // without a conversion.
    std::string userid;
    std::string accesstoken;
    std::string apple_client_user;
    std::string google_id;
    std::string google_token;
    std::string avatar;
    std::string email;
    std::string gaid;

    // The key strings match the member names exactly, mixed case and underscores included;
    // renaming a key changes what the visitor looks up or writes.
    template <class V>
    void Fields(V& v) {
        v("hasSignIn", hasSignIn);
        v("timeStamp", timeStamp);
        v("platformOS", platformOS);
        v("drivers", drivers);
        v("packageName", packageName);
        v("uuid", uuid);
        v("version", version);
        v("country", country);
        v("nickname", nickname);
        v("userid", userid);
        v("accesstoken", accesstoken);
        v("apple_client_user", apple_client_user);
        v("google_id", google_id);
        v("google_token", google_token);
        v("avatar", avatar);
        v("email", email);
        v("gaid", gaid);
    }
};

}  // namespace game
