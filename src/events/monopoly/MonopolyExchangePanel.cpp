/*
 * Shows the exchange shop, takes payment for a chosen good and moves on to the next stage when the
 * current one is bought out. A click on a row's cell arrives at ShowExchangePanel, which stores
 * ChooseIndex and ChooseCode; OnClickedBuyBtn later pays for that stored choice. Once the stage is
 * complete, Finish advances the record, raises the top mask, scrolls to the new row and starts its
 * unlock animation, whose end lowers the mask through FinishCall. RefreshMonopoly carries the
 * stage change to ClosePanel, which then makes the board change over.
 */
#include "events/monopoly/MonopolyExchangePanel.h"

#include <algorithm>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyExchangeItem.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/MonopolyRules.h"
#include "events/monopoly/MonopolyShopRules.h"
#include "events/monopoly/MonopolyUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 638;
constexpr int kDescRow = 639;
constexpr int kExchangeTitleRow = 641;
constexpr float kBoxIn = 0.4f;
constexpr float kScrollWait = 0.3f;
constexpr float kScrollSeconds = 0.3f;
constexpr float kScrollEdge = 408;
constexpr float kScrollLead = 200;
constexpr float kView = 816;
constexpr float kRowGap = 20;
constexpr float kIcon = 128;

MonopolyData& Data() { return RecordOf(Player().MonopolyData); }

}  // namespace

const PartTable<MonopolyExchangePanel>& MonopolyExchangePanel::Parts() {
    using P = MonopolyExchangePanel;
    using engine::Text;
    // Built on the first call and shared by later ones, since it stores member pointers and not a
    // particular panel; the paths must match the node tree under the panel's root.
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
                ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                ComponentPart<Text>("bg/Snowball/CountText", &P::CountText, PartKind::Text),
                ComponentPart<Text>("ExchangePanel/bg/ExchangeTitleText", &P::ExchangeTitleText, PartKind::Text),
                ComponentPart<Text>("ExchangePanel/bg/ExchangeCountText", &P::ExchangeCountText, PartKind::Text),
                ComponentPart<Text>("ExchangePanel/bg/ExchangePriceText", &P::ExchangePriceText, PartKind::Text),
                NodePart("bg/Scroll/Content", &P::Content), NodePart("bg/Item", &P::Item),
                NodePart("ExchangePanel", &P::ExchangePanel), NodePart("ExchangePanel/bg", &P::ExchangeTransfrom),
                ComponentPart<engine::Image>("ExchangePanel/bg/ExchangeIcon", &P::ExchangeIcon, PartKind::Image),
                ButtonPart("ExchangePanel/bg/BuyBtn", &P::OnClickedBuyBtn),
                ButtonPart("ExchangePanel/bg/CloseExchangePanelBtn", &P::OnClickedCloseExchangePanelBtn),
                ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void MonopolyExchangePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, MonopolyUi::Text(kTitleRow));
    NodeLookup::Write(DescText, MonopolyUi::Text(kDescRow));
    NodeLookup::Write(ExchangeTitleText, MonopolyUi::Text(kExchangeTitleRow));
}

void MonopolyExchangePanel::Init(const std::any&) {
    RefreshMonopoly = false;
    const engine::Handle<MonopolyExchangePanel> self = handle<MonopolyExchangePanel>();
    ShowAni([self] {
        if (MonopolyExchangePanel* p = self.get()) p->MoveContent();
    });
    ContentInit();
    ExchangeInit();
    CountInit();
    StartCountDown();
}

void MonopolyExchangePanel::UpdateCall() { NodeLookup::Write(TimeText, MonopolyUi::TimeText()); }

void MonopolyExchangePanel::CountInit() { NodeLookup::Write(CountText, Data().Snowball); }

MonopolyExchangeItem* MonopolyExchangePanel::Row(int index) const {
    // The index is a position among the children; a hidden spare row gives null, just like an
    // index out of range.
    if (!Content || index < 0 || index >= Content->childCount()) return nullptr;
    engine::Node* row = Content->GetChild(index);
    return row && row->activeSelf() ? row->GetComponent<MonopolyExchangeItem>() : nullptr;
}

MonopolyExchangeItem* MonopolyExchangePanel::SetUpRow(engine::Node* row, int index) {
    auto* item = row ? row->GetComponent<MonopolyExchangeItem>() : nullptr;
    if (!item) {
        engine::Log::Error("MonopolyExchangePanel: a stage row lacks its MonopolyExchangeItem");
        return nullptr;
    }
    const engine::Handle<MonopolyExchangePanel> self = handle<MonopolyExchangePanel>();
    // The row keeps these calls, so they hold a handle and do nothing once the panel is gone.
    item->onChoose = [self](int stage, int good) {
        if (MonopolyExchangePanel* p = self.get()) p->ShowExchangePanel(stage, good);
    };
    item->onUnlocked = [self] {
        if (MonopolyExchangePanel* p = self.get()) p->FinishCall();
    };
    item->Init(index);
    return item;
}

