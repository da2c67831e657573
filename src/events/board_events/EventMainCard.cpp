/*
 * Runs the event's card on the order strip: its energy count, its visibility and its click. Init
 * fills the card and ties the click to the event's spec; UpdateProgress and UpdateTime can be
 * called again on their own to refresh it. The click compares the player's level with the
 * schedule's before it opens the board.
 */
#include "events/board_events/EventMainCard.h"

#include <string>

#include "board/CheckerboardPanel.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "engine/Node.h"
#include "events/board_events/BoardEventRow.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {

engine::Node* EventMainCard::Find(engine::Node& strip, const BoardEventRow& spec) {
    return strip.Find("ContentSize/" + spec.name + "TaskItem");
}

// Gives 0 when the director, the schedule or its info is absent, so the level check in
// OnClickedBtn then holds back no player of level 0 or above.
int EventMainCard::MinLevel(const BoardEventRow& spec) {
    const GameMgr* director = GameMgr::getInstance();
    const auto& info = director && spec.schedule ? director->*spec.schedule : nullptr;
    return info ? info->Level : 0;
}

void EventMainCard::Init(engine::Node& card, const BoardEventRow& spec) {
    UpdateProgress(card);
    UpdateTime(card, spec);
    const BoardEventRow* row = &spec;
    // Old listeners are removed first, so repeated Init calls leave one handler. It keeps a
    // pointer to the spec, which must outlive the card.
    ExtendTools::AddListener(ExtendTools::RemoveAllListener(&card), [row] { OnClickedBtn(*row); });
}

void EventMainCard::UpdateProgress(engine::Node& card) {
    const int energy = Player().ActivityEnergy;
    NodeLookup::WriteText(card.Find("CountText"), "<sprite=0> " + std::to_string(energy));
    // The count and its red mark disappear together at zero energy.
    NodeLookup::Show(card.Find("CountText"), energy > 0);
    NodeLookup::Show(card.Find("CountRed"), energy > 0);
}

void EventMainCard::UpdateTime(engine::Node& card, const BoardEventRow& spec) {
    const Interface* hud = Interface::getInstance();
    card.SetActive(hud && hud->*spec.stage == ActivityStage::Ing);
}

void EventMainCard::OnClickedBtn(const BoardEventRow& spec) {
    const Interface* hud = Interface::getInstance();
    CanvasMgr* mgr = hud ? hud->canvasMgr() : nullptr;
    if (!mgr) return;
    // A level equal to the minimum passes. Below it, the event's complete panel opens instead of
    // the board, with Alice's as the fallback for other activities.
    if (Player().Level < MinLevel(spec)) {
        if (spec.activity == BoardEventRow::Wizard().activity) mgr->ShowWizardCompletePanel(false, nullptr);
        else if (spec.activity == BoardEventRow::Easter().activity) mgr->ShowEasterCompletePanel(false, nullptr);
        else mgr->ShowAliceCompletePanel(false, nullptr);
        return;
    }
    // An open main board is closed before the event's board is shown.
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->ClosePanel();
    BoardEventRow::Open(mgr, spec.showBoard);
}

}  // namespace game
