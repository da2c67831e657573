/*
 * Declares the play screen on which goods come out of a box and are dropped on numbered slots
 * before a countdown runs out. A good made by CreateGoods is offered to CheckCoincide, which hands
 * a fitting one to CompleteAnimation; the placement that fills the house leads on to Success. The
 * clock runs on DowncountTimeCount and IsUpdate, placing runs on CompleteList, and both are
 * mirrored into the record behind DressHooks::Data(). Finish stops play at zero with the state
 * saved, and Revive goes on from there with the same goods.
 */
#pragma once

#include <functional>
#include <any>
#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class DressEvent;
class DressItem;

// One house furnished against the clock: the box gives goods, the player drops each on its
// slot, three props help; zoom and pan are kept with the house in the record.
class DressPanel : public BasePanel {
public:
    static constexpr int kBoxGuideStep = 246;
    static constexpr int kGoodGuideStep = 247;
    static constexpr int kPlacedGuideStep = 248;
    static constexpr int kSlotGuideStep = 249;

    engine::Text* TimeText = nullptr;
    engine::Node* HouseParent = nullptr;
    engine::Node* GoodsParent = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* TripleParent = nullptr;
    engine::Node* NodeParent = nullptr;
    engine::Node* TipAdd = nullptr;
    engine::Node* TipCountObj = nullptr;
    engine::Text* TipCountText = nullptr;
    engine::Node* TipIcon = nullptr;
    engine::Node* TimeAdd = nullptr;
    engine::Node* TimeCountObj = nullptr;
    engine::Text* TimeCountText = nullptr;
    engine::Node* TimeIcon = nullptr;
    engine::Node* HelpAdd = nullptr;
    engine::Node* HelpCountObj = nullptr;
    engine::Text* HelpCountText = nullptr;
    engine::Node* HelpIcon = nullptr;
    engine::Image* Red = nullptr;
    engine::Node* Box = nullptr;
    engine::Node* Rect = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* Lanunch = nullptr;
    engine::Node* BoxRaycast = nullptr;
    engine::Node* TextParent = nullptr;
    // Indexed by prop type, 0 Tip, 1 Time, 2 Help, the same numbers that PropInit and
    // DressPickAnimation take.
    std::array<engine::Node*, 3> IconList{};
    engine::Node* Btn = nullptr;
    engine::Image* CirItem = nullptr;
    engine::Node* Amplify = nullptr;
    engine::Node* Reduce = nullptr;
    DressEvent* Touch = nullptr;
    // Seconds left. ChangeDownTime sets this and the record's copy together; writing only one lets
    // them drift apart.
    int DowncountTimeCount = 0;
    int HouseIndex = 1;
    engine::Node* House = nullptr;
    float IconWidth = 0;
    float IconHeight = 0;
    bool IsUpdateNodeParentPosition = true;
    // Slot numbers already filled, counted from 1. CheckCoincide refuses a slot that is listed, so
    // the size can be compared with Slots() to tell a full house.
    std::vector<int> CompleteList;
    // While false, UpdateDownTime returns before it touches the time, though the routine behind it
    // keeps ticking.
    bool IsUpdate = false;
    bool IsRevive = false;
    // Slot marked by the Help circle, or -1 for none; filling that slot sets it back to -1.
    int CirIndex = -1;
    int ArtLevel = 1;  // the house level its slot art is named by

    static const PartTable<DressPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedQuitBtn();
    void Quit() { OnClickedCloseBtn(); }

    // --- house, goods, placing
    void OnClickedBoxBtn();
    // More than a test: true means the good has been placed and the record changed. The position
    // is in the local space of GoodsParent.
    bool CheckCoincide(engine::Node* good, engine::Vec3 position, int slot);
    bool CheckPlace(int slot) const;
    bool GetBoxStatus() const;
    engine::Vec3 GetPosition(engine::Vec2 screenPoint) const;
    engine::Vec2 GetRangeSize() const;
    // Numbers run from 1 to Slots(). Loops over that range use the result without a null test, so
    // each number in it must have a node.
    engine::Node* Slot(int slot) const;
    int Slots() const;
    void ChangeAdriftData(const DressItem& good) const;
    // Pass save as false when the caller still has changes to make and saves them together itself.
    void RemoveAdrift(int slot, bool save) const;
    void ChangeCompleteData() const;
    std::vector<DressItem*> Goods() const;

    // --- zoom and pan
    float GetNodeScale() const;
    void SetNodeScale(engine::Vec3 scale);
    void ButtonSetNodeScale(engine::Vec3 scale);
    void UpdateNodeParentPosition(float dx, float dy);
    void ChangeParentPositionScale(engine::Vec3 position, float scale) const;
    void OnClickedScaleBtn();
    void SetIsUpdateNodeParentPosition(bool value);
    void DelayIsUpdateNodeParentPosition();

    // --- clock and props
    void ChangeDownTime(int seconds);
    void CountdownInit();
    void UpdateDownTime();
    void Pause();
    void Resume();
    void Revive();
    void DressPickAnimation(engine::Vec3 fromWorld, int type, int count);
    void FinishGuide();
    void OnClickedTipBtn();
    void OnClickedTimeBtn();
    void OnClickedHelpBtn();

private:
    // A tween on `target` that only waits, so killing the target's tweens cancels it.
    static void After(engine::Node* target, float seconds, std::function<void()> call);
    void CreateHouse();
    void GoodsInit();
    void BoxInit();
    void PlayBox(const char* clip) const;
    void CheckGoods();
    void BoxAnimation();
    // A position with x and y both 0 means the good has no place yet and gets a random one.
    void CreateGoods(int slot, engine::Vec3 position);
    void FlyOut(engine::Node* good, engine::Vec3 rest);
    void CompleteAnimation(engine::Node* good, engine::Vec3 target, int slot);
    void Success();
    void UpdateProgress();
    void HouseMaskInit();
    void ShowPlaced(int slot);
    void NodeInit();
    void AmplifyReduceInit();
    void StartCountdown();
    void CountdownAnimation();
    void Finish();
    void TextAnimation(const std::string& text);
    void PropInit(int type);
    void CreateCir(int slot);
    void HouseIconInit(int slot);
    void FinishHouseAnimation();
    void BoxGuide();
    void GoodGuide(const DressItem& good);
    void PlacedGuide();
    void ClosePanel();
    // Kept so that a new start can stop the loop before it.
    engine::RoutineHandle countdown_;
};

}  // namespace game
