#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "store/TickingPanel.h"

namespace engine {
class Image;
}

namespace game {

struct PassEvent;

// What the pass events' shops share: goods shown in numbered icons "bg/icon" n and "bg/text" n,
// own-kind goods kept for the event's board and flown there, the others paid through the
// shared rewards, and a close that runs once however many paths ask for it.
class PassShopPanel : public TickingPanel {
public:
    explicit PassShopPanel(const PassEvent& event) : event_(&event) {}

    const PassEvent& event() const { return *event_; }
    engine::Image* IconAt(int number) const;
    // Where icon `number` stands in the flying layer; the layer's origin without the icon.
    engine::Vec3 StartOf(int number) const;
    void OnClickedCloseBtn() override;
    // A purchase answered after its shop is gone: own-kind goods are kept for the board, the
    // others paid without flights, and the record saved.
    static void Deliver(const PassEvent& event, const std::vector<CommodityItem>& goods);

protected:
    // Fills icon and count text `number` with the good; false when the asset lacks the icon.
    bool ShowGood(int number, const CommodityItem& good) const;
    // Keeps an own-kind good for the board and flies it there, if the board is cached; true when
    // the good was of the own kind.
    bool KeepOwn(const CommodityItem& good, int number) const;
    std::string Name() const;

private:
    const PassEvent* event_;
};

}  // namespace game
