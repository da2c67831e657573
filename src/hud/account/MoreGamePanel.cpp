/*
 * Shows a titled panel whose main button hands over to the platform layer's Jump, with a second
 * button that closes it.
 */
#include "hud/account/MoreGamePanel.h"

#include "engine/Node.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 258;
constexpr int kBtnRow = 260;

}  // namespace

const PartTable<MoreGamePanel>& MoreGamePanel::Parts() {
    static const PartTable<MoreGamePanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &MoreGamePanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/JumpBtn/text", &MoreGamePanel::BtnText, PartKind::Text),
        ButtonPart("bg/JumpBtn", &MoreGamePanel::OnClickedJumpBtn),
        ButtonPart<MoreGamePanel>("bg/CloseBtn", &MoreGamePanel::OnClickedCloseBtn),
    });
    return table;
}

// The texts do not depend on the opening data, so they are written once after Bind has filled the
// pointers.
void MoreGamePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(BtnText, mgr->LanguageText(kBtnRow));
    }
}

// The argument is ignored, so the panel can be opened with any data or none.
void MoreGamePanel::Init(const std::any&) { ShowAni(); }

void MoreGamePanel::OnClickedJumpBtn() const { PlatfromMgr::getInstance()->Jump(); }

}  // namespace game
