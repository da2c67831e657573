/*
 * Adapts the shared strip board to the jigsaw event. Settings and the constructor supply its
 * numbers, and the overrides give the base class the jigsaw's record, pass rows and panels to
 * open. Progress is held in the player's CakeData record, reached through Jigsaw(), not in the
 * panel. The tutorial runs in three steps: GuideInit points at the chest, tapping it leads to
 * TwoGuideInit, and ThreeGuideInit points at the collect button.
 */
#include "events/pass_boards/jigsaw/JigsawPanel.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/cards/PassCards.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Returns a reference, so what callers change is the player's own record.
CakeData& Jigsaw() { return RecordOf(Player().JigsawData); }

}  // namespace

PassBoardRow JigsawPanel::Settings() {
    PassBoardRow s;
    s.Activity = Id(Activity::Jigsaw);
    s.BoardPiecePool = ConfigMgr::JigsawPiecePool;
    s.SelectionTweenId = ConfigMgr::JigsawChooseAnimationId;
    s.ChestTweenId = ConfigMgr::JigsawChestAnimationId;
    s.MoveTweenIdBase = ConfigMgr::JigsawPieceAnimationId;
    s.IconTweenIdBase = ConfigMgr::JigsawPieceIconAnimationId;
    s.FeedingStep = false;
    s.MergeBlockedChain = -1;  // every chain merges; the oven still never moves
    s.HasDemandInput = false;
    s.FirstTapDemand = false;
    s.RearmChain = -1;
    s.MergeBonusChains = {JigsawRules::kWineChain, JigsawRules::kCropChain};
    s.DemandDoneIcon = -1;
    s.PairGuideItem = -1;
    s.TitleRow = 967;
    s.DescRows[0] = 969;
    s.DescRows[1] = 0;
    // These must be rows of the canvas manager's guide list, in tutorial order; the second is also
    // the key of the guide table in JigsawModule.
    s.GuideSteps[0] = 167;
    s.GuideSteps[1] = 168;
    s.GuideSteps[2] = 169;
    s.CloseQueueNames = {"JigsawPanel", "JigsawStartPanel"};
    s.PooledFlightIcons = true;
    return s;
}

// Settings() runs before the base class exists, so it must not read members of the panel.
JigsawPanel::JigsawPanel()
    : PassStripPanel(Settings(), {.firstPicture = JigsawRules::kRareItem, .pictures = 11, .step = 70, .firstX = -315,
                                  .scale = 0.4f, .slideLimit = 120, .chain = JigsawRules::kCropChain, .completeAbove = 10}) {}

const PartTable<JigsawPanel>& JigsawPanel::Parts() {
    using P = JigsawPanel;
    static const PartTable<P> table("JigsawPanel", {NodePart("bg/TripleParent", &P::TripleParent)});
    return table;
}

PassRecord JigsawPanel::Record() { return PassRecord::Of(Jigsaw()); }

const std::vector<TreasuremapItemConfigs>& JigsawPanel::PassRows() const { return JigsawRules::Shipped().Pass; }

void JigsawPanel::FillRecord(PieceData& record) const {
    // Without tables the record is left as it came in.
    if (const GameDataMgr* tables = Tables()) JigsawRules::GetJigsawPieceData(record, nullptr, *tables);
}

void JigsawPanel::OnBuilt() {
    PassStripPanel::OnBuilt();
    Parts().Bind(*this, *node());
}

// Handing out a reference lets the base class write the level straight into the player's record;
// PopComplete does the same for its flag.
int& JigsawPanel::StripLevel() { return Jigsaw().Level; }

bool& JigsawPanel::PopComplete() { return Jigsaw().IsPopComplete; }

void JigsawPanel::ShowComplete() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowJigsawStartPanel(false);
}

