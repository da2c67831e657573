/*
 * Shows the season pass as a column of reward rows with a bar, and on opening lets the bar grow
 * from the progress last shown to the current one. The season record carries both values: Old is
 * where the screen starts, New is where it ends, and StartAnimation makes them equal. Level and
 * Distance come from New and describe the goal, while NextLevel says up to which row the list is
 * painted as reached. The climb runs leg by leg, each one leading back into StartAnimation, until
 * FinishAnimation takes the mask away.
 */
#include "events/album/IllustratedPassPanel.h"

#include <algorithm>
#include <string>

#include "core/PassTrack.h"
#include "core/UtilTools.h"
#include "core/schedule/IllustratedInfo.h"
#include "core/data/IllustratedSeasonData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumSeason.h"
#include "events/album/AlbumSeasonRules.h"
#include "events/album/AlbumView.h"
#include "events/album/IllustratedPanel.h"
#include "store/season/FeierPassItem.h"
#include "store/season/PassWalk.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedPassPanel";
constexpr float kContentWidth = 568;
constexpr float kBarWidth = 20;
constexpr float kTopHeight = 30;
constexpr engine::Color kReachedOutline{162 / 255.0f, 70 / 255.0f, 1 / 255.0f, 1};
constexpr engine::Color kOpenOutline{66 / 255.0f, 91 / 255.0f, 184 / 255.0f, 1};

// A row's badge and the outline of its number tell reached rows from the rest.
void Badge(FeierPassItem* row, bool reached) {
    if (!row) return;
    if (row->Flower) {
        row->Flower->SetSprite(reached ? "icon/castle_update_1" : "icon/castle_update_2");
        row->Flower->SetNativeSize();
    }
    if (row->LevelText) row->LevelText->SetOutlineColor(reached ? kReachedOutline : kOpenOutline);
}

}  // namespace

