/*
 * Previews one town skin and sells it for an event's own currency. Show sets the type, Init stores
 * the skin data and swaps the figure in the town, and DataInit then picks which of the caption,
 * buy and gray nodes are visible. Balance, level and ownership come from one of two sources: the
 * record of the board event that Seller finds, or else the collection track's record. Buying
 * writes to that same source, saves, and leaves through the close path, which rebuilds the real
 * town figure and opens the panel that follows.
 */
#include "events/board_events/ExchangePanel.h"

#include <algorithm>

#include "board/BoardEventWidget.h"
#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventExchange.h"
#include "events/board_events/TownPreview.h"
#include "events/common/CollectionTrack.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Type 0 maps to Halloween and any other value to ThanksGiving, so call it just for types known to
// have a collection record.
int CollectionActivity(int type) { return type == 0 ? Id(Activity::Halloween) : Id(Activity::ThanksGiving); }

// Both collection events' strip cards show the currency, while the board shows them.
void RefreshCollectionCards() {
    // Does nothing unless the board exists and is the panel on show. A card without an update
    // callback is skipped.
    CheckerboardPanel* board = CheckerboardPanel::Find();
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!board || !mgr || !mgr->IsCheckerboardPanelStatus()) return;
    for (const Activity a : {Activity::Halloween, Activity::ThanksGiving})
        if (const BoardEventWidget* card = board->eventHooks.FindWidget(Id(a)); card && card->update) card->update();
}

}  // namespace

