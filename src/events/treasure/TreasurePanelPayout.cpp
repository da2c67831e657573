/*
 * Runs the last stage of the treasure panel: the over views, the claim of a done level's reward,
 * and the cleanup on close. Both ways of paying ask TreasureRules which levels are owed, fetch the
 * items from TreasureEvent, append the level to `GetList` and save, so the record is what stops a
 * second payment. Closing hands back the effects and hammers still on the board, then pays what is
 * owed if the event has ended.
 */
#include "events/treasure/TreasurePanel.h"

#include <string>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/TreasureData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/TweenSequence.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/common/TreasureHammera.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureRules.h"
#include "events/treasure/TreasureWall.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

constexpr int kOverRow = 402;
constexpr int kDoneRow = 401;

// `k` counts from 1 while levels count from 0, so callers pass level + 1: level 0 sits at
// "bg/bottom/reward1".
std::string SlotPath(int k) { return "bg/bottom/reward" + std::to_string(k); }

}  // namespace

// --- over views

void TreasurePanel::ActivityOver() {
    // This test lets GameOver call the method without knowing whether the event is over.
    if (!TreasureEvent::Ended()) return;
    StopCountDown();
    NodeLookup::Show(TimeText ? TimeText->node() : nullptr, false);
    NodeLookup::Show(node()->Find("bg/bottom/img2"), false);
    NodeLookup::Show(Mask, true);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, true);
    NodeLookup::Write(DescText, StoreUi::Text(*this, kOverRow));
    NodeLookup::Show(Checkerboard, false);
    NodeLookup::Show(CheckerboardTip, false);
}

void TreasurePanel::GameOver() {
    NodeLookup::Show(Mask, true);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, true);
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDoneRow));
    NodeLookup::Show(Checkerboard, false);
    NodeLookup::Show(CheckerboardTip, false);
    if (TreasureWall* wall = Wall.get()) wall->GameOver();
    NodeLookup::Show(SixWall, true);
    // Runs last so that, if the event has ended as well, its text replaces the one written above
    // and the countdown stops.
    ActivityOver();
}

// --- claims and close

void TreasurePanel::OnClickedGetBtn(int index) {
    TreasureData& data = Record();
    // A second click on the same slot stops here, because the first one has already put the level
    // in `GetList`.
    if (!TreasureRules::Claimable(data, index)) return;
    const std::vector<CommodityItem> list = TreasureEvent::RewardList(index);
    data.GetList.push_back(index);
    UtilTools::getInstance().GetRewardList(list);
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGetPiecePanel(list, nullptr, kRewardTitleRow);
    RewardItemInit(node()->Find(SlotPath(index + 1)), index);
    TreasureEvent::RefreshCardCount();
}

void TreasurePanel::OnClickedPackBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTreasurePackPanel();
}

void TreasurePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void TreasurePanel::ClosePanel() {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->CloseGuidePanel();
        mgr->RemoveBulletBox(TreasureEvent::kPanel);
    }
    // The nodes are gathered first, so the loops that hand them back don't depend on the parent's
    // child list staying unchanged.
    std::vector<Node*> list;
    for (const auto& child : EffectParent ? EffectParent->children() : std::vector<std::shared_ptr<Node>>{})
        list.push_back(child.get());
    for (Node* effect : list) Put(ConfigMgr::TreasureIceEffectPool.c_str(), effect);
    list.clear();
    for (const auto& child : HammeraParent ? HammeraParent->children() : std::vector<std::shared_ptr<Node>>{})
        list.push_back(child.get());
    for (Node* hammer : list) {
        // The tween goes before the recovery, so nothing keeps moving a hammer that has been
        // handed back.
        Tweens::Kill(hammer);
        if (auto* strike = hammer->GetComponent<TreasureHammera>()) strike->Recovery();
    }
    // While the event still runs, unclaimed levels are left for their buttons.
    if (TreasureEvent::Ended()) PayUnclaimed();
    StopCountDown();
    TreasureEvent::RefreshCardCount();
}

// Each level paid is recorded with its payment and the end flag goes with them, saved once, so
// neither a reopening nor a kill pays twice.
void TreasurePanel::PayUnclaimed() {
    TreasureData& data = Record();
    const std::vector<int> levels = TreasureRules::Unclaimed(data);
    const UtilTools& tools = UtilTools::getInstance();
    const CanvasMgr* mgr = canvasMgr();
    for (size_t n = 0; n < levels.size(); ++n) {
        const int level = levels[n];
        const std::vector<CommodityItem> list = TreasureEvent::RewardList(level);
        data.GetList.push_back(level);
        // The first level's items fly one by one from its slot icon and later levels are paid
        // without that flight. With levels {1, 3} owed, level 1 flies from
        // "bg/bottom/reward2/icon" and level 3 goes straight through GetRewardList.
        if (n > 0) {
            tools.GetRewardList(list);
            continue;
        }
        const Node* icon = node()->Find(SlotPath(level + 1) + "/icon");
        const Vec3 from = mgr ? mgr->PrefabSpacePosition(icon) : Vec3{};
        for (size_t i = 0; i < list.size(); ++i) tools.GetReward(from, list[i], static_cast<int>(i));
    }
    // Reached even when no level was owed, so the flag is cleared and saved in that case too.
    data.IsEnd = false;
    PlayerDataManager::Save();
}

}  // namespace game
