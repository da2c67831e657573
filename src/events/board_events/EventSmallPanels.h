#pragma once

#include <functional>

#include "engine/Handle.h"
#include "store/TickingPanel.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct AliceData;
struct BoardEventRow;

// What the panels of a board event share: their event's row and record, and the one-second
// countdown for those that show one.
class EventSmallPanel : public TickingPanel {
public:
    explicit EventSmallPanel(const BoardEventRow& spec) : spec_(&spec) {}
    const BoardEventRow& spec() const { return *spec_; }
    AliceData& Record() const;
    void UpdateCall() override {}

protected:
    std::string Text(int row) const;
    void Write(const char* path, int row);
    engine::Node* At(const char* path) const;
    // Binds the button at `path` to a handler of this panel, when the asset has it.
    template <class P>
    void On(const char* path, void (P::*handler)()) {
        const engine::Handle<P> self = this->template handle<P>();
        BindButton(path, [self, handler] {
            if (P* panel = self.get()) (panel->*handler)();
        });
    }
    void BindButton(const char* path, std::function<void()> call);

    const BoardEventRow* spec_;
};

// The event's opening pop-up (start layout) and its closing one (end layout), which turns the
// unspent coins into gold once.
class EventStartPanel : public EventSmallPanel {
public:
    using EventSmallPanel::EventSmallPanel;
    bool IsStart = true;

    // One gold per `HalloweenDiv` × 10 coins, at least one when any are left.
    static int Gold(int coins);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void OnClickedStartBtn();
    void OnClickedHideBtn();
    void RewardInit();
    int Shown() const { return shown_; }

private:
    void EndDone();
    int shown_ = 0;
};

// Shown instead of the event below its level; its complete layout marks the early end.
class EventCompletePanel : public EventSmallPanel {
public:
    using EventSmallPanel::EventSmallPanel;
    bool IsComplete = false;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
};

class EventInfoPanel : public EventSmallPanel {
public:
    using EventSmallPanel::EventSmallPanel;
    void AwakeInit() override;
    void Init(const std::any& data) override;
};

// Buys 50 event energy for diamonds at 10 × 2^DiamondCount, or leads to the main board.
class EventEnergyPanel : public EventSmallPanel {
public:
    static constexpr int kEnergy = 50;
    static constexpr int kEnergyType = 61;
    // The blue button opens the main board; the row "Collect" says something else.
    static constexpr int kJumpRow = 10971;

    using EventSmallPanel::EventSmallPanel;
    static int Price(int diamondCount);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    // False when nothing was bought (too few diamonds, or no board event running).
    bool OnClickedBuyBtn();
    void OnClickedBuy() { OnClickedBuyBtn(); }
    void OnClickedJumpBtn();
};

}  // namespace game
