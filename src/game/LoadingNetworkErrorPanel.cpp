#include "game/LoadingNetworkErrorPanel.h"

#include "game/LoadingDialog.h"
#include "engine/Application.h"
#include "engine/Node.h"

namespace game {

void LoadingNetworkErrorPanel::Awake() {
    TitleText = LoadingDialog::FindText(*node(), "bg/TitleText");
    DescText = LoadingDialog::FindText(*node(), "bg/DescText");
    RedBtnText = LoadingDialog::FindText(*node(), "bg/CloseBtn/RedBtnText");
    GreenBtnText = LoadingDialog::FindText(*node(), "bg/AgainBtn/GreenBtnText");
    LoadingDialog::OnClick(*node(), "bg/AgainBtn", [this] { OnClickedAgainBtn(); });
    LoadingDialog::OnClick(*node(), "bg/CloseBtn", [this] { OnClickedCloseBtn(); });
}

void LoadingNetworkErrorPanel::LoadingAwake(const std::string& str1, const std::string& str2, const std::string& str3,
                                            const std::string& str4) {
    LoadingDialog::SetText(TitleText, str1);
    LoadingDialog::SetText(DescText, str2);
    LoadingDialog::SetText(RedBtnText, str3);
    LoadingDialog::SetText(GreenBtnText, str4);
}

void LoadingNetworkErrorPanel::OnClickedAgainBtn() {
    node()->SetActive(false);
    if (AgainCall) AgainCall();
}

void LoadingNetworkErrorPanel::OnClickedCloseBtn() { engine::Application::Quit(); }

void LoadingNetworkErrorPanel::ShowAni() { LoadingDialog::ShowAni(*node()); }

}  // namespace game
