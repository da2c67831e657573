/*
 * Draws the event screen from the shared event record and runs the chain that hands out reached
 * milestones. Init redraws the screen and hands RewardInit to ShowAni as a callback. RewardInit
 * claims one milestone, ReceiveReward presents it, and closing the reward pop-up calls RewardInit
 * again until nothing is owed. A finished tree then goes through PopInit, the pop-up's button and
 * the next-tree button back to Init, which draws the new round. The record changes and is saved
 * before the matching animation, so the visuals only follow state that is already stored.
 */
#include "events/christmastree/ChristmasTreePanel.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/ChristmasTreeData.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/christmastree/ChristmasTree.h"
#include "events/christmastree/ChristmasTreeEvent.h"
#include "events/common/MilestoneClaim.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "board/CheckerboardPanel.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;

// Name of the check mark inside a card. ItemInit and ReceiveReward look it up by this name, so it
// must match the node under bg/Content/Item.
constexpr const char* kMark = "complete";
constexpr float kBarWidth = 506;
constexpr float kBarHeight = 34;
constexpr float kNextIcon = 100;
constexpr float kCardIcon = 50;
// Resting scale of the mark. ItemInit sets it directly and ReceiveReward grows to it, so a freshly
// claimed card ends up looking like one claimed earlier.
constexpr float kMarkScale = 0.5f;
constexpr float kMarkDelay = 0.8f;
constexpr float kMarkGrow = 0.2f;
constexpr float kPopGrow = 0.4f;
constexpr int kRewardTitle = 18;

// Row numbers handed to StoreUi::Text. Most are written once in AwakeInit; kCaption is read again
// in DataInit because its text carries the tree number.
enum Row { kTitle = 443, kDesc = 444, kCaption = 445, kContinue = 88, kNext = 233, kNextDesc = 448 };

// Milestone card heights, by tree.
const std::vector<std::vector<float>> kCardY = {
    {-396, -207, -17},
    {-396, -276, -156, -35, 86},
    {-396, -286, -174, -65, 45, 155, 266},
};

struct PopTexts {
    int tip, desc;
};
// Success and Fail share the description row and differ only in the tip. Fail leaves the switch
// and uses the final return, which also covers a value outside the enum.
PopTexts TextsOf(ChristmasTreePopType type) {
    switch (type) {
        case ChristmasTreePopType::Next: return {446, 447};
        case ChristmasTreePopType::Success: return {441, 344};
        case ChristmasTreePopType::Fail: break;
    }
    return {442, 344};
}

// Centres a card's icons around x = 0: three items sit at -50, 0 and 50, two at -30 and 30, and a
// single one at 0.
float IconX(int k, size_t items) {
    if (items >= 3) return -50.0f + 50.0f * static_cast<float>(k);
    if (items == 2) return -30.0f + 60.0f * static_cast<float>(k);
    return 0;
}

// Does nothing for a missing node or one without an Image, so callers can pass the result of a
// failed lookup.
void Dress(Node* n, const CommodityItem& item, float size) {
    auto* image = n ? n->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    UtilTools::getInstance().SetSprite(image, item);
    UtilTools::SetAdaptIconSize(image, {size, size});
}

int Now() { return CheckerboardPanel::Now(); }

}  // namespace

