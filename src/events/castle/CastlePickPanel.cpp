/*
 * Runs the pick game's grid: shows six consecutive offers of the event's chain, pays the one taken
 * and slides the cards one place along. PickCount in the record is the only place the chain's
 * position is kept, and the cards are refilled from it. A taken offer goes through Reward, which
 * pays and saves, then through the goods' panel to ItemAnimation, and ends in UpdateItem, which
 * lays the grid out afresh. The top mask goes up before the animation and comes down in UpdateItem
 * or ClosePanel.
 */
#include "events/castle/CastlePickPanel.h"

#include <string>

#include "core/ConfigAsset.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/castle/CastlePick.h"
#include "events/castle/CastleRow.h"
#include "events/common/PickChain.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kPickPart = 1;  // "1002_1_" + price id
constexpr float kShrinkSeconds = 0.25f;
constexpr float kMoveSeconds = 0.25f;
constexpr float kEnterDelay = 0.75f;
constexpr float kSlotDelay = 0.15f;
const engine::Vec3 kEnterAt{582, -509, 0};
constexpr const char* kClock = "<sprite=0> ";
constexpr float kCountY = -50;

engine::Vec3 Place(int slot) {
    const engine::Vec2 at = CastlePickPanel::kVectorsList[static_cast<size_t>(slot)];
    return {at.x, at.y, 0};
}

// A path without text gives an empty chain, which ItemInit, Reward and ItemAnimation each check
// for before they index a row.
CastlePickConfigs Load(const std::string& path) {
    if (engine::Resources::LoadText(path)) return LoadConfigAsset<CastlePickConfigs>(path);
    engine::Log::Error("CastlePickPanel: no ", path, "; the pick game offers nothing");
    return {};
}

}  // namespace

