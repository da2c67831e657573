/*
 * Runs the guessing board. Build lays everything out from the saved data, a colour click places a
 * figure, and CheckFinish judges the row once it is full. A wrong row goes through ShowResult,
 * InsertContent and UpdateColorContent to a fresh one; a solved row goes through Success,
 * DrawAnimation and ContentAnimation back to Build. Data is changed and saved before its
 * animation, so closing midway loses no progress. The top mask goes up at the click and each path
 * has to take it down at its end. Delayed callbacks hold a handle, since the panel may be gone by
 * then.
 */
#include "events/draw/DrawPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/DrawData.h"
#include "engine/Button.h"
#include "engine/ClipPlayer.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/ScrollRect.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/common/EventStripCard.h"
#include "events/draw/DrawConfigs.h"
#include "events/draw/DrawEvent.h"
#include "events/draw/DrawItem.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;

constexpr float kStripHeight = 34;
constexpr float kStripLeft = 308;
constexpr float kColourY = 10;
constexpr float kPop = 0.2f;
constexpr float kSlide = 0.25f;
// Units per second: a scroll of 428 takes half a second.
constexpr float kScrollSpeed = 856;
// Has to outlast the 0.7 s shake in DrawItem.
constexpr float kShowResult = 1;
constexpr float kRevealWait = 2.5f;
constexpr float kRevealTime = 2.5f;
constexpr float kPulse = 0.15f;
constexpr float kPrizeBox = 110;
constexpr int kMaxIcons = 6;
constexpr int kFullRow = 658;
// GuideInit shows this step, and the module's guide table ties the same number to TwoGuideInit, so
// the two must change together.
constexpr int kGuideStep = 106;
constexpr int kButtonGuideStep = 107;
constexpr int kEndGuideStep = 108;
// Where the final reward will go, for the finished view that shows before closing pays it.
constexpr int kFinishToGiftBox = 65901;
constexpr int kFinishSplit = 65902;
constexpr int kFinishAdded = 65903;

// Turns the reward panel's own description row into the wording for a reward still to come. Any
// row besides the two named ones reads as the split text.
int FinishRow(const std::vector<CommodityItem>& reward) {
    switch (GetPiecePanel::DescRow(reward)) {
        case GetPiecePanel::kDescRow: return kFinishToGiftBox;
        case GetPiecePanel::kAddedRow: return kFinishAdded;
        default: return kFinishSplit;
    }
}

// Handed to DrawRules as its source of random numbers.
int Pick(int n) { return engine::Random::Range(0, n); }

// The rows scroll once they fill the view.
void Scrolling(Node* view, float viewH, int rows) {
    if (auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr)
        scroll->SetVertical(viewH <= static_cast<float>(rows) * DrawPanel::kRowHeight);
}

// Brings the container to `count` visible copies. Spare ones are hidden, not destroyed: six
// children and a count of 4 leave the last two hidden. Copies therefore keep old tweens, scales
// and click handlers, which callers must reset. It also switches on the first `count` children, so
// callers that hide some of them must do so afterwards.
void Children(Node* content, const Node* item, int count) {
    if (!content || !item) return;
    while (static_cast<int>(content->children().size()) < count) {
        const std::string name = item->name() + std::to_string(content->children().size());
        Node* copy = Node::Instantiate(*item, content);
        copy->SetName(name);
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalEulerAngles({});
    }
    for (size_t i = 0; i < content->children().size(); ++i) content->children()[i]->SetActive(static_cast<int>(i) < count);
}

}  // namespace

