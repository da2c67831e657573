/*
 * Draws the shop's grid of merge items from the saved PieceList and sells them one unit at a time.
 * The list in the player record is the single source: handlers change it first, and ItemInit then
 * redraws a slot from it. Paying diamonds and watching a video both end in RefreshData, which
 * draws a new list, saves and refills the grid. AwakeInit has to run first, since it sets Script
 * and Content, and ItemInit does nothing without Script.
 */
#include "store/PieceStore.h"

#include <string>

#include "core/ConfigMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "net/PlatfromMgr.h"
#include "store/StoreActions.h"
#include "store/StoreOffers.h"
#include "store/StoreState.h"
#include "store/StorePanel.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr int kTitleRow = 4;
constexpr int kFreeRow = 14;
constexpr int kSoldRow = 1;
constexpr int kToolRow = 47;
constexpr int kRefreshedRow = 326;
// Zero-based, so this is the last of the six slots and the only one that turns ToolEffect on or
// off.
constexpr int kToolSlot = 5;
constexpr float kSlotGap = 221;


bool IsTool(const MergeItemInfoExcelItem& row) {
    return row.ItemCate == static_cast<int>(PieceFunctionType::Tool) ||
           row.ItemCate == static_cast<int>(PieceFunctionType::AutoTool);
}

}  // namespace

void PieceStore::AwakeInit(StorePanel& owner, engine::Node& root) {
    Script = &owner;
    constexpr const char* kOwner = "PieceStore";
    TitleText = NodeLookup::TextAt(root, "TitleText", kOwner);
    TimeText = NodeLookup::TextAt(root, "TimeText", kOwner);
    BtnText = NodeLookup::TextAt(root, "RefreshBtn/BtnText", kOwner);
    FreeText = NodeLookup::TextAt(root, "VideoBtn/FreeText", kOwner);
    VideoBtn = NodeLookup::NodeAt(root, "VideoBtn", kOwner);
    Content = NodeLookup::NodeAt(root, "Content", kOwner);
    // Both click callbacks capture this, so the object must stay at its address for as long as the
    // buttons can fire.
    StoreUi::OnClick(root.Find("RefreshBtn"), [this] { OnClickedRefreshBtn(); });
    StoreUi::OnClick(VideoBtn, [this] { OnClickedVideoBtn(); });
    NodeLookup::Write(TitleText, StoreUi::Text(owner, kTitleRow));
    NodeLookup::Write(FreeText, StoreUi::Text(owner, kFreeRow));
    NodeLookup::Write(BtnText, ConfigMgr::RefreshPieceStoreDiamond);
    FillAll();
    // The free refresh is offered only while RefreshVideo is false; OnClickedVideoBtn sets it
    // after a watched video.
    NodeLookup::Show(VideoBtn, !RecordOf(Player().StoreData).RefreshVideo);
}

void PieceStore::Refresh() {
    NodeLookup::Show(VideoBtn, !RecordOf(Player().StoreData).RefreshVideo);
    FillAll();
    if (Content) {
        // RefreshData may still be growing the grid from zero. Killing that tween alone would
        // leave the slots at a partial size, so the full scale is set by hand.
        engine::Tweens::Kill(Content);
        Content->SetLocalScale({1, 1, 1});
    }
}

void PieceStore::UpdateCall(const std::string& str) { NodeLookup::Write(TimeText, str); }

void PieceStore::FillAll() {
    // Runs over the slots and not over the list, so that slots past the end of a short list get
    // hidden too.
    for (int i = 0; i < StoreState::kPieceSlots; ++i) ItemInit(StoreUi::Slot(Content, i), i);
}

void PieceStore::ItemInit(engine::Node* node, int index) {
    if (!node || !Script) return;
    const auto& list = RecordOf(Player().StoreData).PieceList;
    const MergeItemInfoExcelItem* row =
        index < static_cast<int>(list.size()) ? PanelParts::Row(Script->canvasMgr(), list[static_cast<size_t>(index)].ItemId)
                                              : nullptr;
    // A slot the draw could not fill, or whose item left the table, stays hidden.
    node->SetActive(row != nullptr);
    // Turned off before the early return, otherwise an empty last slot would keep the effect of
    // the item it held before. The end of this method turns it on again if needed.
    if (index == kToolSlot) SetToolEffectStatus(false, node->localPosition());
    if (!row) return;
    const StoreSavePieceData& entry = list[static_cast<size_t>(index)];
    const bool tool = IsTool(*row);
    // Three columns centred on zero and two rows: index 0 lands at (-221, 194), index 4 at (0,
    // -92) and index 5 at (221, -92).
    node->SetLocalPosition({static_cast<float>(index % 3) * kSlotGap - kSlotGap, index < 3 ? 194.0f : -92.0f, 0});
    StoreUi::WriteAt(node, "text", StoreUi::Left(*Script, std::to_string(entry.Count)));
    if (auto* text = NodeLookup::TextAt(*node, "text", "PieceStore"))
        text->SetColor(tool ? StoreUi::Rgb(69, 87, 45) : StoreUi::Rgb(165, 98, 72));
    StoreUi::WriteAt(node, "tip/text", StoreUi::Text(*Script, kSoldRow));
    StoreUi::WriteAt(node, "btn/text", "<sprite=0> " + std::to_string(row->ShopGems));
    StoreUi::WriteAt(node, "desc", StoreUi::Text(*Script, kToolRow));
    StoreUi::ShowAt(node, "desc", tool);
    if (auto* bg = node->GetComponent<engine::Image>()) bg->SetSprite(tool ? ToolBgSprite : ToolDefaultSprite);
    NodeLookup::SetIcon(node->Find("icon"), row->Icon);
    engine::Node* btn = node->Find("btn");
    // The button and the tip exclude each other: a count of 1 or more shows the button, 0 shows
    // the tip.
    NodeLookup::Show(btn, entry.Count > 0);
    StoreUi::ShowAt(node, "tip", entry.Count < 1);
    // Captures the index and not the entry, because a refresh replaces the list and would leave a
    // reference dangling.
    StoreUi::OnClick(btn, [this, index] { OnClickedItemBtn(index); });
    const engine::Node* desc = node->Find("desc");
    // Asks for visibility in the whole hierarchy, so a tool in a hidden store does not light the
    // effect. It has to follow ShowAt for "desc" and SetLocalPosition, whose results it reads.
    if (index == kToolSlot) SetToolEffectStatus(desc && desc->activeInHierarchy(), node->localPosition());
}

