/*
 * Shows one of two views by comparing the clock with the season's end: a start view whose button
 * leads to the album, or a closing view that lists the rewards still owed. For the closing view,
 * DataInit fetches what is owed and ContentInit reveals it one cell at a time. The main button
 * pays it, while closing without that button declines it. Both ways out run through ClosePanel,
 * which reads paid_ and handedOver_ to know what has already been done, so these must be set
 * before closing.
 */
#include "events/album/IllustratedStartPanel.h"

#include <string>

#include "core/ExtendTools.h"
#include "events/album/IllustratedConfigs.h"
#include "core/UtilTools.h"
#include "core/schedule/IllustratedInfo.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumSeason.h"
#include "events/album/AlbumView.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedStartPanel";
constexpr engine::Vec2 kIconBox{128, 128};

}  // namespace

const PartTable<IllustratedStartPanel>& IllustratedStartPanel::Parts() {
    using P = IllustratedStartPanel;
    using engine::Text;
    static const PartTable<P> table(kOwner, {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/HideBtn/BtnText", &P::BtnText, PartKind::Text),
        ComponentPart<Text>("bg/Begin/StartDescText", &P::StartDescText, PartKind::Text),
        ComponentPart<Text>("bg/End/EndDesc1Text", &P::EndDesc1Text, PartKind::Text),
        ComponentPart<Text>("bg/End/EndDesc2Text", &P::EndDesc2Text, PartKind::Text),
        ComponentPart<Text>("bg/End/EndDesc3Text", &P::EndDesc3Text, PartKind::Text),
        ComponentPart<Text>("bg/End/EndDesc4Text", &P::EndDesc4Text, PartKind::Text),
        NodePart("bg/End/Content", &P::Content),
        NodePart("bg/End/Content/Item", &P::Item),
        PathPart<P>("bg/End/Content/Item/icon", PartKind::Image),
        PathPart<P>("bg/End/Content/Item/text", PartKind::Text),
        NodePart("bg/Begin", &P::Begin),
        NodePart("bg/End", &P::End),
        ComponentPart<engine::Image>("bg/Begin/Icon", &P::Icon, PartKind::Image),
        ButtonPart<P>("bg/HideBtn", &P::OnClickedHideBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedStartPanel::AwakeInit() { Parts().Bind(*this, *node()); }

void IllustratedStartPanel::Init(const std::any&) {
    // Both flags describe a single opening; a value left from the last one would make ClosePanel
    // skip its decline or its bullet box removal.
    handedOver_ = false;
    paid_ = false;
    ShowAni();
    // Has to come before EndInit, which reads the season's title back from TitleText.
    SetSeasonData();
    // At the exact end time the comparison is false, so the closing view shows.
    if (NetworkMgr::GetTime() < AlbumEvent::Info().End) BeginInit();
    else EndInit();
}

void IllustratedStartPanel::SetSeasonData() {
    const IllustratedPanelItemConfigs* row = nullptr;
    for (const IllustratedPanelItemConfigs& r : AlbumEvent::PanelConfig().List)
        if (r.Id == AlbumEvent::SeasonId()) {
            row = &r;
            break;
        }
    // A season without a row gets the fallback title and leaves the icon as it is.
    NodeLookup::Write(TitleText, AlbumView::Text(*this, row ? row->Desc : kFallbackTitleRow));
    if (row && Icon) {
        Icon->SetSprite(row->Photo);
        Icon->SetNativeSize();
    }
}

void IllustratedStartPanel::BeginInit() {
    NodeLookup::Show(Begin, true);
    NodeLookup::Show(End, false);
    NodeLookup::Write(BtnText, AlbumView::Text(*this, kStartBtnRow));
    NodeLookup::Write(StartDescText, AlbumView::Text(*this, kStartDescRow));
}

void IllustratedStartPanel::EndInit() {
    NodeLookup::Show(Begin, false);
    NodeLookup::Show(End, true);
    NodeLookup::Write(BtnText, AlbumView::Text(*this, kEndBtnRow));
    const std::string title = TitleText ? TitleText->text() : std::string();
    NodeLookup::Write(EndDesc1Text, ExtendTools::ReplaceAll(AlbumView::Text(*this, kEndDescRows[0]), "|A|", title));
    DataInit();
}

void IllustratedStartPanel::DataInit() {
    // Kept as a member because the main button later pays from this same result instead of asking
    // again.
    owed_ = AlbumSeason::End();
    const AlbumSeasonRules::SeasonEnd& end = owed_;
    List = end.List;
    const std::pair<engine::Text*, int> lines[] = {
        {EndDesc2Text, end.owned}, {EndDesc3Text, end.completed}, {EndDesc4Text, end.copies()}};
    // Row 0 went to EndDesc1Text in EndInit, so line i uses row i + 1.
    for (size_t i = 0; i < 3; ++i)
        NodeLookup::Write(lines[i].first, ExtendTools::ReplaceAll(AlbumView::Text(*this, kEndDescRows[i + 1]), "|A|",
                                                                 std::to_string(lines[i].second)));
    if (List.empty()) {
        // Nothing owed: the end is settled without a notice to dismiss.
        AlbumSeason::DeclineEnd();
        // List is empty here, so ClosePanel does not decline a second time.
        return OnClickedCloseBtn();
    }
    // Item is itself the first child of Content: it serves as template and as the cell of entry 0,
    // so only the children from 1 on are hidden and ContentInit starts from one shown cell.
    AlbumView::HideFrom(Content, 1);
    ItemInit(Item, 0);
    ContentInit();
}

void IllustratedStartPanel::ItemInit(engine::Node* cell, int index) const {
    if (!cell || index < 0 || index >= static_cast<int>(List.size())) return;
    cell->SetActive(true);
    auto* icon = NodeLookup::At<engine::Image>(*cell, "icon", kOwner);
    UtilTools::getInstance().SetSprite(icon, List[static_cast<size_t>(index)]);
    UtilTools::SetAdaptIconSize(icon, kIconBox);
    UtilTools::SetText(NodeLookup::At<engine::Text>(*cell, "text", kOwner), List[static_cast<size_t>(index)], "");
}

// One more reward a beat after the last, until every entry shows.
void IllustratedStartPanel::ContentInit() {
    if (!Content || !Item) return;
    // Counts active children, not all, because hidden cells from an earlier opening may remain.
    // With three entries and one shown, the beats fill 1 and then 2, and the count of 3 ends the
    // chain. ItemInit switches the cell on, which is what moves the count forward.
    int shown = 0;
    for (const auto& child : Content->children())
        if (child->activeSelf()) ++shown;
    if (shown >= static_cast<int>(List.size())) return;
    ExtendTools::SetTimeOut(this, [this, shown] {
        ItemInit(AlbumView::Cell(Content, Item, shown), shown);
        ContentInit();
    }, kRevealSeconds);
}

void IllustratedStartPanel::GetReward() {
    std::vector<engine::Vec3> from;
    const CanvasMgr* mgr = canvasMgr();
    for (size_t k = 0; k < List.size(); ++k) {
        const engine::Node* child =
            Content && k < Content->children().size() ? Content->children()[k].get() : nullptr;
        from.push_back(mgr && child ? mgr->PrefabSpacePosition(child) : engine::Vec3{1, 1, 1});
    }
    // Set before the close that follows, or ClosePanel would decline the rewards just paid.
    paid_ = true;
    AlbumSeason::PayEnd(owed_, from);
}

void IllustratedStartPanel::OnClickedHideBtn() {
    if (NodeLookup::IsShown(Begin)) {
        // Tells ClosePanel to leave the start panel's bullet box in place, since the album panel
        // is opened from here.
        handedOver_ = true;
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowIllustratedPanel();
    } else {
        GetReward();
    }
    OnClickedCloseBtn();
}

void IllustratedStartPanel::ClosePanel() {
    // Pending reveals go first, as they work on the List that is cleared below.
    ExtendTools::UnsetTimeOutAll(this);
    // Closed from the end view without its main button: the rewards are declined, as stated.
    if (NodeLookup::IsShown(End) && !paid_ && !List.empty()) AlbumSeason::DeclineEnd();
    // Clearing comes after the decline check, which needs List. It also keeps a repeated close
    // from declining again.
    List.clear();
    owed_ = {};
    if (CanvasMgr* mgr = canvasMgr(); mgr && !handedOver_) mgr->RemoveBulletBox(AlbumEvent::kStartPanel);
}

void IllustratedStartPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
