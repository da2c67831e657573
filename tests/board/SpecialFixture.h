#pragma once

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "core/SpecialTaskConfigs.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"

namespace game {
class CanvasMgr;
class Interface;
}  // namespace game

namespace board_test {

// The board fixture under the shipped game canvas with its panel manager and top bar, a saved
// store, and a special order chain of our own:
//   701 (after 0, trigger 1011): 1012 and 1021; pays 20 energy and 10 diamonds; clears chain 16
//   702 (after 701, trigger 1011): 1013; pays 50 coins and a chest item 1005
//   703 (after 999, trigger 1011): never offered
class SpecialFixture : public BoardFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lays the board as BoardFixture does and hands it the panel manager.
    void Open(const std::vector<Cell>& cells);
    static game::PlayerData& Player();
    static void SetSpecial(int id, game::SpecialTaskStatus status);
    // Taps the button at `path` under a panel of the manager.
    void Tap(const std::string& panel, const std::string& path) const;
    bool Active(const std::string& panel) const;
    engine::Node* PanelNode(const std::string& panel) const;
    // The player record as it was last written to storage.
    static game::PlayerData Stored();

    game::SpecialTaskConfigs chain_;
    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

}  // namespace board_test
