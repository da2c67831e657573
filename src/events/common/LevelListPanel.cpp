/*
 * Builds a list of level rows once and refreshes its look on each showing. AwakeInit finds the
 * nodes, writes the texts, clones the template row up to the game's row count and fills the final
 * reward bubble. Init then only repaints the rows by the levels done, hides the bubble and
 * restarts the chest's wiggle. The wiggle loops without end, so both Init and ClosePanel go
 * through KillBoxAnimation, which also puts the chest back home.
 */
#include "events/common/LevelListPanel.h"

#include <string>

#include "core/ConfigMgr.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/RewardBubble.h"
#include "store/StoreUi.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;

constexpr const char* kOwner = "LevelListPanel";
constexpr engine::Vec2 kIconFit{90, 90};
constexpr engine::Vec3 kBoxHome{228, -505, 0};
constexpr float kTurn = 10;
constexpr float kStep = 0.2f;
constexpr float kShortWait = 0.2f;
constexpr float kLongWait = 0.3f;
constexpr float kHigh = -485;
// The same height as the y of kBoxHome, so the hops end where the chest rests.
constexpr float kLow = -505;
constexpr engine::Color kTextColour{143.0f / 255.0f, 86.0f / 255.0f, 72.0f / 255.0f, 1.0f};

template <class T>
void Tint(Node* node, engine::Color colour) {
    if (T* part = node ? node->GetComponent<T>() : nullptr) part->SetColor(colour);
}

}  // namespace

void LevelListPanel::AwakeInit() {
    const Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", kOwner);
    Desc1Text = NodeLookup::TextAt(root, "bg/Desc1Text", kOwner);
    Desc2Text = NodeLookup::TextAt(root, "bg/Desc2Text", kOwner);
    Content = NodeLookup::NodeAt(root, "bg/Scroll/Content", kOwner);
    Items = root.Find("bg/Scroll/Content/Items");
    // The template's path depends on whether the "Items" child exists, so this runs before Items
    // falls back to Content.
    Item = NodeLookup::NodeAt(root, Items ? "bg/Scroll/Content/Items/Item" : "bg/Scroll/Content/Item", kOwner);
    if (!Items) Items = Content;
    Box = NodeLookup::NodeAt(root, "bg/Box", kOwner);
    Reward = NodeLookup::NodeAt(root, "bg/Reward", kOwner);
    const Texts rows = TextRows();
    NodeLookup::Write(TitleText, StoreUi::Text(*this, rows.title));
    NodeLookup::Write(Desc1Text, StoreUi::Text(*this, rows.desc1));
    NodeLookup::Write(Desc2Text, StoreUi::Text(*this, rows.desc2));
    StoreUi::OnClick(Box, [this] { OnClickedBoxBtn(); });
    StoreUi::OnClick(root.Find("bg/Reward/HideBoxBtn"), [this] { OnClickedHideBoxBtn(); });
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
    ContentInit();
    if (Reward) RewardBubble::Fill(*Reward, FinalReward());
}

// The template is itself row 0, so it is filled first and the clones continue from the children
// already there: with 10 rows and one child, nine clones are made with indexes 1 to 9. A second
// call finds enough children and adds none.
void LevelListPanel::ContentInit() {
    if (!Items || !Item) return;
    const int rows = Rows();
    ItemInit(*Item, 0);
    const int made = Items->childCount();
    for (int i = 0; i < rows - made; ++i) {
        Node* row = Node::Instantiate(*Item, Items);
        row->SetLocalScale({1, 1, 1});
        row->SetLocalEulerAngles({0, 0, 0});
        ItemInit(*row, made + i);
    }
}

