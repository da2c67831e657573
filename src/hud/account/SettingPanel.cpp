/*
 * Shows the player's settings and account data, and routes the buttons to other panels, web pages
 * or the sign-out. AwakeInit binds the nodes and writes the fixed labels once, while Init redraws
 * whatever depends on the player at each opening. The switch handlers change the settings record
 * in place and then redraw from it, so the record, not the nodes, holds the truth. Signing out
 * goes through a confirmation tip, then replaces the login record, saves and restarts through the
 * loading scene.
 */
#include "hud/account/SettingPanel.h"

#include <memory>
#include <string>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "hud/account/AccountOpeners.h"
#include "hud/account/LoginTipData.h"
#include "hud/account/PlayerStateSwap.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/UpdatePanel.h"

namespace game {
namespace {

constexpr int kTitleRow = 55;
constexpr int kLanguageRow = 95;
constexpr int kFaqRow = 3032;
constexpr int kPageRow = 287;
constexpr int kPrivacyRow = 59;
constexpr int kGiftCodeRow = 892;
constexpr int kDeleteRow = 3068;
constexpr int kSignOutRow = 65;
constexpr int kSignInRow = 56;
constexpr int kCopiedRow = 80;
constexpr int kChangedRow = 81;
constexpr int kOkRow = 46;
constexpr int kSignOutAndroidRow = 256;
constexpr int kSignOutIosRow = 257;
constexpr int kMoreGamesRow = 258;
// Labels that no field holds: the five switches and the more-games button.
constexpr std::pair<const char*, int> kLabels[] = {{"bg/MusicText", 31013},   {"bg/SoundText", 31014},
                                                   {"bg/VibrateText", 31015}, {"bg/PlotText", 31016},
                                                   {"bg/GuideText", 31017},   {"bg/MoreGameBtn/text", kMoreGamesRow}};
constexpr const char* kDefaultContentUrl = "https://content.mergetown.invalid";
constexpr const char* kPagePath = "/v1/index/otherGameContent/itemid/167";
constexpr const char* kPrivacyPath = "/v1/index/otherGameContent/itemid/168";

// Returns a reference, so the handlers that write through it change the player's own settings and
// not a copy.
SettingData& Settings() { return RecordOf(Player().SettingData); }

void OpenPage(const char* path) {
    // The stored address takes precedence over the default. The paths begin with a slash, so the
    // stored address should end without one.
    UpdatePanel::OpenUrl(engine::Prefs::GetString(SettingPanel::kContentUrlSetting, kDefaultContentUrl) + path);
}

}  // namespace

const PartTable<SettingPanel>& SettingPanel::Parts() {
    // The table is a local static, built at the first call and shared by all later ones. The text
    // nodes listed in kLabels are not bound here; AwakeInit finds them by path.
    static const PartTable<SettingPanel> table(kName, {
        NodePart("bg/MusicBtn/MusicLine", &SettingPanel::MusicLine),
        NodePart("bg/SoundBtn/SoundLine", &SettingPanel::SoundLine),
        NodePart("bg/VibrateBtn/VibrateLine", &SettingPanel::VibrateLine),
        NodePart("bg/PlotBtn/PlotLine", &SettingPanel::PlotLine),
        NodePart("bg/GuideBtn/GuideLine", &SettingPanel::GuideLine),
        ComponentPart<engine::Text>("bg/TitleText", &SettingPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/SignBtn/text", &SettingPanel::SignBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/LanguageBtn/text", &SettingPanel::LanguageBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/MoreBtn/text", &SettingPanel::MoreBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/ClearBtn/text", &SettingPanel::ClearBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/PrivacyBtn/text", &SettingPanel::PrivacyBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DeleteBtn/text", &SettingPanel::DeleteBtnText, PartKind::Text),
        ComponentPart<engine::Text>("bg/VersionText", &SettingPanel::VersionText, PartKind::Text),
        ComponentPart<engine::Text>("bg/ExchangeBtn/text", &SettingPanel::ExchangeText, PartKind::Text),
        ComponentPart<engine::Text>("bg/IdText", &SettingPanel::IdText, PartKind::Text),
        ComponentPart<engine::Text>("bg/NameInput/Placeholder", &SettingPanel::NamePlaceholderText, PartKind::Text),
        ComponentPart<engine::InputField>("bg/NameInput", &SettingPanel::NameText, PartKind::Node),
        ComponentPart<engine::Image>("bg/HeadBtn/HeadMask/HeadIcon", &SettingPanel::HeadIcon, PartKind::Image),
        ComponentPart<engine::Image>("bg/HeadBtn/FrameIcon", &SettingPanel::FrameIcon, PartKind::Image),
        NodePart("bg/SignBtn/SignRewardTip", &SettingPanel::SignRewardTip),
        NodePart("bg/MoreGameBtn", &SettingPanel::MoreGameBtn),
        ButtonPart("bg/HeadBtn", &SettingPanel::OnClickedHeadBtn),
        ButtonPart("bg/CopyBtn", &SettingPanel::OnClickedCopyBtn),
        ButtonPart("bg/EditBtn", &SettingPanel::OnClickedEditBtn),
        ButtonPart("bg/SignBtn", &SettingPanel::OnClickedSignBtn),
        ButtonPart("bg/LanguageBtn", &SettingPanel::OnClickedLanguageBtn),
        ButtonPart("bg/MoreBtn", &SettingPanel::OnClickedMoreBtn),
        ButtonPart("bg/MoreGameBtn", &SettingPanel::OnClickedMoreGameBtn),
        ButtonPart("bg/MusicBtn", &SettingPanel::OnClickedMusicBtn),
        ButtonPart("bg/SoundBtn", &SettingPanel::OnClickedSoundBtn),
        ButtonPart("bg/VibrateBtn", &SettingPanel::OnClickedVibrateBtn),
        ButtonPart("bg/PlotBtn", &SettingPanel::OnClickedPlotBtn),
        ButtonPart("bg/GuideBtn", &SettingPanel::OnClickedGuideBtn),
        ButtonPart("bg/ClearBtn", &SettingPanel::OnClickedClearBtn),
        ButtonPart("bg/PrivacyBtn", &SettingPanel::OnClickedPrivacyBtn),
        ButtonPart("bg/ExchangeBtn", &SettingPanel::OnClickedExchangeBtn),
        ButtonPart("bg/DeleteBtn", &SettingPanel::OnClickedDeleteBtn),
        ButtonPart<SettingPanel>("bg/CloseBtn", &SettingPanel::OnClickedCloseBtn),
    });
    return table;
}

void SettingPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(LanguageBtnText, mgr->LanguageText(kLanguageRow));
        NodeLookup::Write(MoreBtnText, mgr->LanguageText(kFaqRow));
        NodeLookup::Write(ClearBtnText, mgr->LanguageText(kPageRow));
        NodeLookup::Write(PrivacyBtnText, mgr->LanguageText(kPrivacyRow));
        NodeLookup::Write(ExchangeText, mgr->LanguageText(kGiftCodeRow));
        NodeLookup::Write(DeleteBtnText, mgr->LanguageText(kDeleteRow));
        for (const auto& [path, row] : kLabels) NodeLookup::WriteText(node()->Find(path), mgr->LanguageText(row));
    }
    // This stands outside the manager check because the version does not come from the language
    // table.
    NodeLookup::Write(VersionText, "v." + PlatfromMgr::getInstance()->GetVsersionName());
}