const PartTable<IllustratedPassPanel>& IllustratedPassPanel::Parts() {
    using P = IllustratedPassPanel;
    using engine::Text;
    static const PartTable<P> table(kOwner, {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart<Text>("bg/VipBtn/BtnText", &P::BtnText, PartKind::Text),
        ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
        ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
        ComponentPart<Text>("bg/Progress/LevelText", &P::LevelText, PartKind::Text),
        ComponentPart<Text>("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text),
        NodePart("bg/Progress/Top", &P::Top),
        NodePart("bg/View/Content", &P::Content),
        NodePart("bg/View/Content/MiddleBottom", &P::MiddleBottom),
        NodePart("bg/View/Content/MiddleTop", &P::MiddleTop),
        NodePart("bg/View/Content/Items", &P::Items),
        NodePart("bg/View/Content/Items/Item", &P::Item),
        PathPart<P>("bg/effect"),
        NodePart("bg/VipBtn", &P::VipBtn),
        ButtonPart<P>("bg/VipBtn", &P::OnClickedBuyBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedPassPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const auto& rows = AlbumEvent::PassRows();
    const int n = static_cast<int>(rows.size());
    PassCount = PassTrack::Total(rows);
    // Ten rows make the content 10 * kRowLength + 50 high. The bar's track is 100 shorter than the
    // rows together, and max keeps it at 0 when there are none.
    if (Content) Content->SetSizeDelta({kContentWidth, kRowLength * static_cast<float>(n) + 50});
    if (MiddleBottom) MiddleBottom->SetSizeDelta({34, std::max(0.0f, kRowLength * static_cast<float>(n) - 100)});
    for (int i = 0; i < n && Item && Items; ++i) {
        // The template itself serves as row 0, so n rows need n - 1 clones. Row i sits at -(i *
        // kRowLength + 100).
        engine::Node* made = i == 0 ? Item : engine::Node::Instantiate(*Item, Items);
        if (i > 0) {
            made->SetName("Item" + std::to_string(i));
            made->SetLocalScale({1, 1, 1});
            made->SetLocalEulerAngles({0, 0, 0});
        }
        made->SetLocalPosition({0, -kRowLength * static_cast<float>(i) - 100, 0});
        FeierPassItem* item = made->GetComponent<FeierPassItem>();
        if (item)
            item->claims = [] {
                // Looked up at each call and not captured, so a row sees the current IsVip after a
                // purchase. Both pointers lead to the same Get, with kVipKey passed along.
                IllustratedSeasonData& season = AlbumEvent::Season();
                return FeierPassItem::Claims{&season.Get, &season.Get, season.IsVip, AlbumSeasonRules::kVipKey};
            };
        // Pushed even when null, so that List[i] stays the row for rows[i]; code that reads List
        // must test the entry.
        List.push_back(item);
    }
    NodeLookup::Write(TitleText, AlbumView::Text(*this, kTitleRow));
    NodeLookup::Write(Desc1Text, AlbumView::Text(*this, kDesc1Row));
    NodeLookup::Write(Desc2Text, AlbumView::Text(*this, kDesc2Row));
    NodeLookup::Write(BtnText, AlbumSeason::Price(AlbumEvent::Info().Price1Id));
    if (engine::Node* at = node()->Find("bg/effect"))
        if (!engine::Resources::Instantiate("prefab/VipMonopolyPass", at))
            engine::Log::Error(kOwner, ": prefab/VipMonopolyPass is missing");
}

void IllustratedPassPanel::Init(const std::any&) {
    // Tweens left from an earlier opening would go on moving the list and the bar while they are
    // set up anew.
    if (Content) engine::Tweens::Kill(Content);
    if (MiddleTop) engine::Tweens::Kill(MiddleTop);
    // Of these four, LevelInit sets Level and Distance, and OldInit sets NextLevel and the
    // starting bar; ItemsInit must follow OldInit because it paints the rows by NextLevel.
    VipBtnInit();
    LevelInit();
    OldInit();
    ItemsInit();
    const engine::Handle<IllustratedPassPanel> held = handle<IllustratedPassPanel>();
    ShowAni([held] {
        IllustratedPassPanel* panel = held.get();
        // Equal values mean there is no progress left to show, so the bar stays still.
        if (panel && AlbumEvent::Season().Old != AlbumEvent::Season().New) panel->StartAnimation();
    });
    UpdateCall();
    StartCountDown();
}

void IllustratedPassPanel::UpdateCall() {
    NodeLookup::Write(TimeText, "<sprite=0>" + UtilTools::TimeCountDown(AlbumEvent::Season().ActivityTime));
}

void IllustratedPassPanel::VipBtnInit() { NodeLookup::Show(VipBtn, !AlbumEvent::Season().IsVip); }

void IllustratedPassPanel::LevelInit() {
    const AlbumSeasonRules::PassView view = AlbumSeasonRules::Pass(AlbumEvent::PassRows(), AlbumEvent::Season().New);
    Level = view.Level;
    // Bar lengths at which the climb stops, with stop i belonging to row i.
    Distance = view.Distance;
    NodeLookup::Write(ProgressText, std::to_string(view.done) + "/" + std::to_string(view.need));
    NodeLookup::Write(LevelText, view.levelText);
    if (Top) Top->SetSizeDelta({view.top, kTopHeight});
}

void IllustratedPassPanel::OldInit() {
    const auto& rows = AlbumEvent::PassRows();
    const int old = AlbumEvent::Season().Old;
    NextLevel = PassTrack::Reached(rows, old);
    const float bottom = MiddleBottom ? MiddleBottom->sizeDelta().y : 0;
    const float a = AlbumSeasonRules::OldLength(rows, old, bottom);
    if (MiddleTop) MiddleTop->SetSizeDelta({kBarWidth, a});
    // When Old already covers the whole pass, the list is left where it stands.
    if (Content && old < PassCount) Content->SetLocalPosition({0, ContentY(a), 0});
}

float IllustratedPassPanel::ContentY(float length) const {
    const float height = Content ? Content->sizeDelta().y : 0;
    // Keeps the position between kViewHalf and height - kViewHalf, so a length of 0 gives
    // kViewHalf in a list at least two halves high. In a shorter list the height bound wins, as
    // min is applied last.
    return std::min(height - kViewHalf, std::max(length, kViewHalf));
}

void IllustratedPassPanel::ItemsInit() {
    const auto& rows = AlbumEvent::PassRows();
    for (size_t i = 0; i < List.size() && i < rows.size(); ++i) {
        if (!List[i]) continue;
        List[i]->Init(static_cast<int>(i), rows[i], NextLevel);
        // NextLevel is an index and itself counts as reached: with 2, rows 0, 1 and 2 get the
        // reached badge.
        Badge(List[i], static_cast<int>(i) <= NextLevel);
    }
}

// One leg a row: the bar grows to the next stop, the row there gets its claims, and after a
// pause the next leg starts; input stays blocked until no stop is left.
void IllustratedPassPanel::StartAnimation() {
    IllustratedSeasonData& season = AlbumEvent::Season();
    // Set at the start of the climb and not at its end, so one that is cut short is not repeated
    // on the next opening.
    season.Old = season.New;
    CanvasMgr* mgr = canvasMgr();
    // Each leg comes through here again; growing_ lets only the first one raise the mask, to match
    // the single HideTopMask at the end.
    if (mgr && !growing_) mgr->ShowTopMask();
    growing_ = true;
    const float current = MiddleTop ? MiddleTop->sizeDelta().y : 0;
    // Takes the first stop strictly above the bar, which relies on Distance rising.
    const auto next = std::find_if(Distance.begin(), Distance.end(), [current](float d) { return d > current; });
    if (next == Distance.end() || !MiddleTop) return FinishAnimation();
    const int i = static_cast<int>(next - Distance.begin());
    const engine::Handle<IllustratedPassPanel> held = handle<IllustratedPassPanel>();
    PassWalk::Leg leg;
    leg.bar = MiddleTop;
    leg.width = kBarWidth;
    // The extra 0.5 carries the bar past the stop, so the next search does not find it again: with
    // stops at 100 and 200, a bar at 100.5 goes on to 200.5.
    leg.to = *next + 0.5f;
    leg.pause = kPause;
    leg.scroll = [held](float to, float seconds) {
        IllustratedPassPanel* panel = held.get();
        if (!panel || !panel->Content) return;
        engine::Tweens::Kill(panel->Content);
        engine::Tweens::LocalMoveY(panel->Content, panel->ContentY(to), seconds).SetEase(engine::Ease::OutQuad);
    };
    leg.arrived = [held, i] {
        IllustratedPassPanel* panel = held.get();
        // A stop beyond Level still moves the bar, but its row is not marked as reached.
        if (!panel || i > panel->Level || i >= static_cast<int>(panel->List.size())) return;
        if (FeierPassItem* row = panel->List[static_cast<size_t>(i)]) {
            row->Init(i, row->Data, panel->Level);
            Badge(row, true);
        }
    };
    leg.next = [held] {
        if (IllustratedPassPanel* panel = held.get()) panel->StartAnimation();
    };
    PassWalk::Climb(*this, std::move(leg));
}

void IllustratedPassPanel::FinishAnimation() {
    growing_ = false;
    // Brings the painted level up to the goal, so a later ItemsInit does not fall back to the old
    // one.
    NextLevel = Level;
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void IllustratedPassPanel::VipInit() {
    VipBtnInit();
    // A purchase repaints all rows at the current level, and their claims then read the new IsVip.
    NextLevel = Level;
    ItemsInit();
}

void IllustratedPassPanel::OnClickedBuyBtn() {
    const engine::Handle<IllustratedPassPanel> held = handle<IllustratedPassPanel>();
    // The handle covers a purchase that finishes after the panel has gone.
    AlbumSeason::BuyVip([held] {
        if (IllustratedPassPanel* panel = held.get()) panel->VipInit();
    });
}

void IllustratedPassPanel::OnClickedCloseBtn() {
    StopCountDown();
    // Claims made here can change the badge on the home panel. The cast gives null when that panel
    // is not there, and the update is then skipped.
    if (CanvasMgr* mgr = canvasMgr())
        if (auto* home = dynamic_cast<IllustratedPanel*>(mgr->GetPanel(AlbumEvent::kPanel))) home->PassCountInit();
    TickingPanel::OnClickedCloseBtn();
}

}  // namespace game