// Fills the three fixed icon and text slots of a row. The number shown is one-based, so index 0
// reads "1". A level with two goods hides the third slot, and a null level hides all three. Clones
// copy the template after it was filled, so the slots have to be switched both ways here.
void LevelListPanel::ItemInit(Node& row, int index) const {
    NodeLookup::WriteText(row.Find("level"), std::to_string(index + 1));
    const std::vector<CommodityItem>* level = LevelReward(index);
    const UtilTools& tools = UtilTools::getInstance();
    for (int j = 0; j < 3; ++j) {
        Node* icon = row.Find("icon" + std::to_string(j + 1));
        Node* text = row.Find("text" + std::to_string(j + 1));
        const bool shown = level && static_cast<int>(level->size()) > j;
        NodeLookup::Show(icon, shown);
        NodeLookup::Show(text, shown);
        if (!shown) continue;
        const CommodityItem& item = (*level)[static_cast<size_t>(j)];
        if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) {
            tools.SetSprite(image, item);
            UtilTools::SetAdaptIconSize(image, kIconFit);
        }
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, item, "");
    }
}

void LevelListPanel::Init(const std::any&) {
    ShowAni();
    ItemsInit();
    HideRewardBox();
    BoxAnimation();
}

// Compares the row's position with the count of done levels: with 3 done, rows 0 to 2 are dimmed
// and ticked, and row 3 onwards is opaque. Full alpha is written too, so a row dimmed at an
// earlier showing recovers if the count has gone down.
void LevelListPanel::ItemsInit() {
    if (!Items) return;
    const int level = DoneLevels();
    for (int i = 0; i < Items->childCount(); ++i) {
        Node* row = Items->children()[static_cast<size_t>(i)].get();
        const bool done = i < level;
        const float a = done ? kDoneAlpha : 1.0f;
        const engine::Color white{1, 1, 1, a};
        Tint<engine::Image>(row->Find("img1"), white);
        Tint<engine::Text>(row->Find("level"), white);
        for (int j = 1; j <= 3; ++j) {
            Tint<engine::Image>(row->Find("icon" + std::to_string(j)), white);
            // The goods' texts keep their brown colour and change only in alpha; the white used
            // for the images would recolour them.
            Tint<engine::Text>(row->Find("text" + std::to_string(j)), {kTextColour.r, kTextColour.g, kTextColour.b, a});
        }
        NodeLookup::Show(row->Find("right"), done);
    }
}

// One loop lasts 4.9 s: three swings of 0.8 s with a 0.2 s wait, a fourth with a 0.3 s wait, then
// four vertical moves of 0.2 s. The last angle is 0 and the last height is home, so the next loop
// starts without a jump.
void LevelListPanel::BoxAnimation() {
    if (!Box) return;
    // Without this, each showing would add another endless loop on the same chest.
    KillBoxAnimation();
    auto sequence = Tweens::Sequence();
    for (int round = 0; round < 4; ++round) {
        for (const float angle : {-kTurn, 0.0f, kTurn, 0.0f})
            sequence.Append(Tweens::LocalRotateZ(Box, angle, kStep).SetEase(engine::Ease::Linear));
        sequence.AppendInterval(round < 3 ? kShortWait : kLongWait);
    }
    for (const float y : {kHigh, kLow, kHigh, kLow}) sequence.Append(Tweens::LocalMoveY(Box, y, kStep).SetEase(engine::Ease::Linear));
    sequence.SetLoops(-1).SetId(BoxAnimationId()).SetTarget(Box);
}

// Kills by id as well as by node, the id even when the chest is missing. The reset is needed
// because a loop stopped mid-swing leaves the chest tilted or raised.
void LevelListPanel::KillBoxAnimation() {
    Tweens::Kill(BoxAnimationId());
    if (!Box) return;
    Tweens::Kill(Box);
    Box->SetLocalPosition(kBoxHome);
    Box->SetLocalEulerAngles({0, 0, 0});
}

void LevelListPanel::HideRewardBox() {
    if (!Reward) return;
    Tweens::Kill(Reward);
    Reward->SetActive(false);
}

void LevelListPanel::OnClickedBoxBtn() {
    RewardBubble::Pop(Reward);
}

void LevelListPanel::OnClickedHideBoxBtn() {
    if (!Reward) return;
    Tweens::Kill(Reward);
    RewardBubble::Hide(Reward, 0);
}

void LevelListPanel::ClosePanel() {
    HideRewardBox();
    KillBoxAnimation();
}

void LevelListPanel::OnClickedCloseBtn() {
    // The endless loop is stopped before the base class closes the panel.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
