/*
 * Shows the Anna ladder as a column of rows with their rewards and lets the player claim them.
 * AwakeInit builds the rows once from a single template; Init then reads the record and redraws
 * everything, and it must set Level before ProgressInit and RowInit, which both read it. A tap
 * claims through AnnaEvent::ClaimNext and redraws the row that was paid. Closing after the end
 * pays the remaining reached rows through AnnaEvent::PayEnd and sends their items flying.
 */
#include "events/races/anna/AnnaPanel.h"

#include <algorithm>
#include <string>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "core/UtilTools.h"
#include "core/data/AnnaData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "events/common/EventStripCard.h"
#include "events/common/PanelSteps.h"
#include "events/races/anna/AnnaEvent.h"
#include "events/races/anna/AnnaRules.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr float kFingerBelow = 20;
constexpr const char* kReachedSprite = "icon/anna_row_1";
constexpr const char* kAheadSprite = "icon/anna_row_2";

int RowCount() { return static_cast<int>(AnnaEvent::Rows().size()); }
// There is one gap fewer than there are rows: five rows divide the height by 4. The floor of 1
// avoids dividing by zero with a single row.
float Step() { return AnnaPanel::kLadder / static_cast<float>(std::max(1, RowCount() - 1)); }

void Tint(engine::Node* node, float alpha) {
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr) image->SetColor({1, 1, 1, alpha});
}

}  // namespace

const PartTable<AnnaPanel>& AnnaPanel::Parts() {
    using P = AnnaPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/OverText", &P::OverText, PartKind::Text),
         ComponentPart<Text>("bg/TimeBg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/LevelText", &P::LevelText, PartKind::Text),
         ComponentPart<Text>("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text),
         NodePart("bg/TimeBg", &P::TimeBg), NodePart("bg/Progress/Top", &P::Top), NodePart("bg/Btn", &P::Btn),
         NodePart("bg/View/Content", &P::Content), NodePart("bg/View/Content/Item", &P::Item),
         NodePart("bg/View/Content/ContentTop", &P::ContentTop),
         ButtonPart("bg/Btn", &P::OnClickedPlayBtn), ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void AnnaPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, kDescRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
    NodeLookup::Write(OverText, PanelParts::Text(mgr, kOverRow));
    if (!Content || !Item) return;
    // The template itself becomes row 0, so the copies start at 1. Listeners are added only after
    // all copies are made, from the plain template.
    rows_.push_back(Item);
    for (int i = 1; i < RowCount(); ++i) {
        engine::Node* made = engine::Node::Instantiate(*Item, Content);
        // After a failed copy the ladder stays shorter; Row gives null for the indexes beyond it,
        // and its callers allow for that.
        if (!made) break;
        made->SetName("Item" + std::to_string(i));
        made->SetLocalScale({1, 1, 1});
        rows_.push_back(made);
    }
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        engine::Node* row = rows_[static_cast<size_t>(i)];
        // Row 0 lies half the ladder below the middle and the last row half above it; with five
        // rows, row 2 is at 0.
        row->SetLocalPosition({0, -kLadder / 2 + Step() * static_cast<float>(i), 0});
        if (engine::Node* btn = row->Find("btn")) ListenTo(*btn, [this, i] { OnClickedGetBtn(i); });
        NodeLookup::WriteText(row->Find("btn/text"), PanelParts::Text(mgr, kClaimRow));
    }
}

engine::Node* AnnaPanel::Row(int index) const {
    return index >= 0 && index < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(index)] : nullptr;
}

