/*
 * Fills a scrolling list with past seasons and opens a season's themes on a tap. AwakeInit binds
 * the nodes, Init asks AlbumRules for the rows and reuses list cells for them, and Entry draws one
 * half of a row and sets its tap.
 */
#include "events/album/IllustratedCollectPanel.h"

#include <string>

#include "core/ExtendTools.h"
#include "events/album/IllustratedConfigs.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/album/AlbumEvent.h"
#include "events/album/AlbumRules.h"
#include "events/album/AlbumView.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<IllustratedCollectPanel>& IllustratedCollectPanel::Parts() {
    using P = IllustratedCollectPanel;
    static const PartTable<P> table("IllustratedCollectPanel", {
        ComponentPart<engine::Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        NodePart("bg/View/Content", &P::Content),
        NodePart("bg/Item", &P::Item),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedCollectPanel::AwakeInit() {
    // Binding comes first, as TitleText is null until the table has filled it.
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, AlbumView::Text(*this, kTitleRow));
}

void IllustratedCollectPanel::Init(const std::any&) {
    ShowAni();
    const auto rows = AlbumRules::PastSeasons(AlbumEvent::SeasonId());
    for (size_t k = 0; k < rows.size(); ++k) {
        engine::Node* row = AlbumView::Cell(Content, Item, static_cast<int>(k));
        if (!row) continue;
        Entry(row->Find("grid1"), rows[k][0]);
        Entry(row->Find("grid2"), rows[k][1]);
    }
    // Cells left over from a longer earlier fill are hidden, not destroyed.
    AlbumView::HideFrom(Content, static_cast<int>(rows.size()));
}

void IllustratedCollectPanel::Entry(engine::Node* grid, int season) {
    if (!grid) return;
    // A season number of 0 or less marks an empty half, which is hidden; the other half of the row
    // still shows.
    grid->SetActive(season > 0);
    if (season <= 0) return;
    if (auto* icon = grid->Find("icon") ? grid->Find("icon")->GetComponent<engine::Image>() : nullptr)
        icon->SetSprite("icon/illustrated_icon_" + std::to_string(season));
    const auto [owned, total] = AlbumRules::SeasonCounts(AlbumEvent::Configs(), AlbumEvent::Data(), season);
    NodeLookup::WriteText(grid->Find("progress"), std::to_string(owned) + "/" + std::to_string(total));
    // The cast keeps the fraction, and a season without cards fills 0 instead of dividing by zero:
    // 30 of 120 fills a quarter.
    if (engine::Node* top = grid->Find("progressTop"))
        NodeLookup::Fill(top->GetComponent<engine::Image>(), total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0);
    // The theme list goes by the season's first theme's code; a season without themes opens none.
    std::string code;
    for (const IllustratedItemConfigs& theme : AlbumEvent::Configs().List)
        if (AlbumRules::OfSeason(theme, season)) {
            code = theme.Code;
            break;
        }
    // Cells are reused, so the old listener must go first, or one tap would also open the season
    // shown here before.
    ExtendTools::RemoveAllListener(grid);
    // `code` is captured by value because the local is gone by the time of a tap.
    ListenTo(*grid, [this, code] {
        CanvasMgr* mgr = canvasMgr();
        if (mgr && !code.empty()) mgr->ShowIllustratedThemePanel(code);
    });
}

}  // namespace game
