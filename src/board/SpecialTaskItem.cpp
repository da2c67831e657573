/*
 * Drives the card of the running special order through its life in the pool. Awake binds the nodes
 * once, DataInit stores the order, and Init lays out its targets against the held counts and
 * starts the character's animation. LayTargets decides whether the order is complete and
 * SetComplete shows it; CompleteSpecity forces that state without counts. DestroyAnimation shrinks
 * the card and gives it back, so whatever it changes has to be undone for the next order.
 */
#include "board/SpecialTaskItem.h"

#include <algorithm>
#include <string>

#include "board/BoardPanels.h"
#include "board/CheckerboardPanel.h"
#include "board/RoleFigure.h"
#include "board/SpecialRewardPanel.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"
#include "ui/RewardSlotRow.h"

namespace game {
namespace {

constexpr float kTargetY = -5;
constexpr float kEnterDelay = 0.5f;
constexpr float kLoopDelay = 2.7f;
constexpr float kLeaveSeconds = 0.4f;
constexpr float kLeaveCall = 0.3f;
constexpr float kViewOffset = 80;

}  // namespace

const PartTable<SpecialTaskItem>& SpecialTaskItem::Parts() {
    using S = SpecialTaskItem;
    static const PartTable<S> table("SpecialTaskItem", {
        NodePart("Role", &S::RoleNode),
        NodePart("Btn", &S::Btn),
        ComponentPart<engine::Text>("Btn/BtnText", &S::BtnText, PartKind::Text),
        NodePart("Content", &S::Content),
        NodePart("Item", &S::Item),
        NodePart("Top", &S::Top),
        ComponentPart<engine::Image>("img", &S::Img, PartKind::Image),
        ButtonPart<S>("RewardBtn", &S::OnClickedRewardBtn),
        PathPart<S>("Item/icon", PartKind::Button),
        PathPart<S>("Item/tip", PartKind::Image),
    });
    return table;
}

// Two targets lie at -45 and 45, three at -72, 0 and 72; a single one stays at 0.
float SpecialTaskItem::TargetX(int index, int count) {
    if (count == 2) return -45.0f + 90.0f * static_cast<float>(index);
    if (count >= 3) return -72.0f + 72.0f * static_cast<float>(index);
    return 0;
}

void SpecialTaskItem::Awake() {
    // A second call returns here, so the parts are bound just once in the card's life.
    if (bound_) return;
    bound_ = true;
    Parts().Bind(*this, *node());
    // Item is the pattern that LayTargets copies from, so it stays hidden itself.
    NodeLookup::Show(Item, false);
    if (const CanvasMgr* mgr = CanvasMgr::getInstance()) NodeLookup::Write(BtnText, mgr->LanguageText(kBtnRow));
}

// Has to come before Init, which lays out the targets from SpecityInfo. It also hides Top, which
// DestroyAnimation left showing on a reused card.
void SpecialTaskItem::DataInit(const SpecityTaskItemsConfigs& item) {
    SpecityInfo = item;
    NodeLookup::Show(Top, false);
    Role = RoleFigure::OnCard(RoleNode, item.RoleType, true);
}

// Ends an entrance still waiting, which would otherwise wake later and play over the animation
// chosen since.
void SpecialTaskItem::StopPending() {
    if (pending_) StopRoutine(pending_);
    pending_ = {};
}

void SpecialTaskItem::Init(bool isAnimation, const Counts& list) {
    StopPending();
    // The targets come before the animation because LayTargets sets IsComplete, which picks
    // between the two loops.
    LayTargets(list);
    const std::string background = TaskItemMgr::SeasonBackground();
    if (Img && !background.empty()) Img->SetSprite(background);
    Role = RoleFigure::OnCard(RoleNode, SpecityInfo.RoleType, false);
    if (isAnimation) pending_ = StartRoutine(EnterAnimation());
    else RoleFigure::Play(Role, IsComplete ? "ui-4" : "ui-3", true);
}

// Waits 0.5 s, plays the entrance once and starts the loop 2.7 s later, 3.2 s after Init.
engine::Routine SpecialTaskItem::EnterAnimation() {
    co_await engine::Seconds{kEnterDelay};
    RoleFigure::Play(Role, "ui-1", false);
    co_await engine::Seconds{kLoopDelay};
    RoleFigure::Play(Role, IsComplete ? "ui-4" : "ui-3", true);
}

std::vector<engine::Node*> SpecialTaskItem::Targets() const {
    std::vector<engine::Node*> targets;
    if (!Content) return targets;
    for (const auto& child : Content->children()) targets.push_back(child.get());
    return targets;
}

void SpecialTaskItem::LayTargets(const Counts& list) {
    const std::vector<int>& ids = SpecityInfo.TargetId;
    const int count = static_cast<int>(ids.size());
    // Nodes are added but never removed. A card that had three targets and now has one keeps all
    // three nodes, and the loop below hides the last two.
    while (Content && Item && static_cast<int>(Content->childCount()) < count) {
        engine::Node* made = engine::Node::Instantiate(*Item, Content);
        made->SetLocalScale({1, 1, 1});
    }
    bool all = true;
    const std::vector<engine::Node*> targets = Targets();
    for (size_t i = 0; i < targets.size(); ++i) {
        const bool used = static_cast<int>(i) < count;
        targets[i]->SetActive(used);
        if (!used) continue;
        const auto it = list.find(ids[i]);
        // One held piece is enough, and an id listed with count 0 is treated like one that is
        // missing.
        const bool held = it != list.end() && it->second >= 1;
        all = all && held;
        ShowTarget(*targets[i], ids[i], held);
        targets[i]->SetLocalPosition({TargetX(static_cast<int>(i), count), kTargetY, 0});
    }
    // With no targets at all the flag would still be true from its start value, so an empty order
    // is kept from being complete.
    SetComplete(all && count > 0);
}

void SpecialTaskItem::ShowTarget(engine::Node& target, int itemId, bool held) {
    NodeLookup::Show(target.Find("tip"), held);
    engine::Node* iconNode = target.Find("icon");
    auto* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr;
    if (!icon) return;
    // Any tween left on the icon is stopped before its place is reset, since it could move the
    // icon away again.
    engine::Tweens::Kill(iconNode);
    iconNode->SetLocalPosition({0, 0, 0});
    const MergeItemInfoExcelItem* row = PanelParts::Row(CanvasMgr::getInstance(), itemId);
    icon->SetSprite(row ? row->Icon : std::string());
    icon->SetNativeSize();
    UtilTools::SetAdaptIconSize(icon, {kTargetFit, kTargetFit});
    RewardSlotRow::ShowLevel(target.Find("level"), row, kTargetFit);
    // Runs at every layout, so the old listener is removed first; otherwise clicks would pile up
    // and open info for earlier items too.
    ExtendTools::RemoveAllListener(iconNode);
    ExtendTools::AddListener(iconNode, [this, itemId] { OnClickedInfoBtn(itemId); });
}

void SpecialTaskItem::SetComplete(bool complete) {
    IsComplete = complete;
    NodeLookup::Show(Btn, complete);
    if (!complete) return;
    TaskMgr* strip = TaskMgr::Find();
    // Moves the view to 80 left of the special container's x: a container at 500 gives 420.
    if (strip && strip->SpecityContent) strip->MoveView(strip->SpecityContent->localPosition().x - kViewOffset);
}

void SpecialTaskItem::CompleteSpecity() {
    // Ticks the targets in use without looking at any counts; the hidden spare nodes are left
    // alone.
    for (engine::Node* target : Targets())
        if (target->activeSelf()) NodeLookup::Show(target->Find("tip"), true);
    StopPending();
    SetComplete(true);
}

void SpecialTaskItem::DestroyAnimation(std::function<void()> call) {
    StopPending();
    NodeLookup::Show(Top, true);
    RoleFigure::Play(Role, "ui-2", false);
    engine::Tweens::Kill(node());
    engine::Tweens::Scale(node(), 0.0f, kLeaveSeconds);
    // The timer fires at 0.3 s while the shrinking takes 0.4 s, so the tween is still running
    // then. It has to be killed before the scale goes back to 1, or it would go on shrinking the
    // pooled card.
    ExtendTools::SetTimeOut(this, [this, call] {
        // The caller's function runs first, while the card is still in place and not yet back in
        // the pool.
        if (call) call();
        engine::Node* card = node();
        engine::Tweens::Kill(card);
        card->SetLocalScale({1, 1, 1});
        // Without a board there is no pool to give the card to, so it is just hidden.
        if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->GiveToPool(ConfigMgr::SpecialTaskItemPool, card);
        else card->SetActive(false);
    }, kLeaveCall);
}

void SpecialTaskItem::OnClickedRewardBtn() {
    SpecialRewardPanel::Show(CanvasMgr::getInstance(), SpecityInfo.RewardList, SpecityInfo.IngDesc);
}

void SpecialTaskItem::OnClickedInfoBtn(int itemId) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) BoardPanels::ShowInfoPanel(*board, itemId, 1);
}

}  // namespace game