// The table is built on the first call and shared by later ones. Entries with a member pointer are
// filled in by Bind; the PathPart entries name a path without a member, and the Icon and Tree
// arrays are filled by hand in AwakeInit. bg/NextBtn is listed twice, once as a node to show and
// hide and once as a button to click.
const PartTable<ChristmasTreePanel>& ChristmasTreePanel::Parts() {
    using P = ChristmasTreePanel;
    using engine::Text;
    static const PartTable<P> table(
        ChristmasTreeEvent::kPanel,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text), ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text), ComponentPart<Text>("bg/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text), NodePart("bg/Progress/Top", &P::Top),
         PathPart<P>("bg/Progress/Icon0", PartKind::Image), PathPart<P>("bg/Progress/Icon2", PartKind::Image),
         NodePart("bg/Content", &P::Content), NodePart("bg/Content/Item", &P::Item),
         PathPart<P>("bg/Content/Item/complete"), PathPart<P>("bg/Content/Item/icon3", PartKind::Image),
         PathPart<P>("bg/Tree0/Display2", PartKind::Image), PathPart<P>("bg/Tree2/Conceal6", PartKind::Image),
         NodePart("bg/NextBtn", &P::NextBtn), ComponentPart<Text>("bg/NextBtn/NextBtnText", &P::NextBtnText, PartKind::Text),
         ComponentPart<Text>("bg/NextBtn/NextDescText", &P::NextDescText, PartKind::Text), NodePart("Pop", &P::Pop),
         PathPart<P>("Pop/bg"), ComponentPart<Text>("Pop/bg/PopTipText", &P::PopTipText, PartKind::Text),
         ComponentPart<Text>("Pop/bg/PopDescText", &P::PopDescText, PartKind::Text),
         ComponentPart<Text>("Pop/bg/PopContinueText", &P::PopContinueText, PartKind::Text),
         ButtonPart("Pop/PopBtn", &P::OnClickedPopBtn), ButtonPart("bg/NextBtn", &P::OnClickedNextBtn),
         ButtonPart("bg/PlayBtn", &P::OnClickedPlayBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void ChristmasTreePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // The array index is part of the node name, so Icon[0] is bg/Progress/Icon0 and Tree[2] comes
    // from bg/Tree2. A slot stays null when its node or component is missing, which is why later
    // uses of Tree check it first.
    for (size_t k = 0; k < Icon.size(); ++k) Icon[k] = node()->Find("bg/Progress/Icon" + std::to_string(k));
    for (int r = 0; r < kTrees; ++r) {
        Node* picture = node()->Find("bg/Tree" + std::to_string(r));
        Tree[static_cast<size_t>(r)] = picture ? picture->GetComponent<ChristmasTree>() : nullptr;
        if (Tree[static_cast<size_t>(r)]) Tree[static_cast<size_t>(r)]->Index = r;
    }
    // These labels do not depend on the record, so one write at creation is enough. BtnText is
    // left out because it changes with the round.
    const std::pair<engine::Text*, int> texts[] = {
        {TitleText, kTitle}, {DescText, kDesc}, {PopContinueText, kContinue}, {NextBtnText, kNext}, {NextDescText, kNextDesc}};
    for (const auto& [text, row] : texts) NodeLookup::Write(text, StoreUi::Text(*this, row));
}

// Also serves as the redraw for the next tree, so it first undoes what the last round left behind:
// the next-tree button, the pop-up and the reward icons are hidden before the record is read. The
// argument is ignored, which lets OnClickedNextBtn pass an empty one.
void ChristmasTreePanel::Init(const std::any&) {
    StartCountDown();
    PlayClip(false);
    NodeLookup::Show(Pop, false);
    for (Node* icon : Icon) NodeLookup::Show(icon, false);
    const ChristmasTreeData& data = ChristmasTreeEvent::Data();
    for (ChristmasTree* tree : Tree)
        if (tree) tree->Init(data);
    // The callback holds a handle instead of this, so it does nothing if the panel is gone by the
    // time it runs.
    const engine::Handle<ChristmasTreePanel> held = handle<ChristmasTreePanel>();
    ShowAni([held] {
        if (ChristmasTreePanel* p = held.get()) p->RewardInit();
    });
    DataInit();
    GuideInit();
    // Every tree done: the completed picture has shown its Success pop-up already.
    if (data.Round >= ChristmasTreeEvent::Configs().Trees()) return;
    // Past the end the pop-up is placed at full size without its growing animation. The claim pass
    // handed to ShowAni above is independent of it, so milestones reached before the end can still
    // be paid.
    if (Now() >= ChristmasTreeEvent::End())
        PopInit(false, ChristmasTreeRules::EndType(ChristmasTreeEvent::Configs(), data));
}

void ChristmasTreePanel::DataInit() {
    const ChristmasTreeData& data = ChristmasTreeEvent::Data();
    // With the last tree finished there is no current tree to draw, so the bar and cards are
    // skipped in favour of the completed picture.
    if (data.Round >= ChristmasTreeEvent::Configs().Trees()) return Complete();
    ProgressInit();
    ContentInit();
    std::string caption = StoreUi::Text(*this, kCaption);
    // Round counts from zero while the caption counts from one, so round 0 reads as tree 1. A text
    // without the placeholder is written unchanged.
    if (const size_t at = caption.find("|A|"); at != std::string::npos) caption.replace(at, 3, std::to_string(data.Round + 1));
    NodeLookup::Write(BtnText, caption);
}

void ChristmasTreePanel::ProgressInit() {
    const ChristmasTreeData& data = ChristmasTreeEvent::Data();
    const ChristmasTreeItemConfigs* tree = ChristmasTreeRules::Current(ChristmasTreeEvent::Configs(), data);
    // A tree without milestones must stop here, since the step used below as an index into Reward
    // would point at nothing.
    if (!tree || tree->Reward.empty()) return;
    const ChristmasTreeProgress at = ChristmasTreeRules::Progress(*tree, data.Count);
    Count = at.reached;
    // The filled share of the bar. With 15 of 20 coins it is 0.75, giving a width of 379.5 out of
    // 506. A full tree or a need of zero counts as 1, which also avoids dividing by zero.
    const float part = at.full || at.need <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(at.progress) / static_cast<float>(at.need));
    if (Top) Top->SetSizeDelta({part * kBarWidth, kBarHeight});
    NodeLookup::Write(ProgressText, std::to_string(at.progress) + "/" + std::to_string(at.need));
    const std::vector<CommodityItem> items =
        MilestoneClaim::Resolve(tree->Reward[static_cast<size_t>(at.step)].Items, ChristmasTreeEvent::Network());
    for (size_t j = 0; j < Icon.size(); ++j) {
        NodeLookup::Show(Icon[j], j < items.size());
        if (j < items.size()) Dress(Icon[j], items[j], kNextIcon);
    }
}

