/*
 * Fills the two atlas views: the list of groups, and the chains of one group with a cell for each
 * level. All three classes work alike: Init stops the running build and starts a new one, Build
 * adds copies of the template one at a time until there are enough, and the fill step then writes
 * the contents and hides what is left over. The template is itself a child of Content and serves
 * as the first entry. Claiming a level checks and updates the player data, redraws the cell and
 * pays the reward.
 */
#include "board/AtlasViews.h"

#include <algorithm>
#include <cmath>

#include "board/AtlasPanel.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

// Copies are spread over time, one per wait, so a long list does not have to be made in a single
// frame.
constexpr float kBuildSeconds = 0.05f;
constexpr int kCellsPerRow = 4;
constexpr float kBlockExtra = 110;
constexpr float kCellsExtra = 2;
constexpr float kWaitingAlpha = 0.5f;

std::vector<engine::Node*> Children(const engine::Node* content) {
    std::vector<engine::Node*> list;
    if (!content) return list;
    for (const auto& child : content->children()) list.push_back(child.get());
    return list;
}

// One copy of the template under the content, at scale one.
engine::Node* AddCopy(engine::Node* content, const engine::Node* item) {
    engine::Node* made = engine::Node::Instantiate(*item, content);
    made->SetLocalScale({1, 1, 1});
    return made;
}

// Rows and cells are filled again and again; without the removal, one click would run the calls of
// earlier fills as well.
void Listen(engine::Node* node, std::function<void()> call) {
    ExtendTools::RemoveAllListener(node);
    ExtendTools::AddListener(node, std::move(call));
}

}  // namespace

// --- the group list

float AtlasPiece::BarWidth(int total, int found) {
    // The guard avoids dividing by zero: 3 found of 12 gives a quarter of kBarWidth, and more
    // found than total still gives kBarWidth.
    if (total <= 0) return 0;
    return std::min(kBarWidth, static_cast<float>(found) / static_cast<float>(total) * kBarWidth);
}

void AtlasPiece::Bind(AtlasPanel& atlas) {
    Atlas = &atlas;
    Content = node()->Find("Content");
    Item = Content ? Content->Find("Item") : nullptr;
    if (!Item) engine::Log::Error("AtlasPiece: the asset has no Content/Item");
}

std::vector<engine::Node*> AtlasPiece::Rows() const { return Children(Content); }

void AtlasPiece::Init() {
    // Two builds running side by side would both add copies to the same Content.
    if (build_) StopRoutine(build_);
    build_ = StartRoutine(Build());
}

engine::Routine AtlasPiece::Build() {
    const auto& groups = AtlasPanel::Shipped().list;
    // The count includes the template, so 5 groups need 4 copies. Copies stay for the next
    // opening, which then skips the loop, and a missing Content or Item skips it too.
    while (Content && Item && static_cast<size_t>(Content->childCount()) < groups.size()) {
        co_await engine::Seconds{kBuildSeconds};
        AddCopy(Content, Item);
    }
    FillRows();
}

void AtlasPiece::FillRows() {
    const auto& groups = AtlasPanel::Shipped().list;
    const std::vector<engine::Node*> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Spare rows are hidden, not destroyed: with 5 rows and 3 groups, rows 3 and 4 go dark and
        // can serve again later.
        rows[i]->SetActive(i < groups.size());
        if (i < groups.size()) FillRow(*rows[i], groups[i], static_cast<int>(i));
    }
}

void AtlasPiece::FillRow(engine::Node& row, const PieceTypeItemsConfigs& group, int index) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    NodeLookup::WriteText(row.Find("name"), PanelParts::Text(mgr, group.Name));
    NodeLookup::WriteText(row.Find("desc"), PanelParts::Text(mgr, group.Desc));
    NodeLookup::SetIcon(row.Find("icon"), group.Icon);
    const auto [total, claimed, found] = UtilTools::PieceReward(group);
    NodeLookup::WriteText(row.Find("count"), std::to_string(found) + "/" + std::to_string(total));
    NodeLookup::Show(row.Find("red"), claimed < found);
    if (engine::Node* bar = row.Find("top")) bar->SetSizeDelta({BarWidth(total, found), kBarHeight});
    // The click keeps the index, not the group, and OnClickedItemBtn looks it up in the atlas
    // current at that time, checking the range again.
    Listen(&row, [this, index] { OnClickedItemBtn(index); });
}

void AtlasPiece::OnClickedItemBtn(int index) {
    const auto& groups = AtlasPanel::Shipped().list;
    if (!Atlas || index < 0 || index >= static_cast<int>(groups.size())) return;
    const PieceTypeItemsConfigs& group = groups[static_cast<size_t>(index)];
    Atlas->AtlasElementInit(group.List, group.RewardType, group.RewardCount);
}

