#pragma once

#include <map>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/TaskStripHooks.h"
#include "core/TaskItemInfoExcelItem.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class CanvasMgr;
class CheckerboardPanel;
class GameDataMgr;
class SpecialTaskItem;
class TaskItemMgr;

// The orders strip above the main board: the order cards, the reward chest, the mission and
// special-order buttons and the events' widgets. It fills itself from the open orders, keeps one
// card per character for the ordinary orders, puts completable cards first and hands the
// chest's items out onto the board. It lives on the board panel, which calls it when it opens,
// changes and ticks.
class TaskMgr : public engine::Behaviour {
public:
    using Counts = std::map<int, int>;

    static constexpr const char* kStripPrefab = "prefab/TaskStrip";
    static constexpr float kCardWidth = 246;
    static constexpr float kCardHeight = 420;

    engine::Node* ContentSize = nullptr;
    engine::Node* MissionBtn = nullptr;
    engine::Node* MissionBtnTip = nullptr;
    engine::Node* Chest = nullptr;
    engine::Image* ChestIcon = nullptr;
    engine::Text* ChestText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* SpecityContent = nullptr;
    engine::Node* SpecialBtn = nullptr;
    engine::Image* SpecialIcon = nullptr;
    engine::Node* MonopolyBtn = nullptr;
    engine::Text* MonopolyText = nullptr;
    engine::Text* MonopolyCountText = nullptr;

    // Filled by the composition floor; every new strip starts with the installed set.
    TaskStripHooks hooks;
    static TaskStripHooks& InstalledHooks();

    // The parts bound from the strip's prefab.
    static const PartTable<TaskMgr>& Parts();

    // The strip of the board in the scene, or null.
    static TaskMgr* Find();

    void Awake() override;
    void Update() override;

    CheckerboardPanel* board() const { return board_; }
    const GameDataMgr* tables() const;
    CanvasMgr* canvasMgr() const;
    const TaskItemInfoExcelItem* Row(int id) const;
    std::vector<TaskItemMgr*> Cards() const;
    // The events' cards on this strip, by name: each joins as it is made, so a recount reaches
    // them without searching the scenes. Null when none of that name and type has joined or
    // it has been destroyed.
    void JoinCard(const std::string& name, engine::Behaviour& card);
    template <class Card>
    Card* EventCard(std::string_view name) const {
        return dynamic_cast<Card*>(JoinedCard(name));
    }

    // Opening and filling.
    void Init();
    void ContentInit(bool isAnimation, const Counts& counts);
    void SpecityContentInit(bool isAnimation, const Counts& counts);
    // The special order's card: ticked complete, sent off (then its slot hides), hidden.
    void CompleteSpecity();
    void DestroySpecialTask();
    void HideSpecialContent();
    SpecialTaskItem* SpecialCard() const;
    // The board's list of wanted items, from the cards and the running special order.
    void TaskListInit();
    void OnClickedSpecialBtn();
    void AddContentAddItem();
    void AddConetentChildren(int id, const Counts& counts);
    void EmptyTask();
    void CheckTask(const Counts& counts);
    void UpdateTaskItem();

    // The order list.
    bool CheckSeasonCardTask() const;
    void TimeOutReduceTask();
    void TimeOutReduceHalloweenLimitedTask();
    std::vector<std::pair<int, int>> IsUseKnapsack(const std::vector<int>& list) const;
    // Where a handed-in order's flights start and end (world space): the pieces' target, the
    // collection events' progress, the card itself (the piggy bank) and its coin icon.
    struct OrderPoints {
        engine::Vec3 flightTarget;
        engine::Vec3 progress;
        engine::Vec3 card;
        engine::Vec3 coin;
    };
    // An order handed in: pieces taken, list advanced, coins and chest item paid, the events
    // and the piggy bank fed, one save.
    void CompleteTask(const TaskItemInfoExcelItem& row, const OrderPoints& at);

    // The board's order checks.
    void AppearNewPieceCheck(int itemId);
    void CheckInsertTask();
    void CheckResident(const Counts& counts);
    void ResidentInit();

    // The reward chest.
    void ChestIconInit(bool isAnimation);
    void AddChest(int itemId);
    void OnClickedChestBtn();
    void ReduceChest();
    engine::Vec3 ChestIconPosition() const;
    void KillAllAnimation();

    // Buttons.
    void TipInit();
    void OnClickedMissionBtn();
    void SpecialInit();
    void TriggerSpecial(const Counts& counts);
    void CompleteSpecity(const Counts& counts);
    SpecialTaskItem* TakeSpecialCard();
    // The dice event's button: shown while it runs, with the top bar's countdown and the dice.
    void MonopolyInit();
    void OnClickedMonopolyBtn();
    // An event's share of a handed-in order flies from `from` (effect layer) to its strip button,
    // as its module's row says; nothing without one.
    void ButtonFlight(int activity, engine::Vec3 from, int count);

    // Scrolling.
    void MoveView(float x);
    void SetContentPosition(float x);
    void MoveStatus(bool enabled);
    void ContentSizeFitter();

    // Every 30th frame of the board, and every frame for the characters.
    void SlowTick();
    void UpdateTime(int time);
    void UpdateRole(float distance);

    void OxygenAnimation(engine::Vec3 from, engine::Vec3 to, const std::string& sprite, int count);
    // A point of this node's space in the effect layer of the panel manager.
    engine::Vec3 EffectPosition(const engine::Node* n) const;
    // The board's records and everything else the player holds, in one save.
    void Save() const;

private:
    void BindBoard();
    void ConnectGuide();
    void BindFields(engine::Node& strip);
    Counts HeldCounts() const;
    TaskItemMgr* TakeCard(const TaskItemInfoExcelItem* row);
    std::vector<TaskItemMgr*> FillCards(bool isAnimation);
    void SetContentSibling();
    void ClearFirstCardIn(int from, int to);

    engine::Behaviour* JoinedCard(std::string_view name) const;

    CheckerboardPanel* board_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
    std::map<std::string, engine::Handle<engine::Behaviour>, std::less<>> eventCards_;
};

}  // namespace game
