/*
 * Sends the typed code to the server and hands the answer to one of two endings. A tap raises the
 * wait status and starts one request with a callback for rewards and one for an error code.
 * Success pays the list, saves and shows it; Fail shows a text row. Both lower the wait status and
 * close the panel, so each attempt ends the screen and another try means opening it again.
 */
#include "hud/account/ExchangeCodePanel.h"

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTitleRow = 892;
constexpr int kBtnRow = 894;
constexpr int kDescRow = 893;

}  // namespace

const PartTable<ExchangeCodePanel>& ExchangeCodePanel::Parts() {
    static const PartTable<ExchangeCodePanel> table(kName, {
        ComponentPart<engine::Text>("bg/TitleText", &ExchangeCodePanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/ExchangeBtn/text", &ExchangeCodePanel::BtnText, PartKind::Text),
        ComponentPart<engine::InputField>("bg/FieldText", &ExchangeCodePanel::FieldText, PartKind::Node),
        ComponentPart<engine::Text>("bg/FieldText/Placeholder", &ExchangeCodePanel::PlaceholderText, PartKind::Text),
        ComponentPart<engine::Text>("bg/Desc1Text", &ExchangeCodePanel::Desc1Text, PartKind::Text),
        ButtonPart("bg/ExchangeBtn", &ExchangeCodePanel::OnClickedExchangeBtn),
        ButtonPart<ExchangeCodePanel>("bg/CloseBtn", &ExchangeCodePanel::OnClickedCloseBtn),
    });
    return table;
}

void ExchangeCodePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(BtnText, mgr->LanguageText(kBtnRow));
        NodeLookup::Write(Desc1Text, mgr->LanguageText(kDescRow));
    }
}

void ExchangeCodePanel::Init(const std::any&) {
    ShowAni();
    NodeLookup::Write(PlaceholderText, "");
}

// Without a user id the server client sends nothing; the player is told the code did not go.
void ExchangeCodePanel::OnClickedExchangeBtn() {
    if (!UtilTools::getInstance().LoginUserIdExit()) return Fail(kNoAnswerRow);
    if (CanvasMgr* mgr = canvasMgr()) mgr->WaitStatus(true);
    // The callbacks hold a handle rather than `this`, because the answer comes later and the panel
    // may be closed by then; a handle that yields null makes them do nothing.
    const engine::Handle<ExchangeCodePanel> self = handle<ExchangeCodePanel>();
    NetworkMgr::getInstance()->GetReceivedWords(
        [self](const std::vector<CommodityItem>& list) {
            if (ExchangeCodePanel* panel = self.get()) panel->Success(list);
        },
        [self](int code) {
            if (ExchangeCodePanel* panel = self.get()) panel->Fail(code);
        },
        FieldText ? FieldText->text() : "");
}

void ExchangeCodePanel::Success(const std::vector<CommodityItem>& list) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->WaitStatus(false);
    // The rewards are applied before Save so that the save includes them, and the reward panel
    // comes last, once the result is stored.
    UtilTools::getInstance().GetRewardList(list);
    PlayerDataManager::Save();
    if (mgr) mgr->ShowGetPiecePanel(list, nullptr, kRewardPanelKind);
    OnClickedCloseBtn();
}

void ExchangeCodePanel::Fail(int code) {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->WaitStatus(false);
        // A positive code is used directly as the language row to show, while zero or a negative
        // one falls back to kNoAnswerRow: 70 shows row 70, -1 shows row 67.
        mgr->ShowText(code > 0 ? code : kNoAnswerRow);
    }
    OnClickedCloseBtn();
}

}  // namespace game
