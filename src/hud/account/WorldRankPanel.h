#pragma once

#include <vector>

#include "engine/Handle.h"
#include "net/WorldRankUser.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class InfiniteSlidingView;
class WorldRankItem;

// The server's overall ranking: a recycled list of at most 150 players and the player's own row.
class WorldRankPanel : public BasePanel {
public:
    static constexpr const char* kName = "WorldRankPanel";
    static constexpr int kMaxRows = 150;

    engine::Text* TitleText = nullptr;
    WorldRankItem* Item = nullptr;
    InfiniteSlidingView* Content = nullptr;

    static const PartTable<WorldRankPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void DataInit(std::vector<WorldRankUser> list, int place);
    void ContentInit(std::vector<WorldRankUser> list);
    void OnClickedCloseBtn() override;
};

}  // namespace game
