/*
 * Offers one purchase at a fixed price. The labels and icons are set up once in AwakeInit; a tap
 * on the buy button passes the icons' positions to AlbumSeason::BuySurprise, whose callback closes
 * the panel.
 */
#include "events/album/IllustratedSurprisePanel.h"

#include "engine/Node.h"
#include "engine/Text.h"
#include "events/album/AlbumSeason.h"
#include "events/album/AlbumView.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {
constexpr const char* kOwner = "IllustratedSurprisePanel";
}  // namespace

const PartTable<IllustratedSurprisePanel>& IllustratedSurprisePanel::Parts() {
    using P = IllustratedSurprisePanel;
    static const PartTable<P> table(kOwner, {
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/BuyBtn/BtnText", &P::BtnText, PartKind::Text),
        PathPart<P>("bg/Icon0", PartKind::Image), PathPart<P>("bg/Icon1", PartKind::Image),
        PathPart<P>("bg/Icon2", PartKind::Image),
        ButtonPart<P>("bg/BuyBtn", &P::OnClickedBuyBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedSurprisePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // Binding only lists these paths, so the pointers are fetched here; an icon not found stays
    // null.
    for (size_t k = 0; k < Icon.size(); ++k) Icon[k] = node()->Find("bg/Icon" + std::to_string(k));
    NodeLookup::Write(TitleText, AlbumView::Text(*this, kTitleRow));
    NodeLookup::Write(BtnText, AlbumSeason::Price(AlbumSeason::kSurprisePrice));
}

void IllustratedSurprisePanel::Init(const std::any&) { ShowAni(); }

void IllustratedSurprisePanel::OnClickedBuyBtn() {
    // Positions are taken before the purchase starts, while the icons are still there to measure;
    // a null icon, or no canvas manager, leaves a zero vector.
    std::array<engine::Vec3, 3> from{};
    if (const CanvasMgr* mgr = canvasMgr())
        for (size_t k = 0; k < Icon.size(); ++k) from[k] = Icon[k] ? mgr->PrefabSpacePosition(Icon[k]) : engine::Vec3{};
    // The callback may come after the panel has been destroyed, and then does nothing.
    const engine::Handle<IllustratedSurprisePanel> held = handle<IllustratedSurprisePanel>();
    AlbumSeason::BuySurprise(from, [held] {
        if (IllustratedSurprisePanel* panel = held.get()) panel->OnClickedCloseBtn();
    });
}

}  // namespace game
