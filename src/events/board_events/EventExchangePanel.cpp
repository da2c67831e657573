/*
 * Shows the exchange track in seven reused rows and leads the player through buying, payout and
 * the opening of the next level. A purchase opens a reward popup whose callback runs CheckReward;
 * if that pays a level, a second popup leads to LockAnimation, which either closes the panel or
 * starts the LockStep chain. Init fixes the row levels and Normal while Level in the player's
 * record moves on, so scrolling and unlocking are computed against Normal. Callbacks capture a
 * handle, since the panel may be gone when they run.
 */
#include "events/board_events/EventExchangePanel.h"

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "events/board_events/BoardEventLife.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventExchange.h"
#include "events/board_events/EventTaskStrip.h"
#include "events/board_events/ExchangePanel.h"
#include "events/board_events/PreviewParkPanel.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

constexpr float kSlotW = 190, kSlotH = 238;

}  // namespace

const PartTable<EventExchangePanel>& EventExchangePanel::Parts() {
    using P = EventExchangePanel;
    using engine::Text;
    // Built on the first call and shared by all panels of this class; AwakeInit binds it to one
    // panel's nodes.
    static const PartTable<P> table(
        "EventExchangePanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/CountText", &P::CountText, PartKind::Text), NodePart("bg/Scroll/Content", &P::Content),
         NodePart("bg/Btn", &P::Btn), NodePart("bg/PreviewBtn", &P::PreviewBtn),
         ButtonPart("bg/Btn", &P::OnClickedStartBtn), ButtonPart("bg/PreviewBtn", &P::OnClickedPreviewBtn),
         ButtonPart("bg/InfoBtn", &P::OnClickedInfoPanel), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

const AliceConfigs& EventExchangePanel::Track() const { return BoardEventLife::Exchange(*spec_); }

engine::Node* EventExchangePanel::Row(int r) const {
    return Content && r >= 0 && r < Content->childCount() ? Content->GetChild(r) : nullptr;
}

void EventExchangePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, mgr ? mgr->LanguageText(spec_->titleRow) : std::string());
    NodeLookup::Write(BtnText, mgr ? mgr->LanguageText(232) : std::string());
    engine::Node* tmpl = Content ? Content->Find("Item") : nullptr;
    if (!tmpl) {
        engine::Log::Error(spec_->exchangePanel, ": no row template; the track shows no rows");
        return;
    }
    // The template itself serves as row 0, so the loop starts at 1 and adds six copies.
    for (int i = 1; i < EventExchange::kRows; ++i) engine::Node::Instantiate(*tmpl, Content);
}

void EventExchangePanel::Init(const std::any&) {
    AliceData& data = spec_->Data(Player());
    const EventExchange track(Track(), data);
    const int first = track.FirstRow();
    RowLevels.clear();
    // On a track shorter than seven levels the last entries lie past its end: with 5 levels, rows
    // 5 and 6 get levels 5 and 6, and RowInit hides them.
    for (int r = 0; r < EventExchange::kRows; ++r) RowLevels.push_back(first + r);
    // The level at filling time. It must stay unchanged until the next Init, because RowsAbove and
    // UnlockRow measure the current level's row from it.
    Normal = data.Level;
    ContentInit();
    tick_ = 0;
    UpdateCall();
    const engine::Handle<EventExchangePanel> self = handle<EventExchangePanel>();
    // Checking on opening also pays a level that was completed while this panel was closed.
    ShowAni([self] {
        if (EventExchangePanel* p = self.get()) p->CheckReward();
    });
    CountInit();
    const Interface* hud = Interface::getInstance();
    NodeLookup::Show(Btn, hud && hud->*spec_->stage == ActivityStage::Ing);
}

// Refreshes the countdown about once a second. Init calls UpdateCall itself, so the text does not
// stay stale for the first second.
void EventExchangePanel::Update() {
    tick_ += engine::Time::deltaTime();
    if (tick_ < 1) return;
    tick_ = 0;
    UpdateCall();
}

void EventExchangePanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    if (director && !director->IsUpdateWholeTime) return;
    NodeLookup::Write(TimeText, "<sprite=0> " + EventCountdown(*spec_));
}