const PartTable<DrawPanel>& DrawPanel::Parts() {
    using P = DrawPanel;
    using engine::Text;
    // The entries without a member name nodes that are looked up in the copies: DrawItem::Awake
    // finds Bg, Content and Item, and the colour buttons are searched for "btn".
    static const PartTable<P> table(
        "DrawPanel",
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/CountText", &P::CountText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         ComponentPart<Text>("bg/RewardText", &P::RewardText, PartKind::Text),
         ComponentPart<Text>("bg/Finish/FinishDesc1Text", &P::FinishDesc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Finish/FinishDesc2Text", &P::FinishDesc2Text, PartKind::Text),
         ComponentPart<Text>("bg/PackBtn/PackText", &P::PackText, PartKind::Text), NodePart("bg/Icon", &P::Icon),
         ComponentPart<engine::Image>("bg/RewardIcon", &P::RewardIcon, PartKind::Image), NodePart("bg/View", &P::View),
         NodePart("bg/View/Content", &P::Content), NodePart("bg/Item", &P::Item), NodePart("bg/ColorContent", &P::ColorContent),
         NodePart("bg/ColorItem", &P::ColorItem), PathPart<P>("bg/ColorItem/btn", PartKind::Button),
         NodePart("bg/TopContent", &P::TopContent), NodePart("bg/TopItem", &P::TopItem), NodePart("bg/Draw", &P::Draw),
         NodePart("bg/Role", &P::Role), NodePart("bg/Finish/Box", &P::Box), NodePart("bg/Finish", &P::Finish),
         PathPart<P>("bg/Item/Bg"), PathPart<P>("bg/Item/Content"), PathPart<P>("bg/Item/Item"),
         ButtonPart("bg/PackBtn", &P::OnClickedPackBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// Picks the end or middle piece of the strip: five levels give 1, 2, 2, 2, 3. The first-piece test
// wins, so a single level gets 1.
std::string DrawPanel::TopSprite(int index, int all) {
    return std::string("icon/draw_top_") + (index == 0 ? "1" : index + 1 == all ? "3" : "2");
}

void DrawPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, 657));
    NodeLookup::Write(FinishDesc2Text, PanelParts::Text(mgr, 659));
    NodeLookup::Write(PackText, PanelParts::Text(mgr, 468));
    // These three are templates and stay hidden; Children switches on the copies it makes.
    NodeLookup::Show(Item, false);
    NodeLookup::Show(ColorItem, false);
    NodeLookup::Show(TopItem, false);
}

// Never less than one row, and worked out from a height of 1920 when there is no canvas manager.
float DrawPanel::ViewHeight() const {
    const CanvasMgr* mgr = canvasMgr();
    return std::max(kRowHeight, (mgr ? mgr->GetCanvasSize().y : 1920.0f) - kViewMargin);
}

// Hidden spare rows count as children too, so callers take the index from Data().List. Null means
// that there is no such row, and they carry on without its animation.
DrawItem* DrawPanel::Row(int index) const {
    if (!Content || index < 0 || index >= static_cast<int>(Content->children().size())) return nullptr;
    return Content->children()[static_cast<size_t>(index)]->GetComponent<DrawItem>();
}

void DrawPanel::Init(const std::any& data) {
    // Data that holds no bool, or nothing at all, counts as false, which means a plain rebuild.
    const bool* flag = std::any_cast<bool>(&data);
    Build(flag && *flag);
}

void DrawPanel::Build(bool flag) {
    NodeLookup::Show(Role, false);
    if (Icon) {
        // Stops a pulse left from bought points, which would otherwise go on scaling the icon
        // after the reset.
        engine::Tweens::Kill(Icon);
        Icon->SetLocalScale({kIconScale, kIconScale, kIconScale});
    }
    DrawData& data = DrawEvent::Data();
    // A solved row the game closed on is paid now, saved with its level.
    if (const std::vector<CommodityItem> owed = DrawRules::Recover(data, DrawEvent::Configs()); !owed.empty())
        DrawEvent::PayAndShow(owed, nullptr);
    else
        PlayerDataManager::Save();
    // These read Level and Count, so they come after Recover, which may have moved the level on.
    TopInit();
    RewardInit();
    DrawInit();
    UpdateCountText();
    // With the picture complete there is no code left to guess, so the box view replaces the rows
    // and buttons.
    if (DrawRules::IsPictureDone(data, DrawEvent::Configs())) return FinishInit();
    NodeLookup::Show(View, true);
    NodeLookup::Show(ColorContent, true);
    NodeLookup::Show(Finish, false);
    // Undoes the clip that FinishInit plays, so that the box is at rest when it is next shown.
    if (Box) {
        if (auto* clip = Box->GetComponent<engine::ClipPlayer>()) clip->Stop();
        Box->SetLocalPosition({});
        Box->SetLocalEulerAngles({});
    }
    const int n = DrawRules::GetCount(data.Level);
    if (DrawRules::RandomInit(data, n, false, Pick)) PlayerDataManager::Save();
    ContentInit(false);
    // The number of buttons follows the code actually stored, the same length DrawItem uses, so
    // buttons and slots line up.
    ColorContentInit(static_cast<int>(data.Random.size()));
    // ContentAnimation rebuilds with false after a solved level; the opening animation, the guide
    // and the countdown belong to a real opening only.
    if (!flag) return;
    const engine::Handle<DrawPanel> held = handle<DrawPanel>();
    ShowAni([held] {
        if (DrawPanel* panel = held.get()) panel->GuideInit();
    });
    StopCountDown();
    StartCountDown();
}

void DrawPanel::UpdateCall() { EventStripCard::WriteTime(TimeText, DrawRules::kActivity); }

void DrawPanel::UpdateCountText() { NodeLookup::Write(CountText, DrawEvent::Data().Count); }

void DrawPanel::TopInit() {
    const int all = DrawEvent::Levels();
    Children(TopContent, TopItem, all);
    // Also keeps the division below from running with no levels.
    if (!TopContent || all < 1) return;
    const float width = kStripWidth / static_cast<float>(all);
    for (int i = 0; i < all; ++i) {
        Node* segment = TopContent->children()[static_cast<size_t>(i)].get();
        segment->SetSize({width, kStripHeight});
        segment->SetLocalPosition({static_cast<float>(i) * width - kStripLeft, 0, 0});
        if (auto* image = segment->GetComponent<engine::Image>()) image->SetSprite(TopSprite(i, all));
        // Level is the number of solved levels: at 2, segments 0 and 1 show. This must follow
        // Children, which has just switched all of them on.
        segment->SetActive(i < DrawEvent::Data().Level);
    }
}

void DrawPanel::RewardInit() {
    const int all = DrawEvent::Levels();
    const DrawData& data = DrawEvent::Data();
    // Level counts from 0, while the player sees the first level as 1.
    NodeLookup::Write(DescText, PanelParts::Text(canvasMgr(), 640) + " " + std::to_string(data.Level + 1));
    if (all < 1) return;
    // After the last level Level equals the number of levels, so it is held at the last entry:
    // with five levels, 5 reads index 4.
    const std::vector<CommodityItem>& items = DrawEvent::Configs().List[static_cast<size_t>(std::min(all - 1, data.Level))].Items;
    if (items.empty()) return;
    UtilTools::getInstance().SetSprite(RewardIcon, items.front());
    UtilTools::SetAdaptIconSize(RewardIcon, {kPrizeBox, kPrizeBox});
    UtilTools::SetText(RewardText, items.front(), "");
}

void DrawPanel::DrawInit() {
    if (!Draw) return;
    const int level = DrawEvent::Data().Level;
    for (size_t i = 0; i < Draw->children().size(); ++i) {
        Node* part = Draw->children()[i].get();
        engine::Tweens::Kill(part);
        if (auto* image = part->GetComponent<engine::Image>()) {
            // The reveal fade runs on the image and not on its node, so both are stopped. The
            // colour is reset as well, because a fade cut short would leave the piece partly
            // transparent.
            engine::Tweens::Kill(image);
            image->SetColor({1, 1, 1, 1});
        }
        part->SetActive(static_cast<int>(i) < level);
    }
}

void DrawPanel::FinishInit() {
    NodeLookup::Show(View, false);
    NodeLookup::Show(ColorContent, false);
    NodeLookup::Show(Finish, true);
    NodeLookup::Write(FinishDesc1Text, PanelParts::Text(canvasMgr(), FinishRow(DrawEvent::Configs().Reward)));
    if (auto* clip = Box ? Box->GetComponent<engine::ClipPlayer>() : nullptr) clip->Play("DrawBox");
}

// Lays out all rows from the saved guesses. A refresh keeps the scroll position, while a full
// layout returns to -viewH / 2, the resting place that the later scrolls and slides also aim at.
void DrawPanel::ContentInit(bool isRefresh) {
    const int rows = static_cast<int>(DrawEvent::Data().List.size());
    const float viewH = ViewHeight();
    const CanvasMgr* mgr = canvasMgr();
    const float width = mgr ? mgr->GetCanvasSize().x : 1080.0f;
    if (!Content) return;
    Content->SetSize({width, std::max(viewH, static_cast<float>(rows) * kRowHeight + kRowFoot)});
    if (!isRefresh) Content->SetLocalPosition({0, -viewH / 2, 0});
    Scrolling(View, viewH, rows);
    Children(Content, Item, rows);
    for (int i = 0; i < rows; ++i) {
        Node* row = Content->children()[static_cast<size_t>(i)].get();
        // The newest row sits lowest, at kRowTop, and each older one a row higher: three rows get
        // 2, 1 and 0 row heights.
        row->SetLocalPosition({0, static_cast<float>(rows - i - 1) * kRowHeight + kRowTop, 0});
        if (DrawItem* view = row->GetComponent<DrawItem>()) view->Init(i);
    }
}

void DrawPanel::ColorContentInit(int n) {
    Children(ColorContent, ColorItem, n);
    if (!ColorContent) return;
    const std::vector<int> sorted = DrawRules::Buttons(DrawEvent::Data());
    for (int i = 0; i < n && i < static_cast<int>(sorted.size()); ++i) {
        Node* button = ColorContent->children()[static_cast<size_t>(i)].get();
        engine::Tweens::Kill(button);
        button->SetLocalScale({1, 1, 1});
        // Shares the slots' x positions, so button i stands in line with slot i.
        button->SetLocalPosition({DrawItem::SlotPosition(n, i).x, kColourY, 0});
        const int colour = sorted[static_cast<size_t>(i)];
        DrawEvent::Dress(button, colour, "stand5");
        if (auto* btn = NodeLookup::At<engine::Button>(*button, "btn", "DrawPanel")) {
            // Buttons are reused from level to level; without this a click would also run the
            // handlers of earlier layouts with their old colours.
            btn->onClick().RemoveAll();
            btn->onClick().Add([this, i, colour] { OnClickedColorBtn(i, colour); });
        }
    }
    // Comes last because Children has switched every button on, including those whose colour is
    // already placed.
    SetColorContentStatus();
}

// A colour can stand only once in the current row, so its button is hidden while it is there. A
// new empty row brings them all back.
void DrawPanel::SetColorContentStatus() {
    if (!ColorContent) return;
    const std::vector<int> sorted = DrawRules::Buttons(DrawEvent::Data());
    for (size_t i = 0; i < sorted.size() && i < ColorContent->children().size(); ++i)
        ColorContent->children()[i]->SetActive(!DrawRules::InCurrentRow(DrawEvent::Data(), sorted[i]));
}

void DrawPanel::OnClickedColorBtn(int index, int code) {
    SoundManager::getInstance()->PlaySound("ButtonClick");
    CanvasMgr* mgr = canvasMgr();
    DrawData& data = DrawEvent::Data();
    int slot = -1;
    // Only Placed goes on. It has already put the colour into the row and filled in `slot`, which
    // is why the save comes before any animation.
    switch (DrawRules::Placement(data, code, &slot)) {
        case DrawRules::Place::Full:
            if (mgr) mgr->ShowText(kFullRow);
            return;
        case DrawRules::Place::NoPoints:
            if (mgr) mgr->ShowDrawPackPanel();
            return;
        case DrawRules::Place::Placed: break;
    }
    PlayerDataManager::Save();
    if (mgr) mgr->ShowTopMask();
    UpdateCountText();
    Node* button = ColorContent && index < static_cast<int>(ColorContent->children().size())
                       ? ColorContent->children()[static_cast<size_t>(index)].get()
                       : nullptr;
    // A world position, as HandleEvent expects; the panel's own position stands in when the button
    // is missing.
    const engine::Vec3 start = button ? button->position() : node()->position();
    NodeLookup::Show(button, false);
    DrawItem* row = Row(static_cast<int>(data.List.size()) - 1);
    const engine::Handle<DrawPanel> held = handle<DrawPanel>();
    const auto landed = [held] {
        if (DrawPanel* panel = held.get()) panel->CheckFinish();
    };
    // With nothing to animate the row is still judged, since CheckFinish is also what takes the
    // mask down.
    if (!Content || !row) return landed();
    const float to = -ViewHeight() / 2;
    // The time grows with the distance scrolled: 428 away gives 0.5 s. A list already at rest
    // still takes 0.1 s.
    const float time = std::max(0.1f, std::abs(Content->localPosition().y - to) / kScrollSpeed);
    engine::Tweens::LocalMoveY(Content, to, time).OnComplete([held, start, slot, landed] {
        // The row is looked up again after the scroll rather than kept as a pointer across it.
        DrawPanel* panel = held.get();
        DrawItem* current = panel ? panel->Row(static_cast<int>(DrawEvent::Data().List.size()) - 1) : nullptr;
        if (current) current->HandleEvent(start, slot, landed);
        else landed();
    });
}

// Runs after each landing. A part-filled row, say 3 of 4, just unlocks the board; a full one is
// either solved or shown as wrong.
void DrawPanel::CheckFinish() {
    ThreeGuideInit();
    CanvasMgr* mgr = canvasMgr();
    const DrawData& data = DrawEvent::Data();
    if (DrawRules::Filled(data) < static_cast<int>(data.Random.size())) {
        if (mgr) mgr->HideTopMask();
        return;
    }
    if (DrawRules::IsSolved(data)) return Success();
    ShowResult();
}

// Shakes only the slots that differ from the code. The loop reads the last row at every index of
// Random, so the row must be full, which CheckFinish has made sure of.
void DrawPanel::ShowResult() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    const DrawData& data = DrawEvent::Data();
    const int last = static_cast<int>(data.List.size()) - 1;
    if (DrawItem* row = Row(last))
        for (size_t i = 0; i < data.Random.size(); ++i)
            if (data.List.back().List[i] != data.Random[i]) row->ErrorAnimation(static_cast<int>(i));
    const engine::Handle<DrawPanel> held = handle<DrawPanel>();
    ExtendTools::SetTimeOut(this, [held] {
        DrawPanel* panel = held.get();
        if (!panel) return;
        if (CanvasMgr* mgr = panel->canvasMgr()) mgr->HideTopMask();
        panel->InsertContent();
    }, kShowResult);
}

