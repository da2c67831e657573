#include "hud/StagedEvents.h"

#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "game/GameMgr.h"
#include "hud/EventRules.h"
#include "hud/EventSteps.h"
#include "hud/Interface.h"

namespace game {
namespace {

constexpr int kNoticeSeconds = 86400;
constexpr int kBlindboxNoticeSeconds = 172800;

bool InNotice(int toStart, int notice) { return toStart >= 1 && toStart <= notice; }

}  // namespace

ActivityStage StagedEvents::StageOf(StageRule rule, const EventWindow& info, int time, int level) {
    const int toStart = info.Start - time, toEnd = info.End - time;
    if (level < info.Level) return ActivityStage::None;
    switch (rule) {
        case StageRule::Race:
        case StageRule::Blindbox: {
            const int notice = rule == StageRule::Blindbox ? kBlindboxNoticeSeconds : kNoticeSeconds;
            if (InNotice(toStart, notice)) return ActivityStage::Notice;
            return toStart <= 0 && toEnd >= 1 ? ActivityStage::Ing : ActivityStage::None;
        }
        // Sand still runs, showing "0s", in the second of its end.
        case StageRule::Sand:
            if (toEnd < 0) return ActivityStage::None;
            if (InNotice(toStart, kNoticeSeconds)) return ActivityStage::Notice;
            return toStart <= 0 ? ActivityStage::Ing : ActivityStage::None;
        case StageRule::Monopoly: return toStart <= 0 && toEnd >= 1 ? ActivityStage::Ing : ActivityStage::None;
        case StageRule::None: break;
    }
    return ActivityStage::None;
}

void StagedEvents::Update(const EventRow& row, int time) const {
    ActivityStage& stage = hud_.*row.stageField;
    stage = ActivityStage::None;
    engine::Node* button = hud_.eventButtons().Button(row.activity);
    const EventSteps steps(hud_);
    if (row.townGate && !steps.ParkLoaded()) {
        NodeLookup::Show(button, false);
        return;
    }
    const EventWindow info = row.schedule(*GameMgr::getInstance());
    const EventFlags data = row.record(Player());
    const bool gate = Player().Level >= info.Level;
    stage = StageOf(row.stage, info, time, Player().Level);
    NodeLookup::Show(button, stage != ActivityStage::None);
    const int shownTime = stage == ActivityStage::Notice ? info.Start - time : info.End - time;
    NodeLookup::Write(hud_.eventButtons().Text(row.activity), UtilTools::TimeCountDown(shownTime));
    if (row.activity == Id(Activity::Sailboat))
        NodeLookup::Write(hud_.eventButtons().SailboatRankText, std::to_string(RecordOf(Player().SailboatData).Ranking + 1));
    if (stage == ActivityStage::Ing && *data.IsStart && row.start == StartKind::Hud) steps.Start(row, data, time);
    Notice(row, stage);
    if (info.End - time <= 0) End(row, data, gate);
}

// Sand's notice pop-up, once per player record.
void StagedEvents::Notice(const EventRow& row, ActivityStage stage) const {
    if (row.stage != StageRule::Sand || stage != ActivityStage::Notice) return;
    auto& sand = RecordOf(Player().SandData);
    if (!sand.IsPopNotice) return;
    sand.IsPopNotice = false;
    EventSteps(hud_).QueuePopUp(row, {"SandNoticePanel", "SandNoticePanel"});
}

void StagedEvents::End(const EventRow& row, const EventFlags& data, bool gate) const {
    if (!*data.IsEnd || *data.IsStart) return;
    // Only the prize draw and the dice board test the level at the end.
    const bool gated = row.stage == StageRule::Blindbox || row.stage == StageRule::Monopoly;
    if (gated && !gate) return;
    if (row.end == EndKind::Silent) {
        *data.IsEnd = false;
        return;
    }
    const EventSteps steps(hud_);
    if (steps.EndQueued(row)) return;
    steps.QueueEnd(row);
    if (row.endPopUp.arg == PanelArg::SeabedChoice) {
        hud_.*row.stageField = ActivityStage::None;
        steps.UpdateTaskItem();
    }
}

}  // namespace game