void SettingPanel::Init(const std::any& data) {
    // Only a bool that is true plays the animation; empty data or another type fills the panel
    // without it.
    const auto* animate = std::any_cast<bool>(&data);
    DrawSwitches();
    SetHead();
    const PlayerData& player = Player();
    // The current name is shown as the placeholder behind an empty input, so typing starts from a
    // blank field. SetTextWithoutNotify clears that field without raising its change event.
    NodeLookup::Write(NamePlaceholderText, Settings().Name);
    if (NameText) NameText->SetTextWithoutNotify("");
    // The login record may be absent; the id is then blank and the button offers to sign in.
    const UserLoginSave* login = player.UserLoginSave.get();
    NodeLookup::Write(IdText, login ? login->userid : "");
    NodeLookup::Show(SignRewardTip, player.OperateData && player.OperateData->firstLogin);
    // OnClickedSignBtn tests the same condition, so keep the two in step or the label will promise
    // the wrong action.
    if (const CanvasMgr* mgr = canvasMgr())
        NodeLookup::Write(SignBtnText, mgr->LanguageText(login && login->hasSignIn ? kSignOutRow : kSignInRow));
    if (animate && *animate) ShowAni();
    // The more-games button is hidden while the iOS check flag is set.
    NodeLookup::Show(MoreGameBtn, !ConfigMgr::IsIosCheck);
}

void SettingPanel::SetHead() const {
    const SettingData& settings = Settings();
    // The index becomes part of the icon path, so a HeadIndex of 3 loads "icon/head_icon_3". A
    // missing image passes a null node to SetIcon.
    NodeLookup::SetIcon(HeadIcon ? HeadIcon->node() : nullptr, "icon/head_icon_" + std::to_string(settings.HeadIndex));
    NodeLookup::SetIcon(FrameIcon ? FrameIcon->node() : nullptr, "icon/frame_icon_" + std::to_string(settings.FrameIndex));
}

void SettingPanel::DrawSwitches() const {
    const SettingData& s = Settings();
    // Each line node marks a switch that is off, hence the negation: with Music false, MusicLine
    // is shown.
    NodeLookup::Show(MusicLine, !s.Music);
    NodeLookup::Show(SoundLine, !s.Sound);
    NodeLookup::Show(VibrateLine, !s.Vibrate);
    NodeLookup::Show(PlotLine, !s.Plot);
    NodeLookup::Show(GuideLine, !s.Guide);
}

