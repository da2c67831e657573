#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/BoardEventTaskExcelItem.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

class EventBoardPanel;
struct BoardEventRow;

// The text of the event's countdown on the top bar.
std::string EventCountdown(const BoardEventRow& spec);

// One order card of an event's strip (AliceTaskItemMgr and twins), a pooled object.
struct EventTaskCard {
    engine::NodeHandle node;
    const BoardEventTaskExcelItem* Info = nullptr;
    bool IsDestory = false;
    bool IsComplete = false;
    int CompleteCount = 0;
    std::vector<bool> ticks;

    int GetItemId() const { return Info ? Info->Id : 0; }
};

// The order strip above an event board (AliceTaskMgr and twins): the cards of the open orders,
// the chest, the exchange card and the ranking card; on Alice also the quit, exchange, ranking,
// gift and pick buttons.
class EventTaskStrip : public engine::Behaviour {
public:
    static constexpr float kCardWidth = 246;
    static constexpr float kDoneDelay = 1.45f;

    explicit EventTaskStrip(EventBoardPanel& board) : board_(&board) {}

    std::vector<EventTaskCard> cards;  // in strip order
    int ShownRankTime = 0;  // RankTime at the last UpdateTime

    // Fills the panel's strip slots with this strip.
    static void Install(EventBoardPanel& board);
    static EventTaskStrip* Of(const EventBoardPanel& board);

    void Init();
    void ContentInit(bool isAnimation, const std::map<int, int>& counts);
    void AddContentAddItem();
    void CheckTask(const std::map<int, int>& counts);
    void UpdateTime(int now);
    // The complete button of the card of order `id`; false when no ready card has it.
    bool OnClickedCompleteBtn(int id);
    void ChestIconInit(bool isAnimation);
    void AddChest(int itemId);
    void OnClickedChestBtn();
    void ReduceChest();
    engine::Vec3 ChestIconPosition() const;
    // The exchange card: coin balance, countdown and tip.
    void UpdateProgress();
    // The coin flight of a completed order landed.
    void CoinsLanded(int coins);
    std::vector<int> Order() const;

private:
    const BoardEventTaskExcelItem* Row(int id) const;
    void NewCard(const BoardEventTaskExcelItem& row, bool isAnimation);
    void LayCard(EventTaskCard& card, const std::map<int, int>& counts);
    void ClearCard(EventTaskCard& card);
    void ContentSizeFitter();
    void PlaceCards();
    void BindButtons();
    engine::Node* Find(const char* path) const;

    EventBoardPanel* board_;
    engine::Node* content_ = nullptr;
};

}  // namespace game
