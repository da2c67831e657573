/*
 * Shows the duel's levels as a scrolling list of rows cloned from one template, and opens the next
 * game. AwakeInit binds the parts, collects the three row pictures and builds the rows; Init then
 * repaints them and starts the opening animation, whose callback goes to RewardInit to scroll the
 * list and show a win. The saved Level drives all of it: row index equal to Level is the game to
 * play next, so row 0 belongs to level 0 and is labelled 1.
 */
#include "events/pushing/PushingPointPanel.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "core/data/PushingData.h"
#include "engine/Math.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pushing/PushingRules.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;

constexpr int kWinTitle = 10437;
// Row 401 is the Treasure board's game-over text; the last duel's title has a row of its own.
constexpr int kLastTitle = 31703;
constexpr int kGateRow = 510;

// Takes channels of 0..255 and returns an opaque colour; the float divisor keeps 98 / 255 from
// becoming integer zero.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Pictures and texts carry their colour on different components, hence two passes; a part the row
// lacks is skipped.
void Tint(Node& row, engine::Color colour) {
    for (const char* part : {"photo1", "photo2"})
        if (Node* n = row.Find(part))
            if (auto* image = n->GetComponent<engine::Image>()) image->SetColor(colour);
    for (const char* part : {"desc", "point"})
        if (Node* n = row.Find(part))
            if (auto* text = n->GetComponent<engine::Text>()) text->SetColor(colour);
}

}  // namespace