const PartTable<ExchangePanel>& ExchangePanel::Parts() {
    using P = ExchangePanel;
    // Built once on first use and shared by all instances; Bind resolves the paths against each
    // panel's own node. "bg/Buy" is listed twice because it is both a node to show or hide and a
    // button to click.
    static const PartTable<P> table(
        "ExchangePanel",
        {ComponentPart<engine::Image>("bg/Icon", &P::Icon, PartKind::Image), NodePart("bg/Desc", &P::Desc),
         NodePart("bg/Gray", &P::Gray), NodePart("bg/Buy", &P::Buy),
         ComponentPart<engine::Text>("bg/Buy/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<engine::Text>("bg/Gray/text", &P::GrayText, PartKind::Text),
         ButtonPart("bg/Buy", &P::OnClickedBuyBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// Linear search in which the first row with a matching previewType wins. Null is a normal answer:
// callers take it as the sign to use the collection record instead.
const BoardEventRow* ExchangePanel::Seller(int type) {
    for (const BoardEventRow* spec : BoardEventRow::All())
        if (spec->previewType == type) return spec;
    return nullptr;
}

// DataInit has to follow Init, because its price and ownership checks read the Data that Init
// stores. The arguments are captured by value, so the callback does not depend on the caller's
// variables.
void ExchangePanel::Show(CanvasMgr& mgr, const HalloweenItemDataConfigs& info, int index, int type) {
    mgr.ShowPanel("ExchangePanel", [info, index, type](BasePanel* panel) {
        auto* p = dynamic_cast<ExchangePanel*>(panel);
        if (p) p->Type = type;
        panel->Init(info);
        if (p) p->DataInit(index);
    });
}

void ExchangePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::WriteText(Desc, canvasMgr() ? canvasMgr()->LanguageText(kOwnedRow) : std::string());
}

// With neither a seller nor a collection record the balance is 0, so a skin with a positive price
// counts as not affordable.
int ExchangePanel::GetCount() const {
    if (const BoardEventRow* spec = Seller(Type)) return spec->Data(Player()).Count;
    const HalloweenData* data = CollectionTrack::Record(Type);
    return data ? data->Count : 0;
}

int ExchangePanel::GetLevel() const {
    if (const BoardEventRow* spec = Seller(Type)) return spec->Data(Player()).Level;
    const HalloweenData* data = CollectionTrack::Record(Type);
    return data ? data->Level : 0;
}

// Depends on both Data and Index, because the board event's key is built from the level index and
// the skin's code. Call it after those two are set.
bool ExchangePanel::Owned() const {
    if (const BoardEventRow* spec = Seller(Type)) {
        const std::vector<std::string>& list = spec->Data(Player()).GetList;
        return std::find(list.begin(), list.end(), EventExchange::Key(Index, Data.Code)) != list.end();
    }
    // Collection skins are looked up by skin index in the town's own list for this item, not in
    // the event record's GetList.
    const std::vector<int>& skins = UtilTools::getInstance().GetBuildItemData(Data.ItemId).GetList;
    return std::find(skins.begin(), skins.end(), Data.Index) != skins.end();
}

// Data is replaced first because the prices, the icon path and the town preview below all come
// from it. For item 12 with skin index 3 the icon path is "icon/12_3".
void ExchangePanel::Init(const std::any& data) {
    if (const auto* info = std::any_cast<HalloweenItemDataConfigs>(&data)) Data = *info;
    else engine::Log::Error("ExchangePanel: opened without a skin; it shows the last one");
    NodeLookup::Write(BtnText, Data.Count);
    NodeLookup::Write(GrayText, Data.Count);
    ShowAni();
    FocusInit();
    NodeLookup::SetIcon(Icon ? Icon->node() : nullptr, "icon/" + std::to_string(Data.ItemId) + "_" + std::to_string(Data.Index));
    if (Interface* hud = Interface::getInstance()) hud->HideNodeAnimation(nullptr);
    if (CanvasMgr* mgr = canvasMgr()) TownPreview::CloseBoards(*mgr);
}

// Removes the earlier preview before making a new one, so a repeated Init does not stack figures.
// The camera moves only if the new figure exists and carries a BuildItemMgr, which supplies the
// focus point and field of view.
void ExchangePanel::FocusInit() {
    TownPreview::Remove(ShowTransform.get());
    engine::Node* preview = TownPreview::Make(Data.ItemId, Data.Index, false);
    ShowTransform = preview ? preview->handle() : engine::NodeHandle{};
    if (preview)
        if (const auto* item = preview->GetComponent<BuildItemMgr>())
            if (CameraMgr* camera = CameraMgr::getInstance())
                camera->MainCameraMoveAnimation({item->FocusPos.x, item->FocusPos.y, 0}, item->FieldOfView, 0, nullptr, 0);
    const BuildMgr* build = BuildMgr::getInstance();
    // The standing item is hidden along with its effects so that it does not overlap the preview.
    // ClosePanel destroys and rebuilds it instead of showing it again.
    if (BuildItemMgr* standing = build ? build->GetBuildItemData(Data.ItemId) : nullptr) {
        standing->node()->SetActive(false);
        standing->EffectInit(false);
    }
}

// Index must be stored first, since Owned and the level test read it. With price 50, balance 30,
// index 2 and level 3, the skin is unlocked but too dear, so Gray shows its price; at level 1 Gray
// shows the lock instead.
void ExchangePanel::DataInit(int index) {
    Index = index;
    const bool owned = Owned();
    const bool affordable = GetCount() >= Data.Count;
    const bool unlocked = GetLevel() >= Index;
    NodeLookup::Show(Desc, owned);
    NodeLookup::Show(Buy, !owned && affordable && unlocked);
    // Buy needs both affordable and unlocked, and either one failing on an unowned skin turns Gray
    // on, so Buy and Gray are never visible together.
    const bool gray = (!owned && !affordable) || !unlocked;
    NodeLookup::Show(Gray, gray);
    if (gray && Gray) {
        NodeLookup::Show(Gray->Find("img"), unlocked);
        NodeLookup::Show(Gray->Find("text"), unlocked);
        NodeLookup::Show(Gray->Find("lock"), !unlocked);
    }
}

void ExchangePanel::OnClickedBuyBtn() {
    const BoardEventRow* spec = Seller(Type);
    // The conditions are tested again on the click, before anything is deducted, so a second click
    // after a purchase cannot pay twice once the skin counts as owned.
    if (GetCount() < Data.Count || GetLevel() < Index || Owned()) return;
    if (spec) {
        AliceData& record = spec->Data(Player());
        record.Count -= Data.Count;
        record.GetList.push_back(EventExchange::Key(Index, Data.Code));
        if (PlatfromMgr* bridge = PlatfromMgr::getInstance())
            bridge->SendUmengEvent(std::to_string(spec->activity) + "_" + std::to_string(Data.ItemId) + "_" +
                                    std::to_string(Data.Index));
    } else if (HalloweenData* record = CollectionTrack::Record(Type)) {
        record->Count -= Data.Count;
        record->GetList.push_back(Data.ItemId);
        if (PlatfromMgr* bridge = PlatfromMgr::getInstance())
            bridge->SendUmengEvent(std::to_string(CollectionActivity(Type)) + "_" + std::to_string(Data.ItemId) + "_" +
                                    std::to_string(Data.Index));
    } else {
        // Leaves before the save and the close, so the panel stays open and no skin is granted
        // without a payment.
        engine::Log::Warning("ExchangePanel: type ", Type, " has no record to buy from; nothing is bought");
        return;
    }
    // Must come before the close, because ClosePanel rebuilds the town figure from the stored
    // UseId.
    UtilTools::SaveSkinBuildItemData(Data.ItemId, Data.Index);
    PlayerDataManager::Save();
    if (!spec) RefreshCollectionCards();
    OnClickedCloseBtn();
}

// Selects the skin if the town's list already holds it; otherwise nothing changes. Unlike Owned,
// this goes by the town's list for board events too.
void ExchangePanel::OnClickedExchangeBtn() {
    const std::vector<int>& skins = UtilTools::getInstance().GetBuildItemData(Data.ItemId).GetList;
    if (std::find(skins.begin(), skins.end(), Data.Index) != skins.end()) UtilTools::SaveBuildItemData(Data.ItemId, Data.Index);
}

// Build updates are off for the whole swap and back on before the early return for a missing
// canvas manager, so no path leaves them off.
void ExchangePanel::ClosePanel() {
    TownPreview::SetBuildUpdates(false);
    BuildMgr* build = BuildMgr::getInstance();
    if (BuildItemMgr* standing = build ? build->GetBuildItemData(Data.ItemId) : nullptr) {
        standing->Destroy();
        // UseId is read at closing time, so the new figure wears whichever skin is selected now,
        // whether or not something was bought.
        const int use = UtilTools::getInstance().GetBuildItemData(Data.ItemId).UseId;
        const SceneMgr* scene = SceneMgr::getInstance();
        engine::Node* root = scene && scene->Build ? scene->Build->node() : nullptr;
        if (engine::Node* figure = TownPreview::Make(Data.ItemId, use, true)) {
            // The local position is reset after the parent is set, since it is measured from that
            // parent. The new figure is then registered with BuildMgr in place of the destroyed
            // one.
            if (root) figure->SetParent(root, false);
            figure->SetLocalPosition({0, 0, 0});
            if (auto* item = figure->GetComponent<BuildItemMgr>()) build->IncreaseBuildItem(item);
        }
    }
    TownPreview::Remove(ShowTransform.get());
    ShowTransform = {};
    TownPreview::SetBuildUpdates(true);
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->RemoveBulletBox("Next_Call");
    // A board event reopens its exchange panel and leaves here, so the collection check below runs
    // for the other types alone.
    if (const BoardEventRow* spec = Seller(Type)) return BoardEventRow::Open(mgr, spec->showExchangePanel);
    // The level just completed is paid by the main panel as it opens.
    const HalloweenData* record = CollectionTrack::Record(Type);
    if (record && CollectionTrack::LevelDue(CollectionTrack::Of(Type), *record))
        mgr->ShowPlainPanel(Type == 0 ? "HalloweenPanel" : "ThanksGivingPanel");
}

// The town is restored before the base class closes the panel, and the HUD that Init hid is
// brought back last.
void ExchangePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
    if (Interface* hud = Interface::getInstance()) hud->ShowNodeAnimation(nullptr, false);
}

}  // namespace game
