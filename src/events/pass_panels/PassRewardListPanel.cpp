/*
 * Shows List as rows under Content, and fills and pays the list of the last step. ViewInit refills
 * the rows that exist and hides the surplus, then ContentInit, CountDown and CreateItem hand
 * control round in a circle, one new row per tick, until there are as many rows as entries.
 * FillFinal has to build List before PayFinal pays it.
 */
#include "events/pass_panels/PassRewardListPanel.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassRewardRows.h"
#include "ui/CanvasMgr.h"

namespace game {

// Hidden rows count as well. Without Content the result is 0, which keeps the loops and index
// checks built on it from touching a null node.
int PassRewardListPanel::Rows() const { return Content ? Content->childCount() : 0; }

void PassRewardListPanel::ViewInit() {
    const int rows = Rows();
    for (int k = 0; k < rows; ++k) {
        if (k < static_cast<int>(List.size())) ItemInit(k);
        else Content->GetChild(k)->SetActive(false);
    }
    ContentInit();
}

void PassRewardListPanel::ContentInit() {
    // This is where the circle ends. With 5 entries and 2 rows, three ticks make rows 2, 3 and 4,
    // and the next call returns here.
    if (static_cast<int>(List.size()) <= Rows() || !Content || !Item) return;
    // A new step may arrive while a tick is still pending; stopping it first keeps a single timer
    // running.
    StopRows();
    rows_ = StartRoutine(CountDown());
}

engine::Routine PassRewardListPanel::CountDown() {
    co_await engine::Seconds{kRowInterval};
    // The handle is cleared before CreateItem because that call leads back to ContentInit, whose
    // StopRows would otherwise stop the routine that is still running.
    rows_ = {};
    CreateItem();
}

void PassRewardListPanel::CreateItem() {
    engine::Node* row = engine::Node::Instantiate(*Item, Content);
    // The copy is already a child of Content here, so its own index is Rows() - 1.
    row->SetName(Item->name() + std::to_string(Rows() - 1));
    row->SetLocalScale({1, 1, 1});
    row->SetLocalEulerAngles({0, 0, 0});
    ItemInit(Rows() - 1);
    ContentInit();
}

void PassRewardListPanel::ItemInit(int index) {
    if (index < 0 || index >= Rows() || index >= static_cast<int>(List.size())) return;
    engine::Node* row = Content->GetChild(index);
    row->SetActive(true);
    const CommodityItem& entry = List[static_cast<size_t>(index)];
    engine::Node* icon = row->Find("icon");
    if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) {
        UtilTools::getInstance().SetSprite(image, entry);
        UtilTools::SetAdaptIconSize(image, {kIconFit, kIconFit});
    }
    engine::Node* text = row->Find("text");
    UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, entry, "");
}

void PassRewardListPanel::StopRows() {
    if (rows_) StopRoutine(rows_);
    rows_ = {};
}

void PassRewardListPanel::FlyList() const {
    const CanvasMgr* mgr = canvasMgr();
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 0; k < static_cast<int>(List.size()); ++k) {
        const engine::Node* from = k < Rows() ? Content->GetChild(k) : Content;
        const engine::Vec3 point = mgr && from ? mgr->PrefabSpacePosition(from) : engine::Vec3{};
        tools.GetRewardAnimation(point, List[static_cast<size_t>(k)], k);
    }
}

bool PassRewardListPanel::FillFinal() {
    const PassRecord record = PassEvents::RecordOf(*event_);
    const PassRewardList::Claims claims{*record.IsVip, *record.IsSuperVip, record.Get, event_->SuperOffset};
    const PassRewardList::Leftovers leftovers{record.Chest, record.List, copy_->chestRule, copy_->boardRule};
    const CanvasMgr* mgr = canvasMgr();
    // With an empty pass table Final lists leftover pieces alone, which is what a copy without
    // offers needs.
    static const std::vector<TreasuremapItemConfigs> kNoRows;
    const auto& rows = copy_->offers ? event_->PassRows() : kNoRows;
    List = PassRewardList::Final(rows, *record.New, claims, leftovers, mgr ? mgr->GetGameDataMgr() : nullptr);
    if (!List.empty()) return true;
    *record.IsEnd = false;
    PlayerDataManager::Save();
    return false;
}

// Call it once per FillFinal: List stays filled for the flights, so another call would pay it
// again. The flights come after the save and only show goods already paid.
void PassRewardListPanel::PayFinal() {
    UtilTools::getInstance().GetRewardList(List);
    *PassEvents::RecordOf(*event_).IsEnd = false;
    PlayerDataManager::Save();
    FlyList();
}

std::vector<CommodityItem> PassRewardListPanel::TrackList(int track) const {
    return PassRewardList::Track(event_->PassRows(), *PassEvents::RecordOf(*event_).New, track);
}

}  // namespace game
