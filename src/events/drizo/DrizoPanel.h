#pragma once

#include <any>
#include <map>

#include "events/drizo/DrizoRules.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Collider2D;
class Node;
}  // namespace engine

namespace game {

class DrizoGridItem;
class PoolMgr;

// The water grid: 99 tiles over 99 colliders; a tile dropped on an equal neighbour removes
// both and switches their colliders off, while drops fall from above every ten frames (600 over
// the panel's life), so removed cells open paths for the water.
class DrizoPanel : public BasePanel {
public:
    static constexpr const char* kName = "DrizoPanel";
    static constexpr float kPairSeconds = 0.1f;
    static constexpr float kBackScale = 0.2f;

    engine::Node* GridParent = nullptr;
    engine::Node* CollilderParent = nullptr;
    engine::Node* ColliderItem = nullptr;
    engine::Node* WaterParent = nullptr;
    DrizoCheckerboardData Operate;
    std::map<int, DrizoGridItem*> ItemList;
    std::map<int, engine::Node*> ColliderList;
    DrizoDrops Drops;
    bool IsUpdate = false;

    static const PartTable<DrizoPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void Update() override;
    void OnClickedCloseBtn() override;

    // The drop test: pairs the tile with an equal live neighbour under `position`, or sends it
    // back to its cell. Always -1.
    int PositionCheckPiece(DrizoGridItem& tile, engine::Vec3 position);
    DrizoGrid Grid() const;
    int DropCount() const;

private:
    PoolMgr* Pool() const;
    void MakeDrop();
    void BackAnimation(DrizoGridItem& tile);
    void SwitchOff(int cell);
    void ClosePanel();
};

}  // namespace game