void DrawPanel::InsertContent() {
    DrawData& data = DrawEvent::Data();
    // The empty row is stored before the slide, so a panel reopened at this moment already starts
    // on it.
    DrawRules::InsertRow(data);
    PlayerDataManager::Save();
    const int rows = static_cast<int>(data.List.size());
    const float viewH = ViewHeight();
    Children(Content, Item, rows);
    if (!Content) return UpdateColorContent();
    Content->SetSize({Content->size().x, std::max(viewH, static_cast<float>(rows) * kRowHeight) + kRowFoot});
    // The new row pushes every older one up by a row height. Starting the content a row height
    // lower cancels that, so a list at rest looks unmoved at first, and the slide then brings the
    // new row into view.
    Content->SetLocalPosition({0, -viewH / 2 - kRowHeight, 0});
    Scrolling(View, viewH, rows);
    for (int i = 0; i < rows; ++i)
        Content->children()[static_cast<size_t>(i)]->SetLocalPosition({0, static_cast<float>(rows - 1 - i) * kRowHeight + kRowTop, 0});
    // Only the new row is set up. The row just judged keeps the poses its shake left, and older
    // rows haven't changed.
    if (DrawItem* row = Row(rows - 1)) row->Init(rows - 1);
    const engine::Handle<DrawPanel> held = handle<DrawPanel>();
    engine::Tweens::LocalMoveY(Content, -viewH / 2, kSlide).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (DrawPanel* panel = held.get()) panel->UpdateColorContent();
    });
}

