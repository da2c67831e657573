/*
 * Shows a list of rewards with a description and lets a click on a piece open its info. Show opens
 * the panel and hands the list to Init inside a std::any, then passes the description's row to
 * DataInit. AwakeInit collects the nodes that Init fills, so it has to run before Init.
 */
#include "board/SpecialRewardPanel.h"

#include <string>

#include "board/SpecialRewards.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/InfoPanel.h"
#include "ui/PanelParts.h"

namespace game {

const PartTable<SpecialRewardPanel>& SpecialRewardPanel::Parts() {
    using P = SpecialRewardPanel;
    static const PartTable<P> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/CloseBtn/BtnText", &P::BtnText, PartKind::Text),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
        PathPart<P>("bg/ItemList0"),
        PathPart<P>("bg/ItemList1"),
        PathPart<P>("bg/ItemList2"),
    });
    return table;
}

void SpecialRewardPanel::Show(CanvasMgr* mgr, const std::vector<CommodityItem>& list, int languageId) {
    // The lambda holds its own copy of the list, so it does not depend on the caller's vector
    // staying alive.
    BasePanel* panel = mgr ? mgr->ShowPanel(kName, [list](BasePanel* p) { p->Init(list); }) : nullptr;
    // The cast gives null for a null panel as well as for one of another type, so one test covers
    // a missing manager too.
    if (auto* self = dynamic_cast<SpecialRewardPanel*>(panel)) self->DataInit(languageId);
}

void SpecialRewardPanel::AwakeInit() {
    engine::Node& root = *node();
    Parts().Bind(*this, root);
    for (int i = 0; i < kRewardNodes; ++i) ItemList.push_back(root.Find("bg/ItemList" + std::to_string(i)));
    NodeLookup::Write(TitleText, PanelParts::Text(canvasMgr(), kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(canvasMgr(), kBtnRow));
}

void SpecialRewardPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing, and the type
    // must match exactly: a vector of CommodityItem, as Show passes it.
    const auto* list = std::any_cast<std::vector<CommodityItem>>(&data);
    if (!list) engine::Log::Warning("SpecialRewardPanel: opened without a reward list");
    Data = list ? *list : std::vector<CommodityItem>{};
    ShowAni();
    // Data is set before Fill because the click looks the item up there. Fill wires just nodes
    // that have a reward, so the index stays within Data.
    SpecialRewards::Fill(ItemList, Data, [this](int index) { OnClickedItemBtn(Data[static_cast<size_t>(index)].ItemId); });
}

void SpecialRewardPanel::DataInit(int languageId) { NodeLookup::Write(DescText, PanelParts::Text(canvasMgr(), languageId)); }

void SpecialRewardPanel::OnClickedItemBtn(int itemId) {
    if (CanvasMgr* mgr = canvasMgr()) InfoPanel::Show(*mgr, itemId, 1);
}

}  // namespace game
