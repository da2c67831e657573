#pragma once

#include <string>
#include <vector>

#include "core/PieceTypeConfigs.h"
#include "core/data/PieceTypeData.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class AtlasPanel;
struct MergeItemInfoExcelItem;

// The atlas's list of groups. Rows are made one per 0.05 s and kept between openings.
class AtlasPiece : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 308;
    static constexpr float kBarHeight = 28;

    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    AtlasPanel* Atlas = nullptr;

    // The progress bar's width for a group's (total, found): min(308, found / total × 308), 0
    // for a group without levels.
    static float BarWidth(int total, int found);

    void Bind(AtlasPanel& atlas);
    void Init();
    void OnClickedItemBtn(int index);
    void TipsInit(const std::vector<int>& list);
    std::vector<engine::Node*> Rows() const;

private:
    engine::Routine Build();
    void FillRows();
    void FillRow(engine::Node& row, const PieceTypeItemsConfigs& group, int index);

    engine::RoutineHandle build_;
};

// One chain of a group: a cell per level, the found ones shown, each waiting level with its
// claim button.
class AtlasElementItem : public engine::Behaviour {
public:
    static constexpr float kWidth = 574;
    static constexpr float kRowHeight = 142;
    static constexpr float kIconFit = 100;
    static constexpr int kClaimRow = 53;

    engine::Text* NameText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::vector<const MergeItemInfoExcelItem*> List;
    const PieceTypeData* Info = nullptr;
    PieceType RewardType = PieceType::Gem;
    int RewardCount = 0;

    void Bind();
    void Init(std::vector<const MergeItemInfoExcelItem*> list, int name, PieceType type, int count);
    void OnClickedRewardBtn(int index);
    std::vector<engine::Node*> Cells() const;

private:
    engine::Routine Build();
    void FillCells();
    void FillCell(engine::Node& cell, int index);
    void FindInfo();

    engine::RoutineHandle build_;
};

// The chains of one group, a block each, made one per 0.05 s.
class AtlasElement : public engine::Behaviour {
public:
    AtlasPanel* Atlas = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::vector<PieceTypeDescConfigs> List;
    PieceType RewardType = PieceType::Gem;
    int RewardCount = 0;

    void Bind(AtlasPanel& atlas);
    void Init(const std::vector<PieceTypeDescConfigs>& list, PieceType type, int count);
    void OnClickedBackBtn();
    std::vector<AtlasElementItem*> Blocks() const;

private:
    engine::Routine Build();
    void FillBlocks();

    engine::RoutineHandle build_;
};

}  // namespace game
