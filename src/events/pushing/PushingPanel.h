#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/Math.h"
#include "events/pushing/PushingRules.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class PoolMgr;
class PushItem;

// The card duel on screen: the deal, the turntable that shows who begins, the held card's
// drop, pushes and their column moves, the robot's hand, bounces of complete columns and the
// end. The top mask holds input except on the player's move.
class PushingPanel : public BasePanel {
public:
    static constexpr const char* kPanel = "PushingPanel";
    static constexpr const char* kItem = "PushItem";
    static constexpr engine::Vec3 kHeld{0, -10, 0};
    static constexpr float kStep = 98;

    engine::Text* DescText = nullptr;
    engine::Text* OneDescText = nullptr;
    engine::Text* OneNameText = nullptr;
    engine::Image* OneHead = nullptr;
    engine::Text* TwoDescText = nullptr;
    engine::Text* TwoNameText = nullptr;
    engine::Image* TwoHead = nullptr;
    engine::Node* OneContent = nullptr;
    engine::Node* TwoContent = nullptr;
    engine::Node* Turntable = nullptr;
    engine::Node* TurntableIcon = nullptr;
    engine::Node* Arrow = nullptr;
    engine::Node* GapParent = nullptr;
    engine::Node* PushParent = nullptr;
    engine::Image* Hand = nullptr;

    static const PartTable<PushingPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    engine::Vec3 GetPosition(int index, bool isOne) const;
    void EventPushItem(int index, int sort, bool isSelf);
    void RobotBeginMove();

    // The duel being played and its cards, for the tests and the frame's bench.
    const PushingGame& game() const { return game_; }
    PushItem* Card(int sort, int index) const;
    bool IsPlayerTurn() const { return playerTurn_; }

private:
    PoolMgr* Pool() const;
    void OneInit();
    void TwoInit();
    void NodeInit();
    void CreatePushItem();
    void TurntableInit();
    void PieceAnimation();
    void PieceAnimationFinish();
    void ShowHand(int index);
    void PieceShakeAnimation(int count);
    void PieceReturnAnimation(int sort, int column);
    void AfterReturn(int sort, int column);
    void ColumnAnimation(std::vector<int> list, float time, int sort, std::function<void()> call);
    void DetermineOperation(int sort);
    void Finish(int sort);
    void GuideInit();
    void TwoGuideInit();
    void ThreeGuideInit();
    void ClosePanel();
    void MaskOn(bool on);

    PushingGame game_;
    std::array<std::map<int, PushItem*>, 2> cards_;
    PushItem* piece_ = nullptr;
    bool playerTurn_ = false;
    int serial_ = 0;  // one per game: callbacks of an abandoned game do nothing
};

}  // namespace game