void EventExchangePanel::CountInit() { NodeLookup::Write(CountText, spec_->Data(Player()).Count); }

// One level row: its label, the first two rewards, and three slots per line.
void EventExchangePanel::RowInit(int r) {
    engine::Node* row = Row(r);
    const int level = r < static_cast<int>(RowLevels.size()) ? RowLevels[r] : -1;
    // An inactive row is skipped by LayRows, so it leaves no gap in the list.
    if (!row || level < 0 || level >= static_cast<int>(Track().List.size())) {
        if (row) row->SetActive(false);
        return;
    }
    row->SetActive(true);
    const AliceItemConfigs& info = Track().List[level];
    const int n = static_cast<int>(info.Items.size());
    // Rounds up to three slots per line: 3 items give 1 line, 4 give 2, 7 give 3. With no items,
    // -1 / 3 truncates to 0, so the row keeps the height of one line.
    const int lines = (n - 1) / 3 + 1;
    const float h = kSlotH * static_cast<float>(lines);
    // Centre of the first line when the grid is centred on 0. For 7 items h is 714 and top is 238,
    // which puts the lines at 238, 0 and -238.
    const float top = (h - kSlotH) / 2;
    engine::Node* grid = row->Find("Content");
    engine::Node* tmpl = grid ? grid->Find("Item") : nullptr;
    if (grid && tmpl) {
        while (grid->childCount() < n) engine::Node::Instantiate(*tmpl, grid);
        // Rows are refilled many times, so slots are only ever added; those beyond this level's
        // item count are switched off.
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::Node* slot = grid->GetChild(i);
            slot->SetActive(i < n);
            if (i < n) slot->SetLocalPosition({static_cast<float>(i % 3) * kSlotW - kSlotW, top - static_cast<float>(i / 3) * kSlotH, 0});
        }
        grid->SetSizeDelta({grid->sizeDelta().x, h});
        grid->SetLocalPosition({grid->localPosition().x, -25, 0});
    }
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::WriteText(row->Find("DescText"), (mgr ? mgr->LanguageText(kLevelRow) : std::string()) + " " + std::to_string(level + 1));
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 0; k < 2 && k < static_cast<int>(info.Rewards.size()); ++k) {
        engine::Node* icon = row->Find(k == 0 ? "Icon1" : "Icon2");
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        tools.SetSprite(image, info.Rewards[k]);
        UtilTools::SetAdaptIconSize(image, {70, 70});
        engine::Node* count = row->Find(k == 0 ? "Count1Text" : "Count2Text");
        UtilTools::SetText(count ? count->GetComponent<engine::Text>() : nullptr, info.Rewards[k], "");
    }
    row->SetSizeDelta({row->sizeDelta().x, h + 50});
    // Row state: the lock shows while the level is ahead.
    const AliceData& data = spec_->Data(Player());
    if (engine::Node* lock = row->Find("Lock")) {
        // A tween still running on the lock would pull it away from the position set next.
        engine::Tweens::Kill(lock);
        // Must agree with the base position in LockStep, which reads the row height set just
        // above. A one-line row is 288 high, so both give y = 120.
        lock->SetLocalPosition({-122, (h + 50) / 2 - 24, 0});
        lock->SetActive(data.Level < level);
    }
    if (grid)
        for (int i = 0; i < n && i < grid->childCount(); ++i) ItemInit(*grid->GetChild(i), level, i);
}

