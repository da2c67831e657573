#pragma once

namespace game {

// The Screw rows of the shared lives, finish and pack panels.
class ScrewMembers {
public:
    static constexpr const char* kVideoCode = "1027_2_1_2";
    static constexpr const char* kDiamondCode = "1027_2_1_1";
    static constexpr const char* kPackVideoCode = "1027_2_0";
    static constexpr const char* kLifeSprite = "icon/triple_life";

    static void Register();
};

}  // namespace game
