/*
 * Shows the bank's fill on the board and opens its panel on a click. Awake registers two hooks
 * with the board above it, and InitOnBoard reaches Init through them, so callers need no pointer
 * to the widget. Init follows the HUD button's visibility, so the HUD has to be updated first.
 */
#include "store/PiggyDiamondItem.h"

#include <algorithm>
#include <string>

#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/PiggyBankConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {


// Climbs from the node itself to the root and returns the nearest board, or null if there is none.
CheckerboardPanel* BoardOf(const engine::Node* n) {
    for (; n; n = n->parent())
        if (auto* board = n->GetComponent<CheckerboardPanel>()) return board;
    return nullptr;
}

}  // namespace

void PiggyDiamondItem::Awake() {
    const engine::Node& root = *node();
    constexpr const char* kOwner = "PiggyDiamondItem";
    PiggyDiamondBtnText = NodeLookup::TextAt(root, "PiggyDiamondBtnText", kOwner);
    Top = NodeLookup::NodeAt(root, "Top", kOwner);
    Icon = NodeLookup::NodeAt(root, "Icon", kOwner);
    ListenTo(*node(), [this] { OnClickedPiggyDiamondBtn(); });
    CheckerboardPanel* board = BoardOf(node());
    if (!board) return;
    BoardEventWidget& slot = board->eventHooks.Widget(Id(Activity::PiggyDiamond));
    // The hooks live in the board and may outlast this widget. Through the handle they then do
    // nothing, or return the origin, instead of using a dead pointer.
    const engine::Handle<PiggyDiamondItem> held = handle<PiggyDiamondItem>();
    slot.init = [held](int status) {
        if (PiggyDiamondItem* item = held.get()) item->Init(status);
    };
    slot.iconPosition = [held] {
        const PiggyDiamondItem* item = held.get();
        const engine::Node* at = item ? (item->Icon ? item->Icon : item->node()) : nullptr;
        return at ? at->position() : engine::Vec3{};
    };
}

// Ignores its argument and redraws from the player record, so repeated calls are harmless to the
// display.
void PiggyDiamondItem::Init(int) {
    Interface* hud = Interface::getInstance();
    PiggyDiamondData& data = RecordOf(Player().PiggyDiamondData);
    const PiggyBankItemConfigs* bank = PiggyBankConfigs::Shipped().Row(data.Level);
    const bool shown = bank && hud && hud->eventButtons().IsShown(Id(Activity::PiggyDiamond));
    node()->SetActive(shown);
    if (shown) {
        // A count of 50 with Max 200 gives 0.25, a bar 29 wide. Max 0 counts as full, which avoids
        // a division by zero.
        const float fill = bank->Max > 0 ? std::min(1.0f, static_cast<float>(data.Count) / static_cast<float>(bank->Max)) : 1.0f;
        if (Top) Top->SetSizeDelta({fill * kBarWidth, kBarHeight});
        NodeLookup::Write(PiggyDiamondBtnText, std::to_string(std::min(data.Count, bank->Max)) + "/" + std::to_string(bank->Max));
        CanvasMgr* mgr = CanvasMgr::getInstance();
        // Requires mgr as well, so IsPop is not used up when no pop-up can be queued. Clearing it
        // keeps later redraws of a full bank from queuing more.
        if (data.Count >= bank->Max && data.IsPop && mgr) {
            data.IsPop = false;
            mgr->InsertBulletBox("PiggyBankDiamondPanel", [mgr] { mgr->ShowPiggyBankDiamondPanel(); });
        }
    }
    // Runs for a hidden widget too, because the red dot may have to go out.
    if (hud) hud->SetPiggyDiamondTip();
}

void PiggyDiamondItem::OnClickedPiggyDiamondBtn() {
    if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowPiggyBankDiamondPanel();
}

void PiggyDiamondItem::InitOnBoard(int status) {
    const CheckerboardPanel* board = CheckerboardPanel::Find();
    const BoardEventWidget* slot = board ? board->eventHooks.FindWidget(Id(Activity::PiggyDiamond)) : nullptr;
    // The hook is empty until a widget's Awake has set it, and calling an empty one would throw.
    if (slot && slot->init) slot->init(status);
}

}  // namespace game
