/*
 * Shows the event's houses and lets the player enter the current one, paying for it with tokens
 * when needed. Init rebuilds the view from the saved record at each opening, after wiping the
 * house in progress if the map was entered with a won or lost status. The record's Level decides
 * which house is current, what it costs and where the list scrolls to. Leaving for a house or the
 * board goes through OnClickedCloseBtn, whose ClosePanel stops the tweens and routines started
 * here.
 */
#include "events/dress/DressMapPanel.h"

#include <algorithm>
#include <string>

#include "board/TaskMgr.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/DressData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventStripCard.h"
#include "events/dress/DressConfigs.h"
#include "events/dress/DressFlight.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressRules.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr int kTitleRow = 3127;
constexpr int kDescRow = 3128;
constexpr int kBtnRow = 239;
constexpr float kBoxY = -45;
constexpr float kListAim = 400;
constexpr float kListMax = 4570;
constexpr float kFingerDrop = 100;

}  // namespace

const PartTable<DressMapPanel>& DressMapPanel::Parts() {
    using P = DressMapPanel;
    using engine::Text;
    std::vector<Part<P>> parts = {
        ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
        ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
        ComponentPart<Text>("bg/ProgressText", &P::ProgressText, PartKind::Text),
        ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
        ComponentPart<Text>("bg/JumpBtn/BtnText", &P::BtnText, PartKind::Text),
        NodePart("bg/View/Content", &P::Content),
        ComponentPart<engine::Image>("bg/Progress", &P::Progress, PartKind::Image),
        NodePart("bg/Icon", &P::Icon),
        NodePart("PrefabParent", &P::PrefabParent),
        ButtonPart("bg/JumpBtn", &P::OnClickedJumpBtn),
        ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn),
    };
    for (int i = 0; i < kItems; ++i) {
        const std::string item = "bg/View/Content/ItemList" + std::to_string(i);
        parts.push_back(SlotPart(item, &P::ItemList, i, &P::OnClickedItemBtn));
        // These children have no member of their own. ItemInit finds most of them by name, so a
        // renamed node has to change in both places.
        for (const char* child : {"/icon1", "/icon2", "/mask", "/mask/lock", "/box"}) parts.push_back(PathPart<P>(item + child));
    }
    static const PartTable<P> table(DressHooks::kMapPanel, std::move(parts));
    return table;
}

void DressMapPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(DescText, PanelParts::Text(mgr, kDescRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kBtnRow));
}

void DressMapPanel::Init(const std::any& data) {
    const auto* status = std::any_cast<DressMapStatus>(&data);
    const int* number = std::any_cast<int>(&data);
    // The data may be a status, a plain number or something else. A number is held to 0 to 2, so 7
    // becomes Fail, and data of another type or none at all means None.
    DressStatus = status ? *status : number ? static_cast<DressMapStatus>(std::clamp(*number, 0, 2)) : DressMapStatus::None;
    if (Icon) {
        engine::Tweens::Kill(Icon);
        Icon->SetLocalScale({1, 1, 1});
    }
    const engine::Handle<DressMapPanel> held = handle<DressMapPanel>();
    ShowAni([held] {
        if (DressMapPanel* panel = held.get()) panel->GuideInit();
    });
    // The wipe has to come before the items and the progress are drawn, since they read the same
    // record.
    if (DressStatus != DressMapStatus::None) ClearHouseData();
    // The old box animation is stopped before the items are set up; done afterwards, this would
    // stop the one ItemInit has just started.
    engine::Tweens::Kill(ConfigMgr::DressBoxAnimationId);
    for (int i = 0; i < kItems; ++i) ItemInit(i);
    ProgressInit();
    SetContentPosition();
    StopRoutine(timeRoutine_);
    // The handle goes in as a parameter because a coroutine keeps its parameters in its own frame,
    // while a capture would end with this temporary lambda. The panel is looked up again after
    // each second, so the loop ends once it is gone.
    timeRoutine_ = StartRoutine([](engine::Handle<DressMapPanel> me) -> engine::Routine {
        while (DressMapPanel* panel = me.get()) {
            EventStripCard::WriteTime(panel->TimeText, DressRules::kActivity);
            co_await engine::Seconds{1};
        }
    }(held));
    CheckFinish();
}

