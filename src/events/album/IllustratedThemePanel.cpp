/*
 * Shows the themes of one season, named by the code string passed to Init. AwakeInit builds the
 * table of season pictures that Init reads, so it has to run first. Init then picks the picture,
 * fills one cell for each matching theme with its progress, and hides the cells left over. A tap
 * on a cell opens the theme's page from that cell's position.
 */
#include "events/album/IllustratedThemePanel.h"

#include <memory>

#include "core/EventCode.h"
#include "core/ExtendTools.h"
#include "events/album/IllustratedConfigs.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRules.h"
#include "events/album/AlbumView.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr const char* kOwner = "IllustratedThemePanel";

}  // namespace

const PartTable<IllustratedThemePanel>& IllustratedThemePanel::Parts() {
    using P = IllustratedThemePanel;
    static const PartTable<P> table(kOwner, {
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<engine::Image>("bg/Icon", &P::Icon, PartKind::Image),
        NodePart("bg/View/Content", &P::Content),
        NodePart("bg/Item", &P::Item),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

// The season pictures are the seasons' photos of the shipped title table, in season order.
void IllustratedThemePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, AlbumView::Text(*this, kTitleRow));
    Images.clear();
    for (const IllustratedPanelItemConfigs& row : AlbumEvent::PanelConfig().List) {
        // Ids count from 1 and may come in any order. A first row with Id 3 grows the list to
        // three, fills the last place and leaves the first two empty; a repeated Id overwrites the
        // earlier picture.
        if (row.Id < 1) continue;
        if (static_cast<int>(Images.size()) < row.Id) Images.resize(static_cast<size_t>(row.Id));
        Images[static_cast<size_t>(row.Id - 1)] = row.Photo;
    }
}

void IllustratedThemePanel::Init(const std::any& data) {
    // Data of another type gives an empty code rather than an exception, since the pointer form of
    // any_cast returns null on a mismatch.
    const auto* code = std::any_cast<std::string>(&data);
    Code = code ? *code : std::string();
    ShowAni();
    // The server's season may lie beyond the pictures shipped: then the page shows none.
    const std::optional<int> season = EventCode::WholeNumber(Code);
    // A season inside the range can still lack a picture, because gaps in the ids leave empty
    // strings.
    const bool pictured = season && *season >= 1 && *season <= static_cast<int>(Images.size()) &&
                          !Images[static_cast<size_t>(*season - 1)].empty();
    if (Icon) Icon->node()->SetActive(pictured);
    if (pictured) Icon->SetSprite(Images[static_cast<size_t>(*season - 1)]);
    else engine::Log::Warning(kOwner, ": season ", Code, " has no picture");
    int k = 0;
    for (const IllustratedItemConfigs& theme : AlbumEvent::Configs().List) {
        if (!theme.IsSeason || theme.Code != Code) continue;
        // The counter moves on even if no cell comes back, so the final HideFrom starts behind the
        // last theme handled.
        engine::Node* entry = AlbumView::Cell(Content, Item, k++);
        if (!entry) continue;
        const IllustratedData& album = AlbumEvent::Data();
        const int owned = AlbumRules::OwnedCount(theme, album);
        const int total = static_cast<int>(theme.Items.size());
        // A theme without cards has 0 of 0 and counts as complete, which hides its bar.
        const bool complete = owned >= total;
        NodeLookup::WriteText(entry->Find("desc"), AlbumView::Text(*this, theme.LanguageId));
        NodeLookup::Show(entry->Find("complete"), complete);
        NodeLookup::WriteText(entry->Find("complete"), AlbumView::Text(*this, kCompleteRow));
        NodeLookup::Show(entry->Find("progress"), !complete);
        // The bar is 160 wide when full: 3 of 8 cards give 60. The check on total avoids dividing
        // by zero.
        if (engine::Node* top = entry->Find("progress/top"))
            top->SetSize({total > 0 ? static_cast<float>(owned) * 160.0f / static_cast<float>(total) : 0, 22});
        NodeLookup::WriteText(entry->Find("progress/progress"), std::to_string(owned) + "/" + std::to_string(total));
        engine::Node* icon = entry->Find("mask/icon");
        AlbumView::CardPicture(icon ? icon->GetComponent<engine::Image>() : nullptr, AlbumRules::Key(theme.Index, 1),
                               {168, 168});
        ExtendTools::RemoveAllListener(entry);
        // The listener keeps its own shared copy of the theme, so a later tap does not depend on
        // the loop's reference into the configs.
        const auto shown = std::make_shared<const IllustratedItemConfigs>(theme);
        // The cell is held by handle; if it is gone at the tap, the page opens from the zero
        // position.
        const engine::NodeHandle at = entry->handle();
        ListenTo(*entry, [this, shown, at] {
            CanvasMgr* mgr = canvasMgr();
            engine::Node* from = at.get();
            if (mgr) mgr->ShowIllustratedInfoPanel(shown, from ? from->position() : engine::Vec3{});
        });
    }
    AlbumView::HideFrom(Content, k);
}

}  // namespace game
