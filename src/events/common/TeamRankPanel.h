#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "events/common/PeakConfigs.h"
#include "net/WorldRankUser.h"
#include "store/TickingPanel.h"
#include "ui/SlideItem.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class InfiniteSlidingView;
struct RankingRow;

// What a ranking row and the own row show: medal, name, place, points and reward slots.
struct TeamRankRow {
    static constexpr int kSlots = 3;
    engine::Image* Icon = nullptr;
    engine::Text* NameText = nullptr;
    engine::Text* RankText = nullptr;
    engine::Text* CountText = nullptr;
    std::array<engine::Node*, kSlots> Items{};

    void Bind(engine::Node& root);
    // `medal` 0 to 3 picks the medal picture; the band fills the reward slots. `name` is shown
    // as it stands, so callers pass it through TeamRanking::ShownName.
    void Show(int medal, int place, bool placeShown, const std::string& name, int points, const PeakItemConfigs* band) const;
};

// A row of the ranking list. The player's own entry shows the saved name and the local points;
// others show the server's, cut and with rich-text tags escaped.
class TeamRankItem : public SlideItem {
public:
    explicit TeamRankItem(const RankingRow& row) : ranking_(&row) {}
    void Init(int index, const std::any& data) override;
    const TeamRankRow& Row() const { return row_; }

private:
    const RankingRow* ranking_;
    TeamRankRow row_;
    bool bound_ = false;
};

// A team ranking's panel: the team's list of at most 50 rows with its podium and the own row,
// or the local view below 50 points; it closes itself when the ranking's time is up.
class TeamRankPanel : public TickingPanel {
public:
    static constexpr const char* kMedal = "icon/thanksGiving_rank_";

    explicit TeamRankPanel(const RankingRow& row) : ranking_(&row) {}
    InfiniteSlidingView* Content = nullptr;
    engine::Node* View = nullptr;
    engine::Node* Nodes = nullptr;
    TeamRankRow Items;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
    void OnClickedStartBtn();

    void NodeInit();
    void DataInit(const std::vector<WorldRankUser>& list);
    const RankingRow& ranking() const { return *ranking_; }

private:
    void ItemInit();
    engine::Node* At(const char* path) const;
    void Write(const char* path, int row);
    const RankingRow* ranking_;
};

}  // namespace game
