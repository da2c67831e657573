/*
 * Runs a team ranking's panel: a scrolling list of players, the podium names, the player's own bar
 * and the time left. AwakeInit must come first, as it finds the nodes and turns the asset's first
 * list row into the template. NodeInit shows the state without a list, and DataInit replaces it
 * with the received rows. List rows and the own bar share TeamRankRow, and both draw the player's
 * name and points from the local record.
 */
#include "events/common/TeamRankPanel.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "events/common/TeamRanking.h"
#include "game/GameMgr.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/InfiniteSlidingView.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kBtnRow = 232;
constexpr int kNodesDescRow = 842;
constexpr engine::Vec2 kSlotFit{64, 64};
constexpr const char* kListPath = "bg/View/Content";

bool IsSelf(const WorldRankUser& row) { return row.userid == RecordOf(Player().UserLoginSave).userid; }

std::string OwnName() { return TeamRanking::ShownName(RecordOf(Player().SettingData).Name); }

engine::Text* TextUnder(engine::Node& root, const char* path) {
    engine::Node* n = root.Find(path);
    return n ? n->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Parts are looked up once by name and kept as pointers, null where the asset lacks them; Show
// skips missing icons and slots.
void TeamRankRow::Bind(engine::Node& root) {
    engine::Node* icon = root.Find("Icon");
    Icon = icon ? icon->GetComponent<engine::Image>() : nullptr;
    NameText = TextUnder(root, "NameText");
    RankText = TextUnder(root, "RankText");
    CountText = TextUnder(root, "CountText");
    for (int j = 0; j < kSlots; ++j) Items[static_cast<size_t>(j)] = root.Find("Items/item" + std::to_string(j + 1));
}

void TeamRankRow::Show(int medal, int place, bool placeShown, const std::string& name, int points,
                       const PeakItemConfigs* band) const {
    if (Icon) {
        // No place yet (0) shows the picture of the later places, never a medal.
        Icon->SetSprite(TeamRankPanel::kMedal + std::to_string((medal < 0 ? 3 : std::min(medal, 3)) + 1));
        Icon->SetNativeSize();
    }
    NodeLookup::Write(RankText, place);
    if (RankText) RankText->node()->SetActive(placeShown);
    NodeLookup::Write(NameText, name);
    NodeLookup::Write(CountText, points);
    const UtilTools& tools = UtilTools::getInstance();
    // A place without a band has no rewards, so every slot is hidden and the band is not read
    // below.
    const int rewards = band ? static_cast<int>(band->Reward.size()) : 0;
    for (int j = 0; j < kSlots; ++j) {
        engine::Node* slot = Items[static_cast<size_t>(j)];
        if (!slot) continue;
        slot->SetActive(j < rewards);
        if (j >= rewards) continue;
        const CommodityItem& reward = band->Reward[static_cast<size_t>(j)];
        auto* image = slot->GetComponent<engine::Image>();
        tools.SetSprite(image, reward);
        UtilTools::SetAdaptIconSize(image, kSlotFit);
        UtilTools::SetText(TextUnder(*slot, "text"), reward, "");
    }
}

void TeamRankItem::Init(int index, const std::any& data) {
    SlideItem::Init(index, data);
    // Init can run again on the same row with another index, so the node lookups are done just the
    // first time.
    if (!bound_) {
        row_.Bind(*node());
        bound_ = true;
    }
    // The pointer form of any_cast gives null for another type instead of throwing; the row then
    // keeps what it showed.
    const auto* entry = std::any_cast<WorldRankUser>(&data);
    if (!entry) return;
    const bool self = IsSelf(*entry);
    // The index counts from 0: index 1 is place 2 with its medal and no number, index 3 is place 4
    // with the common picture and its number. The player's own row takes name and points from the
    // local data, so it agrees with the own bar even if the list is older.
    row_.Show(std::min(index, 3), index + 1, index > 2, self ? OwnName() : TeamRanking::ShownName(entry->nickname),
              self ? ranking_->record().Integral : entry->integral, TeamRanking::Band(ranking_->bands(), index + 1));
}

engine::Node* TeamRankPanel::At(const char* path) const { return NodeLookup::NodeAt(*node(), path, ranking_->rankPanel); }

void TeamRankPanel::Write(const char* path, int row) {
    const CanvasMgr* mgr = canvasMgr();
    // Without a canvas manager the label keeps the text it has.
    if (mgr) NodeLookup::WriteText(At(path), mgr->LanguageText(row));
}

void TeamRankPanel::AwakeInit() {
    engine::Node& root = *node();
    Write("bg/TitleText", ranking_->titleRow);
    Write("bg/StartBtn/BtnText", kBtnRow);
    Write("bg/Nodes/NodesDescText", kNodesDescRow);
    View = At("bg/View");
    Nodes = At("bg/Nodes");
    if (engine::Node* self = At("bg/self")) Items.Bind(*self);
    // The click listeners hold a handle, so a click that arrives after the panel is gone does
    // nothing.
    const engine::Handle<TeamRankPanel> held = handle<TeamRankPanel>();
    if (engine::Node* close = At("bg/CloseBtn")) ListenTo(*close, [held] {
            if (TeamRankPanel* p = held.get()) p->OnClickedCloseBtn();
        });
    if (engine::Node* go = At("bg/StartBtn")) ListenTo(*go, [held] {
            if (TeamRankPanel* p = held.get()) p->OnClickedStartBtn();
        });
    engine::Node* content = root.Find(kListPath);
    engine::Node* row = content && content->childCount() > 0 ? content->GetChild(0) : nullptr;
    // Leaves Content null, which DataInit and OnClickedCloseBtn check. The buttons are already
    // wired by now, so the panel can still be closed.
    if (!View || !content || !row) {
        engine::Log::Error(ranking_->rankPanel, ": the asset has no list with a row");
        return;
    }
    auto* scroll = View->GetComponent<engine::ScrollRect>();
    if (!scroll) scroll = View->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // The asset's first row becomes the template: it gets its component, is hidden so it does not
    // show as an entry, and goes to the sliding view as Item.
    row->AddComponent<TeamRankItem>(*ranking_);
    row->SetActive(false);
    Content = content->AddComponent<InfiniteSlidingView>();
    Content->Item = row->handle();
}

// The countdown started here is stopped in OnClickedCloseBtn, which the start button and the end
// of the ranking also go through.
void TeamRankPanel::Init(const std::any&) {
    StartCountDown();
    ShowAni();
}

// The ranking's end; a panel opened after it closes at its first tick.
void TeamRankPanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    // While a GameMgr exists and its flag is off, the tick neither updates the text nor closes the
    // panel.
    if (director && !director->IsUpdateWholeTime) return;
    const int left = ranking_->record().RankTime - static_cast<int>(NetworkMgr::GetTime());
    // Closes at 0 seconds left as well as below, so a time of zero is not written.
    if (left < 1) return OnClickedCloseBtn();
    NodeLookup::WriteText(At("bg/TimeText"), "<sprite=0> " + UtilTools::TimeCountDown(left));
}

