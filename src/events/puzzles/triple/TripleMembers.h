#pragma once

namespace game {

// The Triple rows of the shared lives, finish and pack panels.
class TripleMembers {
public:
    static constexpr const char* kVideoCode = "1015_2_1_1";
    static constexpr const char* kDiamondCode = "1015_2_1_2";
    static constexpr const char* kPackVideoCode = "1015_2_0";

    static void Register();
};

}  // namespace game