// Ends the path of a wrong row: the buttons pop up from nothing, and the mask comes down.
void DrawPanel::UpdateColorContent() {
    SetColorContentStatus();
    if (ColorContent)
        for (const auto& child : ColorContent->children()) {
            // Buttons still hidden are left out, so their scale stays as it was.
            if (!child->activeSelf()) continue;
            child->SetLocalScale({0, 0, 0});
            engine::Tweens::Scale(child.get(), 1.0f, kPop).SetEase(engine::Ease::Linear);
        }
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

// The reward is paid and saved with the level it solved, before any animation.
void DrawPanel::Success() {
    DrawData& data = DrawEvent::Data();
    // Moves Level on as well, so from here Level - 1 is the level just solved.
    std::vector<CommodityItem> list = DrawRules::Success(data, DrawEvent::Configs(), Pick);
    UtilTools::getInstance().GetRewardList(list);
    PlayerDataManager::Save();
    DrawAnimation(std::move(list));
}

// `list` is only for display here, since the caller has already paid it.
void DrawPanel::DrawAnimation(std::vector<CommodityItem> list) {
    NodeLookup::Show(Role, true);
    if (Role) DrawEvent::Dress(Role, 0, "stand1");
    // At Level 3 the piece to reveal is index 2.
    const int part = DrawEvent::Data().Level - 1;
    Node* piece = Draw && part >= 0 && part < static_cast<int>(Draw->children().size()) ? Draw->children()[static_cast<size_t>(part)].get() : nullptr;
    auto* image = piece ? piece->GetComponent<engine::Image>() : nullptr;
    const engine::Handle<DrawPanel> held = handle<DrawPanel>();
    const auto shown = [held, list] {
        DrawPanel* panel = held.get();
        if (!panel) return;
        NodeLookup::Show(panel->Role, false);
        if (CanvasMgr* mgr = panel->canvasMgr())
            mgr->ShowGetPiecePanel(list, [held] {
                if (DrawPanel* p = held.get()) p->ContentAnimation();
            }, DrawEvent::kRewardTitle);
    };
    // Without a picture piece the reward panel opens at once; its callback is what carries the
    // game to the next level.
    if (!image) return shown();
    // DrawInit hid this piece under the old level, so it is switched on fully transparent and then
    // faded in.
    piece->SetActive(true);
    image->SetColor({1, 1, 1, 0});
    // The fade starts after 2.5 s and lasts 2.5 s, so the reward panel opens 5 s after the row is
    // solved.
    engine::Tweens::Fade(image, 1, kRevealTime).SetDelay(kRevealWait).SetEase(engine::Ease::Linear).OnComplete([held, shown] {
        if (held.get()) shown();
    });
}

// Moves the old rows out by a whole view, rebuilds for the next level while they are away, then
// slides the new row in as InsertContent does.
void DrawPanel::ContentAnimation() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    const float viewH = ViewHeight();
    const engine::Handle<DrawPanel> held = handle<DrawPanel>();
    const auto rebuilt = [held, viewH] {
        DrawPanel* panel = held.get();
        if (!panel) return;
        panel->Build(false);
        CanvasMgr* m = panel->canvasMgr();
        // Build has switched to the finished view, or there are no rows to slide, so only the mask
        // is left to clear.
        if (DrawRules::IsPictureDone(DrawEvent::Data(), DrawEvent::Configs()) || !panel->Content) {
            if (m) m->HideTopMask();
            return;
        }
        panel->Content->SetLocalPosition({0, -viewH / 2 - kRowHeight, 0});
        engine::Tweens::LocalMoveY(panel->Content, -viewH / 2, kSlide).SetEase(engine::Ease::Linear).OnComplete([held] {
            if (DrawPanel* p = held.get())
                if (CanvasMgr* c = p->canvasMgr()) c->HideTopMask();
        });
    };
    if (!Content) return rebuilt();
    // From rest to viewH / 2 is exactly one view height: 1284 takes 1.5 s.
    engine::Tweens::LocalMoveY(Content, viewH / 2, std::max(0.1f, viewH / kScrollSpeed)).SetEase(engine::Ease::Linear).OnComplete(rebuilt);
}