void AnnaPanel::Init(const std::any&) {
    // The tutorial waits for the opening animation, and the handle covers a panel that is gone by
    // then.
    const engine::Handle<AnnaPanel> held = handle<AnnaPanel>();
    ShowAni([held] {
        if (AnnaPanel* panel = held.get()) panel->GuidInit();
    });
    StartCountDown();
    AnnaRules::Sanitize(AnnaEvent::Rows(), AnnaEvent::Data().GetList);
    Level = AnnaEvent::Reached();
    // Level is the index of the last reached row, so the text names the next row counted from 1
    // and stops at the last one. Level 2 gives 4, and at the top of a four-row ladder Level 3
    // gives 4 as well.
    NodeLookup::Write(LevelText, std::min(RowCount(), Level + 2));
    ProgressInit();
    for (int i = 0; i < RowCount(); ++i) RowInit(i);
    // The ladder climbs from its first row: each opening shows the bottom of it.
    if (engine::Node* view = node()->Find("bg/View"))
        if (auto* scroll = view->GetComponent<engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(0);
    const bool over = AnnaEvent::After();
    // The play button and the clock give way to the closing text once the event is over. GuidInit
    // checks the button's active flag, so the tutorial stays away then too.
    NodeLookup::Show(Btn, !over);
    NodeLookup::Show(TimeBg, !over);
    NodeLookup::Show(OverText ? OverText->node() : nullptr, over);
}

void AnnaPanel::UpdateCall() { EventStripCard::WriteTime(TimeText, AnnaRules::kActivity); }

void AnnaPanel::ProgressInit() {
    const AnnaRules::Progress at = AnnaRules::ProgressOf(AnnaEvent::Rows(), AnnaEvent::Data().Count);
    // The width is held between 0 and the full bar, so a part outside that range cannot stretch it
    // or turn it negative.
    if (Top) Top->SetSizeDelta({kBarWidth * std::clamp(at.part, 0.0f, 1.0f), kBarHeight});
    NodeLookup::Write(ProgressText, std::to_string(at.have) + "/" + std::to_string(at.need));
    if (ContentTop) ContentTop->SetSizeDelta({28, AnnaRules::LadderHeight(RowCount(), Level, at.part)});
}

void AnnaPanel::RowInit(int index) {
    engine::Node* row = Row(index);
    if (!row) return;
    const std::vector<int>& claimedRows = AnnaEvent::Data().GetList;
    const bool claimed = std::find(claimedRows.begin(), claimedRows.end(), index) != claimedRows.end();
    const bool reached = index <= Level;
    NodeLookup::SetIcon(row->Find("photo"), reached ? kReachedSprite : kAheadSprite);
    NodeLookup::Show(row->Find("arrow"), !claimed);
    NodeLookup::Show(row->Find("complete"), claimed);
    Tint(row->Find("bg"), claimed ? 0.5f : 1.0f);
    const auto items = MilestoneClaim::Resolve(AnnaEvent::Rows()[static_cast<size_t>(index)].Items, AnnaEvent::Network());
    const int shown = std::min(3, static_cast<int>(items.size()));
    const auto places = AnnaRules::IconPlaces(shown);
    for (int j = 0; j < 3; ++j) {
        // Icons are named from 1, so j 0 is icon1; with two items icon3 is hidden and skipped.
        engine::Node* icon = row->Find("icon" + std::to_string(j + 1));
        NodeLookup::Show(icon, j < shown);
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        if (j >= shown || !image) continue;
        UtilTools::getInstance().SetSprite(image, items[static_cast<size_t>(j)]);
        UtilTools::SetAdaptIconSize(image, {kIconFit, kIconFit});
        image->SetColor({1, 1, 1, claimed ? 0.5f : 1.0f});
        const engine::Vec2 at = places[static_cast<size_t>(j)];
        icon->SetLocalPosition({at.x, at.y, 0});
    }
    if (engine::Node* level = row->Find("level")) {
        if (auto* text = level->GetComponent<engine::Text>()) text->SetText(std::to_string(index + 1));
    }
    // A claimed row loses its button on the redraw after the claim, and rows above Level have none
    // yet.
    NodeLookup::Show(row->Find("btn"), reached && !claimed);
}

// Rows are claimed in order: a tap claims the next reached row, which is this one.
void AnnaPanel::OnClickedGetBtn(int index) {
    CanvasMgr* mgr = canvasMgr();
    const auto claimed = AnnaEvent::ClaimNext();
    if (!claimed) return;
    if (claimed->step != index) engine::Log::Warning(kName, ": row ", index, " was tapped but row ", claimed->step, " was claimed");
    // The redraw follows the row that was paid and not the one tapped: if a tap on row 2 claims
    // row 1, row 1 is the one to update.
    RowInit(claimed->step);
    if (mgr) {
        mgr->ShowGetPiecePanel(claimed->items, nullptr, kRewardTitleRow);
        if (mgr->IsCheckerboardPanelStatus()) AnnaEvent::RefreshCard();
    }
}

void AnnaPanel::GuidInit() {
    CanvasMgr* mgr = canvasMgr();
    // Closed while it opened: its tutorial would stand over whatever is under it.
    if (!mgr || !node()->activeInHierarchy() || !AnnaEvent::Data().IsGuide || !Btn || !Btn->activeSelf()) return;
    ShowLiftedStep(*mgr, kGuideStep, *Btn, kFingerBelow);
}

void AnnaPanel::OnClickedPlayBtn() {
    if (CanvasMgr* mgr = canvasMgr()) CloseToBoard(*this, *mgr, kName, &BoardGuide::AnnaGuideInit);
}

// After the end every close pays what was reached and not claimed, recorded with IsEnd cleared
// in one save; the flights only show it, and a later close finds nothing owed.
void AnnaPanel::ClosePanel() {
    StopCountDown();
    AnnaData& data = AnnaEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    // Read once, so the steps below agree even if the end passes while they run.
    const bool after = AnnaEvent::After();
    if (mgr) CloseOwnSteps(*mgr, {kGuideStep});
    // During the event a close with the tutorial flag still set leaves the queued pop-up in place,
    // so the flag must be tested before the next line clears it.
    if (mgr && (!data.IsGuide || after)) mgr->RemoveBulletBox(kName);
    data.IsGuide = false;
    if (!after) return;
    for (const MilestoneClaim::Claimed& row : AnnaEvent::PayEnd()) {
        engine::Node* shown = Row(row.step);
        for (size_t j = 0; j < row.items.size(); ++j) {
            // Rows have three icons, so a fourth or later item flies from icon3: j 4 is cut to 2,
            // plus 1. Without a row or icon the flight starts from the origin.
            engine::Node* icon = shown ? shown->Find("icon" + std::to_string(std::min<size_t>(j, 2) + 1)) : nullptr;
            const engine::Vec3 from = icon ? icon->TransformPoint({0, 0, 0}) : engine::Vec3{};
            UtilTools::getInstance().GetRewardAnimation(from, row.items[j], row.step);
        }
    }
    if (mgr && mgr->IsCheckerboardPanelStatus()) AnnaEvent::RefreshCard();
}

void AnnaPanel::OnClickedCloseBtn() {
    // This runs before the base closes the panel, as the flights take their start from the icons
    // of its rows.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
