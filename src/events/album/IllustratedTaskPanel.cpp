/*
 * Puts two choices about the running card order to the player and passes the answer to
 * AlbumSeason. Giving up closes the panel whatever follows, while asking for more time closes it
 * only on success.
 */
#include "events/album/IllustratedTaskPanel.h"

#include "engine/Text.h"
#include "events/album/AlbumSeason.h"
#include "events/album/AlbumView.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {
constexpr const char* kOwner = "IllustratedTaskPanel";
}  // namespace

const PartTable<IllustratedTaskPanel>& IllustratedTaskPanel::Parts() {
    using P = IllustratedTaskPanel;
    using engine::Text;
    static const PartTable<P> table(kOwner, {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<Text>("bg/HideBtn/Btn1Text", &P::Btn1Text, PartKind::Text),
        ComponentPart<Text>("bg/AddBtn/Btn2Text", &P::Btn2Text, PartKind::Text),
        ButtonPart<P>("bg/HideBtn", &P::OnClickedHideBtn),
        ButtonPart<P>("bg/AddBtn", &P::OnClickedAddBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    });
    return table;
}

void IllustratedTaskPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    NodeLookup::Write(TitleText, AlbumView::Text(*this, kTitleRow));
    NodeLookup::Write(DescText, AlbumView::Text(*this, kDescRow));
    NodeLookup::Write(Btn1Text, AlbumView::Text(*this, kGiveUpRow));
    // The diamond amount is appended from the rules' constant, so the label follows a change there
    // without a new text row.
    NodeLookup::Write(Btn2Text, AlbumView::Text(*this, kMoreTimeRow) + " <sprite name=\"icon/diamond\">" +
                                    std::to_string(AlbumSeasonRules::kMoreTimeDiamonds));
}

void IllustratedTaskPanel::Init(const std::any&) { ShowAni(); }

void IllustratedTaskPanel::OnClickedHideBtn() {
    // The order is given up first, while the panel can still supply its canvas manager.
    AlbumSeason::GiveUpCardOrder(canvasMgr());
    OnClickedCloseBtn();
}

void IllustratedTaskPanel::OnClickedAddBtn() {
    // A false result leaves the panel open, so the player can try again or give up instead.
    if (AlbumSeason::MoreTime(canvasMgr(), NetworkMgr::GetTime())) OnClickedCloseBtn();
}

}  // namespace game
