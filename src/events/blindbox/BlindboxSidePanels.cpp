/*
 * Fills the side panels of the draw: two prize lists that share one base, and a scrolling rules
 * page. AwakeInit finds the nodes and writes the fixed texts, Init starts the countdown, and
 * closing stops it before the base class closes the panel. The list panels differ here only in
 * Listed, whose result is kept in Items and shown one row per prize, with won prizes marked from
 * the record in BlindboxEvent.
 */
#include "events/blindbox/BlindboxSidePanels.h"

#include <algorithm>
#include <string>

#include "core/UtilTools.h"
#include "core/data/BlindboxData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/blindbox/BlindboxEvent.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kIcon = 110;
constexpr float kPage = 974;
constexpr float kRulesWidth = 600;
constexpr int kOkRow = 11;
constexpr int kRulesTitle = 599;
constexpr int kRulesText = 600;

}  // namespace

void BlindboxListPanel::AwakeInit() {
    const engine::Node& root = *node();
    const std::string owner = root.name();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", owner);
    TimeText = NodeLookup::TextAt(root, "bg/TimeText", owner);
    BtnText = NodeLookup::TextAt(root, "bg/Btn/BtnText", owner);
    Content = NodeLookup::NodeAt(root, "bg/Scroll/Content", owner);
    Item = Content ? Content->Find("Item") : nullptr;
    // A desc of 0 means the panel has no description, so its node is not looked up at all.
    const Texts rows = Rows();
    if (rows.desc) {
        DescText = NodeLookup::TextAt(root, "bg/DescText", owner);
        NodeLookup::Write(DescText, StoreUi::Text(*this, rows.desc));
    }
    NodeLookup::Write(TitleText, StoreUi::Text(*this, rows.title));
    NodeLookup::Write(BtnText, StoreUi::Text(*this, kOkRow));
    // The list is taken once here and Init does not rebuild it; only the won marks are read afresh
    // when a row is filled.
    Items = Listed();
    StoreUi::OnClick(root.Find("bg/Btn"), [this] { OnClickedCloseBtn(); });
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
    StoreUi::OnClick(root.Find("bg/QuestionBtn"), [this] { OnClickedQuestionBtn(); });
}

// Rows already made are refilled and only the missing ones are created, so calling it again with
// 12 items and a Count of 12 adds no nodes.
void BlindboxListPanel::Init(const std::any&) {
    ShowAni();
    for (int i = 0; i < std::min(Count, static_cast<int>(Items.size())); ++i) ItemInit(i);
    while (Content && Item && Count < static_cast<int>(Items.size())) CreateItem();
    StartCountDown();
}

void BlindboxListPanel::CreateItem() {
    engine::Node* row = engine::Node::Instantiate(*Item, Content);
    if (!row) {
        // Moving Count to the end stops the loop in Init, which would otherwise retry a failing
        // Instantiate forever. Later refills of rows that do not exist are turned away by the
        // bounds check in ItemInit.
        Count = static_cast<int>(Items.size());
        return;
    }
    row->SetName("Item" + std::to_string(Count));
    row->SetLocalScale({1, 1, 1});
    row->SetLocalEulerAngles({0, 0, 0});
    // ItemInit finds the row by its position under Content, so Count must still be the new row's
    // index here and is raised only afterwards.
    ItemInit(Count);
    ++Count;
}

