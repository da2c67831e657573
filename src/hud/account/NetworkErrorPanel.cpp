/*
 * Shows a retry dialog whose labels are written once, when the panel wakes. Each opening goes
 * through Init, which unpacks the retry callback and passes it to LoadingInit, where it is stored
 * and the show animation starts. The again button spends the stored callback, while the red and
 * close buttons close the panel without running it.
 */
#include "hud/account/NetworkErrorPanel.h"

#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 284;
constexpr int kDescRow = 282;
constexpr int kRedBtnRow = 285;
constexpr int kGreenBtnRow = 283;

}  // namespace

const PartTable<NetworkErrorPanel>& NetworkErrorPanel::Parts() {
    // OnClickedCloseBtn is inherited, so its member pointer has the base class type and the panel
    // type must be spelled out in those two entries.
    static const PartTable<NetworkErrorPanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &NetworkErrorPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &NetworkErrorPanel::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/RedBtn/text", &NetworkErrorPanel::RedBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/AgainBtn/text", &NetworkErrorPanel::GreenBtnText, PartKind::Text),
        ButtonPart("bg/AgainBtn", &NetworkErrorPanel::OnClickedAgainBtn),
        ButtonPart<NetworkErrorPanel>("bg/RedBtn", &NetworkErrorPanel::OnClickedCloseBtn),
        ButtonPart<NetworkErrorPanel>("bg/CloseBtn", &NetworkErrorPanel::OnClickedCloseBtn),
    });
    return table;
}

void NetworkErrorPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(DescText, mgr->LanguageText(kDescRow));
        NodeLookup::Write(RedBtnText, mgr->LanguageText(kRedBtnRow));
        NodeLookup::Write(GreenBtnText, mgr->LanguageText(kGreenBtnRow));
    }
}

void NetworkErrorPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so the panel then opens with no retry.
    const auto* again = std::any_cast<std::function<void()>>(&data);
    LoadingInit(again ? *again : nullptr);
}

void NetworkErrorPanel::LoadingInit(std::function<void()> again) {
    AgainCall = std::move(again);
    ShowAni();
}

void NetworkErrorPanel::OnClickedAgainBtn() {
    // The retry may open this panel again at once; the close must not undo that opening.
    const std::function<void()> again = std::move(AgainCall);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    AgainCall = nullptr;
    OnClickedCloseBtn();
    if (again) again();
}

}  // namespace game