// Level counts the finished houses, so it is also the index of the current one. With Level 2,
// items 0 and 1 show icon1, item 2 shows icon2 and the box without a mask, and items 3 and 4 show
// icon2 under the mask. With Level 5 all five are finished and no box shows.
void DressMapPanel::ItemInit(int index) {
    engine::Node* item = ItemList[static_cast<size_t>(index)];
    if (!item) return;
    const int level = DressHooks::Data().Level;
    const bool unfinished = index >= level;
    NodeLookup::Show(item->Find("icon1"), !unfinished);
    NodeLookup::Show(item->Find("icon2"), unfinished);
    NodeLookup::Show(item->Find("mask"), unfinished && index != level);
    if (engine::Node* lock = item->Find("mask/lock")) {
        engine::Tweens::Kill(lock);
        lock->SetLocalPosition({0, 0, 0});
        lock->SetLocalEulerAngles({0, 0, 0});
    }
    engine::Node* box = item->Find("box");
    if (!box) return;
    NodeLookup::Show(box, index == level);
    engine::Tweens::Kill(box);
    box->SetLocalPosition({0, kBoxY, 0});
    box->SetLocalEulerAngles({0, 0, 0});
    if (index == level) BoxAnimation(box);
}

// Four wiggles, then a bob, over and over, under one id so a new opening stops the old one.
void DressMapPanel::BoxAnimation(engine::Node* box) {
    // A round lasts 4.9 seconds: four wiggles of 0.8, pauses of 0.2 three times and 0.3 once, then
    // a bob of 0.8.
    constexpr float kStep = 0.2f;
    auto wiggle = engine::Tweens::Sequence();
    for (int n = 0; n < 4; ++n) {
        for (const float angle : {-10.0f, 0.0f, 10.0f, 0.0f})
            wiggle.Append(engine::Tweens::LocalRotate(box, {0, 0, angle}, kStep).SetEase(engine::Ease::Linear));
        wiggle.AppendInterval(n < 3 ? 0.2f : 0.3f);
    }
    // The bob ends at -45, the kBoxY height ItemInit gives the box, so the next round begins
    // without a jump.
    for (const float y : {-30.0f, -45.0f, -30.0f, -45.0f})
        wiggle.Append(engine::Tweens::LocalMoveY(box, y, kStep).SetEase(engine::Ease::Linear));
    wiggle.SetLoops(-1).SetId(ConfigMgr::DressBoxAnimationId).SetTarget(box);
}

void DressMapPanel::ProgressInit() {
    const DressData& data = DressHooks::Data();
    const DressItemConfigs* row = DressRules::CurrentRow(DressHooks::Configs(), data.Level);
    // Past the last house there is no row, and the cost counts as 0.
    const int cost = row ? row->Count : 0;
    PlayCount = cost;
    NodeLookup::Fill(Progress, DressRules::Fill(data.Count, cost));
    NodeLookup::Write(ProgressText, DressRules::ProgressText(data.Count, cost));
}

void DressMapPanel::SetContentPosition() {
    if (!Content) return;
    // Once all houses are finished Level is 5, one past the list, so the last item is used.
    const int index = std::min(kItems - 1, DressHooks::Data().Level);
    const engine::Node* item = ItemList[static_cast<size_t>(std::max(0, index))];
    if (!item) return;
    const engine::Vec3 at = Content->localPosition();
    // The content moves up by the item's depth less kListAim, held between 0 and kListMax. An item
    // at y -1000 gives 600; one at -200 would give -200 and stays at 0.
    const float y = std::max(0.0f, std::min(-(item->localPosition().y + kListAim), kListMax));
    Content->SetLocalPosition({at.x, y, at.z});
}