void EventExchangePanel::ItemInit(engine::Node& slot, int level, int index) {
    AliceData& data = spec_->Data(Player());
    const EventExchange track(Track(), data);
    const AliceItemDataConfigs& item = Track().List[level].Items[index];
    const EventExchange::Slot s = track.SlotOf(level, index);
    const UtilTools& tools = UtilTools::getInstance();
    engine::Node* icon = slot.Find("icon");
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    tools.SetSprite(image, item.Item);
    UtilTools::SetAdaptIconSize(image, {128, 128});
    engine::Node* text = slot.Find("text");
    UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, item.Item, "");
    engine::Node* count = slot.Find("count");
    NodeLookup::WriteText(count, std::to_string(item.Count));
    NodeLookup::Show(count, s.showPrice);
    if (auto* t = count ? count->GetComponent<engine::Text>() : nullptr) t->SetColor(s.greenPrice ? kGreen : kGreyBlue);
    if (auto* bg = slot.GetComponent<engine::Image>()) bg->SetSprite(s.buyableBg ? "icon/exchange_item_bg" : "icon/exchange_item_bg_gray");
    const engine::Handle<EventExchangePanel> self = handle<EventExchangePanel>();
    // Slots are set up again on each refresh, so the old listener goes first; otherwise one click
    // would run several purchases. A bought slot gets no new listener.
    engine::Node* button = ExtendTools::RemoveAllListener(&slot);
    if (!s.bought && button)
        ExtendTools::AddListener(button, [self, level, index] {
            if (EventExchangePanel* p = self.get()) p->OnClickedItemBtn(level, index);
        });
    // A locked slot does have a listener, but its background takes no clicks; BuyItem refuses a
    // locked level as well.
    if (auto* bg = slot.GetComponent<engine::Image>()) bg->SetRaycastTarget(!s.locked);
    NodeLookup::Show(slot.Find("lock"), s.locked);
    // Three looks result: a locked slot shows lock and img, a bought one shows tip alone, and one
    // for sale shows img and photo.
    const bool tip = !s.locked && s.bought;
    NodeLookup::Show(slot.Find("tip"), tip);
    NodeLookup::Show(slot.Find("img"), !tip);
    NodeLookup::Show(slot.Find("photo"), !tip && !s.locked);
}

// The rows are filled before they are laid out, because LayRows reads the heights that RowInit
// sets.
void EventExchangePanel::ContentInit() {
    for (int r = 0; r < EventExchange::kRows; ++r) RowInit(r);
    LayRows();
}

// The rows stand one under the other from the list's top; the list is as tall as they are.
void EventExchangePanel::LayRows() {
    if (!Content) return;
    float y = 0;
    for (int r = 0; r < Content->childCount(); ++r) {
        engine::Node* row = Row(r);
        if (!row->activeSelf()) continue;
        const float h = row->sizeDelta().y;
        // The anchored position places the pivot, so the part of the row above its pivot is
        // subtracted. With pivot 0.5 and two rows of 288, the first lands at -144 and the second
        // at -432.
        row->SetAnchoredPosition({row->anchoredPosition().x, -y - (1 - row->pivot().y) * h});
        y += h;
    }
    Content->SetSizeDelta({Content->sizeDelta().x, y});
}

void EventExchangePanel::OnClickedItemBtn(int level, int index) {
    AliceData& data = spec_->Data(Player());
    EventExchange track(Track(), data);
    CanvasMgr* mgr = canvasMgr();
    const EventExchange::Buy result = track.BuyItem(level, index);
    // The level and index must name an existing item, because the reference is taken before the
    // result is looked at. The slot listeners meet this: their values come from the loops in
    // RowInit.
    const AliceItemDataConfigs& item = Track().List[level].Items[index];
    if (result == EventExchange::Buy::NotEnough) {
        if (mgr) mgr->ShowText(EventExchange::kNotEnoughRow);
        return;
    }
    if (result == EventExchange::Buy::Skin) {
        // Nothing has been charged at this point. For a skin, Item.Count carries the skin's index
        // rather than an amount, while the outer Count is the price; Code passes on the slot's
        // position.
        HalloweenItemDataConfigs skin;
        skin.ItemId = item.Item.ItemId;
        skin.Index = item.Item.Count;
        skin.Count = item.Count;
        skin.Code = index;
        if (mgr) ExchangePanel::Show(*mgr, skin, level, spec_->previewType);
        OnClickedCloseBtn();
        return;
    }
    // Locked, Owned and Missing end here without a message.
    if (result != EventExchange::Buy::Bought) return;
    UtilTools::getInstance().GetRewardNoAnimation(item.Item);
    CountInit();
    ContentInit();
    const engine::Handle<EventExchangePanel> self = handle<EventExchangePanel>();
    if (mgr)
        mgr->ShowGetPiecePanel({item.Item}, [self] {
            if (EventExchangePanel* p = self.get()) p->CheckReward();
        }, kRewardTitleRow);
}

