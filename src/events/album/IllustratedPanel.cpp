/*
 * Runs the album's home screen: it picks the tab, lists that tab's themes in reused rows and keeps
 * the season parts in step with the remaining time. IsChoosePermanent is the shared state: BtnInit
 * paints the tabs from it, ViewInit fills the list from it, and SeasonInit forces it to true once
 * no season runs. UpdateCall refreshes the countdown texts and, when the time is up, rebuilds the
 * screen with SeasonInit first. Two of the guide steps are gated by saved flags, which are cleared
 * before the step is shown.
 */
#include "events/album/IllustratedPanel.h"

#include <string>

#include "events/album/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRules.h"
#include "events/album/AlbumView.h"
#include "events/album/IllustratedItem.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedPanel";
constexpr int kPermanentRow = 684;
constexpr int kSeasonSecondRow = 549;  // the greyed season tab, while no season runs
// The same text row as the greyed tab, so both labels show one wording.
constexpr int kClosingRow = 549;
constexpr int kVideoRow = 685;
constexpr int kSurpriseRow = 686;
constexpr int kCollectRow = 841;
constexpr int kWishRow = 787;
constexpr const char* kChosen = "icon/illustrated_btn_1";
constexpr const char* kUnchosen = "icon/illustrated_btn_2";

void TabLook(engine::Node* tab, bool chosen) {
    if (auto* image = tab ? tab->GetComponent<engine::Image>() : nullptr) image->SetSprite(chosen ? kChosen : kUnchosen);
}

// The finger stands in the overlay's space, which the full-screen album shares, at the lifted
// control's lower edge: over its middle, the lifted control would hide it.
void Guide(CanvasMgr* mgr, int step, engine::Node* at, BasePanel& album) {
    // step is an index into the list, so step 101 needs at least 102 entries; with a shorter list
    // no guide is shown.
    if (!mgr || static_cast<int>(mgr->GuideData.List.size()) <= step) return;
    // Taken by reference, so what PointAt changes stays in the manager's list.
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    // For a control 80 high the offset is 40 downwards. Without a control the row is shown as it
    // stands.
    if (at) row.PointAt(*at, *album.node(), {0, -at->rect().height / 2, 0});
    mgr->ShowGuidePanel(step, row);
}

}  // namespace