// A row's position is its group's index. Rows that Build has yet to add are not touched here;
// FillRow works out their dot from the player's progress.
void AtlasPiece::TipsInit(const std::vector<int>& list) {
    const std::vector<engine::Node*> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        NodeLookup::Show(rows[i]->Find("red"), std::find(list.begin(), list.end(), static_cast<int>(i)) != list.end());
}

// --- the chains of one group

void AtlasElement::Bind(AtlasPanel& atlas) {
    Atlas = &atlas;
    Content = node()->Find("Content");
    Item = Content ? Content->Find("Item") : nullptr;
    if (!Item) return engine::Log::Error("AtlasElement: the asset has no Content/Item");
    // The template is shown as the first block, so it needs binding as well; the copies are bound
    // in Build as they are made.
    if (auto* first = Item->GetComponent<AtlasElementItem>()) first->Bind();
    Listen(node()->Find("BackBtn"), [this] { OnClickedBackBtn(); });
}

std::vector<AtlasElementItem*> AtlasElement::Blocks() const {
    std::vector<AtlasElementItem*> blocks;
    for (engine::Node* child : Children(Content))
        if (auto* block = child->GetComponent<AtlasElementItem>()) blocks.push_back(block);
    return blocks;
}

void AtlasElement::Init(const std::vector<PieceTypeDescConfigs>& list, PieceType type, int count) {
    node()->SetActive(true);
    // The list is copied because Build reads it again after its waits, when the caller's list may
    // no longer be the same.
    List = list;
    RewardType = type;
    RewardCount = count;
    if (build_) StopRoutine(build_);
    build_ = StartRoutine(Build());
}

engine::Routine AtlasElement::Build() {
    while (Content && Item && static_cast<size_t>(Content->childCount()) < List.size()) {
        co_await engine::Seconds{kBuildSeconds};
        if (auto* block = AddCopy(Content, Item)->GetComponent<AtlasElementItem>()) block->Bind();
    }
    FillBlocks();
}

void AtlasElement::FillBlocks() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
    const std::vector<AtlasElementItem*> blocks = Blocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
        blocks[i]->node()->SetActive(i < List.size());
        if (i >= List.size()) continue;
        // Each block gets the table rows of its chain in table order, which also sets the order of
        // cells and arrows. The pointers lead into the table itself, so its rows must stay in
        // place while the blocks use them. Without tables a block keeps its name but has no cells.
        std::vector<const MergeItemInfoExcelItem*> items;
        if (tables)
            for (const MergeItemInfoExcelItem& row : tables->MergeItemInfoExcelData.items)
                if (row.MergeType == static_cast<int>(List[i].Type)) items.push_back(&row);
        blocks[i]->Init(std::move(items), List[i].Name, RewardType, RewardCount);
    }
}

void AtlasElement::OnClickedBackBtn() {
    if (Atlas) Atlas->AtlasPieceInit();
}

// --- one chain

void AtlasElementItem::Bind() {
    // With no routine on record, the next Init starts a build without first trying to stop one.
    build_ = {};
    engine::Node* name = node()->Find("NameText");
    NameText = name ? name->GetComponent<engine::Text>() : nullptr;
    Content = node()->Find("Content");
    Item = Content ? Content->Find("Item") : nullptr;
    if (!Item) engine::Log::Error("AtlasElementItem: the asset has no Content/Item");
}

std::vector<engine::Node*> AtlasElementItem::Cells() const { return Children(Content); }

// The first row stands for the whole chain, since FillBlocks collects rows of one type. Info
// points into the player data, so it has to be looked up again after that data may have changed.
// It stays null for a type the player has no entry for, and every cell then shows as locked; of
// several entries for a type, the last one counts.
void AtlasElementItem::FindInfo() {
    Info = nullptr;
    if (List.empty()) return;
    const auto type = static_cast<PieceType>(List.front()->MergeType);
    for (const PieceTypeData& entry : PlayerDataManager::playerData().PieceTypeData)
        if (entry.Type == type) Info = &entry;
}

void AtlasElementItem::Init(std::vector<const MergeItemInfoExcelItem*> list, int name, PieceType type, int count) {
    List = std::move(list);
    RewardType = type;
    RewardCount = count;
    FindInfo();
    NodeLookup::Write(NameText, PanelParts::Text(CanvasMgr::getInstance(), name));
    // Rounds up to full rows: 8 items give 11 / 4 = 2 rows, 9 give 12 / 4 = 3, and none give 0.
    const int rows = (static_cast<int>(List.size()) + kCellsPerRow - 1) / kCellsPerRow;
    const float cells = kRowHeight * static_cast<float>(rows);
    node()->SetSizeDelta({kWidth, cells + kBlockExtra});
    if (Content) Content->SetSizeDelta({kWidth, cells + kCellsExtra});
    if (build_) StopRoutine(build_);
    build_ = StartRoutine(Build());
}

