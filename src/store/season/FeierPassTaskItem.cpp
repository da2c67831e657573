/*
 * Draws the season pass on one card and opens the pass panel from it. Awake binds the parts once
 * per node, starts the button's pulse and gives the board its callbacks; Init then fills in
 * progress, countdown and visibility. Every refresh reads the shared pass record and the current
 * track again, and FeierPassRules does the sums, so the card holds no copy that could go stale.
 * The static functions look the card up through the board on each call.
 */
#include "store/season/FeierPassTaskItem.h"

#include <algorithm>
#include <string>

#include "board/CheckerboardPanel.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "hud/Interface.h"
#include "store/season/FeierPassConfigs.h"
#include "store/season/FeierPassEvents.h"
#include "store/season/FeierPassPanel.h"
#include "store/season/FeierPassRules.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kClaimRow = 53;
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseScale = 1.1f;
// Alpha of the black overlay at the button's normal size; it fades to 0 as the button grows.
constexpr float kShade = 0.2f;
constexpr float kStripOffset = 224;
constexpr const char* kOwner = "FeierPassTaskItem";

// A reference to the live record: ChangeFeierPassCount adds points through it.
FeierPassData& Pass() { return FeierPassEvents::Pass(); }

const std::vector<FeierPassItemConfigs>& Track() { return FeierPassConfigs::Current().List; }

}  // namespace

const PartTable<FeierPassTaskItem>& FeierPassTaskItem::Parts() {
    using P = FeierPassTaskItem;
    using engine::Text;
    // Built on the first call and shared by all cards. Btn is listed twice, once to fill the
    // member and once to connect its click.
    static const PartTable<P> table(
        kOwner, {ComponentPart<Text>("TimeText", &P::TimeText, PartKind::Text),
                 ComponentPart<Text>("ProgressText", &P::ProgressText, PartKind::Text), NodePart("Bar/Top", &P::Top),
                 NodePart("Icon", &P::Icon), NodePart("Btn", &P::Btn), ComponentPart<Text>("Btn/BtnText", &P::BtnText, PartKind::Text),
                 ComponentPart<engine::Image>("Btn/BtnBlack", &P::BtnBlack, PartKind::Image), NodePart("Guang", &P::Guang),
                 ButtonPart("Btn", &P::OnClickedBtn)});
    return table;
}

void FeierPassTaskItem::Awake() {
    // Init calls Awake too, so it can run more than once. Without this test a repeat would bind,
    // listen and start the pulse again.
    if (bound_ == node()) return;
    bound_ = node();
    Parts().Bind(*this, *node());
    // A click anywhere on the card does the same as the button, which is hidden while nothing is
    // claimable.
    ListenTo(*node(), [this] { OnClickedBtn(); });
    if (const CanvasMgr* mgr = CanvasMgr::getInstance()) NodeLookup::Write(BtnText, mgr->LanguageText(kClaimRow));
    Pulse();
    ConnectBoard();
}

// The board ticks the card with the other event widgets and runs its guide step.
void FeierPassTaskItem::ConnectBoard() {
    CheckerboardPanel* board = node()->GetComponentInParent<CheckerboardPanel>();
    if (!board) return;
    // The callbacks are stored in the board's slot and may be called after this card is gone. They
    // hold a handle and do nothing, or return a zero position, once it no longer resolves.
    const engine::Handle<FeierPassTaskItem> held = handle<FeierPassTaskItem>();
    BoardEventWidget& slot = board->eventHooks.Widget(Id(Activity::FeierPass));
    slot.update = [held] {
        if (FeierPassTaskItem* card = held.get()) card->UpdateStatus();
    };
    slot.iconPosition = [held] {
        const FeierPassTaskItem* card = held.get();
        return card && card->Icon ? card->Icon->position() : engine::Vec3{};
    };
    slot.guideInit = [held] {
        if (FeierPassTaskItem* card = held.get()) card->GuideInit();
    };
}

void FeierPassTaskItem::Pulse() {
    if (!Btn) return;
    // Stops tweens already on the button, so that two do not drive its scale at once.
    engine::Tweens::Kill(Btn);
    auto sequence = engine::Tweens::Sequence();
    // The first 0.8 s grows the button while the overlay clears, the second 0.8 s reverses both,
    // and the 1.6 s loop repeats without end. Join runs the fade alongside the scale appended just
    // before it.
    sequence.Append(engine::Tweens::Scale(Btn, kPulseScale, kPulseSeconds).SetEase(engine::Ease::Linear));
    if (BtnBlack) sequence.Join(engine::Tweens::ColorTo(BtnBlack, {0, 0, 0, 0}, kPulseSeconds).SetEase(engine::Ease::Linear));
    sequence.Append(engine::Tweens::Scale(Btn, 1.0f, kPulseSeconds).SetEase(engine::Ease::Linear));
    if (BtnBlack) sequence.Join(engine::Tweens::ColorTo(BtnBlack, {0, 0, 0, kShade}, kPulseSeconds).SetEase(engine::Ease::Linear));
    sequence.SetLoops(-1, engine::LoopType::Restart);
}

