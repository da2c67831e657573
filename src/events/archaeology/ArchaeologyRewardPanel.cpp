/*
 * Lists what is left at the event's end and pays it on a claim. Init builds List from the record
 * and fills one row for each entry; an empty List closes the panel at once. The claim runs
 * RewardInit and then the same close as the other button, which clears the end flag and takes the
 * board panel down too. List is the single source for the rows, the payment and the animations, so
 * it is cleared last.
 */
#include "events/archaeology/ArchaeologyRewardPanel.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/archaeology/ArchaeologyEnd.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 829;
constexpr int kDescRow = 830;
constexpr int kBtnRow = 239;
constexpr engine::Vec2 kIconFit{128, 128};
constexpr const char* kBoard = "ArchaeologyPanel";

ArchaeologyData& Data() { return RecordOf(Player().ArchaeologyData); }

}  // namespace

const PartTable<ArchaeologyRewardPanel>& ArchaeologyRewardPanel::Parts() {
    using P = ArchaeologyRewardPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                ComponentPart<Text>("bg/QuitBtn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/Content", &P::Content),
                NodePart("bg/Content/Item", &P::Item), PathPart<P>("bg/Content/Item/icon", PartKind::Image),
                PathPart<P>("bg/Content/Item/text", PartKind::Text), ButtonPart<P>("bg/QuitBtn", &P::OnClickedQuitBtn),
                ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void ArchaeologyRewardPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetLanguageInit();
}

void ArchaeologyRewardPanel::SetLanguageInit() {
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kTitleRow));
    NodeLookup::Write(DescText, StoreUi::Text(*this, kDescRow));
    NodeLookup::Write(BtnText, StoreUi::Text(*this, kBtnRow));
}

void ArchaeologyRewardPanel::Init(const std::any&) {
    ShowAni();
    ListInit();
}

void ArchaeologyRewardPanel::ListInit() {
    const CanvasMgr* mgr = canvasMgr();
    List = ArchaeologyEnd::List(Data(), mgr ? mgr->GetGameDataMgr() : nullptr);
    // With nothing to pay the panel takes the normal close path, so the end flag is cleared and
    // the board closes just as after a click.
    if (List.empty()) return OnClickedCloseBtn();
    ViewInit();
}

void ArchaeologyRewardPanel::ViewInit() {
    // Without these nodes no rows are drawn, but List stays filled and a claim still pays it.
    if (!Content || !Item) return;
    // Rows are only added, never removed, so a second Init reuses those already there. The count
    // includes the authored Item as the first row.
    while (Content->childCount() < static_cast<int>(List.size())) {
        engine::Node* row = engine::Node::Instantiate(*Item, Content);
        // The new row is already counted here, so its index is the count less one: the first clone
        // beside Item gets the suffix 1.
        row->SetName(Item->name() + std::to_string(Content->childCount() - 1));
        row->SetLocalScale({1, 1, 1});
        row->SetLocalEulerAngles({0, 0, 0});
    }
    ContentInit();
}

void ArchaeologyRewardPanel::ContentInit() {
    const UtilTools& tools = UtilTools::getInstance();
    // Runs over the rows and not over List, so rows left from a longer list are switched off.
    // Content is not tested here; ViewInit has done so.
    for (int i = 0; i < Content->childCount(); ++i) {
        engine::Node* row = Content->GetChild(i);
        const bool used = i < static_cast<int>(List.size());
        row->SetActive(used);
        if (!used) continue;
        const CommodityItem& entry = List[static_cast<size_t>(i)];
        if (auto* icon = NodeLookup::At<engine::Image>(*row, "icon", kName)) {
            tools.SetSprite(icon, entry);
            UtilTools::SetAdaptIconSize(icon, kIconFit);
        }
        UtilTools::SetText(NodeLookup::TextAt(*row, "text", kName), entry, "");
    }
}

void ArchaeologyRewardPanel::RewardInit() {
    const UtilTools& tools = UtilTools::getInstance();
    tools.GetRewardList(List);
    Data().IsEnd = false;
    // The payment and the cleared flag are saved before any animation starts; the animations below
    // are display only.
    PlayerDataManager::Save();
    const CanvasMgr* mgr = canvasMgr();
    for (int i = 0; i < static_cast<int>(List.size()); ++i) {
        // An entry without a row of its own starts its animation from the panel's node.
        const engine::Node* row = Content && i < Content->childCount() ? Content->GetChild(i) : node();
        tools.GetRewardAnimation(mgr ? mgr->PrefabSpacePosition(row) : engine::Vec3{}, List[static_cast<size_t>(i)], i);
    }
    // Cleared after the animations, which still read the entries. A further claim click would then
    // find an empty list.
    List.clear();
}

void ArchaeologyRewardPanel::OnClickedQuitBtn() {
    RewardInit();
    OnClickedCloseBtn();
}

// The close pays nothing; the end is over either way.
void ArchaeologyRewardPanel::OnClickedCloseBtn() {
    Data().IsEnd = false;
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void ArchaeologyRewardPanel::ClosePanel() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // The board is closed through its own close handler, and only while it is active.
    if (mgr->IsPanelActive(kBoard))
        if (BasePanel* board = mgr->GetPanel(kBoard)) board->OnClickedCloseBtn();
    mgr->RemoveBulletBox(kName);
}

}  // namespace game
