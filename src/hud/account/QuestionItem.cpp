/*
 * Lays out one collapsible group and animates its arrow when it is clicked. Init binds the nodes,
 * places the row closed and measures its answers, so the open height is known before the first
 * click. A click starts an arrow turn, and when that ends the row reports its new height to the
 * panel, which moves all the rows. The row never shifts its neighbours itself.
 */
#include "hud/account/QuestionItem.h"

#include "core/ExtendTools.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "hud/account/QuestionPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

constexpr float kAnswerWidth = 650;
constexpr float kAnswerGap = 15;
constexpr float kAnswersTop = -90;
constexpr float kAnswersPadding = 100;
constexpr float kAreaWidth = 700;
constexpr float kRowPitch = 100;

}  // namespace

// Rows are copies of a template, so each binds on its first set-up.
void QuestionItem::Bind() {
    // Init can run again on the same row; without this guard a second listener would be added and
    // one click would toggle the group twice.
    if (bound_) return;
    bound_ = true;
    engine::Node* root = node();
    Arrow = root->Find("Arrow");
    Content = root->Find("Content");
    Item = root->Find("Content/Item");
    TitleText = NodeLookup::TextAt(*root, "TitleText", "QuestionItem");
    ExtendTools::AddListener(root, [this] { OnClickedItemBtn(); });
}

void QuestionItem::Init(const QuestionData& data, int index, float shift, QuestionPanel* panel) {
    Bind();
    Data = data;
    Index = index;
    Shifting = shift;
    Script = panel;
    // Refresh reads Index and Shifting, and ContentInit reads Data and Script, so the fields above
    // must be set first.
    Refresh();
    ContentInit();
    const CanvasMgr* mgr = panel ? panel->canvasMgr() : nullptr;
    NodeLookup::Write(TitleText, mgr ? mgr->LanguageText(data.Associated) : "");
}

void QuestionItem::Refresh() {
    IsExpand = true;
    // With a shift of 950, the row at index 2 sits at 950 - 200 = 750.
    node()->SetLocalPosition({0, Shifting - kRowPitch * static_cast<float>(Index), 0});
    if (Arrow) Arrow->SetLocalEulerAngles({0, 0, 0});
    NodeLookup::Show(Content, false);
}

void QuestionItem::ContentInit() {
    Height = 0;
    const CanvasMgr* mgr = Script ? Script->canvasMgr() : nullptr;
    const auto rows = TemplateRows::Match(Content, Item, static_cast<int>(Data.Childs.size()));
    float top = kAnswersTop;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QuestionItemData& qa = Data.Childs[i];
        auto* text = rows[i]->GetComponent<engine::Text>();
        const std::string question = mgr ? mgr->LanguageText(qa.Title) : "";
        const std::string answer = mgr ? mgr->LanguageText(qa.Content) : "";
        if (text) text->SetWrap(true);
        if (text) text->SetText("<color=#8F5648>" + question + "<br><color=#CF9358>" + answer);
        // The width is set before measuring because the height of wrapped text depends on it.
        rows[i]->SetSizeDelta({kAnswerWidth, 0});
        const float h = text ? text->preferredHeight() : 0;
        rows[i]->SetSizeDelta({kAnswerWidth, h});
        // Positions refer to the middle of an answer: with top at -90 and a height of 60 it sits
        // at -120, and the next one starts at -165.
        rows[i]->SetLocalPosition({0, top - h / 2, 0});
        top -= h + kAnswerGap;
        Height += h + kAnswerGap;
    }
    // Answers of 60 and 100 give 75 + 115 + 100 = 290, the height the panel reserves for the open
    // group.
    Height += kAnswersPadding;
    if (Content) Content->SetSizeDelta({kAreaWidth, Height});
}

void QuestionItem::Expand() {
    engine::Tweens::Kill(Arrow);
    // The row may be destroyed while the arrow turns, so the callback holds a handle and checks it
    // instead of capturing this.
    const engine::Handle<QuestionItem> self = handle<QuestionItem>();
    engine::Tweens::LocalRotate(Arrow, {0, 0, 180}, QuestionPanel::kMoveSeconds).OnComplete([self] {
        QuestionItem* row = self.get();
        if (!row) return;
        if (row->Arrow) row->Arrow->SetLocalEulerAngles({0, 0, 180});
        NodeLookup::Show(row->Content, true);
        if (row->Script) {
            // The height must be recorded first, since the animation sums the recorded heights.
            row->Script->SetExpandList(row->Index, row->Height);
            row->Script->ExpandRecoverAnimation(row->Index);
        }
    });
}

void QuestionItem::Recover() {
    engine::Tweens::Kill(Arrow);
    const engine::Handle<QuestionItem> self = handle<QuestionItem>();
    engine::Tweens::LocalRotate(Arrow, {0, 0, 0}, QuestionPanel::kMoveSeconds).OnComplete([self] {
        QuestionItem* row = self.get();
        if (!row) return;
        NodeLookup::Show(row->Content, false);
        if (row->Script) {
            row->Script->SetExpandList(row->Index, kClosedHeight);
            row->Script->ExpandRecoverAnimation(row->Index);
        }
    });
}

// The top mask stays up until the list has moved, so a group is not clicked twice meanwhile.
void QuestionItem::OnClickedItemBtn() {
    if (CanvasMgr* mgr = Script ? Script->canvasMgr() : nullptr) mgr->ShowTopMask();
    // The flag is true while the group is closed, so its old value picks the action and the
    // flipped one describes the state to come.
    const bool open = IsExpand;
    IsExpand = !IsExpand;
    if (open) Expand();
    else Recover();
}

}  // namespace game
