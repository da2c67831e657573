/*
 * Runs the view of one album theme: it fills the cover, reward, progress bar and card grid, deals
 * the cards out, and opens a tapped card in an enlarged view. Init unwraps the theme and Open
 * copies it into Data, which the other methods read. Cells in Content are indexed like
 * Data->Items, so cell i is card number i + 1 in the album's keys. Open leaves the cards stacked
 * on card 0's place; PanelAnimation then deals them, or Browse places them at once. The deal, zoom
 * and flip raise the top mask at their start, and DealDone or InfoDone lowers it.
 */
#include "events/album/IllustratedInfoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ConfigMgr.h"
#include "events/album/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRules.h"
#include "events/album/AlbumView.h"
#include "events/album/IllustratedPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedInfoPanel";
constexpr int kDescRow = 541;
constexpr int kClaimRow = 53;
constexpr int kCompleteRow = 134;
constexpr int kLockedRow = 543;
// Width of the full bar: with 3 of 9 cards owned, ProgressInit sets 3 / 9 * 206, about 68.7.
constexpr float kBarWidth = 206;
const engine::Vec3 kViewAt{0, 69, 0};
// Scale at which the enlarged card starts over its cell; Zoom and Flip grow it from here to 1.
constexpr float kSmall = 0.47f;

std::string Sprite(const char* tail) { return std::string("icon/illustrated_info_") + tail; }

// Channels come in as 0 to 255 and are divided down to 0 to 1, so 164 becomes about 0.643. A null
// node or one without a Text is left alone.
void Tint(engine::Node* node, int r, int g, int b) {
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr)
        text->SetColor({static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1});
}

// The same local coordinates place the cells under Content and start the enlarged view under
// InfoPanel. Shifting one parent against the other would make the view grow from beside its cell.
engine::Vec3 At(int i) {
    const engine::Vec2 cell = AlbumRules::Cell(i);
    return {cell.x, cell.y, 0};
}

}  // namespace