engine::Routine AtlasElementItem::Build() {
    while (Content && Item && static_cast<size_t>(Content->childCount()) < List.size()) {
        co_await engine::Seconds{kBuildSeconds};
        AddCopy(Content, Item);
    }
    FillCells();
}

void AtlasElementItem::FillCells() {
    const std::vector<engine::Node*> cells = Cells();
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < List.size());
        if (i < List.size()) FillCell(*cells[i], static_cast<int>(i));
    }
}

// A cell is locked, waiting or claimed. With Level 3 and levels 1 and 2 in Info->List, level 2
// shows its plain icon, level 3 a half transparent icon with the claim button and reward sign, and
// level 4 the lock.
void AtlasElementItem::FillCell(engine::Node& cell, int index) {
    const MergeItemInfoExcelItem& row = *List[static_cast<size_t>(index)];
    const bool discovered = Info && Info->Level >= row.Level;
    const bool claimed = Info && std::find(Info->List.begin(), Info->List.end(), row.Level) != Info->List.end();
    const bool waiting = discovered && !claimed;
    engine::Node* icon = cell.Find("icon");
    NodeLookup::Show(icon, discovered);
    if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr; image && discovered) {
        image->SetSprite(row.Icon);
        // The cell may still have the fitted size of an earlier icon, so the sprite's own size is
        // restored before fitting.
        image->SetNativeSize();
        UtilTools::SetAdaptIconSize(image, {kIconFit, kIconFit});
        image->SetColor(engine::Color{1, 1, 1, waiting ? kWaitingAlpha : 1});
    }
    NodeLookup::Show(cell.Find("lock"), !discovered);
    NodeLookup::Show(cell.Find("arrow"), index + 1 < static_cast<int>(List.size()));
    NodeLookup::Show(cell.Find("energy"), waiting && RewardType == PieceType::Energy);
    NodeLookup::Show(cell.Find("diamond"), waiting && RewardType == PieceType::Gem);
    engine::Node* btn = cell.Find("btn");
    NodeLookup::Show(btn, waiting);
    NodeLookup::WriteText(btn ? btn->Find("text") : nullptr, PanelParts::Text(CanvasMgr::getInstance(), kClaimRow));
    Listen(btn, [this, index] { OnClickedRewardBtn(index); });
}

void AtlasElementItem::OnClickedRewardBtn(int index) {
    if (index < 0 || index >= static_cast<int>(List.size())) return;
    const MergeItemInfoExcelItem& row = *List[static_cast<size_t>(index)];
    // The state is read afresh instead of trusting the cell's look, so a click on a level already
    // claimed or not yet found ends here without paying.
    FindInfo();
    const bool claimed = Info && std::find(Info->List.begin(), Info->List.end(), row.Level) != Info->List.end();
    if (!Info || Info->Level < row.Level || claimed) return;
    UtilTools::UpdatePieceTypeDataReward(static_cast<PieceType>(row.MergeType), row.Level);
    // The update may have changed the player data, so Info is found again before FillCell redraws
    // the cell from it.
    FindInfo();
    const std::vector<engine::Node*> cells = Cells();
    engine::Node* cell = static_cast<size_t>(index) < cells.size() ? cells[static_cast<size_t>(index)] : nullptr;
    if (cell) FillCell(*cell, index);
    if (const auto& tips = UtilTools::getInstance().AtlasTips) tips();
    const RewardRoutes& routes = UtilTools::getInstance().rewardRoutes;
    const int count = RewardCount;
    // The call holds its own copies of the route and the count, so it can run after this method
    // has returned and the block has moved on to another chain. For a reward other than energy or
    // gems it stays empty and nothing is paid.
    std::function<void()> pay;
    if (RewardType == PieceType::Energy) pay = [f = routes.ChangeEnergy, count] { if (f) f(count, true, true); };
    else if (RewardType == PieceType::Gem) pay = [f = routes.ChangeDiamond, count] { if (f) f(count, true); };
    if (pay) {
        const CanvasMgr* mgr = CanvasMgr::getInstance();
        engine::Node* from = cell ? cell->Find("diamond") : nullptr;
        const engine::Vec3 p = mgr && from ? mgr->PrefabSpacePosition(from) : engine::Vec3{};
        // With an icon flight, the payment is handed over for that route to run; without one it
        // happens at once.
        if (routes.IconBezier) routes.IconBezier(p, static_cast<int>(RewardType), count, pay);
        else pay();
    }
    PlayerDataManager::Save();
}

}  // namespace game