// The first visit points at the first house; queued so the start's pop-ups wait behind it.
void DressMapPanel::GuideInit() {
    DressData& data = DressHooks::Data();
    CanvasMgr* mgr = canvasMgr();
    const auto step = static_cast<size_t>(kGuideStep);
    // IsGuide is true while the guide is still due. It is cleared only after these checks, so an
    // opening that cannot show the guide leaves it for a later one.
    if (!data.IsGuide || !mgr || !ItemList[0] || mgr->GuideData.List.size() <= step) return;
    data.IsGuide = false;
    mgr->InsertBulletBox(DressHooks::kMapPanel, nullptr);
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.UpTransfrom = ItemList[0]->handle();
    // The finger is placed in the panel's own space, so the item's world position is converted
    // first and then lowered by kFingerDrop.
    const engine::Vec3 at = node()->InverseTransformPoint(ItemList[0]->position());
    row.FingerPosition = {at.x, at.y - kFingerDrop, 0};
    mgr->ShowGuidePanel(kGuideStep, row);
}

// Only the current house enters: the finished ones and those still locked do nothing.
void DressMapPanel::OnClickedItemBtn(int index) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    mgr->CloseGuidePanel();
    // Too few tokens open the pick panel over the map, which stays open. A paid entry is saved
    // before the house opens, so the payment is on record by then; a free one needs no save here.
    switch (DressRules::Enter(DressHooks::Data(), DressHooks::Configs(), index)) {
        case DressRules::Entry::Refused: return;
        case DressRules::Entry::Short: return mgr->ShowDressPickPanel(3);
        case DressRules::Entry::Paid: PlayerDataManager::Save(); break;
        case DressRules::Entry::Free: break;
    }
    OnClickedCloseBtn();
    // Items count from 0 and houses from 1, so item 2 opens house 3.
    mgr->ShowDressPanel(index + 1);
}

void DressMapPanel::OnClickedJumpBtn() {
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (mgr && !mgr->IsCheckerboardPanelStatus()) mgr->ShowCheckerboardPanel("");
}

void DressMapPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void DressMapPanel::DressPickAnimation(engine::Vec3 fromWorld, int count) {
    // The tokens are counted and saved before the flight starts, so closing the map midway cuts
    // short only the animation. The progress bar shows the new total at once.
    DressHooks::Data().Count += count;
    PlayerDataManager::Save();
    ProgressInit();
    DressFlight::Fly(*node(), PrefabParent, fromWorld, Icon, count);
}

void DressMapPanel::ClearHouseData() {
    DressRules::ClearHouse(DressHooks::Data());
    PlayerDataManager::Save();
}

// Does nothing until Level reaches the number of house rows. From then on it runs at each opening
// of the map, passing the current time to the top bar as the event's time and refreshing the board
// card, then the strip if the board shows.
void DressMapPanel::CheckFinish() {
    if (DressHooks::Data().Level < DressHooks::Configs().Rows()) return;
    if (Interface* hud = Interface::getInstance()) hud->UpdateEventTime(DressRules::kActivity, NetworkMgr::GetTime());
    DressHooks::RefreshDisplay();
    if (TaskMgr* strip = canvasMgr() && canvasMgr()->IsCheckerboardPanelStatus() ? TaskMgr::Find() : nullptr)
        strip->UpdateTaskItem();
}

void DressMapPanel::ClosePanel() {
    // The board card is refreshed here because tokens may have been spent or added while the map
    // was open.
    DressHooks::RefreshProgress();
    if (PrefabParent) {
        for (const auto& child : PrefabParent->children()) {
            engine::Tweens::Kill(child.get());
            engine::Node::Destroy(child.get());
        }
    }
    if (Icon) {
        engine::Tweens::Kill(Icon);
        Icon->SetLocalScale({1, 1, 1});
    }
    StopAllRoutines();
}

}  // namespace game