// Creates the effect the first time it is wanted and afterwards only shows or hides it. The
// position p counts only at creation; hiding never creates anything.
void PieceStore::SetToolEffectStatus(bool status, engine::Vec3 p) {
    engine::Node* effect = ToolEffect.get();
    if (!status) {
        NodeLookup::Show(effect, false);
        return;
    }
    if (!effect && Content) {
        effect = engine::Resources::Instantiate("prefab/Tool", Content->parent());
        if (effect) {
            effect->SetLocalScale({1, 1, 1});
            effect->SetLocalPosition(p);
            ToolEffect = effect->handle();
        }
    }
    NodeLookup::Show(effect, true);
}

// Sells one unit. All checks come before the first change, so a stale index, an unknown item, a
// sold-out entry or too few diamonds leaves the record as it was.
void PieceStore::OnClickedItemBtn(int index) {
    auto& list = RecordOf(Player().StoreData).PieceList;
    if (!Script || index >= static_cast<int>(list.size())) return;
    StoreSavePieceData& entry = list[static_cast<size_t>(index)];
    const MergeItemInfoExcelItem* row = PanelParts::Row(Script->canvasMgr(), entry.ItemId);
    if (!row || entry.Count < 1) return;
    CanvasMgr* mgr = Script->canvasMgr();
    if (const int missing = StoreOffers::Missing(Player(), row->ShopGems); missing > 0) {
        if (mgr) mgr->ShowNotEnoughDiamondPanel(missing);
        return;
    }
    StoreUi::ChangeDiamond(-row->ShopGems);
    engine::Node* slot = StoreUi::Slot(Content, index);
    const engine::Vec3 at = slot ? slot->position() : engine::Vec3{};
    StoreActions::FeedSpentDiamonds(row->ShopGems, at);
    // entry refers into the saved list, so this lowers the stored count. The save below follows
    // the charge, the count and the chest, so that it covers all three.
    entry.Count -= 1;
    UtilTools::getInstance().AddChest(row->Id);
    PlayerDataManager::Save();
    // Only this slot changed, so the rest of the grid is not redrawn. When the last unit goes, its
    // button gives way to the tip.
    ItemInit(slot, index);
    StoreActions::FlyToChest(*Script, slot ? slot->Find("icon") : nullptr, row->Icon);
}

void PieceStore::OnClickedRefreshBtn() {
    const int price = ConfigMgr::RefreshPieceStoreDiamond;
    if (const int missing = StoreOffers::Missing(Player(), price); missing > 0) {
        if (CanvasMgr* mgr = Script ? Script->canvasMgr() : nullptr) mgr->ShowNotEnoughDiamondPanel(missing);
        return;
    }
    // Not saved here: RefreshData saves after the new draw, so price and new list go into the same
    // save.
    StoreUi::ChangeDiamond(-price);
    RefreshData();
}

void PieceStore::OnClickedVideoBtn() {
    if (!Script) return;
    StoreUi::SendEvent("3004");
    // The callback works on the panel passed to it instead of this, as the video ends some time
    // after the click.
    PlatfromMgr::getInstance()->ShowVideo(Script->Guarded([](StorePanel& s) {
                                              StoreUi::SendEvent("3004_1");
                                              Player().VideoCount = StoreUi::Now();
                                              // Set before RefreshData so that its save includes
                                              // the flag. RefreshData does not touch the button,
                                              // which is why it is hidden here.
                                              RecordOf(Player().StoreData).RefreshVideo = true;
                                              NodeLookup::Show(s.PieceStore.VideoBtn, false);
                                              if (CanvasMgr* mgr = s.canvasMgr()) mgr->ShowText(kRefreshedRow);
                                              s.PieceStore.RefreshData();
                                          }),
                                          nullptr);
}

void PieceStore::RefreshData() {
    if (Content) {
        engine::Tweens::Kill(Content);
        // Starts the pop from nothing: the grid grows to full size in 0.3 seconds, overshooting
        // slightly with OutBack.
        Content->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(Content, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
    // The draw must come first, since both the save and FillAll use the list it replaces.
    StoreActions::StorePieceListDataInit();
    PlayerDataManager::Save();
    FillAll();
}

}  // namespace game
