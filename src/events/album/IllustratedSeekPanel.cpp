/*
 * Offers two tabs of cards, lets the player mark one in each, and hands the marked key to the wish
 * panel. Init builds both lists; ViewInit then refills the cells that exist and ContentInit adds
 * the lacking ones on a timer. Both tabs share the same cells, and the open tab decides through
 * Tab() which list and which mark every step uses. A mark is held twice: as a position, valid for
 * the current lists, and as a card key, from which ItemInit finds the position again after a
 * reopening.
 */
#include "events/album/IllustratedSeekPanel.h"

#include "core/ExtendTools.h"
#include "events/album/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumSeasonRules.h"
#include "events/album/AlbumView.h"
#include "events/album/IllustratedWishPanel.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedSeekPanel";
// Names the cell timer, so that it can be cancelled by itself when a tab changes, the panel closes
// or ContentInit starts over.
constexpr const char* kCells = "cells";
constexpr engine::Vec2 kCellBox{124, 124};

}  // namespace

const PartTable<IllustratedSeekPanel>& IllustratedSeekPanel::Parts() {
    using P = IllustratedSeekPanel;
    using engine::Text;
    static const PartTable<P> table(kOwner, {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/Season/Btn1Text1", &P::Btn1Text1, PartKind::Text),
        ComponentPart<Text>("bg/Season/Btn1Text2", &P::Btn1Text2, PartKind::Text),
        ComponentPart<Text>("bg/Permanent/Btn2Text1", &P::Btn2Text1, PartKind::Text),
        ComponentPart<Text>("bg/Permanent/Btn2Text2", &P::Btn2Text2, PartKind::Text),
        ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
        ComponentPart<Text>("bg/Gray/GrayText", &P::GrayText, PartKind::Text),
        NodePart("bg/View/Content", &P::Content),
        NodePart("bg/Item", &P::Item),
        NodePart("bg/ChooseTransfrom", &P::ChooseTransfrom),
        ComponentPart<engine::Image>("bg/Season", &P::Season, PartKind::Image),
        ComponentPart<engine::Image>("bg/Permanent", &P::Permanent, PartKind::Image),
        NodePart("bg/Gray", &P::Gray),
        NodePart("bg/Btn", &P::Btn),
        ButtonPart<P>("bg/Btn", &P::OnClickedSeekBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedSeekPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const std::pair<engine::Text*, int> texts[] = {{TitleText, kTitleRow},     {Btn1Text1, kSeasonRow}, {Btn1Text2, kSeasonRow},
                                                   {Btn2Text1, kPermanentRow}, {Btn2Text2, kPermanentRow},
                                                   {BtnText, kBtnRow},         {GrayText, kBtnRow}};
    for (const auto& [text, row] : texts) NodeLookup::Write(text, AlbumView::Text(*this, row));
    // The numbers match Tab(): 1 is the season's tab and 0 the permanent one.
    StoreUi::OnClick(Season ? Season->node() : nullptr, [this] { OnClickedChangeBtn(1); });
    StoreUi::OnClick(Permanent ? Permanent->node() : nullptr, [this] { OnClickedChangeBtn(0); });
}

void IllustratedSeekPanel::Init(const std::any&) {
    NodeLookup::Show(ChooseTransfrom, false);
    // Positions belong to the lists of the last opening and are void once these are rebuilt.
    // ChooseDesc is left alone so that the marked cards can be found again.
    ChooseIndex = {-1, -1};
    ShowAni();
    const IllustratedConfigs& configs = AlbumEvent::Configs();
    const int level = Player().Level;
    const int time = AlbumEvent::Season().ActivityTime;
    PermanentList = AlbumSeasonRules::SeekList(configs, AlbumEvent::Data(), true, level, AlbumEvent::SeasonId(), time);
    SeasonList = AlbumSeasonRules::SeekList(configs, AlbumEvent::Data(), false, level, AlbumEvent::SeasonId(), time);
    // With no card to pick in either list, the panel closes at once and none of the view is
    // filled.
    if (PermanentList.empty() && SeasonList.empty()) return OnClickedCloseBtn();
    // The season's tab opens first; the permanent one does so only when the season's list is
    // empty.
    IsChoosePermanent = SeasonList.empty();
    ViewInit();
    BtnInit();
    GrayInit();
}

const std::vector<std::string>& IllustratedSeekPanel::GetIllustratedItemList() const {
    return IsChoosePermanent ? PermanentList : SeasonList;
}

// With 12 cells and 5 cards, cells 0 to 4 are refilled, 5 to 11 are switched off and ContentInit
// has nothing to add. With 20 cards all 12 are refilled and ContentInit creates 12 to 19.
void IllustratedSeekPanel::ViewInit() {
    const auto& list = GetIllustratedItemList();
    if (!Content) return;
    const auto& children = Content->children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i < list.size()) ItemInit(children[i].get(), static_cast<int>(i));
        else children[i]->SetActive(false);
    }
    Content->SetLocalPosition({Content->localPosition().x, 0, 0});
    ContentInit();
}

// A cell a beat until the open tab's list has one per card.
void IllustratedSeekPanel::ContentInit() {
    // Cancelling first keeps at most one beat pending, however often the view is rebuilt.
    ExtendTools::UnsetTimeOut(this, kCells);
    if (!Content || !Item || Content->children().size() >= GetIllustratedItemList().size()) return;
    ExtendTools::SetTimeOut(this, [this] {
        // The child count, read when the timer fires, is both the next index and the stop
        // condition, so the chain relies on Cell adding one child to Content per beat. Eight
        // lacking cells take 8 * 0.05 = 0.4 s.
        const int i = static_cast<int>(Content->children().size());
        ItemInit(AlbumView::Cell(Content, Item, i), i);
        ContentInit();
    }, kCellSeconds, kCells);
}

void IllustratedSeekPanel::ItemInit(engine::Node* cell, int i) {
    const auto& list = GetIllustratedItemList();
    if (!cell || i < 0 || i >= static_cast<int>(list.size())) return;
    cell->SetActive(true);
    const std::string& key = list[static_cast<size_t>(i)];
    const IllustratedItemChildConfigs* card = AlbumSeasonRules::Card(AlbumEvent::Configs(), key);
    AlbumView::CardPicture(NodeLookup::At<engine::Image>(*cell, "icon", kOwner), key, kCellBox);
    // A key with no card in the configs still gets a cell, with one star and text row 0.
    AlbumView::Stars(cell, card ? card->Star : 1, -34, 32);
    NodeLookup::Write(NodeLookup::At<engine::Text>(*cell, "desc", kOwner), AlbumView::Text(*this, card ? card->LanguageId : 0));
    NodeLookup::Write(NodeLookup::At<engine::Text>(*cell, "code", kOwner), AlbumSeasonRules::CodeOf(AlbumEvent::Configs(), key));
    // A reused cell still carries the listener of its former fill; without this, one tap would run
    // several handlers.
    ExtendTools::RemoveAllListener(cell);
    StoreUi::OnClick(cell, [this, i] { OnClickedItemBtn(i); });
    // The match goes by key because a card's position can shift between openings as the list
    // changes. A cell added late gets its marker only when its beat comes.
    if (key == ChooseDesc[static_cast<size_t>(Tab())]) {
        ChooseIndex[static_cast<size_t>(Tab())] = i;
        ShowChooseAnimation();
    }
}

void IllustratedSeekPanel::OnClickedItemBtn(int i) {
    const auto& list = GetIllustratedItemList();
    if (i < 0 || i >= static_cast<int>(list.size())) return;
    ChooseIndex[static_cast<size_t>(Tab())] = i;
    ChooseDesc[static_cast<size_t>(Tab())] = list[static_cast<size_t>(i)];
    ShowChooseAnimation();
    GrayInit();
}

// Moves the single marker onto the marked cell of the open tab, or hides it when there is no mark
// or the cell does not exist yet.
void IllustratedSeekPanel::ShowChooseAnimation() {
    const int i = ChooseIndex[static_cast<size_t>(Tab())];
    engine::Node* cell = Content && i >= 0 && i < static_cast<int>(Content->children().size())
                             ? Content->children()[static_cast<size_t>(i)].get() : nullptr;
    if (!ChooseTransfrom) return;
    if (!cell) return ChooseTransfrom->SetActive(false);
    engine::Tweens::Kill(ChooseTransfrom);
    ChooseTransfrom->SetActive(true);
    ChooseTransfrom->SetParent(cell, false);
    // A killed pulse can leave the marker at any size between 0.9 and 1, so the pose is reset in
    // full before the new pulse of 0.2 s.
    ChooseTransfrom->SetLocalScale({1, 1, 1});
    ChooseTransfrom->SetLocalEulerAngles({0, 0, 0});
    ChooseTransfrom->SetLocalPosition({0, 4, 0});
    engine::Tweens::Scale(ChooseTransfrom, 0.9f, 0.1f).SetEase(engine::Ease::Linear).OnComplete([held = ChooseTransfrom->handle()] {
        if (engine::Node* n = held.get()) engine::Tweens::Scale(n, 1.0f, 0.1f).SetEase(engine::Ease::Linear);
    });
}

// Exactly one of the two is meant to show: the working button needs a mark in the open tab, and
// the gray one stands in until then.
void IllustratedSeekPanel::GrayInit() {
    const bool marked = ChooseIndex[static_cast<size_t>(Tab())] >= 0;
    NodeLookup::Show(Gray, !marked);
    NodeLookup::Show(Btn, marked);
}

void IllustratedSeekPanel::BtnInit() {
    if (Permanent) Permanent->SetSprite(IsChoosePermanent ? "icon/illustrated_btn_1" : "icon/illustrated_btn_2");
    if (Season) Season->SetSprite(IsChoosePermanent ? "icon/illustrated_btn_2" : "icon/illustrated_btn_1");
    NodeLookup::Show(Btn1Text1 ? Btn1Text1->node() : nullptr, !IsChoosePermanent);
    NodeLookup::Show(Btn1Text2 ? Btn1Text2->node() : nullptr, IsChoosePermanent);
    NodeLookup::Show(Btn2Text1 ? Btn2Text1->node() : nullptr, IsChoosePermanent);
    NodeLookup::Show(Btn2Text2 ? Btn2Text2->node() : nullptr, !IsChoosePermanent);
}

void IllustratedSeekPanel::OnClickedChangeBtn(int tab) {
    ExtendTools::UnsetTimeOut(this, kCells);
    // The marker rides on a cell; it comes home before the cells are refilled.
    if (ChooseTransfrom) {
        ChooseTransfrom->SetParent(node()->Find("bg"), false);
        ChooseTransfrom->SetActive(false);
    }
    // The flag has to change before the calls below, since they all pick list, mark and sprites by
    // it. ChooseIndex is not reset here, so each tab keeps its mark when the player switches back
    // and forth.
    IsChoosePermanent = tab == 0;
    ViewInit();
    BtnInit();
    // ItemInit places the marker only if it meets the marked card; this call also covers a tab
    // without a mark, where the marker must stay hidden.
    ShowChooseAnimation();
    GrayInit();
}

// Passes on the card's key, not its position, as the wish panel does not share these lists. The
// panel closes even if nothing could be handed over.
void IllustratedSeekPanel::OnClickedSeekBtn() {
    const int i = ChooseIndex[static_cast<size_t>(Tab())];
    const auto& list = GetIllustratedItemList();
    CanvasMgr* mgr = canvasMgr();
    if (i >= 0 && i < static_cast<int>(list.size()) && mgr)
        if (auto* wish = dynamic_cast<IllustratedWishPanel*>(mgr->GetPanel(AlbumEvent::kWishPanel)))
            wish->SetSeekItem(list[static_cast<size_t>(i)]);
    OnClickedCloseBtn();
}

void IllustratedSeekPanel::OnClickedCloseBtn() {
    // A beat still pending would go on adding cells after the panel has closed.
    ExtendTools::UnsetTimeOut(this, kCells);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
