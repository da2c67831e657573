/*
 * Turns the points of a finished shot into bar movement, paid levels and a new board.
 * ProgressAnimation either fills the bar part way and goes on to ProgressRefresh, or pays a level
 * and comes back through LevelUp until the points no longer complete a row. ProgressRefresh deals
 * the new board, and PieceAnimationFinish then ends the shot and gives input back. The record is
 * changed before the animations, which only show the result. RewardProgressInit, ProgressInit and
 * RewardInit draw the same state without movement.
 */
#include "events/fortune/FortunePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/FortuneData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/common/EventStripCard.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortuneItem.h"
#include "game/GameMgr.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr float kBarFill = 0.2f;
constexpr float kPulse = 0.15f;
constexpr engine::Vec2 kRewardFit{75, 75};
constexpr int kRewardSlots = 3;
constexpr const char* kRoleRest = "a1";

}  // namespace

// The delays are tweens on the panel itself, so a later one replaces an earlier one: after a
// chain the step starts after the last set of lines began.
void FortunePanel::DelayProgress(float seconds) {
    Tweens::Kill(node());
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    // Moving the panel to the place it already has is used as a timer: nothing shifts, and the
    // completion comes after `seconds`.
    Tweens::LocalMove(node(), node()->localPosition(), seconds).OnComplete([held] {
        if (FortunePanel* p = held.get()) p->ProgressAnimation();
    });
}

// Without a bar `done` runs at once, so the steps chained behind it still happen. A fill already
// running is killed, leaving one at a time on the bar.
void FortunePanel::FillTo(float amount, std::function<void()> done) {
    if (!Progress) {
        if (done) done();
        return;
    }
    Tweens::Kill(Progress);
    Tweens::FillAmount(Progress, amount, kBarFill).SetEase(engine::Ease::Linear).OnComplete(std::move(done));
}

// A completed level is recorded, paid and saved in one step (the last one with the final box's
// reward), so no close or crash between the panels loses or doubles a reward.
void FortunePanel::ProgressAnimation() {
    Tweens::Kill(node());
    FortuneData& data = FortuneEvent::Data();
    const std::vector<BaileyActivityItemConfigs>& rows = Rows();
    // Emptied on each path before the record is next saved, so the old board's list is not kept
    // with the new points.
    data.List.clear();
    const int rowCount = static_cast<int>(rows.size());
    // Has to come before the row is indexed. Going to ProgressRefresh, and not just returning,
    // still leads to the step that ends the shot.
    if (data.Level < 0 || data.Level >= rowCount) {
        engine::Log::Warning(FortuneEvent::kPanel, ": level ", data.Level, " is past the rows; the board is dealt again");
        return ProgressRefresh();
    }
    const BaileyActivityItemConfigs& row = rows[static_cast<size_t>(data.Level)];
    // Points are counted over all levels, the bar within one. With 25 points, 10 of them from
    // earlier levels and 20 needed here, sub is 15: the bar goes to 0.75 and the text reads 15/20.
    const int sub = data.ProgressCount - FortuneRules::CountBefore(rows, data.Level);
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    const std::string need = std::to_string(row.Count);
    if (!FortuneRules::LevelComplete(rows, data)) {
        // A row that asks for 0 points counts as full, which avoids dividing by zero. The callback
        // takes copies of sub and need, as the locals are gone when it runs.
        FillTo(row.Count > 0 ? static_cast<float>(sub) / static_cast<float>(row.Count) : 1.0f, [held, sub, need] {
            FortunePanel* p = held.get();
            if (!p) return;
            NodeLookup::Write(p->ProgressText, std::to_string(sub) + "/" + need);
            p->ProgressRefresh();
        });
        return;
    }
    // Raised before AllLevelsDone is asked, so the last level counts as done and the final reward
    // is added before the one save. `row` still refers to the level just completed.
    data.Level += 1;
    const UtilTools& tools = UtilTools::getInstance();
    tools.GetRewardList(row.Items);
    if (FortuneRules::AllLevelsDone(rows, data)) tools.GetRewardList(FortuneEvent::Configs().Reward);
    PlayerDataManager::Save();
    RewardProgressInit();
    // Copied for the callbacks, which run after this method has returned.
    const std::vector<CommodityItem> items = row.Items;
    FillTo(1.0f, [held, items, need] {
        FortunePanel* p = held.get();
        if (!p) return;
        NodeLookup::Write(p->ProgressText, need + "/" + need);
        CanvasMgr* mgr = p->canvasMgr();
        if (!mgr) return;
        mgr->ShowGetPiecePanel(items, [held] {
            if (FortunePanel* back = held.get()) back->LevelUp();
        }, FortuneEvent::kRewardTitleRow);
    });
}

// One shot can complete several levels, so this goes round again. With rows of 10, 20 and 30
// points and a total of 35, two levels are paid in turn and the third ends at 5/30.
void FortunePanel::LevelUp() {
    const FortuneData& data = FortuneEvent::Data();
    if (!FortuneRules::AllLevelsDone(Rows(), data)) {
        RewardInit(data.Level);
        if (Progress) {
            Tweens::Kill(Progress);
            // The bar is full from the last level; emptied here, it grows from 0 for the next row.
            Progress->SetFillAmount(0);
        }
        return ProgressAnimation();
    }
    // The final reward was paid with the last level; the box only shows it.
    shot_.reset();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowFortuneBoxPanel();
}