void MonopolyExchangePanel::ContentInit() {
    if (!Content || !Item) return;
    // Stops a scroll still running from Finish, which would go on moving the rebuilt list.
    engine::Tweens::Kill(Content);
    const int rows = MonopolyShopRules::RowCount(MonopolyConfigs::Shipped(), Data().Point);
    // Rows are reused: with 5 children and 3 rows wanted the last two are hidden, with 2 children
    // one copy named Item2 is added.
    for (int k = 0; k < Content->childCount(); ++k) Content->GetChild(k)->SetActive(k < rows);
    while (Content->childCount() < rows) {
        engine::Node* row = engine::Node::Instantiate(*Item, Content);
        row->SetLocalScale(engine::Vec3::One());
        row->SetName("Item" + std::to_string(Content->childCount() - 1));
    }
    for (int k = 0; k < rows; ++k) {
        engine::Node* row = Content->GetChild(k);
        row->SetActive(true);
        SetUpRow(row, k);
    }
    // Comes after SetUpRow, as a row's height depends on the stage index that Init gives it.
    LayRows();
}

// Rows stack down from the top of the content, each as tall as its goods need.
void MonopolyExchangePanel::LayRows() {
    float y = 0;
    for (int k = 0; k < Content->childCount(); ++k) {
        engine::Node* row = Content->GetChild(k);
        const MonopolyExchangeItem* item = row->activeSelf() ? row->GetComponent<MonopolyExchangeItem>() : nullptr;
        if (!item) continue;
        // Heights 300 and 200 put the rows at y -150 and -420 and make the content 520 high, the
        // gap after the last row being taken off.
        const float h = item->Height();
        row->SetLocalPosition({0, -(y + h / 2), 0});
        row->SetSizeDelta({MonopolyShopRules::kRowWidth, h});
        y += h + kRowGap;
    }
    // With no rows y - kRowGap is -20, so the height is held at 0.
    Content->SetSizeDelta({MonopolyShopRules::kRowWidth, std::max(0.0f, y - kRowGap)});
}

float MonopolyExchangePanel::ContentHeight() const { return Content ? Content->sizeDelta().y : 0; }

void MonopolyExchangePanel::MoveContent() {
    const MonopolyExchangeItem* row = Row(Data().Point);
    if (!Content || !row) return;
    const float h = ContentHeight();
    const float y = row->node()->localPosition().y;
    // In content 1500 high, a row at y -420 and 200 high gives 220, below the limit of 684.
    // Content shorter than kView gives a negative limit, which the outer max turns into 0.
    Content->SetLocalPosition({0, std::max(0.0f, std::min(h - kView, -y - row->Height())), 0});
}

void MonopolyExchangePanel::ExchangeInit() {
    if (!ExchangePanel) return;
    if (ExchangeTransfrom) {
        // The box can be closed while still growing, so the tween is stopped and full size
        // restored before it is hidden.
        engine::Tweens::Kill(ExchangeTransfrom);
        ExchangeTransfrom->SetLocalScale(engine::Vec3::One());
    }
    ExchangePanel->SetActive(false);
}

void MonopolyExchangePanel::ShowExchangePanel(int index, int code) {
    const MonopolyItemConfigs* stage = MonopolyRules::Stage(MonopolyConfigs::Shipped(), index);
    // Checked before the choice is stored, so a bad stage or good leaves the earlier choice and
    // the box as they were.
    if (!stage || code < 0 || code >= static_cast<int>(stage->Reward.size()) || !ExchangePanel) return;
    ChooseIndex = index;
    ChooseCode = code;
    ExchangePanel->SetActive(true);
    if (ExchangeTransfrom) {
        engine::Tweens::Kill(ExchangeTransfrom);
        ExchangeTransfrom->SetLocalScale({0, 0, 0});
        const engine::NodeHandle body = ExchangeTransfrom->handle();
        engine::Tweens::Scale(ExchangeTransfrom, 1.0f, kBoxIn).SetEase(engine::Ease::OutBack).OnComplete([body] {
            if (engine::Node* b = body.get()) {
                engine::Tweens::Kill(b);
                b->SetLocalScale(engine::Vec3::One());
            }
        });
    }
    const CommodityItem& good = stage->Reward[static_cast<size_t>(code)];
    UtilTools::getInstance().SetSprite(ExchangeIcon, good);
    UtilTools::SetAdaptIconSize(ExchangeIcon, {kIcon, kIcon});
    UtilTools::SetText(ExchangeCountText, good, "");
    const size_t at = static_cast<size_t>(code);
    NodeLookup::Write(ExchangePriceText, at < stage->Exchange.size() ? stage->Exchange[at] : 0);
}

