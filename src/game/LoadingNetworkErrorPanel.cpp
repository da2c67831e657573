/*
 * Binds the network error dialog's four texts and two buttons, writes the captions it is given,
 * and turns the buttons into either a retry through AgainCall or quitting the application. Awake
 * has to bind the fields before LoadingAwake can fill them in.
 */
#include "game/LoadingNetworkErrorPanel.h"

#include "game/LoadingDialog.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/NodeLookup.h"

namespace game {

const PartTable<LoadingNetworkErrorPanel>& LoadingNetworkErrorPanel::Parts() {
    static const PartTable<LoadingNetworkErrorPanel> table("Loading", {
        ComponentPart<engine::Text>("bg/TitleText", &LoadingNetworkErrorPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &LoadingNetworkErrorPanel::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/CloseBtn/RedBtnText", &LoadingNetworkErrorPanel::RedBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/AgainBtn/GreenBtnText", &LoadingNetworkErrorPanel::GreenBtnText, PartKind::Text),
        ButtonPart("bg/AgainBtn", &LoadingNetworkErrorPanel::OnClickedAgainBtn),
        ButtonPart("bg/CloseBtn", &LoadingNetworkErrorPanel::OnClickedCloseBtn),
    });
    return table;
}

void LoadingNetworkErrorPanel::Awake() { Parts().Bind(*this, *node()); }

// The order is title, description, quit button, retry button: the red caption comes before the
// green one.
void LoadingNetworkErrorPanel::LoadingAwake(const std::string& str1, const std::string& str2, const std::string& str3,
                                            const std::string& str4) {
    NodeLookup::Write(TitleText, str1);
    NodeLookup::Write(DescText, str2);
    NodeLookup::Write(RedBtnText, str3);
    NodeLookup::Write(GreenBtnText, str4);
}

void LoadingNetworkErrorPanel::OnClickedAgainBtn() {
    // Hidden before the callback runs, because the loading scene's callback loads the scene anew.
    // With no callback set, the button just closes the dialog.
    node()->SetActive(false);
    if (AgainCall) AgainCall();
}

void LoadingNetworkErrorPanel::OnClickedCloseBtn() { engine::Application::Quit(); }

void LoadingNetworkErrorPanel::ShowAni() { LoadingDialog::ShowAni(*node()); }

}  // namespace game
