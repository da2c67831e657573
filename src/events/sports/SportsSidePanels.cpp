/*
 * Runs the two panels beside the pond, both driven by the saved contest status. The preview offers
 * the start, the restart or the end and leads to the balance panel. That one either lines up the
 * field, which sets the run going, or shows the reward. Its button then opens the pond or pays.
 * Every way out of either panel passes through its ClosePanel, which stops the countdown.
 */
#include "events/sports/SportsSidePanels.h"

#include <array>
#include <string>

#include "core/Activity.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/SettingData.h"
#include "core/data/SportsData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/EventStripCard.h"
#include "events/sports/SportsEvent.h"
#include "events/sports/SportsRules.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Text;

constexpr float kFigureScale = 0.6f;
constexpr float kRewardBox = 128;
// Spots in child order; the last is the player's, drawn in front of the others.
const std::array<engine::Vec3, SportsBalancePanel::kLineUp> kLineUpAt = {
    engine::Vec3{14, 148, 0}, {-66, 123, 0}, {98, 123, 0}, {10, 103, 0}, {-143, 97, 0},
    {-73, 78, 0},             {89, 78, 0},   {166, 98, 0}, {9, 52, 0}};

std::string Row(const BasePanel& panel, int row) { return PanelParts::Text(panel.canvasMgr(), row); }

// The panel is captured by reference and switched off only in the callback, so it must still exist
// when the hide animation calls back.
void Hide(BasePanel& panel) {
    panel.HideAni([&panel] {
        panel.DisableInit();
        panel.node()->SetActive(false);
    });
}

}  // namespace

// --- the preview