// The points are already in Count when this is called. The written number waits for the flight, or
// changes at once when there is no icon to fly to.
void DrawPanel::BuyIconAnimation(engine::Vec3 start, const CommodityItem& reward) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !Icon) return UpdateCountText();
    const EventIconFlight::Space space{EventPool::Of(*node()), mgr->PrefabParent, mgr->GetCanvasSize(), kMaxIcons};
    const engine::Handle<DrawPanel> held = handle<DrawPanel>();
    std::string sprite = "icon/draw_icon";
    if (auto* image = Icon->GetComponent<engine::Image>()) sprite = image->sprite();
    EventIconFlight::ItemAnimation(space, start, mgr->PrefabSpacePosition(Icon), reward.Count, 0.5f,
                                   kIconScale, sprite, [held] {
                                       DrawPanel* panel = held.get();
                                       if (!panel || !panel->Icon) return;
                                       // Grows to 1.2 times and back, 0.15 s each way. Build stops
                                       // a pulse it meets and restores the scale.
                                       engine::Tweens::Scale(panel->Icon, kIconScale * 1.2f, kPulse).OnComplete([held] {
                                           if (DrawPanel* p = held.get())
                                               if (p->Icon) engine::Tweens::Scale(p->Icon, kIconScale, kPulse);
                                       });
                                       panel->UpdateCountText();
                                   });
}

