/*
 * Starts a countdown when the panel shows, rewrites its text on each tick and stops it before the
 * panel closes.
 */
#include "events/board_events/EventCountdownPanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "game/GameMgr.h"
#include "net/NetworkMgr.h"

namespace game {

void EventCountdownPanel::Init(const std::any&) {
    ShowAni();
    StartCountDown();
}

void EventCountdownPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    // Without a GameMgr the text still updates.
    if (director && !director->IsUpdateWholeTime) return;
    const std::string text = TimeText();
    if (!text.empty()) NodeLookup::WriteText(At("bg/TimeText"), text);
}

std::string EventCountdownPanel::TimeText() {
    // 86400 is one day in seconds: 1000 seconds after RefreshTime, 85400 remain.
    return "<sprite=0> " + UtilTools::TimeCountDown(Player().RefreshTime + 86400 - NetworkMgr::GetTime());
}

void EventCountdownPanel::OnClickedCloseBtn() {
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