// Cards are reused between trees. The template Item is itself a child of Content and serves as the
// first card; clones are added only until there are enough for the current tree, and surplus cards
// are hidden, not destroyed.
void ChristmasTreePanel::ContentInit() {
    const ChristmasTreeItemConfigs* tree = ChristmasTreeRules::Current(ChristmasTreeEvent::Configs(), ChristmasTreeEvent::Data());
    if (!tree || !Content || !Item) return;
    const size_t n = tree->Reward.size();
    while (Content->children().size() < n) {
        Node* card = Node::Instantiate(*Item, Content);
        // Without this break a failed clone would leave the child count unchanged and the loop
        // would never end.
        if (!card) break;
        card->SetName("Item" + std::to_string(Content->children().size() - 1));
        card->SetLocalScale({1, 1, 1});
        card->SetLocalEulerAngles({0, 0, 0});
    }
    const auto& cards = Content->children();
    for (size_t i = 0; i < cards.size(); ++i) {
        NodeLookup::Show(cards[i].get(), i < n);
        if (i < n) ItemInit(static_cast<int>(i), tree->Reward[i]);
    }
}

void ChristmasTreePanel::ItemInit(int i, const ChristmasTreeItemRewardConfigs& milestone) {
    Node* card = Content->children()[static_cast<size_t>(i)].get();
    const ChristmasTreeData& data = ChristmasTreeEvent::Data();
    // The round is clamped to the rows of kCardY so that an out-of-range record cannot index past
    // the table. A milestone beyond the listed heights is placed at y = 0.
    const size_t round = static_cast<size_t>(std::clamp(data.Round, 0, static_cast<int>(kCardY.size()) - 1));
    const auto& ys = kCardY[round];
    card->SetLocalPosition({0, static_cast<size_t>(i) < ys.size() ? ys[static_cast<size_t>(i)] : 0.0f, 0});
    if (Node* mark = card->Find(kMark)) {
        // A growing animation from ReceiveReward may still be running on this mark when the card
        // is reused, and it would overwrite the scale set next.
        Tweens::Kill(mark);
        mark->SetLocalScale({kMarkScale, kMarkScale, 1});
        NodeLookup::Show(mark, ChristmasTreeRules::Received(data, data.Round, i));
    }
    const std::vector<CommodityItem> items = MilestoneClaim::Resolve(milestone.Items, ChristmasTreeEvent::Network());
    for (int k = 0; k < 3; ++k) {
        Node* icon = card->Find("icon" + std::to_string(k + 1));
        const bool shown = static_cast<size_t>(k) < items.size();
        NodeLookup::Show(icon, shown);
        if (!shown || !icon) continue;
        icon->SetLocalPosition({IconX(k, items.size()), 3, 0});
        Dress(icon, items[static_cast<size_t>(k)], kCardIcon);
    }
}

