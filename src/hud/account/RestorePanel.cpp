/*
 * Binds a small dialog, fills its labels once on waking and plays the show animation at each
 * opening. The login button opens the login panel and closes this one; the later and close buttons
 * share the inherited close handler.
 */
#include "hud/account/RestorePanel.h"

#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<RestorePanel>& RestorePanel::Parts() {
    static const PartTable<RestorePanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &RestorePanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &RestorePanel::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/LoginBtn/text", &RestorePanel::Btn1Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/LaterBtn/text", &RestorePanel::Btn2Text, PartKind::Text),
        ButtonPart("bg/LoginBtn", &RestorePanel::OnClickedLoginBtn),
        ButtonPart<RestorePanel>("bg/LaterBtn", &RestorePanel::OnClickedCloseBtn),
        ButtonPart<RestorePanel>("bg/CloseBtn", &RestorePanel::OnClickedCloseBtn),
    });
    return table;
}

void RestorePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(533));
        NodeLookup::Write(DescText, mgr->LanguageText(534));
        NodeLookup::Write(Btn1Text, mgr->LanguageText(535));
        NodeLookup::Write(Btn2Text, mgr->LanguageText(536));
    }
}

// The opening data is ignored, so a caller may pass anything.
void RestorePanel::Init(const std::any&) { ShowAni(); }

void RestorePanel::OnClickedLoginBtn() {
    CanvasMgr* mgr = canvasMgr();
    // The login panel is requested before this one closes. Without a canvas manager the request is
    // skipped, but the panel still closes. SettingPanel passes true to the same call.
    if (mgr) mgr->ShowLoginPanel(false);
    OnClickedCloseBtn();
}

}  // namespace game
