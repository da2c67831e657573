/*
 * Draws one offer of a pick game and passes a tap on it to whoever set the taken callback. Bind
 * fills the node pointers from the parts table, then Init stores the offer and its slot and
 * redraws the goods, the button and the background from them. Slot 0 is the open one: it alone
 * shows no lock and takes touches. SetBgIndex has to run before Init, since the background is
 * drawn from the index it leaves.
 */
#include "events/common/PickOfferItem.h"

#include <algorithm>

#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/LockFall.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Count texts sit below their goods.

}  // namespace

// Binds a component into slot k of one of the item's arrays, which a plain member pointer cannot
// name. A missing node or component leaves null there and reports false.
template <class C, size_t N>
Part<PickOfferItem> GoodPart(std::string path, std::array<C*, N> PickOfferItem::*list, size_t k, PartKind kind) {
    return {std::move(path), kind, [list, k](PickOfferItem& o, engine::Node* n) {
                (o.*list)[k] = n ? n->template GetComponent<C>() : nullptr;
                return (o.*list)[k] != nullptr;
            }};
}

const PartTable<PickOfferItem>& PickOfferItem::Parts() {
    using P = PickOfferItem;
    // Built once, on the first call, and shared by all items. "Btn" is listed twice, for its image
    // and for its tap.
    static const PartTable<P> table("PickOfferItem", {
        ComponentPart("Bg", &P::Bg, PartKind::Image),
        ComponentPart("Btn", &P::BtnRaycast, PartKind::Image),
        ComponentPart("Btn/BtnText", &P::BtnText, PartKind::Text),
        NodePart("Lock", &P::Lock),
        GoodPart("Icon1", &P::Icons, 0, PartKind::Image),
        GoodPart("Icon2", &P::Icons, 1, PartKind::Image),
        GoodPart("Icon3", &P::Icons, 2, PartKind::Image),
        GoodPart("Text1", &P::Texts, 0, PartKind::Text),
        GoodPart("Text2", &P::Texts, 1, PartKind::Text),
        GoodPart("Text3", &P::Texts, 2, PartKind::Text),
        ComponentPart("Text4", &P::Text4, PartKind::Text),
        ButtonPart("Btn", &P::OnClickedRewardBtn),
    });
    return table;
}

void PickOfferItem::Awake() { Bind(); }

void PickOfferItem::Bind() {
    // Both Awake and Init come here, so whichever runs first binds and the other finds the work
    // done.
    if (bound_ == node()) return;
    bound_ = node();
    Parts().Bind(*this, *node());
}

void PickOfferItem::Init(const CastlePickItemConfigs& data, int index, const PickOfferLook& look) {
    Bind();
    // Only the address is kept, so the offer's data must live as long as the item shows it.
    Data = &data;
    Index = index;
    lockHome_ = look.lockHome;
    if (Lock) {
        // A fall still running would go on moving the lock after it is put back, so it is stopped
        // first.
        engine::Tweens::Kill(Lock);
        Lock->SetLocalEulerAngles({0, 0, 0});
        Lock->SetLocalPosition(look.lockHome);
    }
    NodeLookup::Write(Text4, data.Count);
    if (Text4) Text4->node()->SetActive(look.points);
    GoodsInit(look);
    BtnInit();
    BgInit(look);
}

void PickOfferItem::SetBgIndex(int index, const PickOfferLook& look) {
    // With firstBgIndex 1, copies 0, 1, 2 and 3 get backgrounds 1, 2, 1 and 2.
    BgIndex = index % 2 == 1 ? look.firstBgIndex + 1 : look.firstBgIndex;
}

// Goods beyond the shown ones are paid but not drawn.
void PickOfferItem::GoodsInit(const PickOfferLook& look) {
    // The smallest of three limits: an offer of 5 goods in a look showing 2 draws 2, and the
    // arrays are never read past kGoods.
    const int shown = std::min({static_cast<int>(Data->Items.size()), look.goodsShown, PickOfferLook::kGoods});
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 0; k < PickOfferLook::kGoods; ++k) {
        engine::Image* icon = Icons[static_cast<size_t>(k)];
        engine::Text* count = Texts[static_cast<size_t>(k)];
        const bool on = k < shown;
        if (icon) icon->node()->SetActive(on);
        if (count) count->node()->SetActive(on);
        if (!on) continue;
        // The layout depends on how many goods show: with 2 shown, the second one stands at
        // places[1][1]. Here shown is at least 1, because k is below it.
        const engine::Vec2 at = look.places[static_cast<size_t>(shown - 1)][static_cast<size_t>(k)];
        const CommodityItem& good = Data->Items[static_cast<size_t>(k)];
        if (icon) {
            icon->node()->SetLocalPosition({at.x, at.y, 0});
            tools.SetSprite(icon, good);
            UtilTools::SetAdaptIconSize(icon, {kIconFit, kIconFit});
        }
        if (count) {
            count->node()->SetLocalPosition({at.x, at.y - look.countBelow, 0});
            UtilTools::SetText(count, good, "");
        }
    }
}

void PickOfferItem::BtnInit() {
    NodeLookup::Show(Lock, Index != 0);
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (Data->Free()) NodeLookup::Write(BtnText, mgr ? mgr->LanguageText(kFreeRow) : std::string());
    else NodeLookup::Write(BtnText, StoreTables::Shipped().PriceText(Data->PriceId));
    // Locked offers ignore touches at the image, and OnClickedRewardBtn checks the slot again.
    if (BtnRaycast) BtnRaycast->SetRaycastTarget(Index == 0);
}

void PickOfferItem::BgInit(const PickOfferLook& look) {
    if (!Bg) return;
    // Free offers take the numbered picture, such as the prefix followed by 2; paid ones share a
    // single picture.
    Bg->SetSprite(Data->Free() ? look.freeBg + std::to_string(BgIndex) : look.paidBg);
    Bg->SetNativeSize();
}

void PickOfferItem::OnClickedRewardBtn() {
    // Only the open offer takes touches; a locked one that still got a tap takes nothing.
    if (Index != 0 || !Data || !taken) return;
    taken(*this);
}

void PickOfferItem::LockAnimation(std::function<void()> done) const {
    // Starts from the rest place that Init stored, so Init must have run before.
    LockFall::Play(Lock, lockHome_, LockFall::Shape{1, 3, 80}, std::move(done));
}

}  // namespace game