void ChristmasTreePanel::GuideInit() {
    ChristmasTreeData& data = ChristmasTreeEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    // The canvas is checked before the flag is cleared, so the guide stays pending if it could not
    // be shown. Clearing it first means a later Init will not show the guide again.
    if (!data.IsGuide || !mgr) return;
    data.IsGuide = false;
    mgr->ShowGuidePanel(ChristmasTreeEvent::kPanelGuideStep);
}

// One claim pass: the next reached milestone is recorded, paid and saved before its
// presentation; a complete tree moves on, saved; a pass that finds nothing owed after the end
// lets the end go.
void ChristmasTreePanel::RewardInit() {
    const ChristmasTreeConfigs& configs = ChristmasTreeEvent::Configs();
    ChristmasTreeData& data = ChristmasTreeEvent::Data();
    if (data.Round >= configs.Trees()) return EndSettled(data);
    // Receive has already written the milestone's code into the record, so the payment and the
    // save must follow in this same pass. Returning here leaves any further milestone to the next
    // pass, after the reward pop-up.
    if (std::optional<MilestoneClaim::Claimed> claimed = ChristmasTreeRules::Receive(configs, data, ChristmasTreeEvent::Network())) {
        UtilTools::getInstance().GetRewardList(claimed->items);
        PlayerDataManager::Save();
        ChristmasTreeEvent::RefreshTaskItem();
        return ReceiveReward(claimed->step, claimed->items);
    }
    // Reached only when no milestone is waiting. CompleteTree takes the tree's total off the count
    // and advances Round, or returns false and changes nothing.
    if (!ChristmasTreeRules::CompleteTree(configs, data)) return EndSettled(data);
    PlayerDataManager::Save();
    ChristmasTreeEvent::RefreshTaskItem();
    // Round has already moved on here. With three trees, finishing the second leaves Round at 2
    // and gives Next; finishing the third leaves 3 and gives Success.
    PopInit(true, data.Round < configs.Trees() ? ChristmasTreePopType::Next : ChristmasTreePopType::Success);
}

// Past the end, once nothing more is owed, the end is done.
void ChristmasTreePanel::EndSettled(ChristmasTreeData& data) {
    // The IsEnd test makes this a one-time step: later passes return without another save.
    if (Now() < ChristmasTreeEvent::End() || !data.IsEnd) return;
    data.IsEnd = false;
    PlayerDataManager::Save();
}

// Presents a milestone that is already paid. The top mask goes up, the tree plays decoration i,
// the card's mark grows, and then the mask comes down and the reward pop-up opens; its callback
// starts the next claim pass.
void ChristmasTreePanel::ReceiveReward(int i, const std::vector<CommodityItem>& items) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    const ChristmasTreeData& data = ChristmasTreeEvent::Data();
    // Round still names the tree this milestone belongs to, because CompleteTree runs only in a
    // later pass.
    if (data.Round >= 0 && data.Round < kTrees && Tree[static_cast<size_t>(data.Round)]) Tree[static_cast<size_t>(data.Round)]->AnimationInit(i);
    Node* card = Content && static_cast<size_t>(i) < Content->children().size() ? Content->children()[static_cast<size_t>(i)].get() : nullptr;
    Node* mark = card ? card->Find(kMark) : nullptr;
    const engine::Handle<ChristmasTreePanel> held = handle<ChristmasTreePanel>();
    // The items are captured by copy because the lambda can run after RewardInit's claimed value
    // is gone.
    auto panel = [held, items] {
        ChristmasTreePanel* p = held.get();
        CanvasMgr* m = p ? p->canvasMgr() : nullptr;
        if (!m) return;
        m->HideTopMask();
        m->ShowGetPiecePanel(items, [held] {
            if (ChristmasTreePanel* q = held.get()) q->RewardInit();
        }, kRewardTitle);
    };
    // Without a mark there is no animation to wait for, so the continuation runs directly;
    // otherwise the mask would stay up and the claim chain would stop.
    if (!mark) return panel();
    NodeLookup::Show(mark, true);
    mark->SetLocalScale({0, 0, 1});
    // The reward pop-up opens one second after the claim: 0.8 of delay plus 0.2 of growth.
    Tweens::Scale(mark, kMarkScale, kMarkGrow).SetDelay(kMarkDelay).SetEase(engine::Ease::OutBack).OnComplete(panel);
}

