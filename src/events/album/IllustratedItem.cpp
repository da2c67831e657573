/*
 * Fills one theme's entry in the album list and handles its two taps, one opening the theme and
 * one claiming its reward. Init sets every state from the player's level and the album data, so
 * calling it again refreshes the entry. Texts and the canvas manager come from the nearest panel
 * above the item in the node tree.
 */
#include "events/album/IllustratedItem.h"

#include <string>

#include "events/album/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRules.h"
#include "events/album/AlbumView.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedItem";

// Climbs from the node itself towards the root and returns the first panel found, or null for an
// item outside a panel.
BasePanel* PanelOf(engine::Node* node) {
    for (engine::Node* n = node; n; n = n->parent())
        if (auto* panel = n->GetComponent<BasePanel>()) return panel;
    return nullptr;
}

}  // namespace

const PartTable<IllustratedItem>& IllustratedItem::Parts() {
    using I = IllustratedItem;
    static const PartTable<I> table(kOwner, {
        ComponentPart<engine::Text>("DescText", &I::DescText, PartKind::Text),
        ComponentPart<engine::Text>("LevelText", &I::LevelText, PartKind::Text),
        ComponentPart<engine::Image>("ItemBtn/Icon", &I::Icon, PartKind::Image),
        ButtonPart<I>("ItemBtn", &I::OnClickedItemBtn),
        NodePart("Progress", &I::Progress),
        ComponentPart<engine::Text>("Progress/ProgressText", &I::ProgressText, PartKind::Text),
        NodePart("Progress/ProgressTop", &I::ProgressTop),
        ComponentPart<engine::Image>("Progress/RewardIcon", &I::RewardIcon, PartKind::Image),
        ComponentPart<engine::Text>("Progress/CountText", &I::CountText, PartKind::Text),
        NodePart("Guang", &I::Guang),
        NodePart("Btn", &I::Btn),
        ComponentPart<engine::Text>("Btn/BtnText", &I::BtnText, PartKind::Text),
        ButtonPart<I>("Btn", &I::OnClickedRewardBtn),
        NodePart("Complete", &I::Complete),
        ComponentPart<engine::Text>("Complete/CompleteText", &I::CompleteText, PartKind::Text),
        NodePart("LevelLock", &I::LevelLock),
        NodePart("New", &I::New),
        NodePart("Season", &I::Season),
    });
    return table;
}

void IllustratedItem::Awake() { Bind(); }

void IllustratedItem::Bind() {
    // Both Awake and Init call this, in whichever order they come. Only the first call does the
    // work, so the endless glow fade below is started once.
    if (std::exchange(bound_, true)) return;
    Parts().Bind(*this, *node());
    if (const BasePanel* panel = PanelOf(node())) {
        NodeLookup::Write(BtnText, AlbumView::Text(*panel, kClaimRow));
        NodeLookup::Write(CompleteText, AlbumView::Text(*panel, kCompleteRow));
    }
    // Fades to 0 in one second and back again, without end; Init only shows or hides the node.
    if (auto* glow = Guang ? Guang->GetComponent<engine::Image>() : nullptr)
        engine::Tweens::Fade(glow, 0.0f, 1.0f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void IllustratedItem::Init(int index, const IllustratedItemConfigs& data) {
    Bind();
    Index = index;
    // Keeps the address and not a copy, so the caller's configs must outlive the item or its next
    // Init.
    Data = &data;
    const IllustratedData& album = AlbumEvent::Data();
    if (const BasePanel* panel = PanelOf(node())) NodeLookup::Write(DescText, AlbumView::Text(*panel, data.LanguageId));
    NodeLookup::Write(LevelText, "Lv:" + std::to_string(data.Level));
    AlbumView::CardPicture(Icon, AlbumRules::Key(data.Index, 1), {168, 168});
    const bool locked = Player().Level < data.Level;
    NodeLookup::Show(LevelLock, locked);
    const int owned = AlbumRules::OwnedCount(data, album);
    const int total = static_cast<int>(data.Items.size());
    const auto position = AlbumRules::Position(AlbumEvent::Configs(), data);
    const bool claimed = position && AlbumRules::IsClaimed(album, *position);
    // A locked theme shows only the lock. An unlocked one shows the progress, the claim button or
    // the completed mark.
    const bool open = !locked && owned < total;
    NodeLookup::Show(Progress, open);
    NodeLookup::Show(Btn, !locked && owned >= total && !claimed);
    NodeLookup::Show(Complete, !locked && owned >= total && claimed);
    // Follows the button's state, so it must come after the line that sets it.
    NodeLookup::Show(Guang, NodeLookup::IsShown(Btn));
    NodeLookup::Show(New, !locked && AlbumRules::HasNew(data, album));
    NodeLookup::Show(Season, !locked && data.IsSeason);
    if (!open) return;
    NodeLookup::Write(ProgressText, std::to_string(owned) + "/" + std::to_string(total));
    // Full width is 160: 4 of 10 cards give 64.
    if (ProgressTop) ProgressTop->SetSize({total > 0 ? static_cast<float>(owned) * 160.0f / static_cast<float>(total) : 0, 22});
    if (!data.Reward.empty()) {
        const UtilTools& tools = UtilTools::getInstance();
        tools.SetSprite(RewardIcon, data.Reward.front());
        UtilTools::SetAdaptIconSize(RewardIcon, {64, 64});
        UtilTools::SetText(CountText, data.Reward.front(), "");
    }
}

void IllustratedItem::OnClickedItemBtn() {
    if (!Data || Player().Level < Data->Level) return;
    BasePanel* panel = PanelOf(node());
    CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr;
    if (!mgr) return;
    mgr->CloseGuidePanel();
    // The copy is wrapped as a shared_ptr to const, the exact type that IllustratedInfoPanel::Init
    // casts to.
    const auto theme = std::make_shared<const IllustratedItemConfigs>(*Data);
    mgr->ShowIllustratedInfoPanel(theme, node()->position());
}

void IllustratedItem::OnClickedRewardBtn() {
    if (!Data) return;
    BasePanel* panel = PanelOf(node());
    if (!AlbumEvent::ClaimTheme(*Data, panel ? panel->canvasMgr() : nullptr)) return;
    // After a successful claim the three nodes are switched directly, without another Init.
    NodeLookup::Show(Guang, false);
    NodeLookup::Show(Btn, false);
    NodeLookup::Show(Complete, true);
}

}  // namespace game