// Takes a row number of the language table, not a text, and does nothing without a canvas manager.
void SettingPanel::Toast(int row) const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowText(row);
}

// Opens a panel by its registered name, so the string must match that panel's kName, as
// "QuestionPanel" does.
void SettingPanel::Open(const char* panel) {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowPlainPanel(panel);
}

void SettingPanel::OnClickedMusicBtn() {
    // A reference to the field, so flipping it changes the record, and the calls below all see the
    // new value.
    bool& on = Settings().Music;
    on = !on;
    // The argument is the new on state: true means the music has just been turned on, despite the
    // word mute in the method's name.
    if (SoundManager* sound = SoundManager::getInstance()) sound->SwitchBGMMute(on);
    DrawSwitches();
    Toast(on ? 73 : 72);
}

void SettingPanel::OnClickedSoundBtn() {
    bool& on = Settings().Sound;
    on = !on;
    if (SoundManager* sound = SoundManager::getInstance()) {
        // The switch comes before the click sound, so the sound is requested under the new
        // setting.
        sound->SwitchSoundMute(on);
        sound->PlaySound("ButtonClick");
    }
    DrawSwitches();
    Toast(on ? 75 : 74);
}

void SettingPanel::OnClickedVibrateBtn() {
    // Unlike the music, sound and guide switches, this one and the plot switch show no toast.
    Settings().Vibrate = !Settings().Vibrate;
    DrawSwitches();
}

void SettingPanel::OnClickedPlotBtn() {
    Settings().Plot = !Settings().Plot;
    DrawSwitches();
}

void SettingPanel::OnClickedGuideBtn() {
    bool& on = Settings().Guide;
    on = !on;
    DrawSwitches();
    // Here the lower row belongs to on; for music and sound the higher one does.
    Toast(on ? 937 : 938);
}

void SettingPanel::OnClickedHeadBtn() { Open("HeadPanel"); }

void SettingPanel::OnClickedCopyBtn() {
    const UserLoginSave* login = Player().UserLoginSave.get();
    PlatfromMgr::getInstance()->Copy(login ? login->userid : "");
    Toast(kCopiedRow);
}

void SettingPanel::OnClickedEditBtn() {
    // The text must be read before the field is cleared below. The placeholder then takes over the
    // new name, which returns the panel to the look Init gives it.
    Settings().Name = NameText ? NameText->text() : "";
    NodeLookup::Write(NamePlaceholderText, Settings().Name);
    if (NameText) NameText->SetTextWithoutNotify("");
    Toast(kChangedRow);
}

void SettingPanel::OnClickedSignBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    const UserLoginSave* login = Player().UserLoginSave.get();
    // Without a signed-in account the button leads to the login panel, and nothing below runs.
    if (!login || !login->hasSignIn) return mgr->ShowLoginPanel(true);
    // Sent before the tip appears, so it goes out even if the player then backs out. Both
    // callbacks are null, so the sign-out does not wait for its result.
    NetworkMgr::getInstance()->GetAddUserGameProgress(nullptr, nullptr);
    const bool ios = PlatfromMgr::getInstance()->BackPlatfromType(PlatformType::IOS);
    // The title reuses the button's own row, and the description is row 257 on iOS and 256
    // elsewhere. SignOut is handed over as the tip's callback and does not run here.
    LoginTipData tip{kSignOutRow, ios ? kSignOutIosRow : kSignOutAndroidRow, kOkRow, false, [this] { SignOut(); }};
    AccountOpeners::ShowLoginTipPanel(*mgr, std::move(tip));
}

// Only the login goes: the loading scene signs in as a new guest and the progress stays.
void SettingPanel::SignOut() {
    // A fresh record replaces the old one instead of clearing its fields, so a login pointer taken
    // earlier must not be used after this line.
    Player().UserLoginSave = std::make_shared<UserLoginSave>();
    // Saving has to come before the restart, so that the stored state already has the new login
    // record when the game starts again.
    PlayerDataManager::Save();
    // The mask blocks further clicks while the loading scene takes over.
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    PlayerStateSwap::Restart();
}

void SettingPanel::OnClickedLanguageBtn() { Open("LanguagePanel"); }
void SettingPanel::OnClickedMoreBtn() { Open("QuestionPanel"); }
void SettingPanel::OnClickedExchangeBtn() { Open("ExchangeCodePanel"); }
void SettingPanel::OnClickedDeleteBtn() { Open("LogoffPanel"); }

void SettingPanel::OnClickedMoreGameBtn() {
    if (CanvasMgr* mgr = canvasMgr()) AccountOpeners::ShowMoreGamePanel(*mgr);
}

// Despite the button's name nothing is cleared: it opens a content page, as the privacy button
// does with another path.
void SettingPanel::OnClickedClearBtn() const { OpenPage(kPagePath); }
void SettingPanel::OnClickedPrivacyBtn() const { OpenPage(kPrivacyPath); }

}  // namespace game
