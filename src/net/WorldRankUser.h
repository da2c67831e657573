#pragma once

#include <string>

namespace game {

// One row of a server ranking.
struct WorldRankUser {
    std::string userid;
    std::string nickname;
    std::string avatar;
    std::string stage;  // the player's level as shown
    std::string experience;
    std::string coin;
    std::string ranking;
    int json_userid = 0;    // head picture number
    int json_frame_id = 0;  // frame picture number
    int integral = 0;

    template <class V>
    void Fields(V& v) {
        v("userid", userid);
        v("nickname", nickname);
        v("avatar", avatar);
        v("stage", stage);
        v("experience", experience);
        v("coin", coin);
        v("ranking", ranking);
        v("json_userid", json_userid);
        v("json_frame_id", json_frame_id);
        v("integral", integral);
    }
};

}  // namespace game
