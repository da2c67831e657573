#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"
#include "events/blindbox/BlindboxRules.h"

namespace engine {
class Text;
}

namespace game {

class CanvasMgr;
struct BlindboxData;

// The prize draws' ties to the running game: the record, the stage on the top bar, the start
// check and the settling of a draw. Each draw is charged, counted, paid and recorded in one
// step and saved once, when it is decided; the result screens only show it.
class BlindboxEvent {
public:
    static constexpr const char* kPanel = "BlindboxPanel";
    static constexpr int kHudGuideStep = 82;
    static constexpr int kPanelGuideStep = 83;

    static BlindboxData& Data();
    static const BlindboxConfigs& Configs();
    static bool IsRunning();
    // The panels' countdown: `prefix` and the top bar's Blindbox text, while the game clock runs.
    static void WriteCountdown(engine::Text* text, const std::string& prefix = "");

    // The click of the single draw: false (the store opens) without the price; else the
    // analytics code goes out.
    static bool StartSingle(CanvasMgr* mgr);
    // The single draw's box chosen: the meters move by one and reset where they allow a colour,
    // the price is charged, the prize paid and recorded, all saved at once. The index of the box;
    // nothing is paid when the price can no longer be charged.
    static int SettleSingle(const BlindboxSet& set);
    // The ten-draw's click: false (the store opens) without the price; else charged, all ten
    // prizes paid and recorded, the meters moved by ten, saved.
    static bool SettleTen(CanvasMgr* mgr, const BlindboxSet& set);
    // The guarantee prize due after a draw, paid, recorded and taken off the meter, saved.
    static std::optional<BlindboxItemRewardConfigs> SettleGuarantee();

    // The pending check "CheckBlindbox": once per record, for a player still due the guide.
    static void CheckBlindbox(CanvasMgr& mgr);

private:
    static bool Charge(int price);
};

}  // namespace game