const PartTable<IllustratedPanel>& IllustratedPanel::Parts() {
    using P = IllustratedPanel;
    // PathPart entries have no field: AwakeInit and SeasonInit reach those nodes by path with
    // Find, so a path changed here must be changed there too.
    static const PartTable<P> table(kOwner, {
        NodePart("bg/Season", &P::Season),
        ButtonPart<P>("bg/Season", &P::OnClickedSeasonBtn),
        ComponentPart<engine::Text>("bg/Season/SeasonText", &P::SeasonText, PartKind::Text),
        NodePart("bg/Season/SeasonTip", &P::SeasonTip),
        NodePart("bg/Permanent", &P::Permanent),
        ButtonPart<P>("bg/Permanent", &P::OnClickedPermanentBtn),
        ComponentPart<engine::Text>("bg/Permanent/PermanentText", &P::PermanentText, PartKind::Text),
        NodePart("bg/Permanent/PermanentTip", &P::PermanentTip),
        NodePart("bg/SeasonGray", &P::SeasonGray),
        ComponentPart<engine::Image>("bg/SeasonIcon", &P::SeasonIcon, PartKind::Image),
        NodePart("bg/PermanentBg", &P::PermanentBg),
        NodePart("bg/SeasonBg", &P::SeasonBg),
        NodePart("bg/View", &P::View),
        NodePart("bg/View/Content", &P::Content),
        NodePart("bg/View/Content/empty", &P::EmptyItem),
        NodePart("bg/Item", &P::Item),
        PathPart<P>("bg/img6"),
        PathPart<P>("bg/img7"),
        PathPart<P>("bg/img8"),
        NodePart("bg/Progress", &P::Progress),
        NodePart("bg/Progress/ProgressTop", &P::ProgressTop),
        ComponentPart<engine::Text>("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Progress/LevelText", &P::LevelText, PartKind::Text),
        ComponentPart<engine::Text>("bg/SeasonTimeText", &P::SeasonTimeText, PartKind::Text),
        NodePart("bg/PassBtn", &P::PassBtn),
        ButtonPart<P>("bg/PassBtn", &P::OnClickedPassBtn),
        ComponentPart<engine::Text>("bg/PassBtn/PassTimeText", &P::PassTimeText, PartKind::Text),
        ComponentPart<engine::Text>("bg/PassBtn/PassBtnCountText", &P::PassBtnCountText, PartKind::Text),
        NodePart("bg/PassBtn/PassBtnTip", &P::PassBtnTip),
        NodePart("bg/StoreBtn", &P::StoreBtn),
        ButtonPart<P>("bg/StoreBtn", &P::OnClickedStoreBtn),
        ComponentPart<engine::Text>("bg/StoreBtn/StoreTimeText", &P::StoreTimeText, PartKind::Text),
        ButtonPart<P>("bg/VideoBtn", &P::OnClickedVideoBtn),
        ButtonPart<P>("bg/SurpriseBtn", &P::OnClickedSurpriseBtn),
        ButtonPart<P>("bg/CollectBtn", &P::OnClickedCollectBtn),
        ButtonPart<P>("bg/WishBtn", &P::OnClickedWishBtn),
        PathPart<P>("bg/VideoBtn/Text", PartKind::Text),
        PathPart<P>("bg/SurpriseBtn/Text", PartKind::Text),
        PathPart<P>("bg/CollectBtn/Text", PartKind::Text),
        PathPart<P>("bg/WishBtn/Text", PartKind::Text),
        PathPart<P>("bg/View/Content/empty/Text", PartKind::Text),
        PathPart<P>("bg/SeasonGray/Text", PartKind::Text),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    PassCount = 0;
    for (const FeierPassItemConfigs& row : AlbumEvent::PassRows()) PassCount += row.Count;
    const engine::Node& root = *node();
    const std::pair<const char*, int> texts[] = {{"bg/VideoBtn/Text", kVideoRow},
                                                 {"bg/SurpriseBtn/Text", kSurpriseRow},
                                                 {"bg/CollectBtn/Text", kCollectRow},
                                                 {"bg/WishBtn/Text", kWishRow},
                                                 {"bg/View/Content/empty/Text", kClosingRow},
                                                 {"bg/SeasonGray/Text", kSeasonSecondRow}};
    for (const auto& [path, row] : texts) NodeLookup::WriteText(root.Find(path), AlbumView::Text(*this, row));
    NodeLookup::Write(PermanentText, AlbumView::Text(*this, kPermanentRow));
}

void IllustratedPanel::Init(const std::any&) {
    if (View) {
        // A panel closed during a tab change can come back with a half-scaled list and a running
        // tween; both are cleared before the list is filled.
        engine::Tweens::Kill(View);
        View->SetLocalScale({1, 1, 1});
    }
    // Only y is reset, which brings the list back to its start.
    if (Content) Content->SetLocalPosition({Content->localPosition().x, 0, 0});
    IsChoosePermanent = !AlbumEvent::SeasonRunning();
    // Set to false when the album opens; OnClickedCloseBtn sets it back to true, so the two calls
    // belong together.
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
    const IllustratedPanelItemConfigs* title = nullptr;
    for (const IllustratedPanelItemConfigs& row : AlbumEvent::PanelConfig().List)
        if (row.Id == AlbumEvent::SeasonId()) title = &row;
    NodeLookup::Write(SeasonText, AlbumView::Text(*this, title ? title->Desc : kPermanentRow));
    if (SeasonIcon) SeasonIcon->SetSprite(title ? title->Icon : "icon/illustrated_permanent_bg");
    const engine::Handle<IllustratedPanel> held = handle<IllustratedPanel>();
    // GuideInit is also called at the end of Init; the saved flag it clears keeps the step from
    // showing twice.
    ShowAni([held] {
        if (IllustratedPanel* panel = held.get()) panel->GuideInit();
    });
    // BtnInit and ViewInit may come before SeasonInit here because IsChoosePermanent already
    // agrees with the season; UpdateCall needs the other order.
    BtnInit();
    ViewInit();
    SeasonInit();
    RefreshTip();
    GuideInit();
}

void IllustratedPanel::BtnInit() {
    TabLook(Permanent, IsChoosePermanent);
    TabLook(Season, !IsChoosePermanent);
    NodeLookup::Show(PermanentBg, IsChoosePermanent);
    NodeLookup::Show(SeasonBg, !IsChoosePermanent);
    const int time = AlbumEvent::Season().ActivityTime;
    // Exactly one of the two is shown: at time 1 the live tab, at 0 the grey one.
    NodeLookup::Show(Season, time > 0);
    NodeLookup::Show(SeasonGray, time < 1);
}

void IllustratedPanel::ViewInit() {
    List = AlbumRules::Tab(AlbumEvent::Configs(), IsChoosePermanent, AlbumEvent::SeasonId());
    if (!Content || !Item) return;
    // One node more than the themes, for EmptyItem, which also sits under Content: 5 themes need 6
    // children. Nodes are added here and not removed, so a later, shorter list hides the surplus.
    while (static_cast<int>(Content->children().size()) < static_cast<int>(List.size()) + 1)
        engine::Node::Instantiate(*Item, Content);
    size_t next = 0;
    for (const auto& child : Content->children()) {
        // EmptyItem takes no place in List, so next counts theme rows and not children.
        if (child.get() == EmptyItem) continue;
        if (next >= List.size()) {
            child->SetActive(false);
            continue;
        }
        child->SetActive(true);
        if (auto* row = child->GetComponent<IllustratedItem>()) row->Init(static_cast<int>(next), *List[next]);
        ++next;
    }
    if (EmptyItem) {
        // New rows are appended after EmptyItem, so it is moved back to the end each time. This
        // waits until the loop is over because it reorders the children being walked.
        EmptyItem->SetSiblingIndex(static_cast<int>(Content->children().size()) - 1);
        EmptyItem->SetActive(IsChoosePermanent);
    }
}

// Switches the countdown on and off with the season. Without a season it also changes the chosen
// tab, so a caller that had the season tab open must repaint tabs and list afterwards.
void IllustratedPanel::SeasonInit() {
    const bool running = AlbumEvent::SeasonRunning();
    const engine::Node& root = *node();
    for (const char* path : {"bg/img6", "bg/img7", "bg/img8"}) NodeLookup::Show(root.Find(path), running);
    NodeLookup::Show(Progress, running);
    NodeLookup::Show(SeasonTimeText ? SeasonTimeText->node() : nullptr, running);
    if (running) {
        NodeLookup::Show(SeasonBg, !IsChoosePermanent);
        ProgressInit();
        StartCountDown();
        return;
    }
    StopCountDown();
    IsChoosePermanent = true;
    NodeLookup::Show(PassBtn, false);
    NodeLookup::Show(StoreBtn, false);
    NodeLookup::Show(PermanentBg, true);
    NodeLookup::Show(SeasonBg, false);
}

void IllustratedPanel::UpdateCall() {
    const int time = AlbumEvent::Season().ActivityTime;
    const std::string left = "<sprite=0>" + UtilTools::TimeCountDown(time);
    for (engine::Text* text : {PassTimeText, StoreTimeText, SeasonTimeText}) NodeLookup::Write(text, left);
    // The season ran out while the screen was open. SeasonInit stops the countdown and sets
    // IsChoosePermanent, which BtnInit and ViewInit then read; in the other order they would draw
    // the season tab once more.
    if (time < 1) {
        SeasonInit();
        BtnInit();
        ViewInit();
        RefreshTip();
    }
    NodeLookup::Show(PassBtn, time > 0);
    NodeLookup::Show(StoreBtn, AlbumRules::StoreButton(time));
    // Comes last because it does nothing while PassBtn is hidden, which is decided just above.
    PassCountInit();
}

void IllustratedPanel::ProgressInit() {
    const AlbumRules::PassProgress bar = AlbumRules::Pass(AlbumEvent::PassRows(), AlbumEvent::Season().New);
    if (ProgressTop) ProgressTop->SetSize({bar.width, 30});
    NodeLookup::Write(ProgressText, std::to_string(bar.value) + "/" + std::to_string(bar.count));
    NodeLookup::Write(LevelText, bar.level);
}

void IllustratedPanel::PassCountInit() {
    if (!NodeLookup::IsShown(PassBtn)) return;
    const int badge = AlbumRules::PassBadge(AlbumEvent::PassRows(), AlbumEvent::Season());
    NodeLookup::Write(PassBtnCountText, badge);
    NodeLookup::Show(PassBtnTip, badge > 0);
    // The count is drawn on its dot: a "0" with no dot under it read as a stray mark.
    if (PassBtnCountText) NodeLookup::Show(PassBtnCountText->node(), badge > 0);
}

void IllustratedPanel::RefreshTip() {
    const AlbumRules::Dots dots = AlbumRules::TipDots(AlbumEvent::Configs(), AlbumEvent::Data(), AlbumEvent::SeasonId(),
                                                      AlbumEvent::Season().ActivityTime);
    NodeLookup::Show(SeasonTip, dots.season);
    NodeLookup::Show(PermanentTip, dots.permanent);
}

void IllustratedPanel::GuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    // Shows only with card1 already cleared and card2 still set. The flag is cleared and saved
    // before the guide appears, so leaving halfway does not bring the step back.
    if (flags.card1 || !flags.card2) return;
    flags.card2 = false;
    PlayerDataManager::Save();
    Guide(canvasMgr(), kGuideOpen, nullptr, *this);
}

// No flag is tested here, so the caller decides when this step is due.
void IllustratedPanel::TwoGuideInit() { Guide(canvasMgr(), kGuideTab, Permanent, *this); }

void IllustratedPanel::ThreeGuideInit() {
    CanvasMgr* mgr = canvasMgr();
    // Closed before the flag test, so a tab click ends the current guide even when no further step
    // is due.
    if (mgr) mgr->CloseGuidePanel();
    UserOperateData& flags = RecordOf(Player().OperateData);
    // A cleared card2 means the opening step is over; card3 then lets this one through once.
    if (flags.card2 || !flags.card3) return;
    flags.card3 = false;
    PlayerDataManager::Save();
    // Stays null when no theme row is visible, and the guide is then shown without a target.
    engine::Node* first = nullptr;
    if (Content)
        for (const auto& child : Content->children())
            if (child->activeSelf() && child.get() != EmptyItem) {
                first = child.get();
                break;
            }
    Guide(mgr, kGuideRow, first, *this);
}

void IllustratedPanel::OnClickedSeasonPermanentBtn(bool status) {
    // Comes before the same-tab test, so pressing the tab that is already open still moves the
    // guide on.
    ThreeGuideInit();
    if (status == IsChoosePermanent) return;
    IsChoosePermanent = status;
    BtnInit();
    if (!View) return ViewInit();
    engine::Tweens::Kill(View);
    const engine::Handle<IllustratedPanel> held = handle<IllustratedPanel>();
    // The list shrinks for 0.2 s, is refilled at scale 0 and grows for another 0.2 s, so the swap
    // of rows is not seen. ViewInit reads the chosen tab when it runs, so after quick clicks the
    // list follows the last choice.
    engine::Tweens::Scale(View, 0.0f, 0.2f).SetEase(engine::Ease::InBack).OnComplete([held] {
        IllustratedPanel* panel = held.get();
        if (!panel) return;
        panel->ViewInit();
        if (panel->Content) panel->Content->SetLocalPosition({panel->Content->localPosition().x, 0, 0});
        engine::Tweens::Scale(panel->View, 1.0f, 0.2f).SetEase(engine::Ease::Linear).OnComplete([held] {
            if (IllustratedPanel* p = held.get(); p && p->View) p->View->SetLocalScale({1, 1, 1});
        });
    });
}

void IllustratedPanel::OnClickedPassBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowIllustratedPassPanel();
}
void IllustratedPanel::OnClickedStoreBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowIllustratedStorePanel(nullptr);
}
void IllustratedPanel::OnClickedVideoBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowIllustratedVideoPanel();
}
void IllustratedPanel::OnClickedSurpriseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowIllustratedSurprisePanel();
}
void IllustratedPanel::OnClickedCollectBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowIllustratedCollectPanel();
}
void IllustratedPanel::OnClickedWishBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowIllustratedWishPanel();
}

void IllustratedPanel::OnClickedCloseBtn() {
    CanvasMgr* mgr = canvasMgr();
    StopCountDown();
    if (mgr) {
        mgr->RemoveBulletBox(AlbumEvent::kStartPanel);
        if (mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    }
    AlbumEvent::RefreshTips();
    TickingPanel::OnClickedCloseBtn();
}

}  // namespace game
