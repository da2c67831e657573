#include "events/puzzles/catchgoose/CatchGooseEvent.h"

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/schedule/CatchGooseInfo.h"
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

const CatchGooseInfo& CatchGooseEvent::Schedule() {
    static const CatchGooseInfo defaults;
    const GameMgr* director = GameMgr::getInstance();
    const auto schedule = director ? director->GetCatchGooseData() : nullptr;
    return schedule ? *schedule : defaults;
}

}  // namespace game
