#pragma once

#include <string>

namespace game {

// One simulated racer.
struct SailboatItemInfo {
    int userid = 0;
    std::string nickname;
    std::string avatar;
    int integral = 0;  // score
    int json_userid = 0;  // avatar number
    int json_frame_id = 0;  // frame number
    int ranking = 0;  // place, 0 = first
    int number = 0;  // tie-break position of the last rescoring

    template <class V>
    void Fields(V& v) {
        v("userid", userid);
        v("nickname", nickname);
        v("avatar", avatar);
        v("integral", integral);
        v("json_userid", json_userid);
        v("json_frame_id", json_frame_id);
        v("ranking", ranking);
        v("number", number);
    }
};

}  // namespace game
