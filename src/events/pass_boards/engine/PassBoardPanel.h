#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/PieceData.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/TweenSequenceRef.h"
#include "events/pass_boards/engine/PassBoard.h"
#include "events/pass_boards/engine/PassBoardConfigs.h"
#include "events/pass_boards/engine/PassBoardRow.h"
#include "events/pass_boards/engine/PassRecord.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

class GameDataMgr;
struct GuideItemConfigs;
class PassPiece;
class PoolMgr;
struct MergeItemInfoExcelItem;

// The panel half of every pass event board: building, opening, the countdown, the chest of
// waiting pieces, toasts, the pass button, flights and closing. The event's panel derives from
// it, gives its settings and record, and overrides the rule hooks where its event acts.
class PassBoardPanel : public BasePanel {
public:
    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* PassProgressText = nullptr;
    engine::Text* PassProgressCount = nullptr;
    engine::Text* PickTimeText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* ChestCountText = nullptr;
    engine::Text* CollectBtnText = nullptr;
    engine::Node* PassRed = nullptr;
    engine::Image* PassProgressIcon = nullptr;
    engine::Node* Chest = nullptr;
    engine::Image* ChestIcon = nullptr;
    engine::Node* CollectBtn = nullptr;
    engine::Node* PopText = nullptr;
    engine::Node* PopParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* Choose = nullptr;
    engine::Node* PieceParent = nullptr;
    int PassCount = 0;

    explicit PassBoardPanel(PassBoardRow settings = {});
    PassBoardPanel(const PassBoardPanel& other);
    PassBoardPanel& operator=(const PassBoardPanel&) = delete;

    // The parts every pass board's asset holds.
    static const PartTable<PassBoardPanel>& Parts();

    const PassBoardRow& settings() const { return settings_; }
    PassBoard& Board() { return board_; }
    const PassBoard& Board() const { return board_; }
    // Tests give their own tables and pool; the game's are found otherwise.
    void SetTables(const GameDataMgr* tables) { tables_ = tables; }
    const GameDataMgr* Tables() const { return tables_; }
    void SetPool(PoolMgr* pool) { pool_ = pool; }
    PoolMgr* Pool() const { return pool_; }
    const MergeItemInfoExcelItem* Row(int itemId) const;
    const MergeItemInfoExcelItem* Row(int mergeType, int level) const;

    // BasePanel.
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ApplicationPause() override { board_.ApplicationPause(); }
    void OnClickedCloseBtn() override;
    void Update() override;

    // Chest, Collect and the pass button.
    void ChestInit(bool isAnimation);
    void CheckCollect();
    void CheckCollectDelay();
    void OnClickedChestBtn();
    void ReduceChest();
    void OnClickedCollectBtn();
    void OnClickedPassBtn() { OpenPass(); }
    void OnClickedPickBtn();
    void PassInit();
    void UpdateCall();

    // A takeable piece leaves the board for the main board's reward chest; with `fly`, its icon
    // flies to that chest (or the HUD's play button).
    void TakeToMainChest(PassPiece& piece, bool fly);
    // Marked for the main chest in its table row, and not a currency piece.
    static bool Takeable(const PassPiece& piece);

    // Toasts, flights and effects.
    void ShowText(engine::Vec3 position, const std::string& text);
    engine::Vec3 ChestIconPosition() const;
    void ItemAnimation(engine::Vec3 position, int count, const std::string& sprite);
    void MergeItemAnimation(engine::Vec3 position, const std::string& icon, int num, std::function<void()> call,
                            float interval);
    void TripleEffect(engine::Vec3 position);
    std::string LanguageText(int row) const;

    // Pools and sounds the pieces share.
    engine::Node* TakeFromPool(const std::string& name);
    void GiveToPool(const std::string& name, engine::Node* node);
    static void PlaySound(const std::string& name);
    static int Now();
    bool UpdateWholeTime() const;

    // The event's record and pass rows.
    virtual PassRecord Record() = 0;
    virtual const std::vector<TreasuremapItemConfigs>& PassRows() const = 0;

    // Rule hooks; the defaults do nothing.
    virtual void FillRecord(PieceData&) const {}  // the record filler of every new piece
    virtual void ChainProgress(engine::Vec3, const std::string&, int, int) {}
    virtual void TouchStart() {}
    virtual void ShowDemand(engine::Vec3, int) {}
    virtual void TwoGuideInit() {}
    virtual void ThreeGuideInit(PassPiece&) {}
    // A piece that stands still for the board's own rules: no touch, no drop target.
    virtual bool PieceLocked(const PassPiece&) const { return false; }
    // A piece came to rest from the record or a flight in, or came out of a merge.
    virtual void PieceLanded(PassPiece&) {}
    virtual void PieceMerged(PassPiece&) {}
    // A confirmed tap the event's own rules act on; true when handled.
    virtual bool PieceTapped(PassPiece&) { return false; }
    // Whether a tap on the piece produces; the engine's rule by default.
    virtual bool ProducerReady(const PassPiece& piece) const;
    // A boxed piece beside a merge opens; the engine's box unlock by default.
    virtual void OpenBoxedNeighbour(PassPiece& piece);
    virtual bool PieceDraggable(const PassPiece&) const { return true; }
    // A touch on `touched` ended; it has left the board (IsDestroy) when the touch merged,
    // fed, collected or spent it.
    virtual void TouchEnd(const PassPiece& /*touched*/) {}
    // The piece's record or state was set, or a gesture on it ended: its event markers follow.
    virtual void PieceRefreshed(PassPiece&) {}
    // An ordinary merge's target, before its upgrade.
    virtual void PieceMerging(PassPiece&) {}
    // A tutorial that lets drops only merge: every other drop glides back.
    virtual bool OnlyMerges() const { return false; }

protected:
    virtual void GuideInit() {}
    virtual void OnBuilt() {}         // the event's building step
    virtual void OnOpenProgress() {}  // before the chest is shown
    virtual void OnOpenStrip() {}     // before the pass button
    virtual void OnOpenComplete() {}  // after the pass button
    virtual void AfterChestTaken() {}
    virtual void ChestPieceTaken(PassPiece&) {}  // the piece a chest tap just placed
    virtual void ChestTapped() {}  // after every chest tap, taken or refused
    virtual void OpenPass() {}
    virtual void OpenPick() {}
    virtual void OpenWelfare() {}
    void RefreshOrderCard();
    virtual void ClearExtras() {}  // the event's own effects, when the panel closes
    virtual void EverySecond() {}  // after the countdown's texts, once at opening and each second
    // The HUD button's countdown text.
    std::string HudTimeText() const;
    void ClosePanel();
    // Shows tutorial step `step` with its row filled in by `fill`; nothing without a row.
    void ShowGuideRow(int step, const std::function<void(GuideItemConfigs&)>& fill);
    // Boards whose grid or excluded cells change while they play.
    PassBoardRow& MutableSettings() { return settings_; }

private:
    void FindSceneObjects();
    void StartCountDown();
    void KillChestAnimation();
    void ChestIconLoopAnimation();
    void SetBoardEffects(bool on) const;
    void ClearEffects();
    void ReturnToOwnPools(engine::Node* parent);

    PassBoardRow settings_;
    PassBoard board_;
    const GameDataMgr* tables_ = nullptr;
    PoolMgr* pool_ = nullptr;
    engine::TweenSequenceRef collectDelay_;
};

}  // namespace game