// Index i means both Items[i] and child i of Content, so the two orders must agree. An index
// outside either one is ignored, and a missing photo, text or icon child leaves the rest of the
// row to be filled.
void BlindboxListPanel::ItemInit(int index) {
    if (!Content || index < 0 || index >= static_cast<int>(Items.size()) ||
        index >= static_cast<int>(Content->children().size()))
        return;
    engine::Node* row = Content->children()[static_cast<size_t>(index)].get();
    const BlindboxItemRewardConfigs& reward = Items[static_cast<size_t>(index)];
    NodeLookup::SetIcon(row->Find("photo"), BlindboxRules::PictureOf(reward.Code));
    if (auto* count = row->Find("text") ? row->Find("text")->GetComponent<engine::Text>() : nullptr)
        UtilTools::SetText(count, reward.Item, "");
    if (auto* icon = row->Find("icon") ? row->Find("icon")->GetComponent<engine::Image>() : nullptr) {
        UtilTools::getInstance().SetSprite(icon, reward.Item);
        UtilTools::SetAdaptIconSize(icon, {kIcon, kIcon});
    }
    const auto& won = BlindboxEvent::Data().GetList;
    // Sets the mark both ways, so a refilled row loses a mark that no longer applies.
    NodeLookup::Show(row->Find("tip"), std::find(won.begin(), won.end(), reward.Code) != won.end());
}

void BlindboxListPanel::UpdateCall() { BlindboxEvent::WriteCountdown(TimeText); }

// Pairs with StartCountDown in Init; the stop comes first so the countdown is not left running on
// a closed panel.
void BlindboxListPanel::OnClickedCloseBtn() {
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

void BlindboxListPanel::OnClickedQuestionBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBlindboxQuestionPanel();
}

std::vector<BlindboxItemRewardConfigs> BlindboxCheckPanel::Listed() const {
    // The empty won list turns off the filter, so guarantee prizes already won stay listed and are
    // told apart by their tip mark.
    return BlindboxRules::GuaranteeLeft(BlindboxEvent::Configs(), {});
}

// Joins the prizes of all rows in row order, without weighing, filtering or removing duplicates.
std::vector<BlindboxItemRewardConfigs> BlindboxRewardPanel::Listed() const {
    std::vector<BlindboxItemRewardConfigs> all;
    for (const BlindboxItemConfigs& row : BlindboxEvent::Configs().List) all.insert(all.end(), row.Reward.begin(), row.Reward.end());
    return all;
}

// The rules text is written to a helper text first to learn its height, then the scroll content
// and the visible text are sized to it. Without the helper the height stays at one page, kPage.
void BlindboxQuestionPanel::AwakeInit() {
    const engine::Node& root = *node();
    const std::string owner = root.name();
    Content = NodeLookup::NodeAt(root, "bg/Scroll/Content", owner);
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", owner);
    TimeText = NodeLookup::TextAt(root, "bg/TimeText", owner);
    ItemText = NodeLookup::TextAt(root, "bg/Scroll/Content/ItemText", owner);
    engine::Text* measure = NodeLookup::TextAt(root, "bg/Scroll/Content/ItemTmp", owner);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, kRulesTitle));
    const std::string rules = StoreUi::Text(*this, kRulesText);
    float h = kPage;
    if (measure) {
        NodeLookup::Write(measure, rules);
        // The width has to be set before preferredHeight is read, because the height of wrapped
        // text depends on it.
        measure->node()->SetSizeDelta({kRulesWidth, kPage});
        // A text shorter than the page still gets the full 974.
        h = std::max(kPage, measure->preferredHeight());
        NodeLookup::Show(measure->node(), false);
    }
    if (Content) {
        Content->SetSizeDelta({kRulesWidth, h});
        // Moves the content down by half its extra height, which keeps the top edge in place for a
        // centred pivot: h = 1374 gives y = -200, and h = 974 gives 0.
        Content->SetLocalPosition({0, -(h - kPage) / 2, 0});
    }
    if (ItemText) {
        ItemText->node()->SetSizeDelta({kRulesWidth, h});
        ItemText->node()->SetLocalPosition({0, 0, 0});
        NodeLookup::Write(ItemText, rules);
    }
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void BlindboxQuestionPanel::Init(const std::any&) {
    ShowAni();
    StartCountDown();
}

void BlindboxQuestionPanel::UpdateCall() { BlindboxEvent::WriteCountdown(TimeText); }

// Needs its own stop, as this panel starts its countdown in its own Init.
void BlindboxQuestionPanel::OnClickedCloseBtn() {
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