void MonopolyExchangePanel::OnClickedBuyBtn() {
    const MonopolyItemConfigs* stage = MonopolyRules::Stage(MonopolyConfigs::Shipped(), ChooseIndex);
    MonopolyData& data = Data();
    const MonopolyShopRules::Buy result = MonopolyShopRules::Pay(data, stage, ChooseIndex, ChooseCode);
    // Too few snowballs keeps the box open with its choice, so the player can try again.
    if (result == MonopolyShopRules::Buy::Short) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(kShortToast);
        return;
    }
    if (result == MonopolyShopRules::Buy::Missing) return ExchangeInit();
    const engine::Vec3 from = ExchangeIcon ? node()->InverseTransformPoint(ExchangeIcon->node()->position()) : engine::Vec3{};
    // Reached only when Pay returned neither Short nor Missing; stage is used without a check, so
    // Pay must answer Missing for a null stage or a bad code.
    UtilTools::getInstance().GetReward(from, stage->Reward[static_cast<size_t>(ChooseCode)], 0);
    // Saved after both the payment and the reward, so this save holds the two together.
    PlayerDataManager::Save();
    CountInit();
    // The number of goods is unchanged, so redrawing the cells is enough and the rows need no new
    // layout.
    if (MonopolyExchangeItem* row = Row(ChooseIndex)) row->BuyItemInit();
    CheckFinish();
    ExchangeInit();
}

void MonopolyExchangePanel::CheckFinish() {
    const MonopolyItemConfigs* stage = MonopolyRules::Stage(MonopolyConfigs::Shipped(), ChooseIndex);
    // Only the current stage can advance the event: with Point 2, buying the last good of stage 1
    // changes nothing here.
    if (stage && ChooseIndex == Data().Point && MonopolyShopRules::StageComplete(Data(), *stage, ChooseIndex)) Finish();
}

void MonopolyExchangePanel::Finish() {
    // Comes first, because InsertContent and the later Row calls read the new Point.
    MonopolyShopRules::NextStage(Data());
    PlayerDataManager::Save();
    RefreshMonopoly = true;
    InsertContent();
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    const engine::Handle<MonopolyExchangePanel> self = handle<MonopolyExchangePanel>();
    ExtendTools::SetTimeOut(this, [self] {
        MonopolyExchangePanel* p = self.get();
        // The row is looked up again after each wait, as panel or row may be gone; with the panel
        // alive, a missing row goes straight to FinishCall so the mask does not stay up.
        MonopolyExchangeItem* row = p ? p->Row(Data().Point) : nullptr;
        if (!row) {
            if (p) p->FinishCall();
            return;
        }
        const float h = p->ContentHeight();
        const float y = row->node()->localPosition().y;
        const float to = std::max(kScrollEdge, std::min(-(y + kScrollLead), h - kScrollEdge));
        engine::Tweens::LocalMoveY(p->Content, to, kScrollSeconds).OnComplete([self] {
            MonopolyExchangePanel* q = self.get();
            if (!q) return;
            engine::Tweens::Kill(q->Content);
            if (MonopolyExchangeItem* r = q->Row(Data().Point)) r->PlayUnlockAnimation();
            else q->FinishCall();
        });
    }, kScrollWait);
}

void MonopolyExchangePanel::InsertContent() {
    if (!Content || !Item) return;
    const int rows = MonopolyShopRules::RowCount(MonopolyConfigs::Shipped(), Data().Point);
    int shown = 0;
    for (int k = 0; k < Content->childCount(); ++k) shown += Content->GetChild(k)->activeSelf() ? 1 : 0;
    // Visible rows fill the front of the list, so shown is also the next index: with 3 shown and 4
    // wanted, child 3 is reused or a copy is made. Rows already there are not redrawn, so the new
    // stage's locks remain for PlayUnlockAnimation.
    if (shown >= rows) return;
    engine::Node* row = shown < Content->childCount() ? Content->GetChild(shown) : engine::Node::Instantiate(*Item, Content);
    row->SetLocalScale(engine::Vec3::One());
    row->SetName("Item" + std::to_string(shown));
    row->SetActive(true);
    SetUpRow(row, shown);
    LayRows();
}

void MonopolyExchangePanel::FinishCall() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void MonopolyExchangePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void MonopolyExchangePanel::ClosePanel() {
    StopCountDown();
    const CanvasMgr* mgr = canvasMgr();
    BasePanel* panel = mgr ? mgr->GetPanel(MonopolyEvent::kPanel) : nullptr;
    auto* board = dynamic_cast<MonopolyPanel*>(panel);
    if (!board) return;
    board->CheckShopTipStatus();
    board->SnowballInit();
    // The changeover waits until here, after the counters are refreshed, and clearing the flag
    // keeps a second close from repeating it.
    if (RefreshMonopoly) board->NextPointAnimation();
    RefreshMonopoly = false;
}

}  // namespace game