void FeierPassTaskItem::Init() {
    // The parts must be bound before anything is written to them; on a node already bound this
    // returns at once.
    Awake();
    UpdateProgress();
    UpdateTime();
    UpdateStatus();
}

void FeierPassTaskItem::UpdateProgress() {
    const auto& rows = Track();
    const FeierPassData& pass = Pass();
    SetBtnStatus(FeierPassRules::HasClaimable(rows, pass));
    const FeierPassRules::Progress p = FeierPassRules::NextLevel(rows, pass.Count);
    // The need test also keeps the division away from zero. At 5 of 20 the fill is a quarter of
    // 162, which is 40.5.
    const float fill = p.complete || p.need <= 0 ? kBarWidth
                                                  : std::min(kBarWidth, static_cast<float>(p.have) / static_cast<float>(p.need) * kBarWidth);
    if (Top) Top->SetSizeDelta({fill, kBarHeight});
    NodeLookup::Write(ProgressText, std::to_string(p.have) + "/" + std::to_string(p.need));
}

void FeierPassTaskItem::UpdateTime() {
    const Interface* hud = Interface::getInstance();
    // The countdown is copied from the top bar's button instead of being worked out again, so both
    // show the same text. With no source the text is cleared.
    const engine::Text* countdown = hud ? hud->eventButtons().Text(Id(Activity::FeierPass)) : nullptr;
    NodeLookup::Write(TimeText, countdown ? countdown->text() : std::string());
}

void FeierPassTaskItem::UpdateStatus() {
    const Interface* hud = Interface::getInstance();
    const bool shown = hud && hud->eventButtons().IsShown(Id(Activity::FeierPass)) &&
                       FeierPassRules::RewardWholeComplete(Track(), Pass());
    // The board's update hook calls this through the handle, not through the node's active state,
    // so a hidden card can be shown again.
    node()->SetActive(shown);
    if (shown) UpdateTime();
}

void FeierPassTaskItem::SetBtnStatus(bool status) {
    NodeLookup::Show(Btn, status);
    NodeLookup::Show(Guang, status);
}

void FeierPassTaskItem::ChangeFeierPassCount(int value) {
    // Negative values are dropped, so points cannot fall here. Nothing is saved at this point.
    Pass().Count += std::max(0, value);
    UpdateProgress();
}

engine::Vec3 FeierPassTaskItem::GetPosition() const {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const engine::Node* at = Icon ? Icon : node();
    // Without a canvas the node's own position is returned unconverted.
    return mgr ? mgr->PrefabSpacePosition(at) : at->position();
}

void FeierPassTaskItem::GuideInit() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (TaskMgr* strip = node()->GetComponentInParent<TaskMgr>()) {
        // Scrolls the strip to the card's x less 224: a card at 1000 gives 776. OnClickedBtn later
        // calls MoveStatus with true, the opposite of the call below.
        strip->SetContentPosition(node()->localPosition().x - kStripOffset);
        strip->MoveStatus(false);
    }
    // The step is used as an index, so the list needs at least 20 rows. The strip has already been
    // moved when this returns.
    if (!mgr || mgr->GuideData.List.size() <= kGuideStep) return;
    GuideItemConfigs& row = mgr->GuideData.List[kGuideStep];
    row.PointAt(*node(), mgr->PanelParent ? *mgr->PanelParent : *mgr->node());
    mgr->ShowGuidePanel(kGuideStep, row);
}

void FeierPassTaskItem::OnClickedBtn() {
    if (TaskMgr* strip = node()->GetComponentInParent<TaskMgr>()) strip->MoveStatus(true);
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    // Drops the entry queued under the panel's name, since the panel is opened right here.
    mgr->RemoveBulletBox(FeierPassPanel::kName);
    mgr->ShowFeierPassPanel();
}

FeierPassTaskItem* FeierPassTaskItem::Find() {
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    return board ? board->node()->GetComponentInChildren<FeierPassTaskItem>(true) : nullptr;
}

void FeierPassTaskItem::InitOnBoard() {
    if (FeierPassTaskItem* card = Find()) card->Init();
}

void FeierPassTaskItem::RefreshOnBoard() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    // The lookup is made only while the board panel is up; otherwise the refresh does nothing.
    FeierPassTaskItem* card = mgr && mgr->IsCheckerboardPanelStatus() ? Find() : nullptr;
    if (!card) return;
    card->UpdateProgress();
    card->UpdateStatus();
}

}  // namespace game