// Fill must come before Deal, which reads the record. The cross stays hidden while the cells scale
// in, and RefreshChoose shows it again at the end.
void FortunePanel::ProgressRefresh() {
    FortuneRules::Fill(FortuneEvent::Data());
    PlayerDataManager::Save();
    NodeLookup::Show(ChooseTransform, false);
    Deal(true);
    // With cells missing, the one that should report the end may not exist, so the shot is ended
    // directly. A second report does no harm, as shot_ is empty by then.
    if (Nodes.size() < static_cast<size_t>(FortuneRules::kCells)) PieceAnimationFinish();
}

// Does nothing without a running shot, so a repeated report can't show the guide or lift the mask
// twice. The mask is lifted last, when the cross is already in its new place.
void FortunePanel::PieceAnimationFinish() {
    if (!shot_) return;
    shot_.reset();
    TwoGuideInit();
    RefreshChoose();
    PlayRole(kRoleRest);
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void FortunePanel::RewardProgressInit() {
    const FortuneData& data = FortuneEvent::Data();
    const int n = static_cast<int>(Rows().size());
    // Enough points count as all levels done, even if Level is still behind. Otherwise Level is
    // clamped: 2 of 8 rows gives a bar of 0.25 and 2/8.
    const bool done = data.ProgressCount >= TargetCount;
    const int level = done ? n : std::clamp(data.Level, 0, n);
    NodeLookup::Fill(RewardProgress, n > 0 ? static_cast<float>(level) / static_cast<float>(n) : 1.0f);
    NodeLookup::Write(RewardProgressText, std::to_string(level) + "/" + std::to_string(n));
}

void FortunePanel::ProgressInit() {
    const FortuneData& data = FortuneEvent::Data();
    const std::vector<BaileyActivityItemConfigs>& rows = Rows();
    // The finished case below reads rows.back(), which needs at least one row.
    if (rows.empty()) return;
    if (Progress) Tweens::Kill(Progress);
    // A finished track keeps showing its last row, full, with that row's rewards.
    if (data.ProgressCount >= TargetCount || data.Level >= static_cast<int>(rows.size())) {
        const std::string last = std::to_string(rows.back().Count);
        NodeLookup::Fill(Progress, 1);
        NodeLookup::Write(ProgressText, last + "/" + last);
        return RewardInit(static_cast<int>(rows.size()) - 1);
    }
    const int level = std::max(0, data.Level);
    const int c = rows[static_cast<size_t>(level)].Count;
    const int d = data.ProgressCount - FortuneRules::CountBefore(rows, level);
    NodeLookup::Fill(Progress, c > 0 ? static_cast<float>(d) / static_cast<float>(c) : 1.0f);
    NodeLookup::Write(ProgressText, std::to_string(d) + "/" + std::to_string(c));
    RewardInit(level);
}

// Node names count from 1 and items from 0, so bg/item1 shows items[0]. A row with two items hides
// the third pair, and items past the third are not shown.
void FortunePanel::RewardInit(int row) {
    const std::vector<BaileyActivityItemConfigs>& rows = Rows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    const std::vector<CommodityItem>& items = rows[static_cast<size_t>(row)].Items;
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 1; k <= kRewardSlots; ++k) {
        Node* icon = node()->Find("bg/item" + std::to_string(k));
        Node* text = node()->Find("bg/text" + std::to_string(k));
        const bool shown = k <= static_cast<int>(items.size());
        NodeLookup::Show(icon, shown);
        NodeLookup::Show(text, shown);
        if (!shown) continue;
        const CommodityItem& item = items[static_cast<size_t>(k - 1)];
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        tools.SetSprite(image, item);
        // Fitted after the sprite is set, since the size depends on the picture.
        UtilTools::SetAdaptIconSize(image, kRewardFit);
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, item, "x");
    }
}

// The count is written at the start and again in IconAnimation, so the text is right even without
// an icon to fly to.
void FortunePanel::PickAnimation(Vec3 p, int count) {
    NodeLookup::Write(CountText, FortuneEvent::Data().Count);
    if (!Icon) return;
    const CanvasMgr* mgr = canvasMgr();
    const EventIconFlight::Space space{Pool(), IconParent ? IconParent : node(),
                                       mgr ? mgr->GetCanvasSize() : engine::Vec2{1080, 1920}};
    const engine::Handle<FortunePanel> held = handle<FortunePanel>();
    // The counter icon's world position is turned into the panel's local space to give the flight
    // its target.
    EventIconFlight::ItemAnimation(space, p, node()->InverseTransformPoint(Icon->position()), count, kIconScale, kIconScale,
                                   FortuneEvent::kShotSprite, [held] {
                                       if (FortunePanel* panel = held.get()) panel->IconAnimation();
                                   });
}

// Pulses the icon from 0.8 to 0.88 and back, 0.15 s each way. The last step writes the exact
// scale, with depth 1, as Init does.
void FortunePanel::IconAnimation() {
    NodeLookup::Write(CountText, FortuneEvent::Data().Count);
    if (!Icon) return;
    const engine::NodeHandle kept = Icon->handle();
    Tweens::Scale(Icon, 1.1f * kIconScale, kPulse).OnComplete([kept] {
        if (Node* n = kept.get()) Tweens::Scale(n, kIconScale, kPulse).OnComplete([kept] {
            if (Node* done = kept.get()) done->SetLocalScale({kIconScale, kIconScale, 1});
        });
    });
}

}  // namespace game
