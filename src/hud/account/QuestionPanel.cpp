/*
 * Loads the question groups from the server and lays them out as a scrolling column of
 * QuestionItem rows. The first successful answer fills List, builds the rows and starts
 * ExpandList, which holds one current height per group in the same order. When a row finishes its
 * arrow turn it writes its height there and calls ExpandRecoverAnimation, which resizes the
 * content, restacks the rows and scrolls to the clicked one. Later openings reuse the loaded
 * groups and just fold them.
 */
#include "hud/account/QuestionPanel.h"

#include <algorithm>
#include <numeric>

#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "hud/account/AccountOpeners.h"
#include "hud/account/QuestionItem.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/TemplateRows.h"

namespace game {
namespace {

constexpr int kTitleRow = 3032;
constexpr int kDescRow = 3033;
constexpr int kJumpRow = 221;  // "Feedback": the button leads to the feedback form
constexpr float kFrame = 440;  // the canvas height the title and buttons take
constexpr float kGroupGap = 12;

}  // namespace

const PartTable<QuestionPanel>& QuestionPanel::Parts() {
    // The PathPart entries have no field here; QuestionItem looks those nodes up itself in each
    // copy of the template.
    static const PartTable<QuestionPanel> table(kName, {
        NodePart("bg/View", &QuestionPanel::RectContent),
        NodePart("bg/View/Content", &QuestionPanel::Content),
        NodePart("bg/View/Item", &QuestionPanel::Item),
        PathPart<QuestionPanel>("bg/View/Item/Arrow"),
        PathPart<QuestionPanel>("bg/View/Item/TitleText", PartKind::Text),
        PathPart<QuestionPanel>("bg/View/Item/Content/Item", PartKind::Text),
        ComponentPart<engine::Text>("bg/TitleText", &QuestionPanel::TitleText, PartKind::Text),
        ComponentPart<engine::Text>("bg/DescText", &QuestionPanel::DescText, PartKind::Text),
        ButtonPart("bg/JumpBtn", &QuestionPanel::OnClickedJumpBtn),
        ButtonPart<QuestionPanel>("bg/CloseBtn", &QuestionPanel::OnClickedCloseBtn),
    });
    return table;
}

void QuestionPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (const CanvasMgr* mgr = canvasMgr()) {
        NodeLookup::Write(TitleText, mgr->LanguageText(kTitleRow));
        NodeLookup::Write(DescText, mgr->LanguageText(kDescRow));
        NodeLookup::WriteText(node()->Find("bg/JumpBtn/text"), mgr->LanguageText(kJumpRow));
    }
}

float QuestionPanel::CanvasHeight() const {
    const CanvasMgr* mgr = canvasMgr();
    // Without a canvas manager a height of 1920 is assumed, which makes MinHeight 1920 - 440 =
    // 1480.
    return mgr ? mgr->GetCanvasSize().y : 1920;
}

float QuestionPanel::MinHeight() const { return CanvasHeight() - kFrame; }

QuestionItem* QuestionPanel::Row(int index) const {
    return Content && index >= 0 && index < Content->childCount() ? Content->GetChild(index)->GetComponent<QuestionItem>()
                                                                   : nullptr;
}

void QuestionPanel::Init(const std::any&) {
    engine::Tweens::Kill(Content);
    // A failed request or an empty answer leaves List empty, so the next opening asks the server
    // again.
    if (!List.empty()) {
        ShowAni();
        Refresh();
        return;
    }
    // The panel is scaled to nothing while the request runs; both callbacks set it back to full
    // size before they show or close it.
    node()->SetLocalScale({0, 0, 0});
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->WaitStatus(true);
    const engine::Handle<QuestionPanel> self = handle<QuestionPanel>();
    NetworkMgr::getInstance()->GetFeqnew(
        [self](const std::vector<QuestionData>& groups) {
            QuestionPanel* panel = self.get();
            if (!panel) return;
            panel->node()->SetLocalScale({1, 1, 1});
            panel->ShowAni();
            panel->List = groups;
            panel->ContentInit();
            if (CanvasMgr* m = panel->canvasMgr()) m->WaitStatus(false);
        },
        [self] {
            QuestionPanel* panel = self.get();
            if (!panel) return;
            panel->node()->SetLocalScale({1, 1, 1});
            panel->OnClickedCloseBtn();
            if (CanvasMgr* m = panel->canvasMgr()) m->WaitStatus(false);
        });
}