// The table is a function-local static, so it is built on the first call and shared by later ones.
const PartTable<IllustratedInfoPanel>& IllustratedInfoPanel::Parts() {
    using P = IllustratedInfoPanel;
    // Paths must match the node names letter for letter, the spelling of ProrgessTop included.
    // RewardBtn has two entries, one for the node that ProgressInit shows or hides and one for the
    // tap. img3 and img4 have no member; ProgressInit finds them by path.
    static const PartTable<P> table(kOwner, {
        NodePart("bg/item", &P::CoverItem),
        ComponentPart<engine::Image>("bg/item/ItemIcon", &P::ItemIcon, PartKind::Image),
        ComponentPart<engine::Text>("bg/ItemDescText", &P::ItemDescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<engine::Image>("bg/RewardIcon1", &P::RewardIcon1, PartKind::Image),
        ComponentPart<engine::Image>("bg/RewardIcon2", &P::RewardIcon2, PartKind::Image),
        ComponentPart<engine::Text>("bg/RewardCount1Text", &P::RewardCount1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/RewardCount2Text", &P::RewardCount2Text, PartKind::Text),
        NodePart("bg/RewardBtn", &P::RewardBtn),
        ButtonPart<P>("bg/RewardBtn", &P::OnClickedRewardBtn),
        ComponentPart<engine::Text>("bg/RewardBtn/RewardBtnText", &P::RewardBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/RewardCompleteText", &P::RewardCompleteText, PartKind::Text),
        NodePart("bg/ani", &P::Strip),
        ComponentPart<engine::Text>("bg/ani/ProgressText", &P::ProgressText, PartKind::Text),
        NodePart("bg/ani/ProrgessTop", &P::ProrgessTop),
        PathPart<P>("bg/ani/img3"),
        PathPart<P>("bg/ani/img4"),
        ComponentPart<engine::Text>("bg/PageText", &P::PageText, PartKind::Text),
        NodePart("bg/Content", &P::Content),
        NodePart("bg/Item", &P::Item),
        NodePart("InfoPanel", &P::InfoPanel),
        NodePart("InfoPanel/bg", &P::InfoFront),
        NodePart("InfoPanel/back", &P::InfoBack),
        ComponentPart<engine::Image>("InfoPanel/bg/InfoPanelIcon", &P::InfoPanelIcon, PartKind::Image),
        NodePart("InfoPanel/bg/InfoLock", &P::InfoLock),
        NodePart("InfoPanel/bg/InfoPrefab", &P::InfoPrefab),
        ComponentPart<engine::Text>("InfoPanel/bg/InfoDesc1Text", &P::InfoDesc1Text, PartKind::Text),
        ComponentPart<engine::Text>("InfoPanel/bg/InfoDesc2Text", &P::InfoDesc2Text, PartKind::Text),
        NodePart("InfoPanel/bg/InfoStarList", &P::InfoStarList),
        NodePart("InfoPanel/bg/InfoBackBg", &P::InfoBackBg),
        ComponentPart<engine::Text>("InfoPanel/bg/InfoCodeText", &P::InfoCodeText, PartKind::Text),
        ButtonPart<P>("InfoPanel/CloseInfoPanelBtn", &P::OnClickedCloseInfoPanelBtn),
        ButtonPart<P>("bg/LeftBtn", &P::OnClickedLeftBtn),
        ButtonPart<P>("bg/RightBtn", &P::OnClickedRightBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedInfoPanel::AwakeInit() {
    // Binding comes first because the writes below go through the pointers it fills. These four
    // texts don't depend on the theme, so they are written here once and not in Open.
    Parts().Bind(*this, *node());
    NodeLookup::Write(DescText, AlbumView::Text(*this, kDescRow));
    NodeLookup::Write(RewardBtnText, AlbumView::Text(*this, kClaimRow));
    NodeLookup::Write(RewardCompleteText, AlbumView::Text(*this, kCompleteRow));
    NodeLookup::Write(InfoDesc2Text, AlbumView::Text(*this, kLockedRow));
}

void IllustratedInfoPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must match exactly: a shared_ptr to the non-const configs counts as a mismatch.
    const auto* theme = std::any_cast<std::shared_ptr<const IllustratedItemConfigs>>(&data);
    if (!theme || !*theme) {
        engine::Log::Error(kOwner, ": opened without a theme");
        return;
    }
    Open(**theme);
}

void IllustratedInfoPanel::Open(const IllustratedItemConfigs& theme) {
    // The panel keeps its own copy, so it doesn't rely on the caller's object after Open returns.
    // The parameter is still read further down, so it must not refer into the old Data, which this
    // assignment can free.
    Data = std::make_shared<const IllustratedItemConfigs>(theme);
    NodeLookup::Show(InfoPanel, false);
    // The order of this list is the browsing order, and the page number below is a place in it.
    IndexList = AlbumRules::IndexList(AlbumEvent::Configs(), theme, Player().Level);
    const int cards = static_cast<int>(theme.Items.size());
    // Every cell is made before one is filled, since FillCell looks its cell up by index in
    // Content and returns when there is none.
    for (int i = 0; i < cards; ++i) CellNode(i);
    AlbumView::HideFrom(Content, cards);
    // With placed false each card lies on card 0's place and only card 0 is visible, which is the
    // start that Deal expects.
    for (int i = 0; i < cards; ++i) FillCell(i, false);
    RewardInit();
    ProgressInit();
    // Card numbers in keys start at 1, so the cover shows the theme's first card, owned or not.
    AlbumView::CardPicture(ItemIcon, AlbumRules::Key(theme.Index, 1), {168, 168});
    NodeLookup::Write(ItemDescText, AlbumView::Text(*this, theme.LanguageId));
    PhotoEffects();
    const auto at = std::find(IndexList.begin(), IndexList.end(), theme.Index);
    // Pages count from 1: with the list 3, 5, 8 and theme 8 the offset is 2 and the page 3. A
    // theme that isn't in the list gets 0.
    NodeLookup::Write(PageText, at == IndexList.end() ? 0 : static_cast<int>(at - IndexList.begin()) + 1);
}

// Cells are made once and keep their tap; surplus cells are hidden.
engine::Node* IllustratedInfoPanel::CellNode(int i) {
    engine::Node* cell = AlbumView::Cell(Content, Item, i);
    // Cells are visited in order from 0, so bound_ is the number of cells that already have a
    // listener. After a theme of 9 cards, one of 12 adds listeners for cells 9, 10 and 11 only,
    // and no cell is registered twice.
    if (cell && i >= bound_) {
        // The listener captures the index and not the card, so a reused cell acts on whatever
        // theme is open when it is tapped.
        ListenTo(*cell, [this, i] { OnClickedItemBtn(i); });
        bound_ = i + 1;
    }
    return cell;
}

void IllustratedInfoPanel::FillCell(int i, bool placed) {
    // Gives null when Content is unbound or has too few cells. The index is not checked against
    // Data->Items, so callers must stay within the card count.
    engine::Node* cell = Content && i < static_cast<int>(Content->children().size())
                             ? Content->children()[static_cast<size_t>(i)].get()
                             : nullptr;
    if (!cell || !Data) return;
    const IllustratedData& album = AlbumEvent::Data();
    const IllustratedItemChildConfigs& card = Data->Items[static_cast<size_t>(i)];
    // Cell indexes start at 0 and card numbers at 1: cell 0 of theme 5 has the key for (5, 1).
    const std::string key = AlbumRules::Key(Data->Index, i + 1);
    const int copies = AlbumRules::Copies(album, key);
    const bool owned = copies > 0;
    const bool fresh = std::find(album.NewList.begin(), album.NewList.end(), key) != album.NewList.end();
    // A deal move may still be running on this cell when the panel is refilled; left alive, it
    // would go on overwriting the position set below.
    engine::Tweens::Kill(cell);
    // Neighbouring cards lean opposite ways, even cells by 2 degrees and odd ones by -2; the tape
    // is turned the other way.
    cell->SetLocalEulerAngles({0, 0, i % 2 == 0 ? 2.0f : -2.0f});
    cell->SetLocalPosition(placed ? At(i) : At(0));
    // Card 0 shows even before the deal, as the pile the others leave from.
    cell->SetActive(placed || i == 0);
    engine::Node* icon = cell->Find("icon");
    NodeLookup::Show(icon, owned);
    // The picture is fitted to the icon node's own size, and is set only for an owned card because
    // the icon is hidden otherwise.
    if (owned && icon) AlbumView::CardPicture(icon->GetComponent<engine::Image>(), key, icon->size());
    if (engine::Node* tape = cell->Find("tape")) tape->SetLocalEulerAngles({0, 0, i % 2 == 0 ? -10.0f : 10.0f});
    NodeLookup::Show(cell->Find("new"), fresh);
    engine::Node* desc = cell->Find("desc");
    NodeLookup::WriteText(desc, AlbumView::Text(*this, card.LanguageId));
    if (owned) Tint(desc, 164, 97, 71);
    else Tint(desc, 162, 123, 108);
    NodeLookup::WriteText(cell->Find("code"), AlbumRules::Code(Data->Index, i + 1));
    AlbumView::Stars(cell, card.Star, -50, 40, owned ? "icon/illustrated_star_1" : "icon/illustrated_star_0");
    if (auto* img = cell->Find("img") ? cell->Find("img")->GetComponent<engine::Image>() : nullptr)
        img->SetSprite(Sprite(owned ? "3" : Data->IsSeason ? "2" : "1"));
    // This mark also steers taps: OnClickedItemBtn opens the store when it is shown.
    NodeLookup::Show(cell->Find("store"),
                     AlbumRules::StoreMark(owned, Data->IsSeason, AlbumEvent::Season().ActivityTime));
    // The bonus grows with the stars: a three-star card shows three times kNewCardEnergy. The
    // number is written even while its node is hidden.
    NodeLookup::Show(cell->Find("reward"), fresh && owned);
    NodeLookup::WriteText(cell->Find("reward/num"), std::to_string(AlbumRules::kNewCardEnergy * card.Star));
    // The badge starts at the second copy: one copy shows none, three show x3.
    NodeLookup::Show(cell->Find("card"), copies > 1);
    NodeLookup::WriteText(cell->Find("card/num"), "x" + std::to_string(copies));
}

void IllustratedInfoPanel::RewardInit() {
    // Leaving here also keeps the read of Reward[0] below in range.
    if (!Data || Data->Reward.empty()) return engine::Log::Error(kOwner, ": theme ", Data ? Data->Index : 0, " has no reward");
    const UtilTools& tools = UtilTools::getInstance();
    tools.SetSprite(RewardIcon1, Data->Reward[0]);
    UtilTools::SetAdaptIconSize(RewardIcon1, {128, 128});
    UtilTools::SetText(RewardCount1Text, Data->Reward[0], "");
    const bool two = Data->Reward.size() > 1;
    // A single reward sits at x 155; with two, the first moves to 91 to make room. Both values are
    // set each time because Browse reuses the panel for other themes. Only x changes, y keeps its
    // present value.
    const float x = two ? 91.0f : 155.0f;
    for (engine::Node* n : {RewardIcon1 ? RewardIcon1->node() : nullptr, RewardCount1Text ? RewardCount1Text->node() : nullptr})
        if (n) n->SetLocalPosition({x, n->localPosition().y, 0});
    // Shown as well as hidden here, so a theme with two rewards gets its second slot back after
    // one with a single reward.
    NodeLookup::Show(RewardIcon2 ? RewardIcon2->node() : nullptr, two);
    NodeLookup::Show(RewardCount2Text ? RewardCount2Text->node() : nullptr, two);
    if (!two) return;
    tools.SetSprite(RewardIcon2, Data->Reward[1]);
    UtilTools::SetAdaptIconSize(RewardIcon2, {128, 128});
    UtilTools::SetText(RewardCount2Text, Data->Reward[1], "");
}

void IllustratedInfoPanel::ProgressInit() {
    if (!Data) return;
    const IllustratedData& album = AlbumEvent::Data();
    const int owned = AlbumRules::OwnedCount(*Data, album);
    const int total = static_cast<int>(Data->Items.size());
    const auto position = AlbumRules::Position(AlbumEvent::Configs(), *Data);
    // An empty position, for a theme that isn't found in the configs, counts as not claimed.
    const bool claimed = position && AlbumRules::IsClaimed(album, *position);
    NodeLookup::Write(ProgressText, std::to_string(owned) + "/" + std::to_string(total));
    // The test on total keeps a theme without cards from dividing by zero.
    if (ProrgessTop) ProrgessTop->SetSize({total > 0 ? static_cast<float>(owned) / static_cast<float>(total) * kBarWidth : 0, 30});
    // One of three states shows. With 9 cards, 8 owned shows the bar; 9 owned shows the claim
    // button, or the completed text once the reward is claimed.
    NodeLookup::Show(RewardBtn, owned >= total && !claimed);
    NodeLookup::Show(RewardCompleteText ? RewardCompleteText->node() : nullptr, owned >= total && claimed);
    const bool open = owned < total;
    NodeLookup::Show(ProgressText ? ProgressText->node() : nullptr, open);
    NodeLookup::Show(ProrgessTop, open);
    NodeLookup::Show(node()->Find("bg/ani/img3"), open);
    NodeLookup::Show(node()->Find("bg/ani/img4"), open);
}

void IllustratedInfoPanel::PhotoEffects() {
    if (!Data || !Content) return;
    const IllustratedData& album = AlbumEvent::Data();
    for (int i = 0; i < static_cast<int>(Data->Items.size()); ++i) {
        // Relies on Content having a child for each card, which Open sees to before it calls this.
        engine::Node* slot = Content->children()[static_cast<size_t>(i)]->Find("prefab");
        if (!slot) continue;
        // Only an owned card with three stars gets the effect.
        const bool shine = Data->Items[static_cast<size_t>(i)].Star == 3 &&
                           AlbumRules::Copies(album, AlbumRules::Key(Data->Index, i + 1)) > 0;
        // The effect is the slot's first child, so an earlier one is found again and not made
        // twice. Cells are reused between themes, which is why it must also be hidden when the new
        // card doesn't qualify.
        engine::Node* effect = slot->children().empty() ? nullptr : slot->children().front().get();
        if (shine && !effect) {
            effect = engine::Resources::Instantiate("prefab/" + std::string(ConfigMgr::IllustratedPhotoEffect), slot);
            if (effect) {
                effect->SetLocalPosition({0, 5, 0});
                effect->SetLocalScale({50, 63, 50});
            }
        }
        NodeLookup::Show(effect, shine);
    }
}

void IllustratedInfoPanel::PanelAnimation(engine::Vec3 position) {
    CanvasMgr* mgr = canvasMgr();
    // Stays up through the whole deal; DealDone takes it down.
    if (mgr) mgr->ShowTopMask();
    dealt_ = false;
    if (CoverItem) {
        // The cover starts 33 above the given position and moves to its fixed place, as if the
        // tapped item had travelled there.
        CoverItem->SetLocalPosition({position.x, position.y + 33, 0});
        engine::Tweens::LocalMove(CoverItem, {-150, 507, 0}, 0.3f).SetEase(engine::Ease::Linear);
    }
    // The callbacks below can run after the panel is gone, so they hold a handle and check it
    // instead of keeping this.
    const engine::Handle<IllustratedInfoPanel> held = handle<IllustratedInfoPanel>();
    if (Strip) {
        // The strip comes in from half a canvas width to the left: at 1080 it starts at x -540.
        // The same 1080 stands in when there is no manager.
        const float width = mgr ? static_cast<float>(mgr->node()->size().x) : 1080.0f;
        Strip->SetLocalPosition({-0.5f * width, 0, 0});
        engine::Tweens::LocalMove(Strip, {0, -60, 0}, 0.3f).SetEase(engine::Ease::Linear);
    }
    // A timer of its own, as long as the two moves, so the deal starts even when CoverItem or
    // Strip is missing. The end positions are set outright and don't depend on the moves having
    // taken their last step.
    engine::Tweens::Sequence().AppendInterval(0.3f).AppendCallback([held] {
        IllustratedInfoPanel* panel = held.get();
        if (!panel) return;
        if (panel->CoverItem) panel->CoverItem->SetLocalPosition({-150, 507, 0});
        if (panel->Strip) panel->Strip->SetLocalPosition({0, -60, 0});
        // Card 0 is already on its place, so the deal begins with card 1.
        panel->Deal(1);
    });
}

// Cards leave card 0's place one after the other, each when the last has landed.
void IllustratedInfoPanel::Deal(int i) {
    // Ends the chain after the last card; with a single card Deal(1) lands here at once. Missing
    // Data or Content also goes through DealDone, because otherwise the top mask would stay up.
    if (!Data || !Content || i >= static_cast<int>(Data->Items.size())) return DealDone();
    engine::Node* cell = Content->children()[static_cast<size_t>(i)].get();
    cell->SetActive(true);
    const engine::Vec3 from = cell->localPosition();
    const engine::Vec3 to = At(i);
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    const engine::Handle<IllustratedInfoPanel> held = handle<IllustratedInfoPanel>();
    // Speed is 2000 units a second with a floor of 0.2 seconds: a distance of 300 would take 0.15
    // and gets 0.2, while 900 takes 0.45.
    engine::Tweens::LocalMove(cell, to, std::max(0.2f, distance / 2000.0f))
        .SetEase(engine::Ease::Linear)
        .OnComplete([held, i, to] {
            IllustratedInfoPanel* panel = held.get();
            if (!panel || !panel->Content) return;
            // The cell is looked up again by index, so no raw cell pointer is kept across the
            // move.
            panel->Content->children()[static_cast<size_t>(i)]->SetLocalPosition(to);
            panel->Deal(i + 1);
        });
}

void IllustratedInfoPanel::DealDone() {
    dealt_ = true;
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->HideTopMask();
    UserOperateData& flags = RecordOf(Player().OperateData);
    // The tutorial step needs card3 unset and card4 set.
    if (flags.card3 || !flags.card4) return;
    // Cleared and saved before the checks below, so the step is tried once even if no new card is
    // found to point at.
    flags.card4 = false;
    PlayerDataManager::Save();
    // Index 104 is read below, so the list needs at least 105 entries.
    if (!mgr || !Content || !Data || static_cast<int>(mgr->GuideData.List.size()) <= kGuideStep) return;
    for (int i = 0; i < static_cast<int>(Data->Items.size()); ++i) {
        engine::Node* cell = Content->children()[static_cast<size_t>(i)].get();
        if (!NodeLookup::IsShown(cell->Find("new"))) continue;
        GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(kGuideStep)];
        row.PointAt(*cell, *node(), {0, -cell->rect().height / 2, 0});  // under the lifted card, not behind it
        mgr->ShowGuidePanel(kGuideStep, row);
        // Only the first card with a visible new mark is pointed at.
        return;
    }
}

// Redraws the cards on their grid places, with no deal, and then the progress. Cover, reward and
// page number stay as Open left them.
void IllustratedInfoPanel::RefreshContent() {
    if (!Data) return;
    for (int i = 0; i < static_cast<int>(Data->Items.size()); ++i) FillCell(i, true);
    ProgressInit();
}

void IllustratedInfoPanel::OnClickedItemBtn(int i) {
    if (!Data || i < 0 || i >= static_cast<int>(Data->Items.size())) return;
    CanvasMgr* mgr = canvasMgr();
    // A tap on a card ends a guide step that may be pointing at it.
    if (mgr) mgr->CloseGuidePanel();
    engine::Node* cell = Content->children()[static_cast<size_t>(i)].get();
    // This is the position, not the localPosition used for the grid; LookCard gets a point 45
    // above it.
    const engine::Vec3 at = cell->position();
    const bool paid = AlbumEvent::LookCard(*Data, i + 1, {at.x, at.y + 45, 0});
    if (paid) {
        // Refilling reads NewList and the copies again, so the marks on the cell follow what
        // LookCard changed.
        FillCell(i, true);
        AlbumEvent::RefreshTips();
    }
    // The store takes the place of the enlarged view. The visible mark is tested, so the tap does
    // what the cell shows.
    if (NodeLookup::IsShown(cell->Find("store"))) {
        if (mgr) mgr->ShowIllustratedStorePanel(nullptr);
        return;
    }
    // The contents are set before the animation starts. An owned card grows out of its cell face
    // up, an unowned one turns over from its back.
    ShowInfoPanel(i);
    if (AlbumRules::Copies(AlbumEvent::Data(), AlbumRules::Key(Data->Index, i + 1)) > 0) Zoom(i, paid);
    else Flip(i, paid);
}

// Data must be set and i in range; OnClickedItemBtn has checked both before calling.
void IllustratedInfoPanel::ShowInfoPanel(int i) {
    NodeLookup::Show(InfoPanel, true);
    const IllustratedItemChildConfigs& card = Data->Items[static_cast<size_t>(i)];
    const std::string key = AlbumRules::Key(Data->Index, i + 1);
    const bool owned = AlbumRules::Copies(AlbumEvent::Data(), key) > 0;
    NodeLookup::Show(InfoLock, !owned);
    NodeLookup::Show(InfoPanelIcon ? InfoPanelIcon->node() : nullptr, owned);
    if (owned) AlbumView::CardPicture(InfoPanelIcon, key, {390, 390});
    NodeLookup::Write(InfoDesc1Text, AlbumView::Text(*this, card.LanguageId));
    // Zoom and Flip hide this line again while they move, and InfoDone brings it back for an
    // unowned card.
    NodeLookup::Show(InfoDesc2Text ? InfoDesc2Text->node() : nullptr, !owned);
    AlbumView::Stars(InfoStarList, card.Star, -110, 90, owned ? "icon/illustrated_star_1" : "icon/illustrated_star_0");
    NodeLookup::Write(InfoCodeText, AlbumRules::Code(Data->Index, i + 1));
    // The code stays hidden during the animation; InfoDone shows it once the card is at rest.
    NodeLookup::Show(InfoCodeText ? InfoCodeText->node() : nullptr, false);
}

void IllustratedInfoPanel::Zoom(int i, bool paid) {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    NodeLookup::Show(InfoDesc2Text ? InfoDesc2Text->node() : nullptr, false);
    NodeLookup::Show(InfoBackBg, false);
    NodeLookup::Show(InfoBack, false);
    // Without a front there is nothing to animate, but InfoDone must still run to lower the mask
    // raised above.
    if (!InfoFront) return InfoDone(i, paid);
    InfoFront->SetActive(true);
    InfoFront->SetLocalScale({kSmall, kSmall, kSmall});
    InfoFront->SetLocalPosition(At(i));
    // The scale and the move below both take 0.3 seconds and so end together; only the move
    // carries the completion call.
    engine::Tweens::Scale(InfoFront, 1.0f, 0.3f).SetEase(engine::Ease::Linear);
    const engine::Handle<IllustratedInfoPanel> held = handle<IllustratedInfoPanel>();
    engine::Tweens::LocalMove(InfoFront, kViewAt, 0.3f).SetEase(engine::Ease::Linear).OnComplete([held, i, paid] {
        if (IllustratedInfoPanel* panel = held.get()) panel->InfoDone(i, paid);
    });
}

// The back turns over into the front: in, up, edge-on, then the front opens.
void IllustratedInfoPanel::Flip(int i, bool paid) {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    NodeLookup::Show(InfoDesc2Text ? InfoDesc2Text->node() : nullptr, false);
    // InfoDone still has to run here, or the mask would stay up.
    if (!InfoFront || !InfoBack) return InfoDone(i, paid);
    // A width of 0 makes the front edge-on and invisible until the back has turned away.
    InfoFront->SetLocalScale({0, 1, 1});
    InfoFront->SetLocalPosition(kViewAt);
    if (auto* back = InfoBack->GetComponent<engine::Image>()) back->SetSprite(Sprite(Data->IsSeason ? "2" : "1"));
    InfoBack->SetLocalScale({0, kSmall, kSmall});
    InfoBack->SetLocalPosition(At(i));
    InfoBack->SetActive(true);
    const engine::Handle<IllustratedInfoPanel> held = handle<IllustratedInfoPanel>();
    // Finds the back through the handle when the callback runs, and gives null if the panel has
    // gone by then.
    const auto back = [held] {
        IllustratedInfoPanel* p = held.get();
        return p ? p->InfoBack : nullptr;
    };
    // Join runs the move together with the scale appended just before it, the rest runs in turn:
    // 0.25 to open the back, 0.3 rest, 0.25 to grow and move, 0.2 rest, 0.25 to close it and 0.25
    // to open the front, 1.5 seconds in all.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(InfoBack, engine::Vec3{kSmall, kSmall, kSmall}, 0.25f).SetEase(engine::Ease::Linear))
        .AppendInterval(0.3f)
        .Append(engine::Tweens::Scale(InfoBack, 1.0f, 0.25f).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::LocalMove(InfoBack, kViewAt, 0.25f).SetEase(engine::Ease::Linear))
        .AppendInterval(0.2f)
        .Append(engine::Tweens::Scale(InfoBack, engine::Vec3{0, 1, 1}, 0.25f).SetEase(engine::Ease::Linear))
        .AppendCallback([back] { NodeLookup::Show(back(), false); })
        .Append(engine::Tweens::Scale(InfoFront, 1.0f, 0.25f).SetEase(engine::Ease::Linear))
        .AppendCallback([held, i, paid] {
            if (IllustratedInfoPanel* panel = held.get()) panel->InfoDone(i, paid);
        });
}

void IllustratedInfoPanel::InfoDone(int i, bool paid) {
    // The resting pose is set outright, since Flip comes straight here when the back is missing
    // and no tween has placed the front.
    if (InfoFront) {
        InfoFront->SetLocalPosition(kViewAt);
        InfoFront->SetLocalScale({1, 1, 1});
    }
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    NodeLookup::Show(InfoCodeText ? InfoCodeText->node() : nullptr, true);
    const bool owned = AlbumRules::Copies(AlbumEvent::Data(), AlbumRules::Key(Data->Index, i + 1)) > 0;
    NodeLookup::Show(InfoDesc2Text ? InfoDesc2Text->node() : nullptr, !owned);
    if (paid) {
        // Made at the first paid tap and kept for later ones.
        if (!Effect) Effect = engine::Resources::Instantiate("prefab/" + std::string(ConfigMgr::IllustratedInfoEffect), node());
        if (Effect) {
            Effect->SetLocalPosition({0, 100, 0});
            Effect->SetActive(true);
            // The timer outlasts this call, so it holds a handle to the effect and not the
            // pointer.
            const engine::NodeHandle effect = Effect->handle();
            engine::Tweens::Sequence().AppendInterval(2.0f).AppendCallback([effect] { NodeLookup::Show(effect.get(), false); });
        }
    }
    // The star count alone decides here, whether or not the card is owned. The effect is made once
    // and then only shown and hidden.
    if (Data->Items[static_cast<size_t>(i)].Star == 3 && InfoPrefab) {
        if (!HighEffect) HighEffect = engine::Resources::Instantiate("prefab/" + std::string(ConfigMgr::IllustratedHighEffect), InfoPrefab);
        NodeLookup::Show(HighEffect, true);
    }
}

void IllustratedInfoPanel::OnClickedCloseInfoPanelBtn() {
    NodeLookup::Show(Effect, false);
    // InfoDone shows this effect but doesn't hide it, so without this line it would still be there
    // for the next card with fewer stars.
    NodeLookup::Show(HighEffect, false);
    NodeLookup::Show(InfoPanel, false);
}

void IllustratedInfoPanel::OnClickedRewardBtn() {
    if (!Data || !AlbumEvent::ClaimTheme(*Data, canvasMgr())) return;
    // After a successful claim this swaps the button for the completed text.
    ProgressInit();
}

// Left from the first goes to the last, right from the last to the first; no deal.
void IllustratedInfoPanel::Browse(int step) {
    if (!Data || IndexList.empty()) return;
    const auto at = std::find(IndexList.begin(), IndexList.end(), Data->Index);
    const int count = static_cast<int>(IndexList.size());
    // For a theme outside the list the start is chosen so that right leads to the first entry (-1
    // + 1 = 0) and left to the last (0 - 1, wrapped).
    const int here = at == IndexList.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - IndexList.begin());
    // In C++ the remainder of a negative number is negative or zero, hence the added count. With 5
    // themes, left from 0 gives -1, then 4; right from 4 gives 5, then 0.
    const int next = ((here + step) % count + count) % count;
    const IllustratedItemConfigs* theme = AlbumEvent::Theme(IndexList[static_cast<size_t>(next)]);
    if (!theme) return;
    Open(*theme);
    // Open has just stacked the cards with only card 0 visible; as no deal follows, each is shown
    // and put on its place here.
    for (int i = 0; i < static_cast<int>(theme->Items.size()); ++i) {
        engine::Node* cell = Content->children()[static_cast<size_t>(i)].get();
        cell->SetActive(true);
        cell->SetLocalPosition(At(i));
    }
}

void IllustratedInfoPanel::OnClickedLeftBtn() { Browse(-1); }
void IllustratedInfoPanel::OnClickedRightBtn() { Browse(1); }

void IllustratedInfoPanel::OnClickedCloseBtn() {
    // The cast gives null when the album screen isn't there or is of another type, and ViewInit is
    // then skipped.
    if (CanvasMgr* mgr = canvasMgr())
        if (auto* screen = dynamic_cast<IllustratedPanel*>(mgr->GetPanel(AlbumEvent::kPanel))) screen->ViewInit();
    AlbumEvent::RefreshTips();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