const PartTable<PushingPointPanel>& PushingPointPanel::Parts() {
    using P = PushingPointPanel;
    // The table is built once, on first use. ContentInit and ItemInit look up the same row parts
    // by their path below Item ("btn/text", "lock"), so a renamed part must change there too.
    static const PartTable<P> table(
        kPanel, {ComponentPart<engine::Text>("bg/DescText", &P::DescText, PartKind::Text), NodePart("bg/Scroll/Content", &P::Content),
                 NodePart("bg/Scroll/Content/Item", &P::Item), PathPart<P>("bg/Scroll/Content/Item/img", PartKind::Image),
                 PathPart<P>("bg/Scroll/Content/Item/photo1", PartKind::Image), PathPart<P>("bg/Scroll/Content/Item/photo2", PartKind::Image),
                 PathPart<P>("bg/Scroll/Content/Item/complete"), PathPart<P>("bg/Scroll/Content/Item/lock"),
                 PathPart<P>("bg/Scroll/Content/Item/btn", PartKind::Button), PathPart<P>("bg/Scroll/Content/Item/btn/text", PartKind::Text),
                 PathPart<P>("bg/Scroll/Content/Item/desc", PartKind::Text), PathPart<P>("bg/Scroll/Content/Item/point", PartKind::Text),
                 PathPart<P>("bg/List/List0", PartKind::Image), PathPart<P>("bg/List/List1", PartKind::Image),
                 PathPart<P>("bg/List/List2", PartKind::Image), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void PushingPointPanel::AwakeInit() {
    // Binding comes first: DescText, Content and Item are null until it has run.
    Parts().Bind(*this, *node());
    NodeLookup::Write(DescText, StoreUi::Text(*this, 508));
    // A missing picture leaves its List entry empty, and ItemInit then keeps the picture the row
    // already has.
    for (size_t k = 0; k < List.size(); ++k)
        if (const Node* n = node()->Find("bg/List/List" + std::to_string(k)))
            if (const auto* image = n->GetComponent<engine::Image>()) List[k] = image->sprite();
    ContentInit();
}

// The template itself becomes row 0 and the rest are cloned from it, so it must stay a child of
// Content and be named and placed before the copying starts.
void PushingPointPanel::ContentInit() {
    if (!Content || !Item) return;
    // Each row's button leads to the same handler without an index; that works because ItemInit
    // shows the button on the current row alone.
    const auto texts = [this](Node& row) {
        NodeLookup::WriteText(row.Find("desc"), StoreUi::Text(*this, 507));
        NodeLookup::WriteText(row.Find("btn/text"), StoreUi::Text(*this, 260));
        if (Node* btn = row.Find("btn")) ListenTo(*btn, [this] { OnClickedItemBtn(); });
    };
    texts(*Item);
    Item->SetName("Item0");
    const float height = Item->size().y;
    // The count includes the template, so a Content holding just Item gets 19 clones. A failed
    // clone must end the loop, as the count would no longer rise.
    while (Content->childCount() < kRows) {
        Node* row = Node::Instantiate(*Item, Content);
        if (!row) break;
        const int i = Content->childCount() - 1;
        row->SetName("Item" + std::to_string(i));
        // Offsets are measured from the template, not from the previous row: with a height of 150,
        // row 3 lies 450 below row 0.
        engine::Vec3 at = Item->localPosition();
        at.y -= height * static_cast<float>(i);
        row->SetLocalPosition(at);
        texts(*row);
    }
}

void PushingPointPanel::Init(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type, so opening the panel
    // without a bool counts as no win.
    const bool* success = std::any_cast<bool>(&data);
    IsSuccess = success && *success;
    // The animation's callback reaches the panel through a handle instead of a captured this, and
    // does nothing if the handle gives null.
    const engine::Handle<PushingPointPanel> held = handle<PushingPointPanel>();
    ShowAni([held] {
        if (PushingPointPanel* p = held.get()) p->RewardInit();
    });
    if (Interface* hud = Interface::getInstance()) hud->UpdatePushStatus();
    for (int i = 0; Content && i < Content->childCount(); ++i) ItemInit(i);
}

void PushingPointPanel::ItemInit(int index) {
    Node* row = Content ? Content->GetChild(index) : nullptr;
    if (!row) return;
    const int level = RecordOf(Player().PushingData).Level;
    // The state also indexes List and kTints, so their order must match. At level 3, rows 0..2 are
    // passed, row 3 is current and the rest are locked; at level 20 all twenty are passed and no
    // play button shows.
    const int state = index < level ? 0 : index == level ? 1 : 2;
    NodeLookup::WriteText(row->Find("point"), std::to_string(index + 1));
    if (Node* img = row->Find("img"); img && !List[static_cast<size_t>(state)].empty()) NodeLookup::SetIcon(img, List[static_cast<size_t>(state)]);
    static const engine::Color kTints[] = {Rgb(165, 98, 72), Rgb(87, 89, 127), Rgb(120, 120, 120)};
    Tint(*row, kTints[state]);
    NodeLookup::Show(row->Find("complete"), state == 0);
    NodeLookup::Show(row->Find("lock"), state == 2);
    NodeLookup::Show(row->Find("btn"), state == 1);
}

// The energy was paid with the win; this only shows it.
void PushingPointPanel::RewardInit() {
    // Scrolling stands before the early return because the list must move to the current row with
    // or without a win.
    SetContent();
    CanvasMgr* mgr = canvasMgr();
    if (!IsSuccess || !mgr) return;
    // Cleared before the popup opens, so that another call cannot show the same win twice.
    IsSuccess = false;
    const int level = RecordOf(Player().PushingData).Level;
    // Level was already raised by the win and goes in unchanged: 20 shows 100 energy under the
    // last title, 7 shows 1 under the usual one.
    mgr->ShowGetPiecePanel({PushingRules::WinReward(level)}, nullptr, level >= PushingRules::kLevels ? kLastTitle : kWinTitle);
}

void PushingPointPanel::SetContent() {
    if (!Content || Content->childCount() == 0) return;
    const int level = RecordOf(Player().PushingData).Level;
    // At level 20 there is no row 20, so the index is held to the last child.
    const Node* row = Content->GetChild(std::min(level, Content->childCount() - 1));
    engine::Vec3 at = Content->localPosition();
    // Rows lie at negative y, so the negated position is the scroll needed to bring a row to the
    // top. With a content height of 3000, a row at -1200 scrolls to 1200, while one at -2700 stops
    // at 2100, where the list's end meets the view.
    at.y = std::min(Content->size().y - kView, std::max(0.0f, -row->localPosition().y));
    Content->SetLocalPosition(at);
}

void PushingPointPanel::OnClickedItemBtn() {
    CanvasMgr* mgr = canvasMgr();
    const int gate = PushingRules::Gate(RecordOf(Player().PushingData).Level);
    // A negative gate means no further game, so the click does nothing.
    if (!mgr || gate < 0) return;
    if (Player().Level < gate) {
        std::string text = StoreUi::Text(*this, kGateRow);
        // Replaces every mark in the text; the search resumes at the inserted digits, which cannot
        // contain the mark, so the loop ends.
        for (size_t at = text.find("|A|"); at != std::string::npos; at = text.find("|A|", at))
            text.replace(at, 3, std::to_string(gate));
        mgr->ShowText(text);
        return;
    }
    mgr->ShowPushingPanel();
}

}  // namespace game
