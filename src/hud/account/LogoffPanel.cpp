/*
 * Deletes the account in steps: the first button opens a second page, a countdown there gives way
 * to the delete button, and that button sends the request. Failed requests are repeated up to
 * kAttempts before an error dialog offers another round. Success swaps the player data for an
 * empty one and restarts. DownTimeCount drives both the label and the end of the countdown, and
 * the top mask stays up from the tap on delete until Fail lowers it.
 */
#include "hud/account/LogoffPanel.h"

#include <memory>
#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "game/GameMgr.h"
#include "hud/account/AccountOpeners.h"
#include "hud/account/PlayerStateSwap.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"

namespace game {
namespace {

constexpr int kTitleRow = 3068;
constexpr int kDescRow = 3069;
constexpr int kDeleteRow = 3070;
constexpr int kCancelRow = 71;
// CountStep subtracts before it writes, so starting at 11 makes the first label read 10s, and the
// eleventh counted step reaches 0 and swaps the buttons.
constexpr int kStartCount = 11;
constexpr float kRestartDelay = 0.2f;

// With no GameMgr the clock counts as running, so the countdown cannot hang for want of one.
bool ClockRuns() {
    const GameMgr* director = GameMgr::getInstance();
    return !director || director->GetUpdateWholeTime();
}

}  // namespace

const PartTable<LogoffPanel>& LogoffPanel::Parts() {
    static const PartTable<LogoffPanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &LogoffPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &LogoffPanel::DescText, PartKind::Text),
        NodePart("bg/One", &LogoffPanel::One),
        NodePart("bg/Two", &LogoffPanel::Two),
        ComponentPart<engine::Text>("bg/One/LogoffBtn/text", &LogoffPanel::BtnText, PartKind::Text),
        NodePart("bg/Two/Btn1", &LogoffPanel::Btn1),
        ComponentPart<engine::Text>("bg/Two/Btn1/text", &LogoffPanel::Btn1Text, PartKind::Text),
        NodePart("bg/Two/Btn2", &LogoffPanel::Btn2),
        ComponentPart<engine::Text>("bg/Two/Btn2/text", &LogoffPanel::Btn2Text, PartKind::Text),
        ComponentPart<engine::Text>("bg/Two/Btn3/text", &LogoffPanel::Btn3Text, PartKind::Text),
        ButtonPart("bg/One/LogoffBtn", &LogoffPanel::OnClickedLogoffBtn),
        ButtonPart("bg/Two/Btn2", &LogoffPanel::OnClickedDeleteBtn),
        ButtonPart<LogoffPanel>("bg/Two/Btn3", &LogoffPanel::OnClickedCloseBtn),
        ButtonPart<LogoffPanel>("bg/CloseBtn", &LogoffPanel::OnClickedCloseBtn),
    });
    return table;
}

void LogoffPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(BtnText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(DescText, mgr->LanguageText(kDescRow));
        NodeLookup::Write(Btn2Text, mgr->LanguageText(kDeleteRow));
        NodeLookup::Write(Btn3Text, mgr->LanguageText(kCancelRow));
    }
}

void LogoffPanel::Init(const std::any&) {
    ShowAni();
    // Each opening goes back to the first page, since the panel may have been closed on the
    // second.
    NodeLookup::Show(One, true);
    NodeLookup::Show(Two, false);
}

void LogoffPanel::OnClickedLogoffBtn() {
    NodeLookup::Show(One, false);
    NodeLookup::Show(Two, true);
    NodeLookup::Show(Btn1, true);
    NodeLookup::Show(Btn2, false);
    DownTimeCount = kStartCount;
    // The condition reads the member, so the countdown ends on the step where CountStep brings it
    // to 0.
    Countdown::StartOn(*this, [this] { CountStep(); }, true, [this] { return DownTimeCount >= 1; });
}

void LogoffPanel::CountStep() {
    // A stopped clock skips the step without lowering the count, so the remaining seconds wait
    // until it runs again.
    if (!ClockRuns()) return;
    DownTimeCount -= 1;
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(Btn1Text, (mgr ? mgr->LanguageText(kDeleteRow) : "") + "(" + std::to_string(DownTimeCount) + "s)");
    if (DownTimeCount >= 1) return;
    NodeLookup::Show(Btn1, false);
    NodeLookup::Show(Btn2, true);
}

void LogoffPanel::OnClickedDeleteBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    // Each tap, and each retry from the error dialog, gets a full set of attempts.
    attempts_ = 0;
    SendDeletion();
}

// Without a user id the server client sends nothing, so the player hears at once.
void LogoffPanel::SendDeletion() {
    if (!UtilTools::getInstance().LoginUserIdExit()) return Fail();
    ++attempts_;
    const engine::Handle<LogoffPanel> self = handle<LogoffPanel>();
    NetworkMgr::getInstance()->GetCancelAccount(
        [self] {
            if (LogoffPanel* panel = self.get()) panel->Success();
        },
        [self] {
            LogoffPanel* panel = self.get();
            if (!panel) return;
            // attempts_ is raised before sending, so with a limit of 3 the first and second
            // failures send again and the third goes to Fail.
            if (panel->attempts_ < kAttempts) panel->SendDeletion();
            else panel->Fail();
        });
}

void LogoffPanel::Success() {
    // Tweens and the countdown stop before the player data is replaced. Replace has to come before
    // Restart so that the game starts again on the empty data.
    engine::Tweens::KillAll();
    Countdown::StopOn(*this);
    ExtendTools::SetTimeOut(this, [] {
        PlayerStateSwap::Replace(std::make_shared<PlayerData>());
        PlayerStateSwap::Restart();
    }, kRestartDelay);
}

// The retries are spent: the mask comes down and the player may try again.
void LogoffPanel::Fail() {
    engine::Log::Warning("LogoffPanel: the account deletion did not go through");
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->HideTopMask();
    const engine::Handle<LogoffPanel> self = handle<LogoffPanel>();
    // The retry goes through the button handler rather than SendDeletion, which raises the mask
    // again and resets the attempts.
    AccountOpeners::ShowNetworkErrorPanel(*mgr, [self] {
        if (LogoffPanel* panel = self.get()) panel->OnClickedDeleteBtn();
    });
}

void LogoffPanel::OnClickedCloseBtn() {
    // Without this the countdown could go on stepping for a panel that is already closed.
    Countdown::StopOn(*this);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