void DrawPanel::OnClickedPackBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDrawPackPanel();
}

// The final reward is paid with the flag that ends the event, in one save.
void DrawPanel::OnClickedCloseBtn() {
    const std::vector<CommodityItem> reward = DrawRules::Finish(DrawEvent::Data(), DrawEvent::Configs());
    // Nothing is owed, because the picture isn't complete or the reward has been paid already, so
    // the panel just closes.
    if (reward.empty()) {
        ClosePanel();
        return TickingPanel::OnClickedCloseBtn();
    }
    const engine::Handle<DrawPanel> held = handle<DrawPanel>();
    // The panel stays open under the reward and closes from the callback, through the handle.
    DrawEvent::PayAndShow(reward, [held] {
        DrawPanel* panel = held.get();
        if (!panel) return;
        panel->ClosePanel();
        // Names the base class on purpose: a plain call would come back into this method.
        panel->TickingPanel::OnClickedCloseBtn();
    });
}

// Placing figures may have changed the count while the panel was open, so the card on the strip is
// written again.
void DrawPanel::ClosePanel() {
    StopCountDown();
    DrawEvent::RefreshTaskItem();
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(DrawEvent::kPanel);
}

void DrawPanel::GuideInit() {
    DrawData& data = DrawEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    if (!data.IsGuide || !mgr) return;
    // The guide asks for a colour to be placed, and with no points that click would open the pack
    // instead. A count of 0 becomes 1; larger counts stay.
    if (data.Count < 1) {
        data.Count = 1;
        PlayerDataManager::Save();
        UpdateCountText();
    }
    mgr->ShowGuidePanel(kGuideStep);
}