const PartTable<SportsPreviewPanel>& SportsPreviewPanel::Parts() {
    using P = SportsPreviewPanel;
    // The three pages have a button each, but all lead to one handler, which goes by the saved
    // status and not by the button.
    static const PartTable<P> table(
        "SportsPreviewPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text), NodePart("bg/Begin", &P::Begin),
         ComponentPart<Text>("bg/Begin/StartTimeText", &P::StartTimeText, PartKind::Text),
         ComponentPart<Text>("bg/Begin/StartDescText", &P::StartDescText, PartKind::Text),
         ComponentPart<Text>("bg/Begin/Btn/StartBtnText", &P::StartBtnText, PartKind::Text), NodePart("bg/Again", &P::Again),
         ComponentPart<Text>("bg/Again/AgainTimeText", &P::AgainTimeText, PartKind::Text),
         ComponentPart<Text>("bg/Again/AgainDescText", &P::AgainDescText, PartKind::Text), NodePart("bg/End", &P::End),
         ComponentPart<Text>("bg/End/EndDesc1Text", &P::EndDesc1Text, PartKind::Text),
         ComponentPart<Text>("bg/End/EndDesc2Text", &P::EndDesc2Text, PartKind::Text),
         ComponentPart<Text>("bg/End/Btn/EndBtnText", &P::EndBtnText, PartKind::Text),
         ButtonPart("bg/Begin/Btn", &P::OnClickedHideBtn), ButtonPart("bg/Again/Btn", &P::OnClickedHideBtn),
         ButtonPart("bg/End/Btn", &P::OnClickedHideBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void SportsPreviewPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, Row(*this, 666));
    NodeLookup::Write(StartDescText, Row(*this, 667));
    NodeLookup::Write(StartBtnText, Row(*this, 232));
    NodeLookup::Write(AgainDescText, Row(*this, 667));
    NodeLookup::Write(EndDesc1Text, Row(*this, 345));
    NodeLookup::Write(EndDesc2Text, Row(*this, 671));
    NodeLookup::Write(EndBtnText, Row(*this, 11));
}

// Also called by the panel's own button after a restart, to switch pages without closing.
void SportsPreviewPanel::Init(const std::any&) {
    ShowAni();
    const SportsStatus status = SportsEvent::Data().Status;
    NodeLookup::Show(End, status == SportsStatus::Fail);
    NodeLookup::Show(Again, status == SportsStatus::Again);
    // The start page is the fallback for every status that has no page of its own.
    NodeLookup::Show(Begin, status != SportsStatus::Fail && status != SportsStatus::Again);
    // The page of a failed run has no clock. When a restart calls Init again, the countdown is
    // started for the new page.
    if (status == SportsStatus::Fail) StopCountDown();
    else StartCountDown();
}

void SportsPreviewPanel::UpdateCall() {
    // Both clocks are written on each tick, whichever page is showing, so no page has to be told
    // apart here.
    EventStripCard::WriteTime(StartTimeText, Id(Activity::Sports));
    EventStripCard::WriteTime(AgainTimeText, Id(Activity::Sports));
}

void SportsPreviewPanel::OnClickedHideBtn() {
    SportsData& data = SportsEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    switch (data.Status) {
        case SportsStatus::Again:
            // Restart has already drawn and saved the orders for this status, so only the line-up
            // is left to open.
            if (mgr) mgr->ShowSportsBalancePanel();
            Close();
            return;
        case SportsStatus::Fail:
            // With 3599 left the contest ends here for good; with 3600 a full order still fits and
            // the run may restart.
            if (SportsRules::FailEnds(SportsEvent::Remaining())) {
                data.Status = SportsStatus::End;
                PlayerDataManager::Save();
                Close();
                return;
            }
            // Sets the status to Again, so the Init below turns to that page and the next tap
            // opens the line-up.
            SportsRules::Restart(data, SportsEvent::GetSportsTaskId());
            PlayerDataManager::Save();
            Init({});
            break;
        default:
            // Orders are drawn and saved before the balance panel opens, because its line-up marks
            // the run as begun.
            data.TaskId = SportsEvent::GetSportsTaskId();
            PlayerDataManager::Save();
            if (mgr) mgr->ShowSportsBalancePanel();
            Close();
            break;
    }
    // Reached only after a restart or a first start, the two cases that drew new orders; the other
    // cases have returned.
    SportsEvent::RefreshTaskItem();
}

void SportsPreviewPanel::OnClickedCloseBtn() {
    ClosePanel();
    TickingPanel::OnClickedCloseBtn();
}

// Used by the page buttons. It hides the panel directly, without the base class's close handler
// that the cross goes through.
void SportsPreviewPanel::Close() {
    ClosePanel();
    Hide(*this);
}

void SportsPreviewPanel::ClosePanel() {
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(SportsEvent::kPreviewPanel);
}

// --- the balance

const PartTable<SportsBalancePanel>& SportsBalancePanel::Parts() {
    using P = SportsBalancePanel;
    // Line-up and reward are two pages of one asset sharing a title, a clock and a button, so Init
    // must switch one off whenever it shows the other.
    static const PartTable<P> table(
        "SportsBalancePanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text), NodePart("bg/Begin", &P::Begin),
         ComponentPart<Text>("bg/Begin/StartDescText", &P::StartDescText, PartKind::Text),
         NodePart("bg/Begin/StartContent", &P::StartContent), NodePart("bg/Begin/StartContent/StartItem", &P::StartItem),
         PathPart<P>("bg/Begin/StartContent/StartItem/head", PartKind::Image),
         PathPart<P>("bg/Begin/StartContent/StartItem/frame", PartKind::Image), NodePart("bg/Reward", &P::Reward),
         ComponentPart<engine::Image>("bg/Reward/RewardIcon", &P::RewardIcon, PartKind::Image),
         ComponentPart<Text>("bg/Reward/RewardCountText", &P::RewardCountText, PartKind::Text),
         ComponentPart<Text>("bg/Reward/RewardDesc1Text", &P::RewardDesc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Reward/RewardDesc2Text", &P::RewardDesc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Reward/RewardDesc3Text", &P::RewardDesc3Text, PartKind::Text),
         ButtonPart("bg/Btn", &P::OnClickedHideBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void SportsBalancePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, Row(*this, 666));
    NodeLookup::Write(StartDescText, Row(*this, 668));
    NodeLookup::Write(RewardDesc1Text, Row(*this, 10437));
}

void SportsBalancePanel::Init(const std::any&) {
    StartCountDown();
    ShowAni();
    const SportsStatus status = SportsEvent::Data().Status;
    // Only a run not yet under way gets the line-up. Every other status shows the reward, so
    // opening the panel again can't start the run twice.
    if (status == SportsStatus::Start || status == SportsStatus::Again) BeginInit();
    else RewardInit();
}

void SportsBalancePanel::ShowGiftBoxLine(bool shown) {
    if (DescText) NodeLookup::Show(DescText->node(), shown);
}

void SportsBalancePanel::UpdateCall() { EventStripCard::WriteTime(TimeText, Id(Activity::Sports)); }

// The line-up is where a run really starts: the field, the first hour, saved.
void SportsBalancePanel::BeginInit() {
    // Both pages are set explicitly, since the same panel may have shown the other one before.
    NodeLookup::Show(Begin, true);
    NodeLookup::Show(Reward, false);
    // The gift-box line tells where the reward went; a run that only starts has none yet.
    ShowGiftBoxLine(false);
    SportsData& data = SportsEvent::Data();
    // Changes the status to Ing, which is how the button later knows to open the pond.
    SportsRules::StartRun(data, SportsEvent::DrawContestants(), SportsEvent::Now());
    // Saved before the figures are laid out, so the run has begun even if the content nodes are
    // missing.
    PlayerDataManager::Save();
    if (!StartContent || !StartItem) return;
    // Tops up a short row only; one filled by an earlier opening is used again as it is.
    if (StartContent->children().size() <= 7)
        while (static_cast<int>(StartContent->children().size()) < kLineUp) {
            Node* copy = Node::Instantiate(*StartItem, StartContent);
            copy->SetLocalScale({kFigureScale, kFigureScale, kFigureScale});
            copy->SetLocalEulerAngles({0, 0, 0});
        }
    for (int k = 0; k < kLineUp && k < static_cast<int>(StartContent->children().size()); ++k) {
        Node* figure = StartContent->children()[static_cast<size_t>(k)].get();
        figure->SetLocalPosition(kLineUpAt[static_cast<size_t>(k)]);
        // Counts backwards, so the last figure is entry 0, the player. With nine figures the first
        // shows entry 8, and entries 9 to 11 don't appear here.
        const size_t entry = static_cast<size_t>(kLineUp - 1 - k);
        // As on the pond, the player's own head is read from the settings, and a rival without an
        // entry gets head 0.
        const int head = k == kLineUp - 1 ? RecordOf(Player().SettingData).HeadIndex
                                          : (entry < data.Items.size() ? data.Items[entry].Head : 0);
        NodeLookup::SetIcon(figure->Find("head"), SportsEvent::HeadSprite(head));
    }
}

// Only displays the reward; nothing is paid until the button is tapped. RewardItem is a field so
// that the tap hands over exactly the count shown here, however long the panel stays open.
void SportsBalancePanel::RewardInit() {
    NodeLookup::Show(Reward, true);
    NodeLookup::Show(Begin, false);
    ShowGiftBoxLine(true);
    const SportsData& data = SportsEvent::Data();
    // Cleared first, so nothing from an earlier opening is carried over.
    RewardItem = CommodityItem{};
    RewardItem.Type = CommodityType::Piece;
    RewardItem.ItemId = SportsRules::kRewardItem;
    // Measured from the start of the event and not of the run: two hours are 7200, which gives 2
    // pieces.
    RewardItem.Count = SportsRules::RewardCount(SportsEvent::Now() - data.StartTime);
    UtilTools::getInstance().SetSprite(RewardIcon, RewardItem);
    UtilTools::SetAdaptIconSize(RewardIcon, {kRewardBox, kRewardBox});
    UtilTools::SetText(RewardCountText, RewardItem, "");
    NodeLookup::Write(DescText, Row(*this, GetPiecePanel::DescRow({RewardItem})));
    NodeLookup::Write(RewardDesc2Text, ExtendTools::ReplaceAll(Row(*this, 669), "|A|", std::to_string(data.People)));
    NodeLookup::Write(RewardDesc3Text, std::to_string(data.People) + "/100");
}

void SportsBalancePanel::OnClickedHideBtn() {
    SportsData& data = SportsEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    if (data.Status == SportsStatus::Ing) {
        // The Begin status makes the pond play the jump onto the first pad.
        if (mgr) mgr->ShowSportsPanel(SportsPanelStatus::Begin);
    } else if (data.Status == SportsStatus::Success) {
        // Recorded and paid in one step, saved once: a second tap finds the run ended.
        data.Status = SportsStatus::End;
        // The reward sets off from the icon on screen, or from the origin if the asset has none.
        UtilTools::getInstance().GetReward(RewardIcon ? RewardIcon->node()->position() : engine::Vec3{}, RewardItem, 0);
        PlayerDataManager::Save();
        // The pond may still be open behind this panel. Its own close handler is used so that its
        // countdown, effects and mask go too.
        if (BasePanel* contest = mgr ? mgr->GetPanel(SportsEvent::kPanel) : nullptr; contest && contest->node()->activeSelf())
            contest->OnClickedCloseBtn();
    }
    // Runs for every status, so a tap in any other state just closes the panel.
    ClosePanel();
    Hide(*this);
}

// The cross pays nothing: the status stays Success, and the pond's SuccessCheck offers the reward
// again.
void SportsBalancePanel::OnClickedCloseBtn() {
    ClosePanel();
    TickingPanel::OnClickedCloseBtn();
}

void SportsBalancePanel::ClosePanel() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(SportsEvent::kBalancePanel);
    StopCountDown();
}

}  // namespace game
