/*
 * Declares the panel that keeps a Triple level's tile data, tile nodes and choose bar in step.
 * List holds the layered tile data, while ItemList finds a tile's node by its piece code. A
 * refresh replaces List first, then gathers the old nodes, rebuilds the grid and deals the new
 * tiles in the order held by created_. The rows registered for the life, finish and pack panels
 * call back in through Quit, Revive, LifeAnimation and FuncAnimation.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "events/puzzles/triple/TripleBar.h"
#include "events/puzzles/triple/TripleBoardRules.h"
#include "events/common/PuzzleLifeBar.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

class PoolMgr;
class TripleChooseItem;
struct TripleData;

// The Triple board: layers of tiles over one origin, the seven-slot choose bar below, the lives
// and the three props. A level lives only here; leaving loses its progress.
class TriplePanel : public BasePanel {
public:
    static constexpr int kPoolSize = 100;
    static constexpr int kPointRow = 537;
    static constexpr int kRewardTitleRow = 18;
    static constexpr float kLifeIconScale = 0.62f;
    static constexpr float kReturnFlight = 0.25f;
    // Tween time of one gather batch; kDealStep is the same for dealing. Batches run one after
    // another, so 20 tiles take three batches: 3 x 0.15 = 0.45 to gather and 3 x 0.2 = 0.6 to
    // deal.
    static constexpr float kGatherStep = 0.15f;
    static constexpr float kDealStep = 0.2f;
    static constexpr int kBatch = 8;
    // Ceiling for the Tip prop, counting the waiting tiles plus those it would add. 6 waiting and
    // 2 needed makes 8 and passes; 7 and 2 makes 9 and is refused.
    static constexpr int kMaxShown = 8;
    static constexpr float kEffectSeconds = 2;

    engine::Node* Grid = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* Choose = nullptr;
    engine::Text* LifeText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* LifeTimeBg = nullptr;
    engine::Node* LifeIcon = nullptr;
    engine::Node* LifeAdd = nullptr;
    engine::Node* LifeBtn = nullptr;
    engine::Text* DiamondText = nullptr;
    engine::Text* PointText = nullptr;
    // Each prop has the same four parts, handed to PropInit as a set. The icon is also the target
    // and the sprite source of the icons FuncAnimation sends flying.
    engine::Node* BackAdd = nullptr;
    engine::Node* BackCountObj = nullptr;
    engine::Text* BackCountText = nullptr;
    engine::Node* BackIcon = nullptr;
    engine::Node* TipAdd = nullptr;
    engine::Node* TipCountObj = nullptr;
    engine::Text* TipCountText = nullptr;
    engine::Node* TipIcon = nullptr;
    engine::Node* RefreshAdd = nullptr;
    engine::Node* RefreshCountObj = nullptr;
    engine::Text* RefreshCountText = nullptr;
    engine::Node* RefreshIcon = nullptr;

    // Replaced whole at the start of a refresh, so it disagrees with the nodes in ItemList until
    // ItemFinish has rebuilt them.
    TripleLayers List;
    std::map<std::string, engine::NodeHandle> ItemList;
    std::vector<TripleChooseItem*> WaitList;
    TripleBar bar;
    int FinishCount = 0;
    bool IsFinish = false;

    static const PartTable<TriplePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    // A tap on a tile; `status` false for the Tip prop, which skips the full-bar check.
    void OnClickedItemBtn(const TriplePieceData& info, bool status);
    void Quit();
    void Revive();
    void Finish();
    void LifeAnimation(engine::Vec3 position, int count);
    // Adds the stock itself through TripleEvent::AddProp, so a caller must not add it too. Type 0
    // is back, 1 is tip and anything else refresh.
    void FuncAnimation(engine::Vec3 position, int type, int count);
    void GuideThreeInit();
    void UpdateCall();

    void OnClickedAddLifeBtn();
    void OnClickedAddDiamondBtn();
    void OnClickedQuitBtn();
    void OnClickedBackBtn();
    void OnClickedPromatBtn();
    void OnClickedRefreshBtn();

    // The tile object of a piece code on the board; null when it is not there.
    engine::Node* Tile(const std::string& code) const;
    TripleChooseItem* GetIndexWait(int slot) const;
    int GetWaitCount() const;
    int Level() const { return level_; }

private:
    // Returned by reference because the props take their stock from it in place.
    static TripleData& Data();
    bool DataInit(int level);
    void GridInit(bool isLicens);
    engine::Node* CreateTriplePiece(const TriplePieceData& info, bool isLicens);
    engine::Node* Layer(int layer);
    void TripleItemRefreshStatus(const TriplePieceData& info);
    void CheckLowerStatus(const TriplePieceData& info);
    void RefreshGridOrderIndex(int layer);
    void CreateWaitTripleItem(const TriplePieceData& info, int slot, engine::Vec3 world);
    void RefreshWait();
    void RefreshWaitIndex();
    void RemoveOperate(int kind);
    void CheckFinish();
    void CreateEffect(engine::Vec3 position);
    void ReturnToBoard(TripleChooseItem& item);
    void CheckSuccess();
    void Success();
    void NextPoint();
    void ClosePanel();
    void ClearGrid();
    void LevelFault(int level);

    void BackInit();
    void TipInit();
    void RefreshInit();
    void PropInit(int count, engine::Node* add, engine::Node* badge, engine::Text* text, engine::Node* icon);
    void RefreshGrid();
    void ItemAnimation(std::vector<std::string> codes, size_t start);
    void ItemFinish();
    void ItemLicensAnimation(std::vector<std::string> codes, size_t start);

    void GuideInit();
    void GuideTwoInit();
    void ShowGuide(int step);
    void StopCountDown();
    void PlaySound(const char* name) const;
    void ShowTopMask() const;
    void HideTopMask() const;
    PuzzleLifeBar LifeBar() const;

    PoolMgr* pool_ = nullptr;
    // Cleared before a rebuild, since the deal that follows walks the whole list and would look up
    // codes of the old layout again.
    std::vector<std::string> created_;  // piece codes in creation order
    int level_ = 0;
};

}  // namespace game