void JigsawPanel::StripSparkle(engine::Vec3 position) {
    // The parent is checked first so that no effect leaves the pool without a place to go.
    engine::Node* effect = TripleParent ? TakeFromPool(ConfigMgr::TripleEffect) : nullptr;
    if (!effect) return;
    effect->SetActive(true);
    effect->SetParent(TripleParent, false);
    // The position is taken as local to PrefabParent, turned into world space and then into
    // TripleParent's space. Without PrefabParent it is treated as a world position.
    effect->SetLocalPosition(TripleParent->InverseTransformPoint(PrefabParent ? PrefabParent->TransformPoint(position) : position));
    effect->SetLocalScale({1, 1, 1});
    // The callback runs two seconds later, when the panel or the effect may be gone, so it holds
    // handles and looks both up again.
    const auto self = handle<JigsawPanel>();
    const engine::NodeHandle made = effect->handle();
    engine::Tweens::Sequence().AppendInterval(2).AppendCallback([self, made] {
        JigsawPanel* panel = self.get();
        engine::Node* n = made.get();
        // An effect that has moved to another parent meanwhile is no longer this callback's to
        // return, which guards against giving it to the pool twice.
        if (!panel || !n || n->parent() != panel->TripleParent) return;
        engine::Tweens::Kill(n);
        panel->GiveToPool(ConfigMgr::TripleEffect, n);
    });
}

void JigsawPanel::ClearExtras() {
    if (!TripleParent) return;
    // Runs backwards because returning a child can remove it from TripleParent and shift the
    // children after it.
    for (int i = TripleParent->childCount() - 1; i >= 0; --i) {
        engine::Node* sparkle = TripleParent->GetChild(i);
        engine::Tweens::Kill(sparkle);
        GiveToPool(ConfigMgr::TripleEffect, sparkle);
    }
}

// --- the pick flight

void JigsawPanel::JigsawPickAnimation(engine::Vec3 position, int count, const std::string& sprite) {
    if (!ChestIcon) return;
    // The flight's target is the chest icon's position converted to this panel's local space.
    const engine::Vec3 b = node()->InverseTransformPoint(ChestIcon->node()->position());
    const auto self = handle<JigsawPanel>();
    // The chest is refreshed only when the burst reports back, and only if the panel still exists
    // by then.
    PassBoardFlights::Burst(*this, position, b, count, ChestIcon->node()->localScale().x, sprite, [self] {
        if (JigsawPanel* panel = self.get()) panel->ChestInit(true);
    });
}

// --- guides

void JigsawPanel::GuideInit() {
    CakeData& jigsaw = Jigsaw();
    CanvasMgr* mgr = canvasMgr();
    const int step = settings().GuideSteps[0];
    // Everything is checked before the flag is cleared, so a guide that can't be shown yet is not
    // used up. Step 167 needs a list of at least 168 rows.
    if (!jigsaw.IsGuide || !mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    jigsaw.IsGuide = false;
    // A reference into the manager's own list: the target and finger position depend on the live
    // node, so they are written in before the guide opens.
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    if (Chest) {
        row.UpTransfrom = Chest->handle();
        row.FingerPosition = Chest->localPosition() - engine::Vec3{0, 30, 0};
    }
    mgr->ShowGuidePanel(step, row);
}

// Closes the chest guide before the second step opens, since both use the same guide panel.
void JigsawPanel::ChestTapped() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    TwoGuideInit();
}

void JigsawPanel::TwoGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = canvasMgr();
    if (!flags.jigsaw1 || !mgr) return;
    // This flag sits in the general operation data, not in the jigsaw record; clearing it makes
    // the step show once until something sets it again.
    flags.jigsaw1 = false;
    mgr->ShowGuidePanel(settings().GuideSteps[1]);
}

void JigsawPanel::ThreeGuideInit() {
    CanvasMgr* mgr = canvasMgr();
    const int step = settings().GuideSteps[2];
    // The buttons are swapped before the check below, so the collect button appears even when the
    // guide itself can't be shown.
    NodeLookup::Show(Chest, false);
    NodeLookup::Show(CollectBtn, true);
    if (!mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    if (CollectBtn) {
        row.UpTransfrom = CollectBtn->handle();
        row.FingerPosition = CollectBtn->localPosition() - engine::Vec3{0, 30, 0};
    }
    mgr->ShowGuidePanel(step, row);
}

// --- shell panels, the HUD and the card

void JigsawPanel::OpenPass() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowJigsawPassPanel();
}

void JigsawPanel::OpenPick() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowJigsawPickPanel();
}

void JigsawPanel::OpenWelfare() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowJigsawWelfarePanel();
}


}  // namespace game