void EventExchangePanel::CheckReward() {
    GuideInit();
    // Set by GuideThreeInit before it reopens the panel and cleared here, so the start button step
    // is shown once per request.
    if (startGuideDue_) {
        startGuideDue_ = false;
        ShowGuideAt(spec_->exchangeGuideStep + 2, Btn);
    }
    CountInit();
    AliceData& data = spec_->Data(Player());
    EventExchange track(Track(), data);
    // This call already raises Level and records the payout, so the returned rewards must be
    // handed out here; a second call will not return them again.
    const std::vector<CommodityItem> rewards = track.CheckReward();
    ContentInit();
    if (!rewards.empty()) {
        UtilTools::getInstance().GetRewardList(rewards);
        const engine::Handle<EventExchangePanel> self = handle<EventExchangePanel>();
        if (CanvasMgr* mgr = canvasMgr())
            mgr->ShowGetPiecePanel(rewards, [self] {
                if (EventExchangePanel* p = self.get()) p->LockAnimation();
            }, kRewardTitleRow);
        // Saving comes after the rewards are handed out, so the raised level is not stored ahead
        // of them.
        PlayerDataManager::Save();
    }
    // Needs the row heights and list height that ContentInit has just set, so it runs last.
    SetContentPosition();
}

void EventExchangePanel::SetContentPosition() {
    if (!Content) return;
    const EventExchange track(Track(), spec_->Data(Player()));
    const int k = track.RowsAbove(Normal);
    float s = 0;
    for (int r = 0; r < k; ++r)
        if (const engine::Node* row = Row(r)) s += row->sizeDelta().y;
    const float height = Content->sizeDelta().y;
    // Scrolls the rows above the current level out of view, but not past the list's end. With
    // seven rows of 288 the list is 2016 high and the limit is 1348: three rows above give 864,
    // while five would give 1440 and are held at 1348.
    Content->SetAnchoredPosition({Content->anchoredPosition().x, std::min(height - 668, std::max(0.f, s))});
}

void EventExchangePanel::LockAnimation() {
    CountInit();
    CanvasMgr* mgr = canvasMgr();
    // Raised before the chain of tweens starts. It is lowered below when no listed row opens, and
    // otherwise at the end of LockStep.
    if (mgr) mgr->ShowTopMask();
    const EventExchange track(Track(), spec_->Data(Player()));
    const int r = track.UnlockRow(Normal);
    // The new level is past the track's end or below the seven rows listed, so there is no row to
    // open. The next Init lists the rows afresh from the new level.
    if (r < 0) {
        OnClickedCloseBtn();
        if (mgr) mgr->HideTopMask();
        return;
    }
    LockStep(r, 0);
}

// Six shakes, back to its place, a hop and the fall; then the row opens.
void EventExchangePanel::LockStep(int r, int v) {
    // Each tween's completion calls this method with the next step number: 0 to 5 shake, 6
    // returns, 7 hops and falls. Row and lock are looked up again at each step, so no node pointer
    // is kept between tweens.
    engine::Node* row = Row(r);
    engine::Node* lock = row ? row->Find("Lock") : nullptr;
    CanvasMgr* mgr = canvasMgr();
    const engine::Handle<EventExchangePanel> self = handle<EventExchangePanel>();
    // With no lock to move, the row is refreshed at once and the mask still has to come down.
    if (!lock) {
        RowInit(r);
        if (mgr) mgr->HideTopMask();
        return;
    }
    const engine::Vec3 base{-122, row->sizeDelta().y / 2 - 24, 0};
    engine::Tweens::Kill(lock);
    if (v <= 5) {
        // Both axes share one distance of 1 to 3 and get separate random signs, so each shake goes
        // diagonally. Targets are offsets from base, not from the current position, so the shakes
        // do not drift.
        const float a = engine::Random::Range(1.f, 3.f);
        const float sx = engine::Random::Range(0.f, 1.f) >= 0.5f ? 1.f : -1.f;
        const float sy = engine::Random::Range(0.f, 1.f) >= 0.5f ? 1.f : -1.f;
        engine::Tweens::LocalMove(lock, {base.x + sx * a, base.y + sy * a, 0}, kLockStep).OnComplete([self, r, v] {
            if (EventExchangePanel* p = self.get()) p->LockStep(r, v + 1);
        });
    } else if (v == 6) {
        engine::Tweens::LocalMove(lock, base, kLockStep).OnComplete([self, r] {
            if (EventExchangePanel* p = self.get()) p->LockStep(r, 7);
        });
    } else {
        // The manager has its own handle, so this last step can lower the mask even when the panel
        // is gone by then.
        const engine::Handle<CanvasMgr> held = mgr ? mgr->handle<CanvasMgr>() : engine::Handle<CanvasMgr>{};
        auto seq = engine::Tweens::Sequence();
        seq.Append(engine::Tweens::LocalMove(lock, {base.x, base.y + 80, 0}, kLockStep));
        seq.Append(engine::Tweens::LocalMove(lock, {base.x, base.y - 500, 0}, 0.25f));
        seq.OnComplete([self, held, r] {
            if (EventExchangePanel* p = self.get()) {
                // RowInit also puts the lock back at its base after the 500 unit fall, ready for
                // the row's next use.
                p->RowInit(r);
                p->LayRows();
            }
            if (CanvasMgr* m = held.get()) m->HideTopMask();
        });
    }
}

