/*
 * Gives the event's panels one place to find each other, the player's record, the lives rule and
 * the schedule. The panel look-ups return null for a panel that is missing or of another class, so
 * callers must test the result. Data hands out the live record, and AddProp changes it in place
 * without saving it.
 */
#include "events/puzzles/catchgoose/CatchGooseEvent.h"

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/CatchGooseData.h"
#include "core/schedule/CatchGooseInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "events/puzzles/catchgoose/CatchGooseStartPanel.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"

namespace game {

CatchGoosePanel* CatchGooseEvent::Round(const CanvasMgr& mgr) {
    return dynamic_cast<CatchGoosePanel*>(mgr.GetPanel(kRoundPanel));
}

CatchGoosePanel* CatchGooseEvent::ShowingRound(const CanvasMgr& mgr) {
    CatchGoosePanel* round = Round(mgr);
    return round && round->node()->activeInHierarchy() ? round : nullptr;
}

CatchGooseStartPanel* CatchGooseEvent::Start(const CanvasMgr& mgr) {
    return dynamic_cast<CatchGooseStartPanel*>(mgr.GetPanel(kStartPanel));
}

const LivesRule& CatchGooseEvent::Lives() {
    static const LivesRule rule{3, 7200};
    return rule;
}

CatchGooseData& CatchGooseEvent::Data() { return RecordOf(Player().CatchGooseData); }

bool CatchGooseEvent::AddProp(int type, int count) {
    CatchGooseData& data = Data();
    // The numbers follow the order Delete, Tips, Refresh, Pause, so type 2 with count 3 adds three
    // refreshes.
    switch (type) {
        case 0: data.DeleteCount += count; return true;
        case 1: data.TipsCount += count; return true;
        case 2: data.RefreshCount += count; return true;
        case 3: data.PauseCount += count; return true;
        case kPropTypes: data.Life += count; return true;
        default: engine::Log::Warning("CatchGoose: no prop of type ", type); return false;
    }
}

const CatchGooseInfo& CatchGooseEvent::Schedule() {
    // Static, so the reference returned when there is no director or schedule stays valid after
    // the call.
    static const CatchGooseInfo defaults;
    const GameMgr* director = GameMgr::getInstance();
    const auto schedule = director ? director->GetCatchGooseData() : nullptr;
    return schedule ? *schedule : defaults;
}

}  // namespace game
