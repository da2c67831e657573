/*
 * Runs the notice panels of several events from one table, matched by node name. The first Init
 * finds the row and writes the fixed texts; each Init then settles the ended state, starts the
 * countdown and shows the panel. UpdateCall fills the time text. When no name matches, row_ stays
 * null, so the later steps check it before use.
 */
#include "events/races/RaceNoticePanel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/RoleFigure.h"
#include "core/Activity.h"
#include "core/data/CharacterType.h"
#include "core/data/SeabedData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/EventStripCard.h"
#include "events/races/seabed/SeabedEvent.h"
#include "events/races/seabed/SeabedPanel.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {

// One notice: its panel, its event, its texts (0: none) and whether its countdown leads with
// the clock sprite.
struct RaceNoticeRow {
    const char* panel = "";
    int activity = 0;
    int title = 0;
    std::array<int, 3> descs{};
    int button = 0;
    bool clock = true;
    // Once the event has ended: the first description's row (0: the event still runs) and the
    // button hidden.
    int (*ended)() = nullptr;
    std::optional<CharacterType> role{};  // the character at "bg/Role"
};

namespace {

const std::vector<RaceNoticeRow>& Rows() {
    static const std::vector<RaceNoticeRow> rows = {
        {"SailboatNoticePanel", Id(Activity::Sailboat), 334, {335, 249, 336}, 0, false, nullptr, CharacterType::Jacob},
        {"SandNoticePanel", Id(Activity::Sand), 769, {770, 249, 0}, 0, true},
        {"BaileyNoticePanel", Id(Activity::Bailey), 357, {359, 358, 0}, 11, true, nullptr, CharacterType::Bailey},
        {"BlindboxNoticePanel", Id(Activity::Blindbox), 591, {249, 336, 0}, 0, false},
        {SeabedEvent::kNotice, Id(Activity::Seabed), SeabedPanel::kTitleRow, {367, 0, 0}, 236, true, [] {
             // While the event runs this yields 0, which tells Init to keep the usual text.
             return SeabedEvent::After() ? SeabedRules::EndRow(SeabedEvent::Configs(), SeabedEvent::Data().Count) : 0;
         }},
    };
    return rows;
}

}  // namespace

void RaceNoticePanel::FirstInit() {
    const std::string& name = node()->name();
    const auto& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&name](const RaceNoticeRow& r) { return name == r.panel; });
    if (it == rows.end()) {
        engine::Log::Error("RaceNoticePanel: no notice row is named ", name);
        return;
    }
    row_ = &*it;
    const engine::Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", row_->panel);
    TimeText = NodeLookup::TextAt(root, "bg/TimeText", row_->panel);
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, row_->title));
    for (size_t i = 0; i < DescText.size(); ++i) {
        // A 0 leaves the field null and looks up no node, so a panel with fewer descriptions, such
        // as Sand's with two, needs no third text.
        if (!row_->descs[i]) continue;
        DescText[i] = NodeLookup::TextAt(root, "bg/Desc" + std::to_string(i + 1) + "Text", row_->panel);
        NodeLookup::Write(DescText[i], PanelParts::Text(mgr, row_->descs[i]));
    }
    // The button does the same as the close button; a row with 0 here gets neither text nor
    // listener for it.
    if (row_->button) {
        BtnText = NodeLookup::TextAt(root, "bg/Btn/BtnText", row_->panel);
        NodeLookup::Write(BtnText, PanelParts::Text(mgr, row_->button));
        if (engine::Node* btn = root.Find("bg/Btn")) ListenTo(*btn, [this] { OnClickedCloseBtn(); });
    }
    if (engine::Node* close = root.Find("bg/CloseBtn")) ListenTo(*close, [this] { OnClickedCloseBtn(); });
}

void RaceNoticePanel::Init(const std::any&) {
    if (!row_) FirstInit();
    if (row_ && row_->ended) {
        // Asked at each opening, as the event may end between two of them. For Seabed, 0 writes
        // row 367 again and shows the button; another value replaces the text and hides the
        // button.
        const int end = row_->ended();
        NodeLookup::Write(DescText[0], PanelParts::Text(canvasMgr(), end ? end : row_->descs[0]));
        NodeLookup::Show(node()->Find("bg/Btn"), end == 0);
    }
    StartCountDown();
    ShowAni();
    if (row_ && row_->role) RoleFigure::Picture(node()->Find("bg/Role"), *row_->role);
}

void RaceNoticePanel::UpdateCall() {
    if (!row_) return;
    // Without the clock, the panel repeats the words of the event's own button on the HUD, so the
    // two agree at each update. With no HUD or no such button the text is empty.
    if (row_->clock) return EventStripCard::WriteTime(TimeText, row_->activity);
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(row_->activity) : nullptr;
    NodeLookup::Write(TimeText, button ? button->text() : std::string());
}

void RaceNoticePanel::OnClickedCloseBtn() {
    // The countdown stops before the base class closes the panel. RemoveBulletBox needs the row's
    // panel name, so a panel without a row skips that call but still closes.
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr(); mgr && row_) mgr->RemoveBulletBox(row_->panel);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
