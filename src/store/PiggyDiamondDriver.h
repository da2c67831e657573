#pragma once

namespace game {

class Interface;

// The piggy bank's HUD button, its countdown, start and end pop-ups, and its red dot. The bank
// also ends once its ladder is complete.
class PiggyDiamondDriver {
public:
    static constexpr const char* kPanel = "PiggyBankDiamondPanel";

    explicit PiggyDiamondDriver(Interface& hud) : hud_(hud) {}

    void UpdatePiggyDiamondTime(int t) const;
    // Whether the bank's red dot shows: its count inside the bank's band.
    static bool TipShown();

private:
    void QueuePanel(bool ending) const;
    void BoardItem() const;

    Interface& hud_;
};

}  // namespace game
