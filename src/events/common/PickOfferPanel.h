#pragma once

#include <functional>
#include <vector>

#include "events/common/PickOfferItem.h"
#include "store/TickingPanel.h"

namespace engine {
class Node;
}

namespace game {

// What the pick games' panels share: their offers, made once from the layout's template, the
// open offer taken free or bought (the tag: activity, part, price id), and the column or grid
// turning by one once an offer is gone.
class PickOfferPanel : public TickingPanel {
public:
    std::vector<engine::Node*> List;

    PickOfferItem* Offer(int slot) const;

protected:
    PickOfferPanel(int activity, int tagPart) : activity_(activity), tagPart_(tagPart) {}

    // `slots` offers: the template `item` and its copies under `content`, in slot order.
    void MakeOffers(engine::Node& item, engine::Node& content, int slots, const PickOfferLook& look);
    // The open offer: a free one at once, a paid one once billing says so.
    void Take(const PickOfferItem& offer);
    // The analytics code of an offer taken.
    void SendTaken(int priceId) const;
    // The first offer goes to the end of the list.
    void Rotate();

    // Pays the taken offer and shows its goods.
    virtual void Reward(int priceId) = 0;
    // What a purchase that succeeds after the panel went does; nothing by default.
    virtual std::function<void()> PaidAway() const { return nullptr; }

private:
    int activity_;
    int tagPart_;
};

}  // namespace game
