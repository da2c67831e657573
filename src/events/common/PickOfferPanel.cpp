/*
 * Builds a pick game's offers from one template and takes them, free or through billing. Each
 * offer's tap comes back to Take, which ends in the derived panel's Reward. If the panel is gone
 * when billing answers, the PaidAway action runs instead.
 */
#include "events/common/PickOfferPanel.h"

#include <algorithm>

#include "engine/Node.h"
#include "events/common/PickChain.h"
#include "net/PlatfromMgr.h"

namespace game {

PickOfferItem* PickOfferPanel::Offer(int slot) const {
    return slot >= 0 && slot < static_cast<int>(List.size()) ? List[static_cast<size_t>(slot)]->GetComponent<PickOfferItem>() : nullptr;
}

void PickOfferPanel::MakeOffers(engine::Node& item, engine::Node& content, int slots, const PickOfferLook& look) {
    // The template itself is slot 0, so 6 slots need 5 copies.
    List = {&item};
    for (int k = 1; k < slots; ++k) List.push_back(engine::Node::Instantiate(item, &content));
    const engine::Handle<PickOfferPanel> self = handle<PickOfferPanel>();
    for (size_t k = 0; k < List.size(); ++k) {
        auto* offer = List[k]->GetComponent<PickOfferItem>();
        if (!offer) offer = List[k]->AddComponent<PickOfferItem>();
        offer->SetBgIndex(static_cast<int>(k), look);
        offer->taken = [self](PickOfferItem& taken) {
            if (PickOfferPanel* panel = self.get()) panel->Take(taken);
        };
    }
}

void PickOfferPanel::Take(const PickOfferItem& offer) {
    if (!offer.Data) return;
    // Copied now, because the offer may show other data by the time billing answers.
    const int priceId = offer.Data->PriceId;
    if (offer.Data->Free()) return Reward(priceId);
    PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const engine::Handle<PickOfferPanel> self = handle<PickOfferPanel>();
    // PaidAway is asked before the purchase starts, while the panel still exists; its result must
    // therefore not rely on the panel.
    bridge->Buy(priceId, PickChain::Tag(activity_, tagPart_, priceId), [self, priceId, away = PaidAway()] {
        if (PickOfferPanel* panel = self.get()) return panel->Reward(priceId);
        if (away) away();
    }, nullptr);
}

void PickOfferPanel::SendTaken(int priceId) const {
    if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(PickChain::Tag(activity_, tagPart_, priceId));
}

void PickOfferPanel::Rotate() {
    // Turns only the list: a, b, c becomes b, c, a. The items keep their Index until Init is
    // called on them again.
    if (!List.empty()) std::rotate(List.begin(), List.begin() + 1, List.end());
}

}  // namespace game