const PartTable<CastlePickPanel>& CastlePickPanel::Parts() {
    using P = CastlePickPanel;
    static const PartTable<P> table("CastlePickPanel", {
        ComponentPart("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart("bg/TitleText", &P::TitleText, PartKind::Text),
        NodePart("bg/Content", &P::Content),
        NodePart("bg/Content/Item", &P::Item),
        ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

CastlePickPanel::CastlePickPanel(const CastleRow& row) : PickOfferPanel(row.activity, kPickPart), row_(&row) {}

// Both looks are built on the first call and kept, so the returned reference stays valid. The row
// is told apart by address: a copy of the fruit row would get the castle look.
const PickOfferLook& CastlePickPanel::Look(const CastleRow& row) {
    const auto make = [](const CastleRow& r) {
        PickOfferLook look;
        look.lockHome = {80, 4, 0};
        look.freeBg = "icon/" + r.pickArt + "_pick_";
        look.paidBg = "icon/" + r.pickArt + "_pick_1";
        look.goodsShown = 2;
        const float y = r.firstGoodY;
        look.places = {{{{{0, y}, {}, {}}}, {{{-68, y}, {68, y}, {}}}, {{{-68, y}, {68, y}, {}}}}};
        // The counts stand low in the goods' window, under the lock's rest place beside the
        // second good, so the lock of a waiting offer never covers a count.
        look.countBelow = y - kCountY;
        look.firstBgIndex = 2;
        look.points = false;
        return look;
    };
    static const PickOfferLook castle = make(CastleRow::Castle());
    static const PickOfferLook fruit = make(CastleRow::Fruit());
    return &row == &CastleRow::Fruit() ? fruit : castle;
}

// Both chains are loaded on the first call, whichever row asks. Offers taken from them can be held
// by pointer, as the chains are constant and live as long as the program.
const CastlePickConfigs& CastlePickPanel::Data(const CastleRow& row) {
    static const CastlePickConfigs castle = Load(CastleRow::Castle().PickData());
    static const CastlePickConfigs fruit = Load(CastleRow::Fruit().PickData());
    return &row == &CastleRow::Fruit() ? fruit : castle;
}

void CastlePickPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) NodeLookup::Write(TitleText, mgr->LanguageText(row_->pickTitleRow));
    if (Content && Item) MakeOffers(*Item, *Content, kSlots, Look(*row_));
}

void CastlePickPanel::Init(const std::any&) {
    ShowAni(nullptr);
    // Writes the clock directly, so its first text does not depend on when the countdown first
    // ticks.
    UpdateCall();
    StartCountDown();
    for (int i = 0; i < static_cast<int>(List.size()); ++i) ItemInit(*List[static_cast<size_t>(i)], i);
}

// Copies the top bar's text whatever the clock does; outside the windows it keeps the last one.
void CastlePickPanel::UpdateCall() {
    Interface* hud = Interface::getInstance();
    const engine::Text* text = hud && row_->pickText ? row_->pickText(*hud) : nullptr;
    // Outside its window the top bar's text is empty: no clock without a time.
    if (text) NodeLookup::Write(TimeText, text->text().empty() ? std::string() : kClock + text->text());
}

// Puts a card in its resting state for the given place. Safe to repeat, as it depends only on the
// index and the record.
void CastlePickPanel::ItemInit(engine::Node& slot, int index) {
    const auto& chain = Data(*row_).List;
    auto* offer = slot.GetComponent<PickOfferItem>();
    if (chain.empty() || !offer) return;
    // A tween still running would go on writing scale or position over the values set below.
    engine::Tweens::Kill(&slot);
    slot.SetLocalScale({1, 1, 1});
    slot.SetLocalPosition(Place(index));
    // Index 0 makes the same RowAt call as CastlePick::Take, so the first card shows the very
    // offer that Take hands out.
    const int row = PickChain::RowAt(row_->Data().PickCount, index, static_cast<int>(chain.size()));
    offer->Init(chain[static_cast<size_t>(row)], index, Look(*row_));
}

void CastlePickPanel::Reward(int priceId) {
    SendTaken(priceId);
    // Take has already stepped PickCount when the goods are granted, so the save below holds the
    // goods and the new place in the chain together.
    const CastlePickItemConfigs* offer = CastlePick::Take(row_->Data(), Data(*row_));
    if (!offer) return;
    UtilTools& util = UtilTools::getInstance();
    for (const CommodityItem& item : offer->Items) util.GetRewardNoAnimation(item);
    PlayerDataManager::Save();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    const engine::Handle<CastlePickPanel> self = handle<CastlePickPanel>();
    // Runs later, when this panel may be destroyed or hidden. Nothing is lost then: the goods are
    // saved, and the next Init fills the grid from the record.
    mgr->ShowGetPiecePanel(offer->Items, [self] {
        CastlePickPanel* panel = self.get();
        if (!panel || !panel->node()->activeInHierarchy()) return;
        if (CanvasMgr* m = panel->canvasMgr()) m->ShowTopMask();
        panel->ItemAnimation();
    }, kRewardTitleRow);
}

// Shrinks the taken card and brings it back as the last offer while the others each move one place
// forward. List keeps its old order throughout; only UpdateItem changes it at the end.
void CastlePickPanel::ItemAnimation() {
    const auto& chain = Data(*row_).List;
    // Without a second card there is no move whose end would lead to UpdateItem, so it is called
    // at once to lift the mask.
    if (List.size() < 2 || chain.empty()) return UpdateItem();
    const engine::Handle<CastlePickPanel> self = handle<CastlePickPanel>();
    engine::Node* first = List.front();
    engine::Tweens::Kill(first);
    engine::Tweens::Scale(first, 0, kShrinkSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        CastlePickPanel* panel = self.get();
        if (!panel) return;
        engine::Node* taken = panel->List.front();
        const auto& rows = Data(*panel->row_).List;
        // PickCount has already moved on in Reward, so place 5 counted from it is the offer that
        // newly comes into view.
        const int row = PickChain::RowAt(panel->row_->Data().PickCount, kSlots - 1, static_cast<int>(rows.size()));
        if (auto* offer = taken->GetComponent<PickOfferItem>()) offer->Init(rows[static_cast<size_t>(row)], kSlots - 1, Look(*panel->row_));
        engine::Tweens::Kill(taken);
        taken->SetLocalPosition(kEnterAt);
        // The shrink takes 0.25 s and this delay 0.75 s, so the card sets off at 1.0 s. The card
        // leaving the last place waits 5 * 0.15 = 0.75 s and moves for 0.25 s, so the place is
        // free just then.
        engine::Tweens::LocalMove(taken, Place(kSlots - 1), kMoveSeconds).SetDelay(kEnterDelay);
        engine::Tweens::Scale(taken, 1, kMoveSeconds).SetDelay(kEnterDelay);
    });
    for (int i = 1; i < static_cast<int>(List.size()); ++i) {
        engine::Node* slot = List[static_cast<size_t>(i)];
        engine::Tweens::Kill(slot);
        auto move = engine::Tweens::LocalMove(slot, Place(i - 1), kMoveSeconds).SetDelay(kSlotDelay * static_cast<float>(i));
        // Only the second card carries the sequence on: it becomes the open offer, so its lock
        // animation follows its arrival, and UpdateItem follows that.
        if (i != 1) continue;
        move.OnComplete([self] {
            CastlePickPanel* panel = self.get();
            PickOfferItem* next = panel ? panel->Offer(1) : nullptr;
            if (!next) return;
            next->LockAnimation([self] {
                if (CastlePickPanel* p = self.get()) p->UpdateItem();
            });
        });
    }
}

void CastlePickPanel::UpdateItem() {
    // Must come before the loop, because ItemInit places and fills each card by its index in List.
    Rotate();
    for (int i = 0; i < static_cast<int>(List.size()); ++i) ItemInit(*List[static_cast<size_t>(i)], i);
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void CastlePickPanel::ClosePanel() {
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->RemoveBulletBox(row_->PickPanel());
        // Closing can cut the animation short before UpdateItem is reached, so the mask is lifted
        // here too.
        mgr->HideTopMask();
    }
}

void CastlePickPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
