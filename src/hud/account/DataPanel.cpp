/*
 * Lets the player choose between the state on the device and the server's copy, with a second step
 * to confirm the choice. Init fills both columns, a side button records the choice in Status and
 * opens the cover dialog, and the confirm button acts on Status. Keeping the device's state
 * uploads it through a request whose two callbacks close the panel. Keeping the server's copy
 * swaps the player state locally and restarts, with no request from here.
 */
#include "hud/account/DataPanel.h"

#include "core/PlayerDataManager.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "hud/account/AccountOpeners.h"
#include "hud/account/PlayerStateSwap.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Row numbers for CanvasMgr::LanguageText. The title row serves both the panel and its cover
// dialog, so a change to it shows in both.
constexpr int kTitleRow = 69;
constexpr int kDescRow = 288;
constexpr int kPhoneRow = 289;
constexpr int kNetworkRow = 290;
constexpr int kCoverDescRow = 96;
constexpr int kConfirmRow = 97;
constexpr int kCancelRow = 71;
constexpr int kLevelRow = 9;
constexpr int kCannotKeepRow = 66;
constexpr int kCannotKeepDescRow = 261;
constexpr int kOkRow = 46;

}  // namespace

const PartTable<DataPanel>& DataPanel::Parts() {
    // Built once, on the first call, and shared by later ones. The paths are relative to the
    // panel's node and must match the prefab's node names.
    static const PartTable<DataPanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &DataPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &DataPanel::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Phone/PhoneLevelText", &DataPanel::PhoneLevelText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Phone/PhoneEnergyText", &DataPanel::PhoneEnergyText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Phone/PhoneGoldText", &DataPanel::PhoneGoldText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Phone/PhoneDiamondText", &DataPanel::PhoneDiamondText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Phone/PhoneBtn/text", &DataPanel::PhoneBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Network/NetworkLevelText", &DataPanel::NetworkLevelText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Network/NetworkEnergyText", &DataPanel::NetworkEnergyText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Network/NetworkGoldText", &DataPanel::NetworkGoldText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Network/NetworkDiamondText", &DataPanel::NetworkDiamondText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Network/NetworkBtn/text", &DataPanel::NetworkBtnText, PartKind::Text),
        NodePart("CoverPanel", &DataPanel::CoverPanel),
        NodePart("CoverPanel/bg", &DataPanel::CoverPanelBg),
        ComponentPart<engine::Text>("CoverPanel/bg/CoverTitleText", &DataPanel::CoverTitleText, PartKind::Text),
        ComponentPart<engine::Text>("CoverPanel/bg/CoverDescText", &DataPanel::CoverDescText, PartKind::Text),
        ComponentPart<engine::Text>("CoverPanel/bg/CoverBtn/text", &DataPanel::CoverRedBtnText, PartKind::Text),
        ComponentPart<engine::Text>("CoverPanel/bg/CloseCoverPanelBtn/text", &DataPanel::CoverGreenBtnText, PartKind::Text),
        NodePart("CoverPanel/bg/CoverPhoneIcon", &DataPanel::CoverPhoneIcon),
        NodePart("CoverPanel/bg/CoverNetworkIcon", &DataPanel::CoverNetworkIcon),
        ButtonPart("bg/Phone/PhoneBtn", &DataPanel::OnClickedPhoneBtn),
        ButtonPart("bg/Network/NetworkBtn", &DataPanel::OnClickedNetworkPanel),
        ButtonPart("CoverPanel/bg/CoverBtn", &DataPanel::OnClickedCoverBtn),
        ButtonPart("CoverPanel/bg/CloseCoverPanelBtn", &DataPanel::OnClickedCloseCoverPanelBtn),
    });
    return table;
}

void DataPanel::AwakeInit() {
    // Binding comes first because SetLanguageText writes through the text pointers that the table
    // fills.
    Parts().Bind(*this, *node());
    SetLanguageText();
}

