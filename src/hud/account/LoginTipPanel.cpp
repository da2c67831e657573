/*
 * Shows one message whose texts, picture and button action all come from the LoginTipData given to
 * Init. The action waits in Call until the button is tapped, then runs once before the panel
 * closes.
 */
#include "hud/account/LoginTipPanel.h"

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<LoginTipPanel>& LoginTipPanel::Parts() {
    static const PartTable<LoginTipPanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &LoginTipPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &LoginTipPanel::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Btn/text", &LoginTipPanel::BtnText, PartKind::Text),
        ComponentPart<engine::Image>("bg/Icon", &LoginTipPanel::Icon, PartKind::Image),
        ButtonPart("bg/Btn", &LoginTipPanel::OnClickedBtn),
    });
    return table;
}

void LoginTipPanel::AwakeInit() { Parts().Bind(*this, *node()); }

void LoginTipPanel::Init(const std::any& data) {
    ShowAni();
    const auto* tip = std::any_cast<LoginTipData>(&data);
    if (!tip) engine::Log::Warning("LoginTipPanel: opened without a tip");
    // Without a tip the defaults apply: row 0 for all three texts, the notice picture and no
    // action.
    const LoginTipData shown = tip ? *tip : LoginTipData{};
    Call = shown.Call;
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(shown.Title));
        NodeLookup::Write(DescText, mgr->LanguageText(shown.Desc));
        NodeLookup::Write(BtnText, mgr->LanguageText(shown.Btn));
    }
    NodeLookup::SetIcon(Icon ? Icon->node() : nullptr, SpriteList[shown.Status ? 0 : 1]);
}

void LoginTipPanel::OnClickedBtn() {
    // Call is emptied before the action runs, so an action that sets Call again keeps its new
    // value. The explicit null is needed because a moved-from std::function has an unspecified
    // state.
    const std::function<void()> call = std::move(Call);
    Call = nullptr;
    if (call) call();
    OnClickedCloseBtn();
}

}  // namespace game
