#pragma once

namespace engine {
class Node;
}

namespace game {

struct BoardEventRow;

// The event's fixed card on the main board's order strip (AliceTaskItem and twins): the shared
// event energy, shown while the event runs, and the way onto its board.
class EventMainCard {
public:
    static engine::Node* Find(engine::Node& strip, const BoardEventRow& spec);
    static void Init(engine::Node& card, const BoardEventRow& spec);
    static void UpdateProgress(engine::Node& card);
    static void UpdateTime(engine::Node& card, const BoardEventRow& spec);
    static void OnClickedBtn(const BoardEventRow& spec);
    // The event's minimum player level; 0 without a schedule.
    static int MinLevel(const BoardEventRow& spec);
};

}  // namespace game
