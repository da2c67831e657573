/*
 * Fills three energy packs with their price and amount, sells them through the platform and pays
 * the energy when the purchase succeeds. The pack index ties the steps together: it picks the
 * nodes under bg/Pack0 to bg/Pack2, the price id and the energy. AwakeInit has to run first, since
 * it stores the icons that GetReward pays from.
 */
#include "store/DayPickPanel.h"

#include <string>

#include "core/CommodityItem.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "net/PlatfromMgr.h"
#include "store/StoreTables.h"
#include "store/StoreUi.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kTitleRow = 7;

std::string PackPath(int index) { return "bg/Pack" + std::to_string(index); }

}  // namespace

void DayPickPanel::AwakeInit() {
    const engine::Node& root = *node();
    for (int i = 0; i < 3; ++i) {
        Icon[static_cast<size_t>(i)] = NodeLookup::NodeAt(root, PackPath(i) + "/Icon", "DayPickPanel");
        StoreUi::WriteAt(&root, PackPath(i) + "/BuyBtn/BtnText", StoreTables::Shipped().PriceText(kPriceIds[static_cast<size_t>(i)]));
        StoreUi::WriteAt(&root, PackPath(i) + "/CountText", std::to_string(kEnergy[static_cast<size_t>(i)]));
        StoreUi::OnClick(root.Find(PackPath(i) + "/BuyBtn"), [this, i] { OnClickedBuyBtn(i); });
    }
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
    SetLanguageInit();
}

void DayPickPanel::SetLanguageInit() { StoreUi::WriteAt(node(), "bg/TitleText", StoreUi::Text(*this, kTitleRow)); }

void DayPickPanel::Init(const std::any&) { ShowAni(); }

void DayPickPanel::OnClickedBuyBtn(int index) {
    if (index < 0 || index > 2) return;
    // Price ids do not rise with the index: pack 1 buys price id 11 under the tag "2000_11" and
    // pays 1500 energy. kPriceIds and kEnergy must therefore keep the same order.
    const int priceId = kPriceIds[static_cast<size_t>(index)];
    PlatfromMgr::getInstance()->Buy(priceId, "2000_" + std::to_string(priceId),
                                    [held = handle<DayPickPanel>(), index] {
                                        // The return keeps the payment single: a living panel pays
                                        // through GetReward, and the plain payment below is left
                                        // for a panel that is gone.
                                        if (DayPickPanel* panel = held.get()) return panel->GetReward(index);
                                        // The panel went away while the platform answered: paid all the same.
                                        UtilTools::getInstance().GetRewardNoAnimation(
                                            {CommodityType::Energy, 0, kEnergy[static_cast<size_t>(index)]});
                                    },
                                    nullptr);
}

// Makes no range check of its own and relies on the one in OnClickedBuyBtn.
void DayPickPanel::GetReward(int index) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ShopBuy");
    StoreUi::Pay(*this, Icon[static_cast<size_t>(index)], {CommodityType::Energy, 0, kEnergy[static_cast<size_t>(index)]});
}

}  // namespace game
