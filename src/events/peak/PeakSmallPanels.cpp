/*
 * Introduces the race in up to two steps. PeakStartPanel announces it with the next update's date;
 * while the record's IsGuide flag is set, closing it leads to PeakNoticePanel, whose own close
 * opens the ranking. In both panels the main button and the close button run the same handler, so
 * neither offers a way round the next step.
 */
#include "events/peak/PeakSmallPanels.h"

#include <ctime>
#include <string>

#include "board/RoleFigure.h"
#include "core/data/CharacterType.h"
#include "core/UtilTools.h"
#include "core/data/PeakData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/peak/PeakEvent.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

void QueenSkin(engine::Node* role) {
    if (role) RoleFigure::Dress(role, CharacterType::Queen, role->localPosition(), role->localScale().x);
}

// The next update in the device's local time, as a player reads a date ("31 Dec 2026, 13:37").
std::string LocalTime(int unixSeconds) {
    const std::time_t at = unixSeconds;
    std::tm local{};
    // A time that cannot be converted is shown as plain seconds, so the line is not left without a
    // value.
    if (!localtime_r(&at, &local)) return std::to_string(unixSeconds);
    char text[32] = {};
    // strftime returns 0 when the text does not fit and leaves the buffer's content unspecified,
    // so the buffer is used only on a nonzero result.
    return std::strftime(text, sizeof text, "%d %b %Y, %H:%M", &local) ? text : std::to_string(unixSeconds);
}

}  // namespace

const PartTable<PeakStartPanel>& PeakStartPanel::Parts() {
    using P = PeakStartPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text), ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text), NodePart("bg/Role", &P::Role),
                ButtonPart("bg/Btn", &P::OnClickedCloseBtn), ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PeakStartPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
    // The date is read here and not in Init, so a later Init alone keeps the date already written.
    NodeLookup::Write(DescText, PanelParts::Text(mgr, kDescRow) + "\n" + LocalTime(UtilTools::getInstance().GetNextUpdateTime()));
}

void PeakStartPanel::Init(const std::any&) {
    ShowAni();
    // The figure is dressed at each Init, keeping the position and scale it has at that moment.
    QueenSkin(Role);
}

// While the tutorial is due the notice follows and the start entry stays queued.
void PeakStartPanel::OnClickedCloseBtn() {
    CanvasMgr* mgr = canvasMgr();
    // The flag is read at the moment of closing. The notice is requested before this panel closes,
    // and the queue entry is removed just in the other case.
    if (mgr && PeakEvent::Data().IsGuide) mgr->ShowPeakNoticePanel();
    else if (mgr) mgr->RemoveBulletBox(kName);
    BasePanel::OnClickedCloseBtn();
}

const PartTable<PeakNoticePanel>& PeakNoticePanel::Parts() {
    using P = PeakNoticePanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text), ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text), ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc4Text", &P::Desc4Text, PartKind::Text), ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
                NodePart("bg/Role", &P::Role), ButtonPart("bg/Btn", &P::OnClickedCloseBtn), ButtonPart("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PeakNoticePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    engine::Text* const texts[] = {Desc1Text, Desc2Text, Desc3Text, Desc4Text};
    // Pairs by position: Desc1Text takes row 377, Desc2Text row 613 and so on. The loop runs over
    // the labels, so kDescRows needs at least as many entries.
    for (size_t i = 0; i < std::size(texts); ++i) NodeLookup::Write(texts[i], PanelParts::Text(mgr, kDescRows[i]));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
}

void PeakNoticePanel::Init(const std::any&) {
    ShowAni();
    QueenSkin(Role);
}

void PeakNoticePanel::OnClickedCloseBtn() {
    // Fetched before the close so that nothing is asked of this panel afterwards; the ranking then
    // opens once the close has been called.
    CanvasMgr* mgr = canvasMgr();
    BasePanel::OnClickedCloseBtn();
    if (mgr) PeakEvent::ShowPeakPanel(*mgr);
}

}  // namespace game