void QuestionPanel::ContentInit() {
    // Match may hand back rows that already carry the component, and those must not get a second
    // one.
    for (engine::Node* row : TemplateRows::Match(Content, Item, static_cast<int>(List.size())))
        if (!row->GetComponent<QuestionItem>()) row->AddComponent<QuestionItem>();
    SetContentRect();
}

void QuestionPanel::SetContentRect() {
    ExpandList.clear();
    const float n = static_cast<float>(List.size());
    const float height = std::max(MinHeight(), 100 * n + 40);
    if (!Content) return;
    Content->SetSizeDelta({Content->sizeDelta().x, height});
    // This lines the content's top edge up with the top of the view. For 20 groups the height is
    // 2040 and y is (1480 - 2040) / 2 = -280, so the top lies at -280 + 1020 = 740, half of 1480.
    Content->SetLocalPosition({0, (MinHeight() - height) / 2, 0});
    for (size_t i = 0; i < List.size(); ++i) {
        ExpandList.push_back(QuestionItem::kClosedHeight);
        if (QuestionItem* row = Row(static_cast<int>(i))) row->Init(List[i], static_cast<int>(i), height / 2 - 70, this);
    }
}

void QuestionPanel::Refresh() {
    const float height = std::max(MinHeight(), 100 * static_cast<float>(List.size()) + 40);
    if (Content) {
        Content->SetSizeDelta({Content->sizeDelta().x, height});
        Content->SetLocalPosition({0, 0, 0});
    }
    // The rows are folded below, so the recorded heights have to return to the closed value as
    // well.
    for (float& h : ExpandList) h = QuestionItem::kClosedHeight;
    for (size_t i = 0; i < List.size(); ++i)
        if (QuestionItem* row = Row(static_cast<int>(i))) row->Refresh();
}

void QuestionPanel::SetExpandList(int index, float height) {
    if (index >= 0 && static_cast<size_t>(index) < ExpandList.size()) ExpandList[static_cast<size_t>(index)] = height;
}

void QuestionPanel::ExpandRecoverAnimation(int index) {
    if (!Content || ExpandList.empty()) return;
    const float n = static_cast<float>(ExpandList.size());
    const float sum = std::accumulate(ExpandList.begin(), ExpandList.end(), 0.0f);
    // A closed row and its gap take 88 + 12 = 100, the same pitch as in the first layout. With 20
    // groups and one open at 290 the height is 40 + 228 + 1672 + 290 = 2230.
    const float height = std::max(MinHeight(), 40 + kGroupGap * (n - 1) + sum);
    engine::Vec3 at = Content->localPosition();
    // Content grows from its middle, so it drops by half the growth to hold its top edge still:
    // from 2040 to 2230 it moves down 95. The old size must be read before it is overwritten.
    at.y -= (height - Content->sizeDelta().y) / 2;
    Content->SetSizeDelta({Content->sizeDelta().x, height});
    Content->SetLocalPosition(at);
    float above = 0;
    float rowY = 0;
    for (size_t i = 0; i < ExpandList.size(); ++i) {
        // With the first of those groups open, it sits at 1115 - 70 = 1045 and the second at 1045
        // - 302 = 743.
        const float y = height / 2 - 70 - above;
        if (QuestionItem* row = Row(static_cast<int>(i))) row->node()->SetLocalPosition({0, y, 0});
        if (static_cast<int>(i) == index) rowY = y;
        above += ExpandList[i] + kGroupGap;
    }
    const float c = CanvasHeight();
    const float b = (height - c + kFrame) / 2;
    // Aims to bring the clicked row 60 below the top of the view, limited to b either way so the
    // content's ends do not scroll past the view's. At height 2230 on a 1920 canvas b is 375, and
    // the first row at 1045 gives -365. At the minimum height b is 0 and nothing scrolls.
    const float target = std::min(b, std::max(-b, -(rowY + 60 - c / 2 + 220)));
    const engine::Handle<QuestionPanel> self = handle<QuestionPanel>();
    engine::Tweens::LocalMoveY(Content, target, kMoveSeconds).OnComplete([self] {
        QuestionPanel* panel = self.get();
        if (!panel) return;
        engine::Tweens::Kill(panel->Content);
        // Lifts the mask that QuestionItem put up when the row was clicked.
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
    });
}

void QuestionPanel::OnClickedJumpBtn() {
    if (CanvasMgr* mgr = canvasMgr()) AccountOpeners::ShowDetailsPanel(*mgr, nullptr, MailType::FillIn, {}, {});
}

}  // namespace game