void EventExchangePanel::GuideInit() {
    AliceData& data = spec_->Data(Player());
    CanvasMgr* mgr = canvasMgr();
    // Without a manager the flag stays set, so the guide is still due at the next check.
    if (!data.IsGuide || !mgr) return;
    mgr->InsertBulletBoxSham(spec_->panel);
    data.IsGuide = false;
    mgr->ShowGuidePanel(spec_->exchangeGuideStep);
}

// The guide's steps follow each other in the table: exchangeGuideStep opens it, +1 points at the
// preview button and +2 at the start button.
void EventExchangePanel::GuideTwoInit() { ShowGuideAt(spec_->exchangeGuideStep + 1, PreviewBtn); }

// A step that raises `control` and points at it, in the panel's space.
void EventExchangePanel::ShowGuideAt(int step, engine::Node* control) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    // A reference into the manager's own table, not a copy. With a null control the step is still
    // shown, only without being aimed here.
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    if (control) row.PointAt(*control, *node());
    mgr->ShowGuidePanel(step, row);
}

void EventExchangePanel::GuideThreeInit() {
    UserOperateData* operate = Player().OperateData.get();
    CanvasMgr* mgr = canvasMgr();
    // The flag is cleared right after this test, so the reopening happens once; later returns from
    // the preview stop here.
    if (!operate || !mgr || !(operate->*spec_->guideFlag)) return;
    operate->*spec_->guideFlag = false;
    // The step points at the start button once the panel has opened: while it scales in, the
    // button is not where it will stand.
    startGuideDue_ = true;
    BoardEventRow::Open(mgr, spec_->showExchangePanel);
}

void EventExchangePanel::ClosePanel() {
    // The task strip is refreshed only while its board is active in the scene.
    if (const EventBoardPanel* board = EventBoardPanel::Find(*spec_); board && board->node()->activeInHierarchy())
        if (EventTaskStrip* strip = EventTaskStrip::Of(*board)) strip->UpdateProgress();
}

void EventExchangePanel::OnClickedCloseBtn() {
    // Coins may have been spent here, so the strip is updated as part of closing. Buttons that
    // leave this panel go through this method and get the same refresh.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void EventExchangePanel::OnClickedInfoPanel() {
    if (CanvasMgr* mgr = canvasMgr()) BoardEventRow::Open(mgr, spec_->showInfoPanel);
}

void EventExchangePanel::OnClickedPreviewBtn() {
    // Fetched before the close, so the calls that follow do not depend on the panel still being
    // attached.
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    const engine::Handle<EventExchangePanel> self = handle<EventExchangePanel>();
    // The callback runs on this panel after it was closed, and GuideThreeInit may then open it
    // again.
    PreviewParkPanel::Show(*mgr, spec_->previewType, [self] {
        if (EventExchangePanel* p = self.get()) p->GuideThreeInit();
    });
}

void EventExchangePanel::OnClickedStartBtn() {
    // As with the preview button, the manager is taken first and the guide is closed before the
    // next panel opens.
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    BoardEventRow::Open(mgr, spec_->showBoard);
}

}  // namespace game
