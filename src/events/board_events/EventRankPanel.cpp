/*
 * Shows a board event's ranking as a podium, a scrolling list and the player's own row. AwakeInit
 * must run first: it binds the nodes and makes the list's first child the template for the rows.
 * NodeInit sets up the view without a list, with just the player's name and points, and DataInit
 * replaces it once there are entries to show. List rows and the own row are both drawn by
 * EventRankRow::Show, so they follow the same medal and reward rules.
 */
#include "events/board_events/EventRankPanel.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "events/board_events/BoardEventLife.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventRanking.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/InfiniteSlidingView.h"

namespace game {
namespace {

constexpr int kBtnRow = 232;
constexpr int kNodesDescRow = 842;
constexpr engine::Vec2 kSlotFit{64, 64};
constexpr const char* kListPath = "bg/View/Content";

// Compares user ids, not names, so another player with the same nickname isn't taken for this one.
bool IsSelf(const WorldRankUser& row) { return row.userid == RecordOf(Player().UserLoginSave).userid; }

std::string OwnName() { return RecordOf(Player().SettingData).Name; }

engine::Text* TextUnder(engine::Node& root, const char* path) {
    engine::Node* n = root.Find(path);
    return n ? n->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Parts that the asset lacks stay null, and Show copes with that. Slots count from 0 here but from
// 1 in the asset, so Items[0] is Items/item1.
void EventRankRow::Bind(engine::Node& root) {
    engine::Node* icon = root.Find("Icon");
    Icon = icon ? icon->GetComponent<engine::Image>() : nullptr;
    NameText = TextUnder(root, "NameText");
    RankText = TextUnder(root, "RankText");
    CountText = TextUnder(root, "CountText");
    for (int j = 0; j < kSlots; ++j) Items[static_cast<size_t>(j)] = root.Find("Items/item" + std::to_string(j + 1));
}

// Here medal counts from 0 and place from 1. Medals 0 to 2 give pictures 1 to 3, and anything
// higher gives picture 4. A null band is allowed and hides every reward slot.
void EventRankRow::Show(int medal, int place, bool placeShown, const std::string& name, int points,
                        const PeakItemConfigs* band) const {
    if (Icon) {
        // No place yet (0) shows the picture of the later places, never a medal.
        Icon->SetSprite(EventRankPanel::kMedal + std::to_string((medal < 0 ? 3 : std::min(medal, 3)) + 1));
        Icon->SetNativeSize();
    }
    NodeLookup::Write(RankText, place);
    if (RankText) RankText->node()->SetActive(placeShown);
    // Names are free text, so they are escaped to keep a tag inside one from being read as markup.
    NodeLookup::Write(NameText, engine::RichText::Escape(name));
    NodeLookup::Write(CountText, points);
    const UtilTools& tools = UtilTools::getInstance();
    const int rewards = band ? static_cast<int>(band->Reward.size()) : 0;
    for (int j = 0; j < kSlots; ++j) {
        engine::Node* slot = Items[static_cast<size_t>(j)];
        if (!slot) continue;
        // Set both ways because a row can be filled again with other data: a slot used for an
        // earlier band has to disappear. Rewards beyond kSlots aren't drawn.
        slot->SetActive(j < rewards);
        if (j >= rewards) continue;
        const CommodityItem& reward = band->Reward[static_cast<size_t>(j)];
        auto* image = slot->GetComponent<engine::Image>();
        tools.SetSprite(image, reward);
        UtilTools::SetAdaptIconSize(image, kSlotFit);
        UtilTools::SetText(TextUnder(*slot, "text"), reward, "");
    }
}

void EventRankItem::Init(int index, const std::any& data) {
    SlideItem::Init(index, data);
    // Init can run many times on one row as the list hands it new entries; the node lookups are
    // needed only once.
    if (!bound_) {
        row_.Bind(*node());
        bound_ = true;
    }
    // The pointer form of any_cast gives null on another type instead of throwing, and the row
    // then keeps what it showed.
    const auto* entry = std::any_cast<WorldRankUser>(&data);
    if (!entry) return;
    const bool self = IsSelf(*entry);
    const AliceData& record = spec_->Data(Player());
    // The first three places show a medal without a number: index 2 is place 3 with the third
    // medal, index 3 is place 4 with its number. The player's own entry takes name and points from
    // local data, not from the list.
    row_.Show(std::min(index, 3), index + 1, index > 2, self ? OwnName() : entry->nickname,
              self ? record.Integral : entry->integral, EventRanking::Band(EventRanking::Bands(*spec_), index + 1));
}

void EventRankPanel::AwakeInit() {
    engine::Node& root = *node();
    Write("bg/TitleText", spec_->rankTitleRow);
    Write("bg/StartBtn/BtnText", kBtnRow);
    Write("bg/Nodes/NodesDescText", kNodesDescRow);
    View = At("bg/View");
    Nodes = At("bg/Nodes");
    if (engine::Node* self = At("bg/self")) Items.Bind(*self);
    On("bg/CloseBtn", &EventRankPanel::OnClickedCloseBtn);
    On("bg/StartBtn", &EventRankPanel::OnClickedStartBtn);
    engine::Node* content = root.Find(kListPath);
    engine::Node* row = content && content->childCount() > 0 ? content->GetChild(0) : nullptr;
    // Returning here leaves Content unset, which is why DataInit and the close handler test it
    // before use.
    if (!View || !content || !row) {
        engine::Log::Error(spec_->rankPanel, ": the asset has no list with a row");
        return;
    }
    auto* scroll = View->GetComponent<engine::ScrollRect>();
    if (!scroll) scroll = View->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // The row component goes onto the template before the list view receives it, and the template
    // itself is hidden so that it doesn't appear as an entry.
    row->AddComponent<EventRankItem>(*spec_);
    row->SetActive(false);
    Content = content->AddComponent<InfiniteSlidingView>();
    Content->Item = row->handle();
}

// The ranking's end; a panel opened after it closes at its first tick.
std::string EventRankPanel::TimeText() {
    const int left = Record().RankTime - NetworkMgr::GetTime();
    // At zero seconds left the panel already closes, from within this call, and the text is empty.
    if (left >= 1) return "<sprite=0> " + UtilTools::TimeCountDown(left);
    OnClickedCloseBtn();
    return {};
}

void EventRankPanel::NodeInit() {
    for (const char* path : {"bg/Desc1Text", "bg/Desc2Text", "bg/Desc3Text", "bg/self"}) NodeLookup::Show(At(path), false);
    NodeLookup::Show(View, false);
    NodeLookup::Show(Nodes, true);
    NodeLookup::WriteText(At("bg/Nodes/NodesNameText"), engine::RichText::Escape(OwnName()));
    NodeLookup::WriteText(At("bg/Nodes/NodesCountText"), std::to_string(Record().Integral));
}

// An empty list hides the scroll view and the podium, but the player's own row is still shown.
void EventRankPanel::DataInit(const std::vector<WorldRankUser>& list) {
    NodeLookup::Show(Nodes, false);
    ItemInit();
    NodeLookup::Show(View, !list.empty());
    if (!list.empty() && Content) {
        Content->SetCount(std::min(static_cast<int>(list.size()), EventRanking::kMaxRows));
        Content->DataInit(list);
        // Returns the list to the top, in case it was scrolled before.
        Content->node()->SetLocalPosition({0, 0, 0});
        Content->SetUpdate(true);
    }
    static constexpr const char* kPodium[] = {"bg/Desc1Text", "bg/Desc2Text", "bg/Desc3Text"};
    // Relies on the list being sorted by place. With two entries the third podium text is hidden,
    // not left with an old name.
    for (int k = 0; k < 3; ++k) {
        engine::Node* text = At(kPodium[k]);
        const bool shown = k < static_cast<int>(list.size());
        NodeLookup::Show(text, shown);
        if (!shown) continue;
        const WorldRankUser& entry = list[static_cast<size_t>(k)];
        NodeLookup::WriteText(text, engine::RichText::Escape(IsSelf(entry) ? OwnName() : entry.nickname));
    }
}

void EventRankPanel::ItemInit() {
    NodeLookup::Show(At("bg/self"), true);
    const AliceData& data = Record();
    // Ranking counts from 1, with 0 for no place. Ranking 2 gives medal 1 and no number; Ranking 5
    // gives medal 3 and shows the 5; Ranking 0 gives -1, so the later places' picture without a
    // number.
    Items.Show(std::min(data.Ranking - 1, 3), data.Ranking, data.Ranking > 2, OwnName(), data.Integral,
               EventRanking::Band(EventRanking::Bands(*spec_), data.Ranking));
}

void EventRankPanel::OnClickedStartBtn() {
    CanvasMgr* mgr = canvasMgr();
    // The board is opened only when IsCheckPanelStatus is false, but this panel closes in either
    // case.
    if (mgr && !BoardEventLife::IsCheckPanelStatus(*mgr, *spec_)) BoardEventRow::Open(mgr, spec_->showBoard);
    OnClickedCloseBtn();
}

void EventRankPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(spec_->rankPanel);
    // The list stops updating before the base class closes the panel.
    if (Content) Content->SetUpdate(false);
    EventCountdownPanel::OnClickedCloseBtn();
}

}  // namespace game
