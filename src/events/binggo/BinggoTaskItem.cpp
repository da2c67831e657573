/*
 * Binds the card's child nodes once, then redraws the card from the event's record and passes its
 * click on to the panel manager. Awake has to come before Init and the updates, because they write
 * through pointers that are null until then. Time and progress are updated separately, so the
 * countdown can tick without redrawing the points.
 */
#include "events/binggo/BinggoTaskItem.h"

#include <algorithm>
#include <string>

#include "core/Activity.h"
#include "core/data/BinggoData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/WorldFind.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoRules.h"
#include "events/common/EventStripCard.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

BinggoTaskItem* BinggoTaskItem::Find() {
    return engine::FindInWorld<BinggoTaskItem>();
}

void BinggoTaskItem::Awake() {
    const engine::Node& root = *node();
    constexpr const char* kOwner = "BinggoTaskItem";
    ProgressText = NodeLookup::TextAt(root, "ProgressText", kOwner);
    CountText = NodeLookup::TextAt(root, "Tips/CountText", kOwner);
    TimeText = NodeLookup::TextAt(root, "TimeText", kOwner);
    Tips = NodeLookup::NodeAt(root, "Tips", kOwner);
    Progress = NodeLookup::At<engine::Image>(root, "Progress", kOwner);
    Icon = NodeLookup::NodeAt(root, "Icon", kOwner);
    ListenTo(*node(), [this] { OnClickedBtn(); });
}

void BinggoTaskItem::Init() {
    UpdateTime();
    UpdateProgress();
}

void BinggoTaskItem::UpdateTime() {
    EventStripCard::WriteTime(TimeText, Id(Activity::Binggo));
    // Visibility is settled here too, so the card follows the event's state at each time update.
    node()->SetActive(BinggoEvent::IsShown());
}

void BinggoTaskItem::UpdateProgress() {
    const BinggoData& data = BinggoEvent::Data();
    NodeLookup::Show(Tips, data.Remainder > 0);
    NodeLookup::Write(CountText, data.Remainder);
    const int p = BinggoRules::PointsPerBall(data.BallCount);
    // The cast avoids integer division, which would give 0 for 30 of 40 instead of 0.75. Points
    // past the goal, say 50 of 40, fill the bar to 1 while the text still reads 50/40.
    NodeLookup::Fill(Progress, std::min(1.0f, static_cast<float>(data.Count) / static_cast<float>(p)));
    NodeLookup::Write(ProgressText, std::to_string(data.Count) + "/" + std::to_string(p));
}

void BinggoTaskItem::OnClickedBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowBinggoPanel();
}

}  // namespace game