void DataPanel::SetLanguageText() const {
    const CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
    NodeLookup::Write(DescText, mgr->LanguageText(kDescRow));
    NodeLookup::Write(PhoneBtnText, mgr->LanguageText(kPhoneRow));
    NodeLookup::Write(NetworkBtnText, mgr->LanguageText(kNetworkRow));
    NodeLookup::Write(CoverTitleText, mgr->LanguageText(kTitleRow));
    NodeLookup::Write(CoverDescText, mgr->LanguageText(kCoverDescRow));
    NodeLookup::Write(CoverRedBtnText, mgr->LanguageText(kConfirmRow));
    NodeLookup::Write(CoverGreenBtnText, mgr->LanguageText(kCancelRow));
}

void DataPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A wrong type
    // and a null shared_ptr are therefore both caught by the checks below.
    const auto* copy = std::any_cast<std::shared_ptr<PlayerData>>(&data);
    if (!copy || !*copy) engine::Log::Warning("DataPanel: opened without the server's copy");
    // Data is never left null, so Side and the confirm button can dereference it. Without a copy
    // the server column shows a default PlayerData.
    Data = copy && *copy ? *copy : std::make_shared<PlayerData>();
    ShowAni();
    // The cover may still be visible from an earlier showing, so it is hidden before the columns
    // are filled.
    NodeLookup::Show(CoverPanel, false);
    Side(Player(), PhoneLevelText, PhoneEnergyText, PhoneGoldText, PhoneDiamondText);
    Side(*Data, NetworkLevelText, NetworkEnergyText, NetworkGoldText, NetworkDiamondText);
}

void DataPanel::Side(const PlayerData& state, engine::Text* level, engine::Text* energy, engine::Text* gold,
                     engine::Text* diamond) const {
    const CanvasMgr* mgr = canvasMgr();
    // The level is the one value with a label: level 12 is written as the language row's text
    // followed by ": 12". Without a manager the label is empty and ": 12" remains.
    NodeLookup::Write(level, (mgr ? mgr->LanguageText(kLevelRow) : "") + ": " + std::to_string(state.Level));
    NodeLookup::Write(energy, state.Energy);
    NodeLookup::Write(gold, state.Gold);
    NodeLookup::Write(diamond, state.Diamond);
}

void DataPanel::OnClickedPhoneBtn() {
    // Status must be set before CoverPanelInit, which reads it to place the icons; the confirm
    // button reads it again later.
    Status = true;
    CoverPanelInit();
}

void DataPanel::OnClickedNetworkPanel() {
    Status = false;
    CoverPanelInit();
}

void DataPanel::CoverPanelInit() {
    ShowCoverPanel();
    // The two icons trade sides so that the state being kept is on the left. With Status true the
    // phone is at x = -95 and the network icon at 150; with Status false the phone is at 127 and
    // the network icon at -103.
    if (CoverPhoneIcon) CoverPhoneIcon->SetLocalPosition(Status ? engine::Vec3{-95, 76, 0} : engine::Vec3{127, 76, 0});
    if (CoverNetworkIcon) CoverNetworkIcon->SetLocalPosition(Status ? engine::Vec3{150, 74, 0} : engine::Vec3{-103, 74, 0});
}

void DataPanel::ShowCoverPanel() const {
    NodeLookup::Show(CoverPanel, true);
    if (!CoverPanelBg) return;
    // Stops a tween still running on this node, for example a closing one, which would otherwise
    // compete with the new one for the scale.
    engine::Tweens::Kill(CoverPanelBg);
    // The pop starts at half size: an InitScale of 1 grows from 0.5 to 1 in 0.4 seconds, passing a
    // little beyond 1 on the way because of the OutBack ease.
    CoverPanelBg->SetLocalScale(InitScale * 0.5f);
    // The completion callback holds a handle and a copy of the scale rather than `this`, so it
    // does nothing to the node if the node has gone by then.
    const engine::NodeHandle target = CoverPanelBg->handle();
    const engine::Vec3 end = InitScale;
    engine::Tweens::Scale(CoverPanelBg, end, 0.4f).SetEase(engine::Ease::OutBack).OnComplete([target, end] {
        if (engine::Node* n = target.get()) {
            engine::Tweens::Kill(n);
            n->SetLocalScale(end);
        }
    });
}