// Points the second guide step at the first colour button still showing. With no such button, or
// no row for the step in the guide table, the guide closes.
void DrawPanel::TwoGuideInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    Node* shown = nullptr;
    if (ColorContent)
        for (const auto& child : ColorContent->children())
            if (child->activeSelf()) {
                shown = child->Find("btn");
                break;
            }
    if (!shown || mgr->GuideData.List.size() <= static_cast<size_t>(kButtonGuideStep)) return mgr->CloseGuidePanel();
    // A reference into the shared guide table: the row is overwritten on each call, as the
    // button's place depends on the code's length and the screen.
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(kButtonGuideStep)];
    const engine::Vec3 at = node()->InverseTransformPoint(shown->position());
    row.Size = {100, 100};
    row.Position = {at.x, at.y};
    row.FingerPosition = at;
    row.UpTransfrom = shown->handle();
    mgr->ShowGuidePanel(kButtonGuideStep, row);
}

void DrawPanel::ThreeGuideInit() {
    DrawData& data = DrawEvent::Data();
    // CheckFinish calls this after every landing; the flag lets only the first one through. Until
    // a figure has landed the flag stays set, so reopening the panel starts the guide again.
    if (!data.IsGuide) return;
    data.IsGuide = false;
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGuidePanel(kEndGuideStep);
}

}  // namespace game
