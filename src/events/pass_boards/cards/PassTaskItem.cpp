/*
 * Drives the pass events' cards on the order strip. Awake finds the card's row by node name, binds
 * the nodes its kind needs and hands the board callbacks for the countdown, the flight target and
 * the pulse. After that each update reads the row's functions afresh, so a changed record shows
 * once UpdateProgress runs. InitAll sets up the whole strip, and Find leads from an activity to
 * its card.
 */
#include "events/pass_boards/cards/PassTaskItem.h"

#include "board/CheckerboardPanel.h"
#include "board/TaskMgr.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/PassTaskCards.h"
#include "events/pass_boards/cards/PassCards.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kPulseLeg = 0.15f;

CheckerboardPanel* BoardOf(const engine::Node* n) {
    for (; n; n = n->parent())
        if (auto* board = n->GetComponent<CheckerboardPanel>()) return board;
    return nullptr;
}

engine::Vec3 Uniform(float s) { return {s, s, s}; }

}  // namespace

void PassTaskItem::Awake() {
    row_ = PassCards::Row(node()->name());
    if (!row_) {
        engine::Log::Error("PassTaskItem: no card row is named ", node()->name(), "; the card stays hidden");
        // row_ stays null here, which is why the methods that read it test it first.
        node()->SetActive(false);
        return;
    }
    Bind();
    ListenTo(*node(), [this] { OnClickedBtn(); });
    ConnectBoard();
}

void PassTaskItem::Bind() {
    const engine::Node& root = *node();
    const char* owner = row_->name;
    TimeText = NodeLookup::TextAt(root, "TimeText", owner);
    // A row without a picture leaves Icon null; GetIconPosition then falls back to the card's own
    // node.
    Icon = row_->hasPicture ? NodeLookup::NodeAt(root, "Icon", owner) : nullptr;
    if (row_->kind == PassCardRow::Kind::Chest) {
        CountText = NodeLookup::TextAt(root, "CountRed/CountText", owner);
        CountRed = NodeLookup::NodeAt(root, "CountRed", owner);
        return;
    }
    ProgressText = NodeLookup::TextAt(root, "ProgressText", owner);
    RewardText = NodeLookup::TextAt(root, "Tip/RewardText", owner);
    LevelText = NodeLookup::TextAt(root, "LevelText", owner);
    Top = NodeLookup::NodeAt(root, "Bar/Top", owner);
    Tip = NodeLookup::NodeAt(root, "Tip", owner);
}

void PassTaskItem::ConnectBoard() {
    CheckerboardPanel* board = BoardOf(node());
    if (!board) return;
    BoardEventWidget& slot = board->eventHooks.Widget(row_->activity);
    // The board's slot can outlive the card, so its callbacks hold a handle and do nothing, or
    // give a zero position, once the card is gone.
    const engine::Handle<PassTaskItem> held = handle<PassTaskItem>();
    slot.update = [held] {
        if (PassTaskItem* card = held.get()) card->UpdateTime();
    };
    if (!row_->hasPicture) return;
    slot.iconPosition = [held] {
        const PassTaskItem* card = held.get();
        return card ? card->GetIconPosition() : engine::Vec3{};
    };
    slot.iconAnimation = [held] {
        if (PassTaskItem* card = held.get()) card->IconAnimation();
    };
}

void PassTaskItem::Init() {
    if (!row_) return;
    if (Icon) {
        // A pulse still running would go on writing the scale after the reset.
        engine::Tweens::Kill(Icon);
        Icon->SetLocalScale(Uniform(row_->restScale));
    }
    UpdateProgress();
    UpdateTime();
}

void PassTaskItem::UpdateProgress() {
    if (!row_) return;
    const int count = row_->count ? row_->count() : 0;
    if (row_->kind == PassCardRow::Kind::Chest) {
        NodeLookup::Show(CountRed, count > 0);
        if (count > 0) NodeLookup::Write(CountText, count);
        return;
    }
    // A row without hintAllowed puts no limit on the hint; the count alone decides.
    const bool hint = count > 0 && (!row_->hintAllowed || row_->hintAllowed());
    NodeLookup::Show(Tip, hint);
    if (hint) NodeLookup::Write(RewardText, count);
    // The row's function returns a reference, so the fallback must be an lvalue of the same type
    // to avoid a copy. No rows at all show as "0/0", tier 0.
    static const std::vector<TreasuremapItemConfigs> none;
    const PassCardProgress p = PassCardProgress::Of(row_->rows ? row_->rows() : none, row_->points ? row_->points() : 0);
    NodeLookup::Write(ProgressText, p.Text());
    NodeLookup::Write(LevelText, p.tier);
    if (!Top) return;
    // A fill of 0.5 gives a bar 82 wide and 16 high.
    if (row_->barByWidth) Top->SetSizeDelta({p.fill * kBarWidth, kBarHeight});
    else NodeLookup::Fill(Top->GetComponent<engine::Image>(), p.fill);
}

void PassTaskItem::UpdateTime() {
    if (!row_) return;
    const Interface* hud = Interface::getInstance();
    // Without a HUD the card counts as not shown. The board's slot calls this method through its
    // handle, so a card that has hidden itself can come back when the button does.
    const bool shown = hud && hud->eventButtons().IsShown(row_->activity);
    node()->SetActive(shown);
    if (!shown) return;
    const engine::Text* countdown = hud->eventButtons().Text(row_->activity);
    NodeLookup::Write(TimeText, "<sprite=0> " + (countdown ? countdown->text() : std::string()));
}

engine::Vec3 PassTaskItem::GetIconPosition() const { return (Icon ? Icon : node())->position(); }

void PassTaskItem::IconAnimation() {
    if (!row_ || !Icon) return;
    // A second landing during a pulse restarts it instead of running two scale tweens against each
    // other.
    engine::Tweens::Kill(Icon);
    const float rest = row_->restScale;
    engine::Node* icon = Icon;
    const engine::NodeHandle held = icon->handle();
    // Up and back take 0.15 s each. The closing callback sets the exact resting scale and checks
    // the handle, as the icon may have been destroyed by then.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(icon, row_->peakScale, kPulseLeg))
        .Append(engine::Tweens::Scale(icon, rest, kPulseLeg))
        .AppendCallback([held, rest] {
            if (engine::Node* n = held.get()) n->SetLocalScale(Uniform(rest));
        });
}

void PassTaskItem::OnClickedBtn() {
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (row_ && row_->open && mgr) row_->open(*mgr);
}

PassTaskItem* PassTaskItem::Find(int activity) {
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (!board) return nullptr;
    for (PassTaskItem* card : board->node()->GetComponentsInChildren<PassTaskItem>(true))
        if (card->row_ && card->row_->activity == activity) return card;
    return nullptr;
}

void PassTaskItem::InitAll() {
    CheckerboardPanel* board = CheckerboardPanel::Find();
    TaskMgr* strip = board ? board->Strip() : nullptr;
    // This comes before the lookups below, so that cards put on the strip here are initialised in
    // the same pass.
    if (strip && strip->ContentSize) PassTaskCards::EnsureOn(*strip->ContentSize);
    for (const PassCardRow& row : PassCards::Rows())
        if (PassTaskItem* card = Find(row.activity)) card->Init();
}

}  // namespace game
