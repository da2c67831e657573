/*
 * Tells the player how many diamonds are missing and offers the way to the shop. AwakeInit binds
 * the nodes and buttons and writes the fixed texts, and Init writes the missing count at each
 * opening. Both buttons end in Close, which differs only in whether the shop opens afterwards.
 */
#include "store/NotEnoughDiamondPanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/Text.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 250;
constexpr int kDescRow = 251;
constexpr int kShopRow = 8;

}  // namespace

const PartTable<NotEnoughDiamondPanel>& NotEnoughDiamondPanel::Parts() {
    using P = NotEnoughDiamondPanel;
    // Built on the first call and shared by all panels of this type; it holds member pointers, so
    // Bind supplies the instance.
    static const PartTable<P> table(
        "NotEnoughDiamondPanel",
        {ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<engine::Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<engine::Text>("bg/ShopBtn/BtnText", &P::BtnText, PartKind::Text),
         ButtonPart("bg/ShopBtn", &P::OnClickedShopBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void NotEnoughDiamondPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(BtnText, StoreUi::Text(*this, kShopRow));
}

void NotEnoughDiamondPanel::Init(const std::any& data) {
    ShowAni();
    // The pointer form of any_cast gives null instead of throwing, so data that is empty or not
    // exactly an int shows 0.
    const int* count = std::any_cast<int>(&data);
    NodeLookup::Write(DescText, StoreUi::Fill(*this, kDescRow, std::to_string(count ? *count : 0)));
}

void NotEnoughDiamondPanel::OnClickedShopBtn() { Close(true); }
void NotEnoughDiamondPanel::OnClickedCloseBtn() { Close(false); }

void NotEnoughDiamondPanel::Close(bool toShop) {
    // The shop opens from the callback, after this panel has been switched off.
    HideAni([this, toShop] {
        DisableInit();
        node()->SetActive(false);
        if (CanvasMgr* mgr = toShop ? canvasMgr() : nullptr) mgr->ShowStorePanel(true);
    });
}

}  // namespace game
