/*
 * Binds the failure dialog's texts and close button by their paths under its node, and quits the
 * application when that button is pressed. LoadingAwake writes through the fields that Awake
 * binds, so Awake has to run first for the captions to appear.
 */
#include "game/LoadingFailPanel.h"

#include "game/LoadingDialog.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/NodeLookup.h"

namespace game {

const PartTable<LoadingFailPanel>& LoadingFailPanel::Parts() {
    // Built once and shared by all instances, since its entries name members, not objects.
    static const PartTable<LoadingFailPanel> table("Loading", {
        ComponentPart<engine::Text>("bg/TitleText", &LoadingFailPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &LoadingFailPanel::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/CloseBtn/RedBtnText", &LoadingFailPanel::RedBtnText, PartKind::Text),
        ButtonPart("bg/CloseBtn", &LoadingFailPanel::OnClickedCloseBtn),
    });
    return table;
}

void LoadingFailPanel::Awake() { Parts().Bind(*this, *node()); }

void LoadingFailPanel::LoadingAwake(const std::string& str1, const std::string& str2, const std::string& str3) {
    NodeLookup::Write(TitleText, str1);
    NodeLookup::Write(DescText, str2);
    NodeLookup::Write(RedBtnText, str3);
}

void LoadingFailPanel::OnClickedCloseBtn() { engine::Application::Quit(); }

void LoadingFailPanel::ShowAni() { LoadingDialog::ShowAni(*node()); }

}  // namespace game
