/*
 * Rocks a box icon until it is tapped, shrinks it away and passes the milestone's rewards to the
 * reward panel. Init stores the milestone index in Code and starts the rocking, which keeps going
 * because each tween's completion calls ShakeAnimation again. A tap breaks that chain, and the end
 * of the shrink reads Code to build the reward list. Closing the reward panel then runs
 * ClosePanel. The tween callbacks hold a handle and resolve it again, since the panel may be gone
 * by then.
 */
#include "events/pass_boards/fishing/FishingBoxPanel.h"

#include "core/PlayerDataManager.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/fishing/FishingRules.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<FishingBoxPanel>& FishingBoxPanel::Parts() {
    using P = FishingBoxPanel;
    static const PartTable<P> table(
        kName, {ComponentPart<engine::Text>("bg/DescText", &P::DescText, PartKind::Text), NodePart("bg/Icon", &P::Icon),
                NodePart("bg/GuangPrefab", &P::GuangPrefab), ButtonPart("bg/HideBtn", &P::OnClickedHideBtn)});
    return table;
}

void FishingBoxPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetTexts({{DescText, 818}});
    MakeLight(GuangPrefab);
}

void FishingBoxPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null when the data holds no int, so a missing or mistyped
    // index becomes -1 instead of throwing.
    const int* index = std::any_cast<int>(&data);
    Code = index ? *index : -1;
    NodeLookup::Show(GuangPrefab, false);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, true);
    if (!Icon) return;
    engine::Tweens::Kill(Icon);
    Icon->SetLocalScale({1, 1, 1});
    Icon->SetLocalEulerAngles({0, 0, 0});
    // A step of 8 or more takes the resting branch, so 10 starts with the pause.
    ShakeAnimation(10, 5);
}

// Rests 0.5 s upright, then rocks through eight 0.1 s steps, for as long as the box's tweens live.
void FishingBoxPanel::ShakeAnimation(int step, float angle) {
    if (!Icon) return;
    const auto self = handle<FishingBoxPanel>();
    if (step >= 8) {
        engine::Tweens::LocalRotateZ(Icon, 0, 0.5f).OnComplete([self, angle] {
            if (FishingBoxPanel* panel = self.get()) panel->ShakeAnimation(0, angle);
        });
        return;
    }
    // With angle 5, steps 0 and 4 turn to between 5 and 10 degrees, steps 2 and 6 to between -10
    // and -5, and odd steps return to 0.
    const float r = engine::Random::Range(0.0f, angle);
    const float to = step % 4 == 0 ? angle + r : (step % 4 == 2 ? -(angle + r) : 0);
    engine::Tweens::LocalRotateZ(Icon, to, 0.1f).OnComplete([self, step, angle] {
        if (FishingBoxPanel* panel = self.get()) panel->ShakeAnimation(step + 1, angle);
    });
}

void FishingBoxPanel::OnClickedHideBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    NodeLookup::Show(DescText ? DescText->node() : nullptr, false);
    if (!Icon) return;
    // The rocking must stop here, or its completions would go on turning the icon while it
    // shrinks.
    engine::Tweens::Kill(Icon);
    Icon->SetLocalScale({1, 1, 1});
    const auto self = handle<FishingBoxPanel>();
    engine::Tweens::Scale(Icon, 0, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        FishingBoxPanel* panel = self.get();
        if (!panel) return;
        CanvasMgr* m = panel->canvasMgr();
        if (m) m->HideTopMask();
        const auto& rows = FishingConfigs::Shipped().Progress;
        const int code = panel->Code;
        std::vector<CommodityItem> shown;
        // An index outside the milestones leaves the list empty, but the reward panel is still
        // asked to open, because its callback is what closes this one.
        if (code >= 0 && code < static_cast<int>(rows.size()))
            shown = FishingRules::GetRewardList(rows[static_cast<size_t>(code)].Items, Player().Level);
        if (m) m->ShowGetPiecePanel(shown, [self] {
            if (FishingBoxPanel* p = self.get()) p->ClosePanel();
        }, 18);
        engine::Tweens::Kill(panel->Icon);
        NodeLookup::Show(panel->GuangPrefab, false);
    });
}

void FishingBoxPanel::ClosePanel() {
    if (FishingPanel* board = Board()) NodeLookup::Show(board->BoxIcon ? board->BoxIcon->node() : nullptr, true);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
