/*
 * Fills the item information panel from the item table. Show sets the board first and then calls
 * Init, which hides all views, looks up the item's row and builds either its chain with the
 * chain's sources or the pick box view. The choice marker and the box tooltip wait for the
 * callback given to ShowAni. Tapping a source runs Init again for that item on the same board, so
 * leftovers of the previous item must be cleared there. MergeInfo, ShopId and ChooseIndex carry
 * the state between these steps.
 */
#include "ui/InfoPanel.h"

#include <algorithm>
#include <string>

#include "ui/BoxInfo.h"
#include "ui/PanelParts.h"
#include "ui/ToolInfo.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/PieceFunctionType.h"
#include "core/data/PieceType.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/TemplateRows.h"
#include "ui/UIButtonAnimation.h"

namespace game {
namespace {

constexpr int kChainRow = 31;
constexpr int kPickBoxRow = 240;
constexpr int kLevelRow = 35;
// Shown with the box rows like a box, though it is no box by category.
constexpr int kBoxLikeItem = 114;
constexpr engine::Vec2 kChainIconBox{100, 100};
constexpr engine::Vec2 kSourceIconBox{95, 95};
constexpr engine::Vec3 kChooseLift{0, 4, 0};

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

PieceFunctionType CategoryOf(const MergeItemInfoExcelItem& row) { return static_cast<PieceFunctionType>(row.ItemCate); }

// Rows are copies of a template, so their parts are found on each copy.
void SetIcon(engine::Node& row, const std::string& sprite, engine::Vec2 box) {
    auto* icon = NodeLookup::At<engine::Image>(row, "img/icon", InfoPanel::kName);
    if (!icon) return;
    icon->SetSprite(sprite);
    icon->SetNativeSize();
    UtilTools::SetAdaptIconSize(icon, box);
}

// Strips old listeners before handing the button out, so a caller that adds one gets a single call
// per tap.
engine::Button* ClearedButton(engine::Node& row) {
    auto* button = NodeLookup::At<engine::Button>(row, "img", InfoPanel::kName);
    if (button) button->onClick().RemoveAll();
    return button;
}

}  // namespace

void InfoPanel::Show(CanvasMgr& mgr, int itemId, int shopId) {
    mgr.ShowPanel(kName, [itemId, shopId](BasePanel* panel) {
        auto* info = dynamic_cast<InfoPanel*>(panel);
        if (!info) {
            engine::Log::Error("InfoPanel: panel/", kName, " is not the item information panel");
            return;
        }
        // The board must be set before Init, which filters the chain and its sources by ShopId.
        info->DataInit(shopId);
        info->Init(itemId);
    });
}

const PartTable<InfoPanel>& InfoPanel::Parts() {
    // Built on the first call and shared by all instances; the paths are relative to the node
    // passed to Bind.
    static const PartTable<InfoPanel> table(kName, {
        ComponentPart<engine::Text>("bg/NameText", &InfoPanel::NameText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &InfoPanel::DescText, PartKind::Text),
        NodePart("bg/Content", &InfoPanel::Content),
        NodePart("bg/Item", &InfoPanel::Item),
        NodePart("bg/Tips", &InfoPanel::Tips),
        NodePart("bg/Tips/TipContent", &InfoPanel::TipContent),
        NodePart("bg/Tips/TipItem", &InfoPanel::TipItem),
        NodePart("bg/PickBox", &InfoPanel::PickBox),
        ComponentPart<engine::Text>("bg/PickBox/PickBoxDescText", &InfoPanel::PickBoxDescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/PickBox/PickBoxLevelText", &InfoPanel::PickBoxLevelText, PartKind::Text),
        ComponentPart<engine::Image>("bg/PickBox/PickBoxIcon", &InfoPanel::PickBoxIcon, PartKind::Image),
        ComponentPart<ToolInfo>("Tool", &InfoPanel::Tool, PartKind::Node),
        ComponentPart<BoxInfo>("Box", &InfoPanel::Box, PartKind::Node),
        NodePart("Choose", &InfoPanel::Choose),
        ButtonPart("black", &InfoPanel::OnClickedBlackBtn),
        ButtonPart<InfoPanel>("bg/CloseBtn", &InfoPanel::OnClickedCloseBtn),
    });
    return table;
}

void InfoPanel::AwakeInit() {
    // Binding comes first because SetLanuageText writes through the pointers it fills.
    Parts().Bind(*this, *node());
    SetLanuageText();
}

void InfoPanel::SetLanuageText() {
    if (Tool) Tool->SetLanuageText();
    if (DescText) DescText->SetText(PanelParts::Text(canvasMgr(), kChainRow));
    if (PickBoxDescText) PickBoxDescText->SetText(PanelParts::Text(canvasMgr(), kPickBoxRow));
}

void InfoPanel::Init(const std::any& data) {
    const int* itemId = std::any_cast<int>(&data);
    // The pointer form of any_cast gives null unless the data holds exactly an int; the id then
    // becomes 0 instead of an exception being thrown.
    ShowItemId = itemId ? *itemId : 0;
    // The views below only switch their own nodes on, so whatever the previous item showed has to
    // go first.
    HideAll();
    MergeInfo = PanelParts::Row(canvasMgr(), ShowItemId);
    // Without a table row the item id itself serves as the text row for the name.
    if (NameText) NameText->SetText(PanelParts::Text(canvasMgr(), MergeInfo ? MergeInfo->NameRow() : ShowItemId));
    if (!MergeInfo) {
        engine::Log::Error("InfoPanel: item ", ShowItemId, " has no row; only its name is shown");
        ShowAni();
        return;
    }
    // The box test comes first, so item 114 gets box rows whatever its category says.
    if (IsBoxView()) ChainInit(true);
    else if (CategoryOf(*MergeInfo) == PieceFunctionType::PickBox) PickBoxInit();
    else ChainInit(false);
    // The callback may run after the panel is gone, so it holds a handle and checks it rather than
    // capturing this.
    const engine::Handle<InfoPanel> self = handle<InfoPanel>();
    ShowAni([self] {
        InfoPanel* panel = self.get();
        if (!panel || !panel->MergeInfo) return;
        panel->SetChoose();
        if (panel->OpensBoxTip() && panel->Box) panel->Box->Init(panel->MergeInfo->Id, panel->RowPosition(panel->ChooseIndex));
    });
}

bool InfoPanel::IsBoxView() const {
    return CategoryOf(*MergeInfo) == PieceFunctionType::Box || MergeInfo->Id == kBoxLikeItem;
}

// Wider than IsBoxView: a treasure box opens its tooltip as well, even when its row is built as an
// ordinary chain row. Both tests read MergeInfo unchecked, so it must be set before either is
// called.
bool InfoPanel::OpensBoxTip() const {
    return IsBoxView() || MergeInfo->MergeType == static_cast<int>(PieceType::TreasureBox);
}

void InfoPanel::HideAll() {
    for (engine::Node* n : {Tips, Content, PickBox, Choose})
        if (n) n->SetActive(false);
    if (Tool) Tool->node()->SetActive(false);
    if (Box) Box->node()->SetActive(false);
}

// --- the chain

void InfoPanel::ChainInit(bool boxRows) {
    if (Content) Content->SetActive(true);
    const std::vector<const MergeItemInfoExcelItem*> list = ChainList();
    // Row i shows list[i], which is why the index given to the tap handlers and to ChooseIndex is
    // also the child index under Content.
    const std::vector<engine::Node*> rows = TemplateRows::Match(Content, Item, static_cast<int>(list.size()));
    const int found = FoundLevel();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        RowInit(*rows[i], *list[i], index, found, boxRows, i + 1 == rows.size());
        if (list[i]->Id == ShowItemId) ChooseIndex = index;
    }
    TipsInit();
}

// A prop or a treasure box stands alone; other items get the rows of their merge type on this
// board, in table order. The pointers lead into the table itself and hold only while its vector is
// unchanged.
std::vector<const MergeItemInfoExcelItem*> InfoPanel::ChainList() const {
    if (CategoryOf(*MergeInfo) == PieceFunctionType::Prop || MergeInfo->MergeType == static_cast<int>(PieceType::TreasureBox))
        return {MergeInfo};
    std::vector<const MergeItemInfoExcelItem*> list;
    if (const auto* rows = Rows(canvasMgr()))
        for (const MergeItemInfoExcelItem& row : *rows)
            if (InShop(row) && row.MergeType == MergeInfo->MergeType) list.push_back(&row);
    return list;
}

void InfoPanel::RowInit(engine::Node& row, const MergeItemInfoExcelItem& item, int index, int found, bool boxRows, bool last) {
    NodeLookup::Show(row.Find("arrow"), !last);
    SetIcon(row, item.Icon, kChainIconBox);
    engine::Button* button = ClearedButton(row);
    engine::Node* img = row.Find("img");
    auto* press = img ? img->GetComponent<UIButtonAnimation>() : nullptr;
    // Outside the box view a row reacts only if it produces something and has been found: with
    // found at 3, a producer of level 3 can be tapped and one of level 4 cannot.
    const bool tappable = (!item.GenerateIds.empty() && found >= item.Level) || boxRows;
    if (press) press->SetEnabled(tappable);
    NodeLookup::Show(row.Find("tip"), tappable);
    if (tappable) {
        NodeLookup::Show(row.Find("img/icon"), true);
        NodeLookup::Show(row.Find("img/img"), false);
        // The handler copies the id, so it doesn't depend on the item reference after this call.
        const int id = item.Id;
        if (button) button->onClick().Add([this, boxRows, index, id] {
            if (boxRows) OnClickedBoxItemBtn(index, id);
            else OnClickedItemBtn(index, id);
        });
        // A tappable row always shows its real icon, in the box view even for levels not yet
        // found.
        return;
    }
    // The item the panel was opened on is never hidden. With found at 2 and the panel opened on
    // level 5, levels 3 and 4 show the placeholder while 1, 2 and 5 show their icons.
    const bool shown = item.Id == ShowItemId;
    NodeLookup::Show(row.Find("img/img"), found < item.Level && !shown);
    NodeLookup::Show(row.Find("img/icon"), found >= item.Level || shown);
}

int InfoPanel::FoundLevel() const {
    for (const PieceTypeData& chain : Player().PieceTypeData)
        if (static_cast<int>(chain.Type) == MergeInfo->MergeType) return chain.Level;
    // A chain the player has no entry for gives -1, below any level from 0 up, so its levels count
    // as not found.
    return -1;
}

bool InfoPanel::InShop(const MergeItemInfoExcelItem& row) const { return Contains(row.Shop, ShopId); }

const std::vector<MergeItemInfoExcelItem>* InfoPanel::Rows(const CanvasMgr* mgr) {
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    return tables ? &tables->MergeItemInfoExcelData.items : nullptr;
}

// --- the sources of the chain

void InfoPanel::TipsInit() {
    const std::vector<const MergeItemInfoExcelItem*> sources = SourcesOf(canvasMgr(), MergeInfo->MergeType, ShopId);
    // Returning here leaves Tips hidden, as HideAll set it.
    if (sources.empty() || !Tips) return;
    Tips->SetActive(true);
    const std::vector<engine::Node*> rows = TemplateRows::Match(TipContent, TipItem, static_cast<int>(sources.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        SetIcon(*rows[i], sources[i]->Icon, kSourceIconBox);
        // Rows are reused, so a row must not keep the listener of an earlier opening.
        if (engine::Button* button = ClearedButton(*rows[i])) {
            const int id = sources[i]->Id;
            button->onClick().Add([this, id] { OnClickedTipItemBtn(id); });
        }
    }
}

std::vector<const MergeItemInfoExcelItem*> InfoPanel::SourcesOf(const CanvasMgr* mgr, int mergeType, int shopId) {
    // Sources are matched by the id of the chain's level 1 item; without that row there is nothing
    // to search for.
    const MergeItemInfoExcelItem* first = PanelParts::Row(mgr, mergeType, 1);
    const auto* rows = Rows(mgr);
    if (!first || !rows) return {};
    // Scans the table for rows on this board whose list, picked by names, holds that id.
    const auto collect = [&](auto names) {
        std::vector<const MergeItemInfoExcelItem*> out;
        for (const MergeItemInfoExcelItem& row : *rows) {
            if (!Contains(row.Shop, shopId) || !Contains(names(row), first->Id)) continue;
            // Keeps the first match of a chain: if two items of one merge type both produce the
            // item, only the earlier table row is listed.
            const bool chainMet = std::any_of(out.begin(), out.end(), [&](const auto* s) { return s->MergeType == row.MergeType; });
            if (!chainMet) out.push_back(&row);
        }
        return out;
    };
    // The explicit reference return type matters: without it the lambda would copy the vector for
    // every row tested.
    auto sources = collect([](const MergeItemInfoExcelItem& r) -> const std::vector<int>& { return r.GenerateIds; });
    // ChangeId is consulted only when nothing on this board lists the item in GenerateIds.
    if (sources.empty()) sources = collect([](const MergeItemInfoExcelItem& r) -> const std::vector<int>& { return r.ChangeId; });
    return sources;
}

// --- the pick box

void InfoPanel::PickBoxInit() {
    if (!PickBox) return;
    PickBox->SetActive(true);
    if (PickBoxIcon) {
        PickBoxIcon->SetSprite(MergeInfo->Icon);
        PickBoxIcon->SetNativeSize();
    }
    if (PickBoxLevelText) PickBoxLevelText->SetText(PanelParts::Text(canvasMgr(), kLevelRow) + std::to_string(MergeInfo->Level));
}

// --- taps and the marker

void InfoPanel::OnClickedItemBtn(int index, int itemId) {
    if (Tool) Tool->Init(itemId, RowPosition(index));
}

void InfoPanel::OnClickedBoxItemBtn(int index, int itemId) {
    // SetChoose reads ChooseIndex, so the index is stored before the marker moves.
    ChooseIndex = index;
    SetChoose();
    if (Box) Box->Init(itemId, RowPosition(index));
}

void InfoPanel::OnClickedTipItemBtn(int itemId) {
    // The tooltip belongs to a row of the old chain, so it closes before Init rebuilds the rows.
    // ShopId is left alone and the new item opens on the same board.
    HideTool();
    Init(itemId);
}

void InfoPanel::OnClickedBlackBtn() { HideTool(); }

void InfoPanel::HideTool() {
    if (Tool && Tool->node()->activeSelf()) Tool->Hide();
}

void InfoPanel::SetChoose() {
    // The pick box view builds no chain rows, so there is nothing to mark.
    if (!MergeInfo || CategoryOf(*MergeInfo) == PieceFunctionType::PickBox || !Choose) return;
    if (ChooseIndex < 0 || !Content || ChooseIndex >= Content->childCount() || !Content->GetChild(ChooseIndex)->activeSelf()) {
        // The shown item is not in its own chain list on this board, so no row can be chosen.
        Choose->SetActive(false);
        return;
    }
    // Choose is bound directly under the panel's node, so a position in panel space serves as its
    // local position, raised by 4.
    Choose->SetLocalPosition(RowPosition(ChooseIndex) + kChooseLift);
    Choose->SetActive(true);
    if (Box) Box->ArrowInit(Choose->localPosition());
}

engine::Vec3 InfoPanel::RowPosition(int index) const {
    if (!Content || index < 0 || index >= Content->childCount()) return {};
    // Goes through world space because the rows lie deeper, under bg/Content, while the marker and
    // tooltips work in the panel's space. A bad index gives the zero vector.
    return node()->InverseTransformPoint(Content->GetChild(index)->position());
}

}  // namespace game
