/*
 * Turns a collected gem into progress points, pays the milestones they pass and then plays the
 * result on the bar. CollectGem settles and saves the record before any animation; the icon flight
 * leads to ProgressSizeAnimation, which alternates with ProgressAnimationFinish until the bar has
 * caught up. unshown_ carries the paid levels from the gain to their reward panels, and trackBusy_
 * keeps a second fill from starting over a running one. Delayed steps compare trackRun_ with the
 * value they captured and stop if it has changed.
 */
#include "events/archaeology/ArchaeologyPanel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/PassTrack.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/archaeology/ArchaeologyConfigs.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

using R = ArchaeologyRules;

constexpr float kBarSpeed = 2500;  // units a second
constexpr float kShortestBar = 0.1f;

}  // namespace

// --- gems and the progress track

void ArchaeologyPanel::CollectGem(PassPiece& piece) {
    ArchaeologyData& d = Data();
    const auto& track = Configs().List;
    // A piece without MergeInfo adds no points, yet it is still removed and the record saved.
    const int gain = piece.MergeInfo ? piece.MergeInfo->ShopCoin : 0;
    const int before = d.ProgressCount;
    d.ProgressCount += gain;
    // Every milestone the gain passes pays once, in order, recorded with the points it came with;
    // the track's animation afterwards only shows them.
    std::vector<CommodityItem> paid;
    // With milestones of 10, 20 and 30 points, going from 8 to 33 passes the totals 10 and 30, so
    // levels 0 and 1 are paid together and queued in that order.
    if (d.IsPopReward)
        for (const int level : R::Passed(track, before, d.ProgressCount)) {
            const auto& items = track[static_cast<size_t>(level)].Items;
            paid.insert(paid.end(), items.begin(), items.end());
            unshown_.push_back(level);
        }
    if (!paid.empty()) UtilTools::getInstance().GetRewardList(paid);
    // Turns false for good once the points reach the track's total, so gems collected after that
    // pay no milestone.
    d.IsPopReward = d.IsPopReward && d.ProgressCount < PassTrack::Total(track);
    // The position and icon are copied out first because the flight starts after the piece has
    // been destroyed.
    const engine::Vec3 at = piece.node()->position();
    const std::string icon = piece.MergeInfo ? piece.MergeInfo->Icon : std::string();
    Board().DeleteIndex(piece.Data.Index);
    Board().SetChooseIndex(-1);
    piece.Destroy();
    PlayerDataManager::Save();
    ProgressAnimation(gain, at, icon);
}

engine::Vec3 ArchaeologyPanel::InPrefab(engine::Vec3 world) const {
    engine::Vec3 p = PrefabParent ? PrefabParent->InverseTransformPoint(world) : world;
    p.z = 0;
    return p;
}

void ArchaeologyPanel::ItemAnimation(engine::Vec3 from, engine::Vec3 to, int count, float midScale, float endScale,
                                     const std::string& sprite, std::function<void()> call) {
    // With nothing to fly, what waits on the landing still runs: it may hold the top mask.
    if (count < 1 || !PrefabParent) {
        if (call) call();
        return;
    }
    PassBoardFlights::Burst(*this, from, to, count, midScale, endScale, sprite, std::move(call));
}

void ArchaeologyPanel::ProgressAnimation(int count, engine::Vec3 world, const std::string& icon) {
    CanvasMgr* mgr = canvasMgr();
    // trackMask_ lets one mask serve several gems in flight: a second gem does not raise it again,
    // and SixGuideInit takes it down once.
    if (RecordOf(Player().OperateData).archaeology4 && mgr && !trackMask_) {
        mgr->ShowTopMask();
        trackMask_ = true;
    }
    const engine::Vec3 to = ProgressIcon ? InPrefab(ProgressIcon->position()) : engine::Vec3{};
    const auto self = handle<ArchaeologyPanel>();
    const int run = trackRun_;
    ItemAnimation(InPrefab(world), to, count, 1, 1, icon, [self, run] {
        ArchaeologyPanel* panel = self.get();
        if (panel && panel->trackRun_ == run) panel->ProgressSizeAnimation();
    });
}

void ArchaeologyPanel::SixGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.archaeology4) return;
    flags.archaeology4 = false;
    if (trackMask_) {
        trackMask_ = false;
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    }
    const engine::Node* bar = node()->Find("bg/ProgressBtn");
    const engine::Vec3 q = bar ? bar->localPosition() : engine::Vec3{};
    // The guide is placed from the bar: with the bar at y = 500, the finger points at 460 and the
    // talk box sits at 200. A missing bar counts as the origin.
    ShowGuideRow(kTrackGuide, [q](GuideItemConfigs& row) {
        row.Size = {446, 50};
        row.Position = {q.x, q.y};
        row.FingerPosition = {q.x, q.y - 40, 0};
        row.TalkPosition = {0, q.y - 300, 0};
    });
}

