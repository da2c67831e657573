/*
 * Shows a finished race series as a grid of place pictures, for panels that differ only by their
 * table row. The first Init finds the row by node name, writes the texts and hooks up the close
 * button. The row then decides whether the list is built once at that point or after ShowAni at
 * each opening. When no row matches, row_ stays null and the list is skipped.
 */
#include "events/races/RaceEndPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/SailboatData.h"
#include "core/data/SandData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/PanelParts.h"

namespace game {

// One end list: its panel, its texts, its places, the list's width, least height and place,
// and whether it is built at every opening or once.
struct RaceEndRow {
    const char* panel = "";
    int title = 0;
    std::array<int, 3> descs{};
    // A function rather than a pointer to the list, so the record is looked up when the list is
    // built, not when the table is.
    const std::vector<int>& (*places)() = nullptr;
    float width = 0;
    int least = 0;
    float y = 0;
    bool everyOpening = false;
};

namespace {

const std::vector<RaceEndRow>& Rows() {
    static const std::vector<RaceEndRow> rows = {
        {"SailboatEndPanel", 334, {345, 343, 344}, []() -> const std::vector<int>& { return RecordOf(Player().SailboatData).RankList; },
         536, 236, 118, false},
        {"SandEndPanel", 769, {344, 343, 344}, []() -> const std::vector<int>& { return RecordOf(Player().SandData).RankList; }, 550,
         306, 0, true},
    };
    return rows;
}

}  // namespace

// Rounds up to whole rows and leaves off the gap below the last one: 9 entries make 3 rows and a
// height of 352, while 4 make 104 and give way to a least of 236. No entries come to -20, so
// `least` applies there too.
int RaceEndPanel::ContentHeight(int entries, int least) {
    const int rows = (entries + kPerRow - 1) / kPerRow;
    return std::max(rows * kRowHeight - kRowGap, least);
}

void RaceEndPanel::FirstInit() {
    const std::string& name = node()->name();
    const auto& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&name](const RaceEndRow& r) { return name == r.panel; });
    if (it == rows.end()) {
        engine::Log::Error("RaceEndPanel: no end row is named ", name);
        return;
    }
    // The table is static and constant, so a pointer into it stays good for the panel's life.
    row_ = &*it;
    const engine::Node& root = *node();
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(NodeLookup::TextAt(root, "bg/TitleText", row_->panel), PanelParts::Text(mgr, row_->title));
    for (size_t i = 0; i < row_->descs.size(); ++i)
        NodeLookup::Write(NodeLookup::TextAt(root, "bg/Desc" + std::to_string(i + 1) + "Text", row_->panel),
                          PanelParts::Text(mgr, row_->descs[i]));
    if (engine::Node* close = root.Find("bg/CloseBtn")) ListenTo(*close, [this] { OnClickedCloseBtn(); });
    if (!row_->everyOpening) ListInit();
}

void RaceEndPanel::ListInit() {
    engine::Node* content = NodeLookup::NodeAt(*node(), "bg/Scroll/Content", row_->panel);
    engine::Node* item = NodeLookup::NodeAt(*node(), "bg/Scroll/Item", row_->panel);
    if (!content || !item) return;
    const std::vector<int>& places = row_->places();
    const int n = static_cast<int>(places.size());
    content->SetSizeDelta({row_->width, static_cast<float>(ContentHeight(n, row_->least))});
    content->SetLocalPosition({0, row_->y, 0});
    while (static_cast<int>(content->childCount()) < n) {
        engine::Node* made = engine::Node::Instantiate(*item, content);
        if (!made) break;
        made->SetLocalScale({1, 1, 1});
    }
    for (int i = 0; i < static_cast<int>(content->childCount()); ++i) {
        engine::Node* entry = content->children()[static_cast<size_t>(i)].get();
        entry->SetActive(i < n);
        const float top = static_cast<float>(ContentHeight(n, row_->least)) / 2;
        // Columns centre on x 0 and rows run down from the top edge; the whole-number division
        // gives the row. Of 9 entries, index 5 is column 1, row 1: x -67, y -10.
        entry->SetLocalPosition({(static_cast<float>(i % kPerRow) - 1.5f) * kCellWidth,
                                 top - kRowHeight / 2.0f - static_cast<float>(i / kPerRow * kRowHeight), 0});
        // Places count from 0 and pictures from 1, so place 0 shows sailboat_icon_1. Both series
        // use this set.
        if (i < n) NodeLookup::SetIcon(entry->Find("icon"), "icon/sailboat_icon_" + std::to_string(places[static_cast<size_t>(i)] + 1));
    }
}

void RaceEndPanel::Init(const std::any&) {
    if (!row_) FirstInit();
    ShowAni();
    if (row_ && row_->everyOpening) ListInit();
}

void RaceEndPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr(); mgr && row_) mgr->RemoveBulletBox(row_->panel);
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