// The state before a list is there: podium, own bar and list are hidden, and the player's name and
// points stand in the Nodes group.
void TeamRankPanel::NodeInit() {
    for (const char* path : {"bg/Desc1Text", "bg/Desc2Text", "bg/Desc3Text", "bg/self"}) NodeLookup::Show(At(path), false);
    NodeLookup::Show(View, false);
    NodeLookup::Show(Nodes, true);
    NodeLookup::WriteText(At("bg/Nodes/NodesNameText"), OwnName());
    NodeLookup::WriteText(At("bg/Nodes/NodesCountText"), std::to_string(ranking_->record().Integral));
}

// Entries are placed by their position in the list, so it must come sorted with the first place in
// front. An empty list hides the view and the podium but still shows the own bar.
void TeamRankPanel::DataInit(const std::vector<WorldRankUser>& list) {
    NodeLookup::Show(Nodes, false);
    ItemInit();
    NodeLookup::Show(View, !list.empty());
    if (!list.empty() && Content) {
        // Longer lists are cut to kMaxRows by the count, though the whole list is handed over.
        Content->SetCount(std::min(static_cast<int>(list.size()), TeamRanking::kMaxRows));
        Content->DataInit(list);
        // Undoes earlier scrolling, so a new list is seen from its start.
        Content->node()->SetLocalPosition({0, 0, 0});
        Content->SetUpdate(true);
    }
    static constexpr const char* kPodium[] = {"bg/Desc1Text", "bg/Desc2Text", "bg/Desc3Text"};
    for (int k = 0; k < 3; ++k) {
        engine::Node* text = At(kPodium[k]);
        // With two entries, the first two podium texts show and the third is hidden.
        const bool shown = k < static_cast<int>(list.size());
        NodeLookup::Show(text, shown);
        if (!shown) continue;
        const WorldRankUser& entry = list[static_cast<size_t>(k)];
        NodeLookup::WriteText(text, IsSelf(entry) ? OwnName() : TeamRanking::ShownName(entry.nickname));
    }
}

void TeamRankPanel::ItemInit() {
    NodeLookup::Show(At("bg/self"), true);
    const RankingRow::Record data = ranking_->record();
    // Ranking counts from 1 and is 0 without a place. Place 2 gives medal 1 with the number
    // hidden; place 7 gives medal 3 with the number shown; 0 gives medal -1, the common picture
    // and no number.
    Items.Show(std::min(data.Ranking - 1, 3), data.Ranking, data.Ranking > 3, OwnName(), data.Integral,
               TeamRanking::Band(ranking_->bands(), data.Ranking));
}

void TeamRankPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    // The jump runs while the panel is still open; closing follows even if no jump is set.
    if (mgr && ranking_->go) ranking_->go(*mgr);
    OnClickedCloseBtn();
}

void TeamRankPanel::OnClickedCloseBtn() {
    // The base close goes last, because the steps before it still use this panel's fields and its
    // canvas manager.
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(ranking_->rankPanel);
    if (Content) Content->SetUpdate(false);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