// The bar follows the record one milestone at a time: a milestone it passes fills the bar, shows
// the reward paid for it and starts the next one empty, so a gain over two milestones shows two
// fills and two panels, in order.
void ArchaeologyPanel::ProgressSizeAnimation() {
    SixGuideInit();
    if (trackBusy_) return;  // the fill under way reads the record again when it ends
    const auto& track = Configs().List;
    const int points = Data().ProgressCount;
    const R::Milestone m = R::Current(track, points);
    if (ProgressTop) engine::Tweens::Kill(ProgressTop);
    NodeLookup::Show(Box, !m.finished);
    const float width = ProgressTop ? ProgressTop->size().x : 0;
    // The time covers the distance left to a full bar, even if the fill stops earlier: 500 units
    // at 2500 a second take 0.2 s, and anything under 250 is held at 0.1 s.
    const float time = std::max(kShortestBar, (R::kBarWidth - width) / kBarSpeed);
    // The second test is for the end of the track, where the last milestone still needs its fill
    // although no higher level may follow it. finishShown_ stops that fill from playing again.
    const bool passed = Level < m.level || (m.finished && !finishShown_);
    if (!passed) {
        if (m.finished) return ShowTrackDone();
        Level = m.level;
        NodeLookup::Write(PointText, Level + 1);
        NodeLookup::Write(ProgressText, std::to_string(points - m.base) + "/" + std::to_string(m.size));
        if (ProgressTop)
            engine::Tweens::Size(ProgressTop, {R::BarWidth(m, points), kBarHeight}, time).SetEase(engine::Ease::Linear);
        return;
    }
    // Level starts at -1, which must not be used as an index into the track.
    Level = std::max(Level, 0);
    const int shown = Level;
    const bool last = shown + 1 >= static_cast<int>(track.size());
    const int size = track[static_cast<size_t>(shown)].Count;
    NodeLookup::Write(PointText, shown + 1);
    NodeLookup::Write(ProgressText, last ? LanguageText(kTrackDoneRow) : std::to_string(size) + "/" + std::to_string(size));
    trackBusy_ = true;
    const auto self = handle<ArchaeologyPanel>();
    const int run = trackRun_;
    const auto full = [self, run, shown, last] {
        ArchaeologyPanel* panel = self.get();
        if (!panel || panel->trackRun_ != run) return;
        auto& unshown = panel->unshown_;
        CanvasMgr* mgr = panel->canvasMgr();
        // If this level is not the next one paid, or there is no canvas to show a panel on, the
        // track moves on without a panel so that it cannot stay busy.
        if (unshown.empty() || unshown.front() != shown || !mgr) return panel->ProgressAnimationFinish();
        unshown.pop_front();
        const auto& items = panel->Configs().List[static_cast<size_t>(shown)].Items;
        mgr->ShowGetPiecePanel(items, [self, run] {
            ArchaeologyPanel* again = self.get();
            if (again && again->trackRun_ == run) again->ProgressAnimationFinish();
        }, last ? kLastRewardRow : kRewardRow);
    };
    // Without a bar there is no tween to wait for, so the reward step runs directly.
    if (!ProgressTop) return full();
    engine::Tweens::Size(ProgressTop, {R::kBarWidth, kBarHeight}, time).SetEase(engine::Ease::Linear).OnComplete(full);
}

void ArchaeologyPanel::ProgressAnimationFinish() {
    // Must be cleared before ProgressSizeAnimation is called again below, as that returns early
    // while it is set.
    trackBusy_ = false;
    if (Level + 1 >= static_cast<int>(Configs().List.size())) return ShowTrackDone();
    // For 33 points on milestones of 10, 20 and 30, the bar shows 10/10, then 20/20, and after the
    // second pass through here Level is 2 and the text settles at 3/30.
    ++Level;
    if (ProgressTop) {
        engine::Tweens::Kill(ProgressTop);
        ProgressTop->SetSize({0, kBarHeight});
    }
    NodeLookup::Write(PointText, Level + 1);
    ProgressSizeAnimation();
}

void ArchaeologyPanel::ShowTrackDone() {
    // From here on a finished track no longer counts as passed, so later gems come straight back
    // to this full bar.
    finishShown_ = true;
    NodeLookup::Show(Box, false);
    NodeLookup::Write(PointText, static_cast<int>(Configs().List.size()));
    NodeLookup::Write(ProgressText, LanguageText(kTrackDoneRow));
    if (ProgressTop) {
        engine::Tweens::Kill(ProgressTop);
        ProgressTop->SetSize({R::kBarWidth, kBarHeight});
    }
}

}  // namespace game
