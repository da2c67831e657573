#pragma once

#include <vector>

#include "engine/Handle.h"
#include "events/loong/LoongLevel.h"
#include "events/loong/PieceBase.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class LoongPanel;

// The conveyor belt along upright row 16: its pieces loop right to left at one speed, and its
// two strips scroll beneath them.
class PieceConveyerBelt : public PieceBase {
public:
    static constexpr int kCell = 320;  // row 16, column 0
    static constexpr float kSpeed = 50;
    static constexpr float kSpacing = 68;
    static constexpr float kEntry = 400;
    static constexpr float kMinLoop = 800;
    static constexpr float kStrip1 = 16;
    static constexpr float kStrip2 = 32;

    engine::Text* CountText = nullptr;
    engine::Node* ItemsParent = nullptr;
    engine::Node* Tip = nullptr;
    engine::Node* Items1 = nullptr;
    engine::Node* Items2 = nullptr;
    engine::Node* PieceParent = nullptr;
    float PieceDistance = kMinLoop;
    PieceConveyerBeltData Data;
    engine::Handle<LoongPanel> Script;

    void Init(const PieceConveyerBeltData& data, LoongPanel& script);
    const PieceConveyerBeltData& GetData() const { return Data; }
    void GameDestory() override;

private:
    void DataInit();
    void NodeInit();
    void CountInit();
    void ItemsMoveAnimation();
    void PieceParentInit();
    void PieceAnimation(engine::Node* piece);
};

}  // namespace game
