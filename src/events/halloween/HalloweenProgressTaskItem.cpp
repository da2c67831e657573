/*
 * Drives two cards on the orders strip, one for a progress track and one for ranking points, each
 * drawn from the saved record of the row it was built with. Init binds the child parts and then
 * lets UpdateTime decide whether the card's node is active. The progress card redraws its bar only
 * through UpdateProgress, while the ranking card rewrites its points on each UpdateTime that
 * leaves it shown. Taps ask the canvas manager for a panel and do nothing without one.
 */
#include "events/halloween/HalloweenProgressTaskItem.h"

#include <string>

#include "core/UtilTools.h"
#include "core/data/HalloweenData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/halloween/HalloweenEvent.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSides.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<HalloweenProgressTaskItem>& HalloweenProgressTaskItem::Parts() {
    using P = HalloweenProgressTaskItem;
    // The header's parts sit in a nested struct, so they are stored by small functions that return
    // whether the component was found, rather than by a plain member pointer.
    static const PartTable<P> table("HalloweenProgressTaskItem", {
        ComponentPart("TimeText", &P::TimeText, PartKind::Text),
        NodePart("Icon", &P::Icon),
        {"ProgressText", PartKind::Text, [](P& o, engine::Node* n) {
             o.Header.ProgressText = n ? n->GetComponent<engine::Text>() : nullptr;
             return o.Header.ProgressText != nullptr;
         }},
        {"RewardText", PartKind::Text, [](P& o, engine::Node* n) {
             o.Header.RewardText = n ? n->GetComponent<engine::Text>() : nullptr;
             return o.Header.RewardText != nullptr;
         }},
        {"RewardIcon", PartKind::Image, [](P& o, engine::Node* n) {
             o.Header.RewardIcon = n ? n->GetComponent<engine::Image>() : nullptr;
             return o.Header.RewardIcon != nullptr;
         }},
        {"ProgressBg/ProgressTop", PartKind::Node, [](P& o, engine::Node* n) {
             o.Header.ProgressTop = n;
             return n != nullptr;
         }},
        ButtonPart("Btn", &P::OnClickedProgressBtn),
    });
    return table;
}

void HalloweenProgressTaskItem::Awake() { Bind(); }

void HalloweenProgressTaskItem::Bind() {
    // Awake, Init and UpdateProgress all come through here, so the parts are looked up once per
    // node, whichever runs first.
    if (bound_ == node()) return;
    bound_ = node();
    Parts().Bind(*this, *node());
}

void HalloweenProgressTaskItem::Init() {
    Bind();
    UpdateTime();
    UpdateProgress();
}

// Uses TimeText without binding, so Awake or Init has to come first.
void HalloweenProgressTaskItem::UpdateTime() {
    // With ProgressTime 5000 and the clock at 4940, left is 60 and the card shows; at 5000 it is 0
    // and the card hides.
    const int left = row_->Data().ProgressTime - static_cast<int>(NetworkMgr::GetTime());
    const bool shown = left >= 1 && (row_->progressCardAnyStage || HalloweenEvent::Runs(*row_));
    if (node()->activeSelf() != shown) node()->SetActive(shown);
    if (shown) NodeLookup::Write(TimeText, "<sprite=0> " + UtilTools::TimeCountDown(left));
}

void HalloweenProgressTaskItem::UpdateProgress() {
    Bind();
    Header.Show(HalloweenProgress::HeaderOf(HalloweenSideConfigs::Of(*row_).Progress.List, row_->Data().ProgressCount), kBarWidth,
                kFit, kBarHeight, kCompleteHeight);
}

void HalloweenProgressTaskItem::OnClickedProgressBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowPlainPanel(row_->ProgressInfoPanel());
}

// --- ranking

const PartTable<HalloweenRankTaskItem>& HalloweenRankTaskItem::Parts() {
    using P = HalloweenRankTaskItem;
    static const PartTable<P> table("HalloweenRankTaskItem", {
        ComponentPart("CountText", &P::CountText, PartKind::Text),
        ButtonPart("Btn", &P::OnClickedBtn),
    });
    return table;
}

void HalloweenRankTaskItem::Awake() { Bind(); }

void HalloweenRankTaskItem::Bind() {
    if (bound_ == node()) return;
    bound_ = node();
    Parts().Bind(*this, *node());
}

void HalloweenRankTaskItem::Init() {
    Bind();
    UpdateTime();
}

void HalloweenRankTaskItem::UpdateTime() {
    // AddCount tests the same RankTime condition, so the card shows only while new points are
    // being counted.
    const bool shown = row_->Data().RankTime >= 1 && HalloweenEvent::Runs(*row_);
    if (node()->activeSelf() != shown) node()->SetActive(shown);
    if (shown) UpdateProgress();
}

void HalloweenRankTaskItem::UpdateProgress() {
    Bind();
    NodeLookup::Write(CountText, row_->Data().Integral);
}

void HalloweenRankTaskItem::OnClickedBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) HalloweenSides::ShowRankPanel(*row_, *mgr);
}

}  // namespace game