void DataPanel::CloseCoverPanel() const {
    // With no background node there is nothing to shrink, so the cover is hidden at once.
    if (!CoverPanelBg) return NodeLookup::Show(CoverPanel, false);
    engine::Tweens::Kill(CoverPanelBg, true);
    const engine::NodeHandle target = CoverPanelBg->handle();
    const engine::NodeHandle cover = CoverPanel ? CoverPanel->handle() : engine::NodeHandle();
    const engine::Handle<CanvasMgr> mgr = canvasMgr() ? canvasMgr()->handle<CanvasMgr>() : engine::Handle<CanvasMgr>();
    // The cover is hidden only when the shrink has finished; hiding it now would cut the animation
    // off. The three handles are resolved separately, so one missing object does not stop the work
    // on the others.
    engine::Tweens::Scale(CoverPanelBg, {0, 0, 0}, 0.25f).SetEase(engine::Ease::InCubic).OnComplete([target, cover, mgr] {
        if (CanvasMgr* m = mgr.get()) m->HideTopMask();
        if (engine::Node* n = target.get()) engine::Tweens::Kill(n);
        NodeLookup::Show(cover.get(), false);
    });
}

void DataPanel::OnClickedCloseCoverPanelBtn() const { CloseCoverPanel(); }

void DataPanel::OnClickedCoverBtn() {
    // Status false means the server's copy wins. The login is patched into Data before Replace
    // takes it, and Replace comes before the restart so that the restart finds the new state.
    if (!Status) {
        // The copy holds the login of the phone that uploaded it; the restart must sign in with
        // the one just made here, or the server refuses its stale token.
        Data->UserLoginSave = Player().UserLoginSave;
        PlayerStateSwap::Replace(Data);
        NetworkCoverPhone();
        return;
    }
    // Here the device's state wins and has to reach the server. The indicator stays up until one
    // of the two callbacks below takes it down.
    if (CanvasMgr* mgr = canvasMgr()) mgr->WaitStatus(true);
    const engine::Handle<DataPanel> self = handle<DataPanel>();
    NetworkMgr::getInstance()->GetAddUserGameProgress(
        [self] {
            if (DataPanel* panel = self.get()) panel->AddUserGameProgressSuccess();
        },
        [self] {
            if (DataPanel* panel = self.get()) panel->AddUserGameProgressFail();
        });
}

// Nothing changes in the local state, since the device's side was the one kept; what remains is to
// close, end the wait and refresh the settings panel.
void DataPanel::AddUserGameProgressSuccess() {
    OnClickedCloseBtn();
    if (CanvasMgr* mgr = canvasMgr()) mgr->WaitStatus(false);
    AccountOpeners::RefreshSettingPanel(canvasMgr());
}

void DataPanel::AddUserGameProgressFail() {
    OnClickedCloseBtn();
    CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        mgr->WaitStatus(false);
        // The failure is reported in a tip panel with its title, text and button given as language
        // rows. No retry is passed, unlike the openers that go through the network error panel.
        AccountOpeners::ShowLoginTipPanel(*mgr, {kCannotKeepRow, kCannotKeepDescRow, kOkRow, false, nullptr});
    }
    // Called outside the manager check because RefreshSettingPanel accepts a null manager.
    AccountOpeners::RefreshSettingPanel(canvasMgr());
}

void DataPanel::NetworkCoverPhone() const { PlayerStateSwap::Restart(); }


}  // namespace game