void ChristmasTreePanel::Complete() {
    // Passes the last tree's index, 2, to the tree components that were found, whatever their own
    // Index.
    for (ChristmasTree* tree : Tree)
        if (tree) tree->Complete(kTrees - 1);
    PopInit(true, ChristmasTreePopType::Success);
}

// Remembers the type because OnClickedPopBtn later chooses between the next tree and closing by
// it.
void ChristmasTreePanel::PopInit(bool animated, ChristmasTreePopType type) {
    PopType = type;
    NodeLookup::Show(Pop, true);
    if (Node* frame = Pop ? Pop->Find("bg") : nullptr) {
        // Stops a growth still running from an earlier pop-up, so it cannot fight the scale set
        // below.
        Tweens::Kill(frame);
        frame->SetLocalScale(animated ? engine::Vec3{0, 0, 1} : engine::Vec3{1, 1, 1});
        if (animated) Tweens::Scale(frame, 1, kPopGrow).SetEase(engine::Ease::OutBack);
    }
    const PopTexts texts = TextsOf(type);
    NodeLookup::Write(PopTipText, StoreUi::Text(*this, texts.tip));
    NodeLookup::Write(PopDescText, StoreUi::Text(*this, texts.desc));
    // Next means the event goes on, so the coins must stay. The clean-up below is only for Success
    // and Fail.
    if (type == ChristmasTreePopType::Next) return;
    if (Interface* hud = Interface::getInstance(); hud && type == ChristmasTreePopType::Success) hud->UpdateEventTime(ChristmasTreeRules::kActivity, Now());
    ChristmasTreeEvent::ChristmasTreeDestory();
}

void ChristmasTreePanel::OnClickedPopBtn() {
    SoundManager::getInstance()->PlaySound("ButtonClick");
    if (PopType == ChristmasTreePopType::Next) return NextInit();
    OnClickedCloseBtn();
}

// Leaves the finished tree in view with only the way forward added; the screen is not redrawn for
// the new round until the next-tree button calls Init.
void ChristmasTreePanel::NextInit() {
    NodeLookup::Show(Pop, false);
    for (Node* icon : Icon) NodeLookup::Show(icon, false);
    PlayClip(true);
}

// The clips' effect: the completed tree's clip brings out the next-tree button.
void ChristmasTreePanel::PlayClip(bool complete) { NodeLookup::Show(NextBtn, complete); }

void ChristmasTreePanel::OnClickedNextBtn() { Init({}); }

// The board is requested only when it is not already showing, and the panel closes in both cases.
void ChristmasTreePanel::OnClickedPlayBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr && !mgr->IsCheckerboardPanelStatus()) mgr->ShowCheckerboardPanel("");
    OnClickedCloseBtn();
}

// Copies the countdown from the event's top bar button so both show the same text. Without that
// button the label keeps its last value.
void ChristmasTreePanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    const engine::Text* button = hud ? hud->eventButtons().Text(ChristmasTreeRules::kActivity) : nullptr;
    if (button) NodeLookup::Write(TimeText, button->text());
}

// StopCountDown pairs with StartCountDown in Init. The board's card is refreshed only while the
// board is showing.
void ChristmasTreePanel::ClosePanel() {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->RemoveBulletBox(ChristmasTreeEvent::kPanel);
        if (mgr->IsCheckerboardPanelStatus()) ChristmasTreeEvent::RefreshTaskItem();
    }
    StopCountDown();
}

void ChristmasTreePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
