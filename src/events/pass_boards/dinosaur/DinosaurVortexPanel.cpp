/*
 * Shows the question before the round change and passes a yes on to the board. AwakeInit binds the
 * nodes and writes the texts, and the event button closes the panel and then calls EventUpgrade on
 * the open Dinosaur board.
 */
#include "events/pass_boards/dinosaur/DinosaurVortexPanel.h"

#include "engine/Text.h"
#include "events/pass_boards/dinosaur/DinosaurPanel.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<DinosaurVortexPanel>& DinosaurVortexPanel::Parts() {
    using P = DinosaurVortexPanel;
    using engine::Text;
    static const PartTable<P> table(
        "DinosaurVortexPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/EventBtn/BtnText", &P::BtnText, PartKind::Text),
         ButtonPart("bg/EventBtn", &P::OnClickedEventBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void DinosaurVortexPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(3096));
        NodeLookup::Write(DescText, mgr->LanguageText(3097));
        NodeLookup::Write(BtnText, mgr->LanguageText(46));
    }
}

void DinosaurVortexPanel::Init(const std::any&) { ShowAni(); }

void DinosaurVortexPanel::OnClickedEventBtn() {
    // Fetched before the close, so the lookup after it does not depend on this panel's state. If
    // the board is not open, the button only closes the panel.
    CanvasMgr* mgr = canvasMgr();
    BasePanel::OnClickedCloseBtn();
    if (auto* board = mgr ? dynamic_cast<DinosaurPanel*>(mgr->GetPanel("DinosaurPanel")) : nullptr) board->EventUpgrade();
}

}  // namespace game
