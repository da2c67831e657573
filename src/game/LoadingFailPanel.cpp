#include "game/LoadingFailPanel.h"

#include "game/LoadingDialog.h"
#include "engine/Application.h"
#include "engine/Node.h"

namespace game {

void LoadingFailPanel::Awake() {
    TitleText = LoadingDialog::FindText(*node(), "bg/TitleText");
    DescText = LoadingDialog::FindText(*node(), "bg/DescText");
    RedBtnText = LoadingDialog::FindText(*node(), "bg/CloseBtn/RedBtnText");
    LoadingDialog::OnClick(*node(), "bg/CloseBtn", [this] { OnClickedCloseBtn(); });
}

void LoadingFailPanel::LoadingAwake(const std::string& str1, const std::string& str2, const std::string& str3) {
    LoadingDialog::SetText(TitleText, str1);
    LoadingDialog::SetText(DescText, str2);
    LoadingDialog::SetText(RedBtnText, str3);
}

void LoadingFailPanel::OnClickedCloseBtn() { engine::Application::Quit(); }

void LoadingFailPanel::ShowAni() { LoadingDialog::ShowAni(*node()); }

}  // namespace game
