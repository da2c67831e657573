/*
 * Signs the player in with a platform account and settles which progress goes with it. A tap on
 * either button runs Begin and then the platform login; success stores the login and asks the
 * server whether it is the account's first, which leads to FirstLogin or to FetchProgress. The
 * wait state raised in Begin is lowered in each end of the chain: FirstLogin,
 * UserGameProgressSuccess and UserLoginFail. Network and platform callbacks hold a handle and look
 * the panel up again, so an answer for a panel that is gone is dropped.
 */
#include "hud/account/LoginPanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "hud/account/AccountOpeners.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 56;
constexpr int kFirstDescRow = 63;
constexpr int kDescRow = 259;
constexpr int kAppleRow = 60;
constexpr int kGoogleRow = 61;
constexpr int kSignedInRow = 64;
constexpr int kOkRow = 46;
constexpr int kFailedRow = 67;

bool OnIos() { return PlatfromMgr::getInstance()->BackPlatfromType(PlatformType::IOS); }

}  // namespace

const PartTable<LoginPanel>& LoginPanel::Parts() {
    // Built on the first call and shared by every instance, which works because the entries hold
    // member pointers and Bind supplies the object.
    static const PartTable<LoginPanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &LoginPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &LoginPanel::DescText, PartKind::Text),
        ComponentPart<engine::Text>("bg/AppleBtn/text", &LoginPanel::AppleBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/GoogleBtn/text", &LoginPanel::GoogleBtnText, PartKind::Text),
        NodePart("bg/AppleBtn", &LoginPanel::AppleBtn),
        NodePart("bg/GoogleBtn", &LoginPanel::GoogleBtn),
        ButtonPart("bg/AppleBtn", &LoginPanel::OnClickedAppleBtn),
        ButtonPart("bg/GoogleBtn", &LoginPanel::OnClickedGoogleBtn),
        ButtonPart<LoginPanel>("bg/CloseBtn", &LoginPanel::OnClickedCloseBtn),
    });
    return table;
}

void LoginPanel::AwakeInit() { Parts().Bind(*this, *node()); }

void LoginPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null for anything but a bool, so opening without one
    // hides the description instead of throwing.
    const auto* showDesc = std::any_cast<bool>(&data);
    ShowAni();
    const bool ios = OnIos();
    NodeLookup::Show(AppleBtn, ios);
    NodeLookup::Show(GoogleBtn, !ios);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, showDesc && *showDesc);
    if (const CanvasMgr* mgr = canvasMgr()) {
        const PlayerData& player = Player();
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        // Row 63 needs both OperateData and its firstLogin flag; a player without OperateData gets
        // row 259.
        NodeLookup::Write(DescText, mgr->LanguageText(player.OperateData && player.OperateData->firstLogin ? kFirstDescRow : kDescRow));
        NodeLookup::Write(AppleBtnText, mgr->LanguageText(kAppleRow));
        NodeLookup::Write(GoogleBtnText, mgr->LanguageText(kGoogleRow));
    }
}

void LoginPanel::Begin() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->WaitStatus(true);
    // This shares the current login object. UserLoginSuccess puts a new object in its place rather
    // than editing this one, so the guest's values stay intact for UserLoginFail.
    guest_ = Player().UserLoginSave;
}

void LoginPanel::OnClickedGoogleBtn() {
    Begin();
    const engine::Handle<LoginPanel> self = handle<LoginPanel>();
    PlatfromMgr::getInstance()->UserGoogleLogin(
        [self](const UserLoginSave& login) {
            if (LoginPanel* panel = self.get()) panel->UserLoginSuccess(login);
        },
        [self] {
            if (LoginPanel* panel = self.get()) panel->UserLoginFail();
        });
}

void LoginPanel::OnClickedAppleBtn() {
    Begin();
    const engine::Handle<LoginPanel> self = handle<LoginPanel>();
    PlatfromMgr::getInstance()->UserApplerLogin(
        [self](const UserLoginSave& login) {
            if (LoginPanel* panel = self.get()) panel->UserLoginSuccess(login);
        },
        [self] {
            if (LoginPanel* panel = self.get()) panel->UserLoginFail();
        });
}

void LoginPanel::UserLoginSuccess(const UserLoginSave& login) {
    PlayerData& player = Player();
    player.UserLoginSave = std::make_shared<UserLoginSave>(login);
    player.UserLoginSave->hasSignIn = true;
    if (player.OperateData) player.OperateData->firstLogin = false;
    const engine::Handle<LoginPanel> self = handle<LoginPanel>();
    NetworkMgr::getInstance()->GetIsFirstLogin(
        [self] {
            if (LoginPanel* panel = self.get()) panel->FirstLogin();
        },
        [self] {
            if (LoginPanel* panel = self.get()) panel->FetchProgress();
        });
}

void LoginPanel::FirstLogin() {
    // From here the new login stands, so the guest's must not be kept for a later failure to
    // restore.
    guest_.reset();
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->WaitStatus(false);
    // The diamonds are credited as their flight starts.
    UtilTools::getInstance().GetReward({0, 0, 0}, {CommodityType::Diamond, 0, kFirstLoginDiamonds}, 0);
    // The description is row 60 on iOS and row 61 elsewhere. The null action means the tip's
    // button does nothing but close it.
    if (mgr) AccountOpeners::ShowLoginTipPanel(*mgr, {kSignedInRow, OnIos() ? kAppleRow : kGoogleRow, kOkRow, true, nullptr});
    OnClickedCloseBtn();
    AccountOpeners::RefreshSettingPanel(canvasMgr());
    // Saving waits until the login is replaced and the reward credited, so both are in the data
    // before the upload is requested.
    PlayerDataManager::Save();
    NetworkMgr::getInstance()->GetAddUserGameProgress(nullptr, nullptr);
}

void LoginPanel::FetchProgress() {
    const engine::Handle<LoginPanel> self = handle<LoginPanel>();
    NetworkMgr::getInstance()->GetUserGameProgress(
        [self](std::shared_ptr<PlayerData> data) {
            if (LoginPanel* panel = self.get()) panel->UserGameProgressSuccess(std::move(data));
        },
        [self] {
            if (LoginPanel* panel = self.get()) panel->UserLoginFail();
        });
}

void LoginPanel::UserGameProgressSuccess(std::shared_ptr<PlayerData> data) {
    guest_.reset();
    PlayerDataManager::Save();
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->WaitStatus(false);
    // The callback owns its share of the fetched data, which keeps it alive until the hiding is
    // done. With data the player goes on to the data panel; with null only the settings panel is
    // refreshed.
    HideAni([this, data = std::move(data)] {
        DisableInit();
        node()->SetActive(false);
        CanvasMgr* m = canvasMgr();
        if (!data) AccountOpeners::RefreshSettingPanel(canvasMgr());
        else if (m) AccountOpeners::ShowDataPanel(*m, data);
    });
}

void LoginPanel::UserLoginFail() {
    // A failed platform login puts back the same object, while a failed progress fetch really
    // swaps the account's login out. The save below has to follow, or the stored data would still
    // name the account.
    if (guest_) Player().UserLoginSave = std::move(guest_);
    guest_.reset();
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->WaitStatus(false);
        mgr->ShowText(kFailedRow);
    }
    AccountOpeners::RefreshSettingPanel(canvasMgr());
}


}  // namespace game
