#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"

namespace engine {
class Node;
}

namespace game {

struct PassEvent;
struct PassRewardRow;

// What the end panels share: the list of the current step shown as rows under `Content`,
// copies of `Item` made one every 0.05 s and reused by later steps, and the fly-out of a
// list that has just been paid.
class PassRewardListPanel : public BasePanel {
public:
    PassRewardListPanel(const PassRewardRow& copy, const PassEvent& event) : copy_(&copy), event_(&event) {}

    static constexpr float kRowInterval = 0.05f;
    static constexpr float kIconFit = 128;
    // Language rows of the offers.
    static constexpr int kVipTitleRow = 650;
    static constexpr int kSuperTitleRow = 651;
    static constexpr int kOfferDescRow = 295;
    static constexpr int kCollectRow = 239;

    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    std::vector<CommodityItem> List;

    void ViewInit();
    void ContentInit();
    void CreateItem();
    void ItemInit(int index);
    void StopRows();
    int Rows() const;
    // Each entry flies from its row, or from the list's origin while its row is not made yet.
    void FlyList() const;
    // The last step's list: what the event still owes. With nothing owed the event's end is
    // over (cleared and saved) and false comes back.
    bool FillFinal();
    // Pays the list, clears the event's end and saves in one step, then flies it.
    void PayFinal();
    // The reached rewards of a track (1 VIP, 2 super) of the event's pass.
    std::vector<CommodityItem> TrackList(int track) const;

protected:
    const PassRewardRow* copy_;
    const PassEvent* event_;

private:
    engine::Routine CountDown();

    engine::RoutineHandle rows_;
};

}  // namespace game
