#pragma once

#include <string>

namespace game {

class CanvasMgr;
class GameDataMgr;
class LoongPanel;
struct LoongData;
struct LoongGameConfigsExcelItem;

// The Loong event's names and the look-ups its board shares.
class LoongEvent {
public:
    static constexpr const char* kBoardPanel = "LoongPanel";
    static constexpr const char* kSpritePrefix = "loong/";

    static LoongData& Data();
    // The level's row: the first whose Level matches; null when none does.
    static const LoongGameConfigsExcelItem* Row(const GameDataMgr& tables, int level);
    // A picture of the event's bundle by its own name ("lid_1_3_2" is "loong/lid_1_3_2").
    static std::string Sprite(const std::string& name) { return kSpritePrefix + name; }
    static LoongPanel* Board(const CanvasMgr& mgr);
    // The start panel's play: one life enters the saved level; a level the board refuses gives
    // the life back. False when refused.
    static bool Play(CanvasMgr& mgr);
};

}  // namespace game
