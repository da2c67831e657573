#pragma once

#include <string>

namespace game {

// One earlier feedback message of the player with the team's reply.
struct FedbackInfo {
    std::string question;
    std::string create_time;  // Unix seconds as text
    std::string content;
    std::string reply_time;

    template <class V>
    void Fields(V& v) {
        v("question", question);
        v("create_time", create_time);
        v("content", content);
        v("reply_time", reply_time);
    }
};

}  // namespace game
