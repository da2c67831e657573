/*
 * Sells season cards from a short offer. Init asks AlbumSeasonRules for the card keys and clears
 * the earlier picks, then fills the cells while the countdown starts. A tap goes through Choice,
 * which decides which of the three marks are in use; the marks, the buy button and the price are
 * all redrawn from it. Buying hands the offer and the picks to AlbumSeason, and the panel closes
 * when that calls back. Closing has to drop the pending timers first, because their callbacks use
 * this panel directly.
 */
#include "events/album/IllustratedStorePanel.h"

#include <algorithm>

#include "core/ExtendTools.h"
#include "events/album/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/schedule/IllustratedInfo.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumSeason.h"
#include "events/album/AlbumView.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedStorePanel";
constexpr engine::Vec2 kIconBox{148, 148};
// This is the roll to reach, not the share of cards that pass: with a roll from 0 to 1, 0.85 shows
// the rare label and 0.5 does not.
constexpr float kRareChance = 0.8f;

}  // namespace

const PartTable<IllustratedStorePanel>& IllustratedStorePanel::Parts() {
    using P = IllustratedStorePanel;
    using engine::Text;
    static const PartTable<P> table(kOwner, {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
        ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
        ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
        ComponentPart<Text>("bg/RoleText", &P::RoleText, PartKind::Text),
        NodePart("bg/View/Content", &P::Content),
        NodePart("bg/Item", &P::Item),
        NodePart("bg/Btn", &P::Btn),
        PathPart<P>("bg/Choose0"),
        PathPart<P>("bg/Choose1"),
        PathPart<P>("bg/Choose2"),
        ButtonPart<P>("bg/Btn", &P::OnClickedBuyBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedStorePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // The marks are looked up here while they still sit under bg; later taps move them into cells,
    // where these paths would no longer find them.
    for (size_t k = 0; k < Choose.size(); ++k) Choose[k] = node()->Find("bg/Choose" + std::to_string(k));
    NodeLookup::Write(TitleText, AlbumView::Text(*this, kTitleRow));
    NodeLookup::Write(Desc1Text, AlbumView::Text(*this, kDesc1Row));
    NodeLookup::Write(Desc2Text, AlbumView::Text(*this, kDesc2Row));
    NodeLookup::Write(RoleText, AlbumView::Text(*this, kRoleRow));
}

void IllustratedStorePanel::Init(const std::any&) {
    ShowAni();
    NodeLookup::Show(Btn, false);
    Choice = {};
    // A mark may still hang in the cell chosen at the last opening, so each returns to bg before
    // the cells are filled anew.
    for (engine::Node* mark : Choose) {
        if (!mark) continue;
        mark->SetParent(node()->Find("bg"), false);
        mark->SetActive(false);
    }
    Items = AlbumSeasonRules::StoreOffer(AlbumEvent::Configs(), AlbumEvent::Data(), Player().Level, AlbumEvent::SeasonId());
    AlbumView::HideFrom(Content, static_cast<int>(Items.size()));
    ContentInit();
    // Writes the time at once, so the label does not wait for the countdown's first tick.
    UpdateCall();
    StartCountDown();
}

// The cards appear one a beat; the countdown runs meanwhile.
void IllustratedStorePanel::ContentInit() {
    if (!Content || !Item) return;
    // Cells left from an earlier opening are refilled at once and only the rest are timed. With 5
    // items and 2 cells, items 0 and 1 fill now, and 2, 3 and 4 follow after about 0.1, 0.2 and
    // 0.3 s.
    int made = 0;
    for (const auto& child : Content->children()) {
        if (made >= static_cast<int>(Items.size())) break;
        ItemInit(child.get(), made++);
    }
    CreateItem(made);
}

void IllustratedStorePanel::CreateItem(int next) {
    // Ends the chain of timers; an empty offer, or one the existing cells already cover, starts
    // none.
    if (next >= static_cast<int>(Items.size())) return;
    ExtendTools::SetTimeOut(this, [this, next] {
        ItemInit(AlbumView::Cell(Content, Item, next), next);
        CreateItem(next + 1);
    }, kItemSeconds);
}

void IllustratedStorePanel::UpdateCall() {
    NodeLookup::Write(TimeText, "<sprite=0>" + UtilTools::TimeCountDown(AlbumEvent::Season().ActivityTime));
}

void IllustratedStorePanel::ItemInit(engine::Node* cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(Items.size())) return;
    cell->SetActive(true);
    const std::string& key = Items[static_cast<size_t>(index)];
    const IllustratedItemChildConfigs* card = AlbumSeasonRules::Card(AlbumEvent::Configs(), key);
    // A key without a card in the configs is drawn with one star and text row 0 instead of being
    // skipped, so cell positions keep matching Items.
    const int star = card ? card->Star : 1;
    AlbumView::Stars(cell, star, -42, 32);
    AlbumView::CardPicture(NodeLookup::At<engine::Image>(*cell, "icon", kOwner), key, kIconBox);
    NodeLookup::Write(NodeLookup::At<engine::Text>(*cell, "desc1", kOwner), AlbumView::Text(*this, card ? card->LanguageId : 0));
    NodeLookup::Write(NodeLookup::At<engine::Text>(*cell, "desc2", kOwner), AlbumView::Text(*this, kRareRow));
    NodeLookup::Write(NodeLookup::At<engine::Text>(*cell, "code", kOwner), AlbumSeasonRules::CodeOf(AlbumEvent::Configs(), key));
    // The roll is made only for cards of three or more stars, and afresh whenever a cell is
    // filled, so the same card may carry the label at one opening and not at the next.
    const bool rare = star >= 3 && engine::Random::Range(0.0f, 1.0f) >= kRareChance;
    NodeLookup::Show(cell->Find("img2"), rare);
    NodeLookup::Show(cell->Find("desc2"), rare);
    // A reused cell still has the listener of its last filling, which must go before the new one
    // is set.
    ExtendTools::RemoveAllListener(cell);
    StoreUi::OnClick(cell, [this, index] { OnClickedItemBtn(index); });
}

void IllustratedStorePanel::OnClickedItemBtn(int index) {
    const int slot = Choice.Tap(index);
    // Choice.List is searched by mark number, so a mark whose slot is no longer in use disappears,
    // including when a second tap drops a card.
    for (size_t k = 0; k < Choose.size(); ++k)
        if (Choose[k] && std::find(Choice.List.begin(), Choice.List.end(), static_cast<int>(k)) == Choice.List.end())
            Choose[k]->SetActive(false);
    NodeLookup::Show(Btn, !Choice.List.empty());
    SetBtnText();
    // A slot outside the marks means there is nothing to place; the button and price above are
    // already up to date by then.
    if (slot < 0 || slot >= static_cast<int>(Choose.size()) || !Content) return;
    engine::Node* mark = Choose[static_cast<size_t>(slot)];
    engine::Node* cell = index < static_cast<int>(Content->children().size()) ? Content->children()[static_cast<size_t>(index)].get() : nullptr;
    if (!mark || !cell) return;
    // Stops a pulse still running from an earlier tap, which would otherwise go on scaling the
    // mark in its new cell.
    engine::Tweens::Kill(mark);
    mark->SetActive(true);
    mark->SetParent(cell, false);
    mark->SetLocalScale({1, 1, 1});
    mark->SetLocalEulerAngles({0, 0, 0});
    mark->SetLocalPosition({0, 6, 0});
    engine::Tweens::Scale(mark, 0.9f, 0.1f).SetEase(engine::Ease::Linear).OnComplete([held = mark->handle()] {
        if (engine::Node* m = held.get()) engine::Tweens::Scale(m, 1.0f, 0.1f).SetEase(engine::Ease::Linear);
    });
}

int IllustratedStorePanel::GetPrice() const {
    return AlbumSeasonRules::StorePrice(AlbumEvent::Info(), static_cast<int>(Choice.List.size()));
}

void IllustratedStorePanel::SetBtnText() { NodeLookup::Write(BtnText, AlbumSeason::Price(GetPrice())); }

void IllustratedStorePanel::OnClickedBuyBtn() {
    // The purchase may finish after the panel is gone, so the callback holds a handle and closes
    // only a panel that still exists.
    const engine::Handle<IllustratedStorePanel> held = handle<IllustratedStorePanel>();
    AlbumSeason::BuyStore(Items, Choice.ChooseList, canvasMgr(), [held] {
        if (IllustratedStorePanel* panel = held.get()) panel->OnClickedCloseBtn();
    });
}

void IllustratedStorePanel::OnClickedCloseBtn() {
    ExtendTools::UnsetTimeOutAll(this);
    StopCountDown();
    TickingPanel::OnClickedCloseBtn();
}

}  // namespace game
