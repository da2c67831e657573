#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "ui/NodeLookup.h"

namespace engine {
class Material;
class Node;
class Text;
}  // namespace engine

namespace game {

class GameDataMgr;
class Interface;
struct GameStageInfoExcelItem;

// The level badge of the top bar: the level number, the experience bar that trails the
// player's experience while stars fly, and the levels whose level-up panel has yet to show.
class LevelBar {
public:
    static const PartTable<LevelBar>& Parts();

    engine::Text* LevelText = nullptr;
    std::shared_ptr<engine::Material> LevelMaterial;
    std::shared_ptr<engine::Material> WaveMaterial;
    engine::Node* StarIcon = nullptr;
    std::string StarSprite = "icon/star";
    // Experience display: the bar trails PlayerData.Exp while stars fly.
    int LevelUpExp = 0;
    int ShowExp = 0;

    void Bind(const engine::Node& root);
    static const GameStageInfoExcelItem* StageRow(const GameDataMgr* tables, int level);

    void UpdateLevelUpExp(const GameDataMgr* tables);
    // The bar's fill for `exp`; full on a level without a row.
    float Fill(int exp) const;
    void Show() const;
    // Shows the bar and leaves every level its shown experience fills, for the HUD `hud`.
    void Rise(Interface& hud);
    std::optional<int> TakeLevelUp();
    bool HasLevelUp() const { return !pendingLevelUps_.empty(); }

private:
    // A level without a row (the table's last) cannot be left; its bar stays full.
    bool CanLeave() const { return LevelUpExp > 0 && ShowExp >= LevelUpExp; }
    void Leave(Interface& hud);
    static void Pay(Interface& hud, int reached);
    void ShowNextLevelUp(Interface& hud) const;

    std::deque<int> pendingLevelUps_;
};

}  // namespace game
