#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "events/puzzles/catchgoose/CatchGooseBar.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CatchGooseChooseItem;
class PoolMgr;

// The CatchGoose round: a pile of 3D items in the town's world object, the seven-slot bar and
// the delay row below it, a ten-minute clock, ten stage goals and the four props. A round's
// counters live only here; its changes to the event record are saved with the next save.
class CatchGoosePanel : public BasePanel {
public:
    static constexpr int kPileSize = 72;
    static constexpr int kRoundSeconds = 600;
    static constexpr int kWarnSeconds = 15;
    static constexpr int kReviveSeconds = 60;
    static constexpr int kPauseSeconds = 30;
    static constexpr int kStageEnergy = 5;
    static constexpr int kDescRow = 921;
    static constexpr int kRewardTitleRow = 18;
    static constexpr int kMaxShown = 8;
    static constexpr float kLifeIconScale = 0.62f;
    static constexpr float kMirrorHeight = 2.2f;
    static constexpr float kDelayPitch = 105;
    static constexpr float kDelayHeight = 106;
    static constexpr engine::Vec2 kDelayRestSize{360, 106};
    static constexpr float kEffectSeconds = 2;

    // Layout.
    engine::Text* TimeText = nullptr;
    engine::Text* LifeText = nullptr;
    engine::Text* LifeTimeText = nullptr;
    engine::Node* LifeTimeBg = nullptr;
    engine::Node* LifeIcon = nullptr;
    engine::Node* LifeAdd = nullptr;
    engine::Node* LifeBtn = nullptr;
    std::vector<engine::Node*> Items{nullptr, nullptr};
    engine::Node* Warn = nullptr;
    engine::Node* DeleteIcon = nullptr;
    engine::Node* DeleteAdd = nullptr;
    engine::Node* DeleteCount = nullptr;
    engine::Text* DeleteCountText = nullptr;
    engine::Node* TipsIcon = nullptr;
    engine::Node* TipsAdd = nullptr;
    engine::Node* TipsCount = nullptr;
    engine::Text* TipsCountText = nullptr;
    engine::Node* RefreshIcon = nullptr;
    engine::Node* RefreshAdd = nullptr;
    engine::Node* RefreshCount = nullptr;
    engine::Text* RefreshCountText = nullptr;
    engine::Node* PauseIcon = nullptr;
    engine::Node* PauseAdd = nullptr;
    engine::Node* PauseCount = nullptr;
    engine::Text* PauseCountText = nullptr;
    std::vector<CatchGooseChooseItem*> WaitList;
    engine::Node* WaitParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* Rect = nullptr;
    engine::Node* DelayParent = nullptr;
    engine::Node* DelayItem = nullptr;
    engine::Text* DescText = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::NodeHandle PropParent;

    // Round state.
    std::vector<int> DataOperate;
    std::vector<int> JumpDataOperate;
    int DataIndex = 0;
    CatchGooseBar bar;
    std::vector<int> DelayList;
    bool IsUpdate = false;
    bool IsUpdateProp = false;
    int DownTimeCount = 0;
    bool IsWarnAnimation = true;
    int CompleteCount = 0;
    int Level = 0;
    int GetRewardIndex = -1;
    bool IsFinish = false;
    int FinishCount = 0;

    static const PartTable<CatchGoosePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void Update() override;

    void Quit() { OnClickedCloseBtn(); }
    void Revive();
    void SetIsUpdate() { IsUpdate = true; }
    // One item into the bar, flying from `position`: a world point for a tap on the pile
    // (`isEvent`, refused by a full bar), a point in the panel's plane otherwise (never refused).
    bool OnClickedItemBtn(int type, engine::Vec3 position, bool isEvent);
    void OnClickedLifeBtn();
    void OnClickedQuitBtn();
    engine::Vec3 WorldToPanel(engine::Vec3 world) const;

    // Props and deliveries.
    void OnClickedDeleteBtn();
    void OnClickedTipsBtn();
    void OnClickedRefreshBtn();
    void OnClickedPauseBtn();
    void DelayAnimation();
    void OnClickedDelayBtn(engine::Node* item, int type);
    // Adds `count` to prop `type` (0 to 3) or to the lives (4) and flies up to eight icons
    // from `position`, a point in the reward layer.
    void ItemAnimation(engine::Vec3 position, int count, int type);

    void CheckProgress();
    int GetWaitCount() const;
    CatchGooseChooseItem* GetIndexWait(int slot) const;
    engine::Node* Pile() const { return PropParent.get(); }
    // The delay row's items in row order.
    std::vector<engine::Node*> DelayItems() const;

private:
    void GameStart() { IsUpdate = true; }
    void ClearRound();
    void ClearLayer(engine::Node* layer, bool toPool);
    void SetWorld(bool round);
    void CreateProp();
    int BackWaitCode();
    void CreateWaitTripleItem(int code, int type, int slot, engine::Vec3 position);
    void RefreshWait();
    void RefreshWaitIndex();
    void RemoveOperate(int type);
    void CreateEffect(engine::Vec3 position);
    void CheckFinish();
    void Finish();
    void Success();
    void PayStage(int stage);
    void DrawStage(int stage);
    void DrawMarker(engine::Node* marker, int number, bool lit, bool last);

    void UpdateCall();
    void LifeUpdate();
    void RefreshClock();
    void ResetWarn();
    void StartWarn();

    void DeleteInit();
    void TipsInit();
    void RefreshInit();
    void PauseInit();
    void LifeInit();
    void RefreshDelay();
    bool NoStock(int count, int type);
    void DelayInit();
    void FlyToDelay(CatchGooseChooseItem& item, engine::Node* copy, int type);
    void PauseArrived(engine::Node* copy);
    engine::Vec3 PanelPoint(const engine::Node* n) const;

    PoolMgr* pool_ = nullptr;
    int moving_ = 0;  // delay-row flights under the top mask
};

}  // namespace game
