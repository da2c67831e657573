#pragma once

#include <any>
#include <array>
#include <vector>

#include "events/board_events/EventCountdownPanel.h"
#include "events/common/PeakConfigs.h"
#include "net/WorldRankUser.h"
#include "ui/SlideItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class InfiniteSlidingView;

// What a ranking row and the own row show: medal, name, place, points and reward slots.
struct EventRankRow {
    static constexpr int kSlots = 3;
    engine::Image* Icon = nullptr;
    engine::Text* NameText = nullptr;
    engine::Text* RankText = nullptr;
    engine::Text* CountText = nullptr;
    std::array<engine::Node*, kSlots> Items{};

    void Bind(engine::Node& root);
    // `medal` 0 to 3 picks the medal picture; the band fills the reward slots.
    void Show(int medal, int place, bool placeShown, const std::string& name, int points, const PeakItemConfigs* band) const;
};

// A row of the ranking list (AliceRankItem and twins). The player's own entry shows the saved
// name and the local points; others show the server's, with rich-text tags escaped.
class EventRankItem : public SlideItem {
public:
    explicit EventRankItem(const BoardEventRow& spec) : spec_(&spec) {}
    void Init(int index, const std::any& data) override;
    const EventRankRow& Row() const { return row_; }

private:
    const BoardEventRow* spec_;
    EventRankRow row_;
    bool bound_ = false;
};

// The ranking panel (AliceRankPanel and twins): the team's list of at most 50 rows with its
// podium and the own row, or the local view below 50 points.
class EventRankPanel : public EventCountdownPanel {
public:
    static constexpr const char* kMedal = "icon/thanksGiving_rank_";

    using EventCountdownPanel::EventCountdownPanel;
    InfiniteSlidingView* Content = nullptr;
    engine::Node* View = nullptr;
    engine::Node* Nodes = nullptr;
    EventRankRow Items;

    void AwakeInit() override;
    void OnClickedCloseBtn() override;
    void OnClickedStartBtn();

    void NodeInit();
    void DataInit(const std::vector<WorldRankUser>& list);

protected:
    std::string TimeText() override;

private:
    void ItemInit();
};

}  // namespace game
