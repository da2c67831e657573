/*
 * Runs the dice board: a roll is settled in the player's record first and shown afterwards. Roll
 * takes the dice and plays the die, JumpReward moves, pays and saves, and MoveRoleAnimation then
 * walks the role one cell per call until MoveFinish shows what the landing cell gave. A battery
 * cell throws the role to another cell and comes back through MoveFinish, and a slots cell opens
 * the slot machine. The top mask goes up in Roll and comes down when a turn's display ends.
 * Callbacks reach the panel through handles, since it may be destroyed while they wait.
 */
#include "events/monopoly/MonopolyPanel.h"

#include <algorithm>

#include "board/TaskMgr.h"
#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/TrackEntry.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyRules.h"
#include "events/monopoly/MonopolyUi.h"
#include "events/monopoly/Slots.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr int kPackTextRow = 468;
constexpr int kMultipleTextRow = 515;
constexpr const char* kDieSkeleton = "skeleton/MonopolyDie.json";
constexpr const char* kDieAnimation = "stand1";
constexpr float kDieHold = 1.0f;
constexpr float kHopSeconds = 0.4f;
constexpr float kRunSpeed = 1.5f;
constexpr float kJumpWait = 0.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpSettle = 0.3f;
constexpr float kArcLift = 50;
constexpr float kArcDepth = -10;
constexpr int kArcPoints = 10;
constexpr float kBatteryPlay = 2.1f;
constexpr float kBatteryIdleDelay = 1.2f;
constexpr float kBatteryRoleScale = 0.5f;
constexpr float kSlotsMargin = 130;
constexpr engine::Vec3 kSlotsLift{-8, 181, 0};
constexpr float kBannerY = 420;
constexpr float kBannerOutY = 600;
constexpr float kBannerIn = 0.2f;
constexpr float kBannerHold = 1.5f;
constexpr float kBannerOut = 0.3f;
constexpr float kSnowballScale = 0.55f;
constexpr engine::Vec2 kGuideHole{150, 150};
constexpr const char* kMuls[] = {"1", "2", "5"};

// Chosen from the landing cell and used only for the last hop: plain cells are run onto, slots and
// battery cells are jumped onto, and a battery also hides the role on arrival.
enum MoveKind { kPlain = 0, kSlots = 1, kBattery = 2 };

// Hands out a reference to the live record, so a change counts for the next reader at once. It
// reaches storage only with PlayerDataManager::Save.
MonopolyData& Data() { return RecordOf(Player().MonopolyData); }

void PlaySound(const char* name) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound(name);
}

void Write(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The names in kMuls are both child nodes and the possible texts of Mul. A value outside 1, 2 and
// 5 leaves all three children hidden.
void ShowOnly(engine::Node* parent, const std::string& name) {
    if (!parent) return;
    for (const char* child : kMuls) NodeLookup::Show(parent->Find(child), name == child);
}

std::vector<engine::Vec3> Arc(engine::Vec3 start, engine::Vec3 target) {
    // The control point sits halfway along x and kArcLift above the higher end, so the path bows
    // upward even when the target lies lower. From (0, 100) to (80, 160) it is (40, 210).
    const engine::Vec3 control{(start.x + target.x) / 2, std::max(start.y, target.y) + kArcLift, kArcDepth};
    return Bezier::Bezier2Path(start, control, target, kArcPoints);
}

}  // namespace

const PartTable<MonopolyPanel>& MonopolyPanel::Parts() {
    using P = MonopolyPanel;
    using engine::Text;
    // DiceBtn is bound twice on purpose: as a node, whose position the tutorial steps need, and as
    // a button.
    static const PartTable<P> table(
        "MonopolyPanel",
        {ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/pass/PassText", &P::PassText, PartKind::Text),
         ComponentPart<Text>("bg/DiceBtn/DiceText", &P::DiceText, PartKind::Text),
         ComponentPart<Text>("bg/pass/PassUnclaimedText", &P::PassUnclaimedText, PartKind::Text),
         ComponentPart<Text>("bg/Snowball/SnowballProgress", &P::SnowballProgress, PartKind::Text),
         ComponentPart<Text>("bg/PackBtn/PackText", &P::PackText, PartKind::Text),
         ComponentPart<Text>("bg/MulBtn/MultipleText", &P::MultipleText, PartKind::Text),
         NodePart("bg/pass/PassTop", &P::PassTop), NodePart("bg/DiceBtn/DiceIcon", &P::DiceIcon),
         NodePart("bg/Snowball/SnowballIcon", &P::SnowballIcon), NodePart("bg/pass/PassIcon", &P::PassIcon),
         NodePart("bg/middle/Role", &P::Role),
         ComponentPart<engine::ClipPlayer>("bg/middle/Role/RoleAnimation", &P::RoleAnimation, PartKind::Node),
         NodePart("bg/middle/Grid", &P::Grid), NodePart("bg/middle/GirdRewardItem", &P::GirdRewardItem),
         NodePart("bg/middle/SlotsParent", &P::SlotsParent), NodePart("bg/DiceBtn", &P::DiceBtn),
         NodePart("bg/RewardBtn/ShopTip", &P::ShopTip), NodePart("bg/MulBtn/Multiple", &P::Multiple),
         NodePart("bg/MultipleAnimation", &P::MultipleAnimation), NodePart("bg/middle/Dice", &P::Dice),
         PathPart<P>("bg/pass/img4"), PathPart<P>("bg/middle"), ButtonPart("bg/DiceBtn", &P::OnClickedDiceBtn),
         ButtonPart("bg/MulBtn", &P::OnClickedMulBtn), ButtonPart("bg/RewardBtn", &P::OnClickedRewardBtn),
         ButtonPart("bg/PackBtn", &P::OnClickedPackBtn), ButtonPart("bg/pass", &P::OnClickedPassBtn),
         ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void MonopolyPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (Dice) {
        DiceAnimation = Dice->GetComponent<engine::SkeletonAnimation>();
        if (!DiceAnimation) DiceAnimation = Dice->AddComponent<engine::SkeletonAnimation>();
        // A skeleton component that already carries data keeps it; the die's file is loaded only
        // for an empty one.
        if (!DiceAnimation->data()) DiceAnimation->SetSkeletonData(MonopolyCells::LoadSkeleton(kDieSkeleton));
    }
    Write(PackText, PanelParts::Text(canvasMgr(), kPackTextRow));
    Write(MultipleText, PanelParts::Text(canvasMgr(), kMultipleTextRow));
    // Attached after Bind, so the nodes reached through the panel are already set, and before the
    // reward items are created.
    cells_.Attach(*this);
    cells_.CreateRewardItems();
}

// Rebuilds the whole view from the record at each opening and ends tweens left from the previous
// one. GuideInit has to follow RoleInit: RoleInit shows the role, and the tutorial's first opening
// hides it again.
void MonopolyPanel::Init(const std::any&) {
    NodeLookup::Show(Dice, false);
    StartCountDown();
    ShowAni();
    DiceInit();
    PassInit();
    RoleInit();
    cells_.GridInit();
    SnowballInit();
    GuideInit();
    CheckShopTipStatus();
    if (MultipleAnimation) {
        engine::Tweens::Kill(ConfigMgr::MonopolyMultipleAnimationId);
        MultipleAnimation->SetActive(false);
    }
    MultipleInit();
}

void MonopolyPanel::ShowAni(std::function<void()> call) { cells_.ShowAni(std::move(call)); }

void MonopolyPanel::HideAni(std::function<void()> call) {
    // A turn may still be running when the panel hides, so the mask is lifted here and does not
    // depend on the turn's end.
    HideTopMask();
    BasePanel::HideAni(std::move(call));
}

void MonopolyPanel::OnClickedCloseBtn() {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->RemoveBulletBox(MonopolyEvent::kPanel);
        if (mgr->IsCheckerboardPanelStatus())
            if (TaskMgr* strip = TaskMgr::Find()) strip->ChestIconInit(true);
    }
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

// --- countdown

void MonopolyPanel::StartCountDown() {
    Countdown::StartOn(*this, [this] { UpdateTimeText(); });
}

void MonopolyPanel::StopCountDown() { Countdown::StopOn(*this); }

void MonopolyPanel::UpdateTimeText() { Write(TimeText, MonopolyUi::TimeText()); }

// --- counters

void MonopolyPanel::DiceInit() {
    // The icon's pulse is stopped before the scale is reset; a pulse still running would overwrite
    // the reset and could leave the icon at an odd size.
    if (DiceIcon) {
        engine::Tweens::Kill(DiceIcon);
        DiceIcon->SetLocalScale({1, 1, 1});
    }
    Write(DiceText, MonopolyRules::DiceText(Data().Sieve));
}

void MonopolyPanel::SnowballInit() {
    if (SnowballIcon) {
        engine::Tweens::Kill(SnowballIcon);
        SnowballIcon->SetLocalScale({kSnowballScale, kSnowballScale, kSnowballScale});
    }
    Write(SnowballProgress, std::to_string(Data().Snowball));
}

void MonopolyPanel::Refresh() {
    DiceInit();
    SnowballInit();
}

void MonopolyPanel::PassInit() {
    const MonopolyRules::PassBar bar = MonopolyRules::Pass(MonopolyConfigs::Shipped().Vip, Data());
    if (PassTop) PassTop->SetSizeDelta(bar.size);
    Write(PassText, bar.text);
    // The number and its backing image img4 go together, and both disappear when nothing is left
    // to claim.
    const bool unclaimed = bar.unclaimed > 0;
    NodeLookup::Show(PassUnclaimedText ? PassUnclaimedText->node() : nullptr, unclaimed);
    NodeLookup::Show(node()->Find("bg/pass/img4"), unclaimed);
    Write(PassUnclaimedText, std::to_string(bar.unclaimed));
}

void MonopolyPanel::CheckShopTipStatus() {
    NodeLookup::Show(ShopTip, false);
    NodeLookup::Show(ShopTip, MonopolyRules::ShopTip(GetMonopolyItemConfigs(), Data()));
}

void MonopolyPanel::MultipleInit() { ShowOnly(Multiple, std::to_string(Data().Mul)); }

// Looked up from Point on each call, so once Point changes the next lookup may answer with another
// stage. Keep the pointer for one step only, not across animations.
const MonopolyItemConfigs* MonopolyPanel::GetMonopolyItemConfigs() const {
    return MonopolyRules::Stage(MonopolyConfigs::Shipped(), Data().Point);
}

engine::Node* MonopolyPanel::GridCell(int n) const { return Grid ? Grid->Find(std::to_string(n)) : nullptr; }

// Converts the cell's world position into the space of Role's parent, where the role's tweens
// work, then lifts it by 63 and brings it 10 along negative z. A cell at (100, 40, 0) in that
// space gives (100, 103, -10). A missing cell or role gives the origin.
engine::Vec3 MonopolyPanel::RolePosition(int n) const {
    const engine::Node* cell = GridCell(n);
    if (!cell || !Role || !Role->parent()) return {};
    return Role->parent()->InverseTransformPoint(cell->position()) + engine::Vec3{0, 63, -10};
}

// --- the role

void MonopolyPanel::SetRoleFacing(int n) {
    // Cells count from 1 and the angle's index from 0. The turn is set on the animation's node, so
    // Role's own position tweens are not touched.
    if (RoleAnimation) RoleAnimation->node()->SetLocalEulerAngles({0, MonopolyRules::RoleAngle(n - 1), 0});
}

void MonopolyPanel::SetRoleStatus(bool status) {
    NodeLookup::Show(Role, status);
    if (status && RoleAnimation) RoleAnimation->CrossFade("delay");
}

// Puts the role on the recorded cell, whatever the animation was doing. Both kills are needed: one
// covers tweens bound to Role, the other the sequences and hops tagged with the shared id.
void MonopolyPanel::RoleInit() {
    if (!Role) return;
    Role->SetActive(true);
    engine::Tweens::Kill(Role);
    engine::Tweens::Kill(ConfigMgr::MonopolyRoleAnimationId);
    Role->SetLocalPosition(RolePosition(Data().Grid));
    SetRoleFacing(Data().Grid);
    if (RoleAnimation) RoleAnimation->CrossFade("delay");
}

// --- tutorial

void MonopolyPanel::GuideInit() {
    MonopolyData& data = Data();
    CanvasMgr* mgr = canvasMgr();
    // The flag is cleared only past this check, so an opening without a manager or a dice button
    // keeps the tutorial for the next one.
    if (!data.IsGuide || !mgr || !DiceBtn) return;
    NodeLookup::Show(Role, false);
    data.IsGuide = false;
    if (mgr->GuideData.List.size() <= static_cast<size_t>(kBoardGuideTwoStep)) return;
    GuideItemConfigs& step = mgr->GuideData.List[kBoardGuideStep];
    // The button's world position is brought into this panel's space, because the hole is placed
    // by local coordinates.
    const engine::Vec3 at = node()->InverseTransformPoint(DiceBtn->position());
    step.Position = {at.x, at.y};
    step.Size = kGuideHole;
    mgr->ShowGuidePanel(kBoardGuideStep, step);
}

void MonopolyPanel::GuideTwoInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !DiceBtn || mgr->GuideData.List.size() <= static_cast<size_t>(kBoardGuideTwoStep)) return;
    GuideItemConfigs& step = mgr->GuideData.List[kBoardGuideTwoStep];
    const engine::Vec3 at = node()->InverseTransformPoint(DiceBtn->position());
    step.Position = {at.x, at.y};
    step.Size = kGuideHole;
    // Unlike the first step, this one also points the finger at the button, and it touches no
    // flag, so each call shows it again.
    step.FingerPosition = at;
    mgr->ShowGuidePanel(kBoardGuideTwoStep, step);
}

// --- buttons

void MonopolyPanel::OnClickedDiceBtn() { Roll(ExtendTools::RandomInt(1, 7)); }

void MonopolyPanel::Roll(int moveCount) {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->CloseGuidePanel();
    // Shows the role the tutorial may have hidden and sets it on its recorded cell, so the walk
    // starts from the right place.
    RoleInit();
    MonopolyData& data = Data();
    // A roll costs Mul dice. With 4 dice and a multiplier of 5 the pack panel opens and nothing is
    // spent; with 5 dice the roll goes on and leaves 0. This check comes before the mask, so the
    // early return has none to lift.
    if (data.Sieve < data.Mul) {
        if (mgr) mgr->ShowMonopolyPackPanel();
        return;
    }
    // Taken from the record now, while the counter is rewritten only after the die has been
    // hidden. JumpReward stores the cost together with the move.
    data.Sieve -= data.Mul;
    if (mgr) mgr->ShowTopMask();
    PlaySound("sieve");
    MoveCount = std::clamp(moveCount, 1, 6);
    MultipleInit();
    // Without a die to show, the paid roll still moves the role at once.
    if (!DiceAnimation || !Dice) return JumpReward();
    Dice->SetActive(true);
    // The skins are named after the faces: a count of 4 shows skin "4".
    DiceAnimation->SetSkin(std::to_string(MoveCount));
    DiceAnimation->SetAnimation(0, kDieAnimation, false);
    const engine::Handle<MonopolyPanel> self = handle<MonopolyPanel>();
    dieListener_ = DiceAnimation->AddCompleteListener([self](engine::TrackEntry&) {
        MonopolyPanel* panel = self.get();
        if (!panel) return;
        // The listener would otherwise stay on the skeleton, and the next roll's completion would
        // start two moves.
        panel->DiceAnimation->RemoveListener(panel->dieListener_);
        // Keeps the face visible for kDieHold seconds before the walk. The panel is looked up
        // again inside, as it may go during the wait.
        ExtendTools::SetTimeOut(panel, [self] {
            MonopolyPanel* p = self.get();
            if (!p) return;
            NodeLookup::Show(p->Dice, false);
            p->DiceInit();
            p->JumpReward();
        }, kDieHold);
    });
}

void MonopolyPanel::OnClickedMulBtn() {
    MonopolyData& data = Data();
    data.Mul = MonopolyRules::NextMul(data.Mul);
    MultipleStartAnimation();
}

void MonopolyPanel::MultipleStartAnimation() {
    MultipleInit();
    if (!MultipleAnimation) return;
    engine::Node* banner = MultipleAnimation;
    // Quick clicks restart the banner. If the old sequence lived on, its last callback would hide
    // the banner in the middle of the new showing.
    engine::Tweens::Kill(banner);
    engine::Tweens::Kill(ConfigMgr::MonopolyMultipleAnimationId);
    banner->SetActive(true);
    banner->SetLocalPosition({0, kBannerY, 0});
    banner->SetLocalScale({0, 0, 0});
    ShowOnly(banner, std::to_string(Data().Mul));
    // Grows for 0.2 seconds, stays for 1.5 and slides from y 420 to 600 in 0.3, so the banner is
    // gone after 2 seconds.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(banner, 1.0f, kBannerIn).SetEase(engine::Ease::Linear))
        .AppendInterval(kBannerHold)
        .Append(engine::Tweens::LocalMoveY(banner, kBannerOutY, kBannerOut).SetEase(engine::Ease::Linear))
        .AppendCallback([banner = banner->handle()] {
            engine::Node* b = banner.get();
            if (!b) return;
            engine::Tweens::Kill(b);
            b->SetLocalScale({0, 0, 0});
            b->SetActive(false);
        })
        .SetId(ConfigMgr::MonopolyMultipleAnimationId);
}

void MonopolyPanel::OnClickedRewardBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowMonopolyExchangePanel();
}

void MonopolyPanel::OnClickedPackBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowMonopolyPackPanel();
}

void MonopolyPanel::OnClickedPassBtn() {
    // The badge goes away at the click; when the pass panel calls back, PassInit works it out
    // again from the record.
    NodeLookup::Show(PassUnclaimedText ? PassUnclaimedText->node() : nullptr, false);
    NodeLookup::Show(node()->Find("bg/pass/img4"), false);
    const engine::Handle<MonopolyPanel> self = handle<MonopolyPanel>();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowMonopolyPassPanel([self] {
            if (MonopolyPanel* p = self.get()) p->PassInit();
        });
}

void MonopolyPanel::BuySieveAnimation(engine::Vec3 p1, const CommodityItem& info) {
    const engine::Handle<MonopolyPanel> self = handle<MonopolyPanel>();
    // The first callback pulses the icon and the second rewrites the counter from the record, so
    // the caller must have credited the dice before calling this.
    cells_.RewardAnimation(p1, cells_.FlightPoint(DiceIcon), "icon/dice_icon", 1, info.Count, [self] {
        if (MonopolyPanel* p = self.get()) MonopolyCells::IconAnimation(p->DiceIcon, 1);
    }, [self] {
        if (MonopolyPanel* p = self.get()) p->DiceInit();
    });
}

// --- the roll

void MonopolyPanel::JumpReward() {
    MonopolyData& data = Data();
    // Move changes the record and returns the cell the role left. From here on data.Grid is the
    // landing cell, while the animation still starts at the old one.
    const int from = MonopolyRules::Move(data, MoveCount);
    if (const MonopolyItemGridConfigs* row = MonopolyRules::Cell(GetMonopolyItemConfigs(), data.Grid))
        GetReward(row->Item);
    // Stores the dice spent, the new cell and its reward in one go and before the walk, so closing
    // the app halfway loses none of them.
    PlayerDataManager::Save();
    StartMove(from);
}

void MonopolyPanel::GetReward(const CommodityItem& item) const {
    // Types that Pays turns down get nothing here. The rest are multiplied by Mul, the same factor
    // that was taken in dice.
    if (MonopolyRules::Pays(item.Type))
        UtilTools::getInstance().GetRewardNoAnimation(MonopolyRules::Scaled(item, Data().Mul));
}

void MonopolyPanel::StartMove(int from) {
    const MonopolyItemConfigs* stage = GetMonopolyItemConfigs();
    const int grid = Data().Grid;
    // Settled once from the landing cell and handed through the hops, because data.Grid already
    // names the end of the walk.
    int kind = kPlain;
    if (MonopolyRules::IsType(stage, grid, CommodityType::Battery)) kind = kBattery;
    else if (MonopolyRules::IsType(stage, grid, CommodityType::Slots)) kind = kSlots;
    cells_.Move(from);
    MoveRoleAnimation(from, 0, kind);
}

// Plays one hop and calls itself for the next when it ends. With MoveCount 3, steps 0, 1 and 2
// hop, and the call with step 3 goes to MoveFinish.
void MonopolyPanel::MoveRoleAnimation(int cell, int step, int kind) {
    if (step >= MoveCount) return MoveFinish();
    if (!Role) return;
    engine::Tweens::Kill(Role);
    engine::Tweens::Kill(ConfigMgr::MonopolyRoleAnimationId);
    const engine::Vec3 start = RolePosition(cell);
    // Each hop starts by setting the role exactly on its cell, so an interrupted tween cannot
    // shift the following ones.
    Role->SetLocalPosition(start);
    SetRoleFacing(cell);
    const int next = MonopolyRules::Next(cell);
    engine::Vec3 target = RolePosition(next);
    PlaySound("jump");
    const engine::Handle<MonopolyPanel> self = handle<MonopolyPanel>();
    const auto hop = [self, next, step, kind] {
        if (MonopolyPanel* p = self.get()) p->MoveRoleAnimation(next, step + 1, kind);
    };
    // Only the last hop onto a slots or battery cell takes this branch; passing over such a cell
    // is an ordinary run.
    if (step + 1 >= MoveCount && kind != kPlain) {
        // The landing point is shifted by an offset that depends on the cell the role jumps from,
        // not on the battery's cell.
        if (kind == kBattery) target = target + MonopolyRules::BatteryOffset(cell);
        if (RoleAnimation) RoleAnimation->CrossFade("jump");
        // Waits 0.5 seconds, flies for 0.5 and settles for 0.3. A battery hides the role at the
        // end of the arc, and BatteryAnimationFinish shows it again for the throw. The closing hop
        // then reaches MoveFinish.
        engine::Tweens::Sequence()
            .AppendInterval(kJumpWait)
            .Append(engine::Tweens::LocalPath(Role, Arc(start, target), kJumpSeconds).SetEase(engine::Ease::Linear))
            .AppendCallback([self, kind] {
                if (MonopolyPanel* p = self.get()) NodeLookup::Show(p->Role, kind != kBattery);
            })
            .AppendInterval(kJumpSettle)
            .AppendCallback(hop)
            .SetId(ConfigMgr::MonopolyRoleAnimationId);
        return;
    }
    if (RoleAnimation) {
        RoleAnimation->CrossFade("run");
        RoleAnimation->SetSpeed("run", kRunSpeed);
    }
    // A plain hop takes 0.4 seconds, so a run of six cells lasts about 2.4.
    engine::Tweens::LocalMove(Role, target, kHopSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(ConfigMgr::MonopolyRoleAnimationId)
        .OnComplete(hop);
}

void MonopolyPanel::MoveFinish() {
    // The record changed before the walk, but the pass bar is redrawn only on arrival.
    PassInit();
    const int grid = Data().Grid;
    if (Role) {
        engine::Tweens::Kill(Role);
        engine::Tweens::Kill(ConfigMgr::MonopolyRoleAnimationId);
    }
    if (RoleAnimation) RoleAnimation->CrossFade("delay");
    SetRoleFacing(grid);
    const MonopolyItemGridConfigs* row = MonopolyRules::Cell(GetMonopolyItemConfigs(), grid);
    // With no row for the cell there is nothing to show, and the mask still has to come down.
    if (!row) return HideTopMask();
    const engine::Vec3 p1 = cells_.FlightPoint(cells_.RewardIcon(grid));
    // Used only for the flights, as the reward was credited before the walk. A cell worth 3 at
    // multiplier 5 shows 15.
    const int count = row->Item.Count * Data().Mul;
    const engine::Handle<MonopolyPanel> self = handle<MonopolyPanel>();
    switch (row->Item.Type) {
        case CommodityType::Snowball:
            cells_.RewardAnimation(p1, cells_.FlightPoint(SnowballIcon), "icon/snowball_icon", kSnowballScale, count,
                                   [self] {
                                       if (MonopolyPanel* p = self.get()) MonopolyCells::IconAnimation(p->SnowballIcon, kSnowballScale);
                                   },
                                   [self] {
                                       if (MonopolyPanel* p = self.get()) p->SnowballInit();
                                   });
            // The tip reads the record, which already holds the new snowballs, so it need not wait
            // for the flight.
            CheckShopTipStatus();
            return HideTopMask();
        case CommodityType::Sieve:
            cells_.RewardAnimation(p1, cells_.FlightPoint(DiceIcon), "icon/dice_icon", 1, count,
                                   [self] {
                                       if (MonopolyPanel* p = self.get()) MonopolyCells::IconAnimation(p->DiceIcon, 1);
                                   },
                                   [self] {
                                       if (MonopolyPanel* p = self.get()) p->DiceInit();
                                   });
            return HideTopMask();
        case CommodityType::Battery: return ShowBattery();
        case CommodityType::Slots: return ShowSlots();
        // Other types have no counter to fly to here; they are listed in the reward panel with
        // their scaled amount.
        default: break;
    }
    HideTopMask();
    if (CanvasMgr* mgr = canvasMgr())
        mgr->ShowGetPiecePanel({MonopolyRules::Scaled(row->Item, Data().Mul)}, nullptr, kRewardTitleRow);
}

// --- battery and slot machine

void MonopolyPanel::ShowBattery() {
    PlaySound("battery");
    const int grid = Data().Grid;
    // Each lookup tolerates a missing node. Without the art the timer below still runs, so the
    // throw takes place.
    engine::Node* cell = GridCell(grid);
    engine::Node* icon = cell ? cell->Find("icon") : nullptr;
    engine::Node* art = icon ? icon->Find("battery") : nullptr;
    auto* battery = art ? art->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // Cells up to 12 use "stand1" and later ones "stand2". The looping pose adds "-1": cell 12
    // ends in "stand1-1", cell 13 in "stand2-1".
    const std::string idle = std::string("stand") + (grid <= 12 ? "1" : "2");
    if (battery) battery->SetAnimation(0, idle, false);
    const engine::Handle<engine::SkeletonAnimation> held =
        battery ? battery->handle<engine::SkeletonAnimation>() : engine::Handle<engine::SkeletonAnimation>{};
    const engine::Handle<MonopolyPanel> self = handle<MonopolyPanel>();
    ExtendTools::SetTimeOut(this, [self, held, idle] {
        if (MonopolyPanel* p = self.get()) p->BatteryAnimationFinish(held.get(), idle);
    }, kBatteryPlay);
}

void MonopolyPanel::BatteryAnimationFinish(engine::SkeletonAnimation* battery, const std::string& idle) {
    // A second wait begins, so the skeleton is held by a new handle. The loop sets in 1.2 seconds
    // after this call, while the throw goes on beside it.
    const engine::Handle<engine::SkeletonAnimation> held =
        battery ? battery->handle<engine::SkeletonAnimation>() : engine::Handle<engine::SkeletonAnimation>{};
    ExtendTools::SetTimeOut(this, [held, idle] {
        if (engine::SkeletonAnimation* b = held.get()) b->SetAnimation(0, idle + "-1", true);
    }, kBatteryIdleDelay);
    MonopolyData& data = Data();
    const std::vector<int> candidates = MonopolyRules::BatteryCandidates(GetMonopolyItemConfigs(), data.Grid);
    // An empty list has to leave here, because the draw below uses its size to pick an index.
    if (candidates.empty() || !Role) return HideTopMask();
    Role->SetActive(true);
    // The role leaves the battery at half size and grows to full size during the flight.
    Role->SetLocalScale({kBatteryRoleScale, kBatteryRoleScale, kBatteryRoleScale});
    if (RoleAnimation) {
        RoleAnimation->CrossFade("jump1");
        RoleAnimation->node()->SetLocalPosition({0, 0, 0});
    }
    // The record takes the target before the flight begins; the drawing below only catches up with
    // it.
    data.Grid = candidates[static_cast<size_t>(ExtendTools::RandomInt(0, static_cast<int>(candidates.size())))];
    // The throw and what it pays reach storage together, so a kill cannot lose one of them.
    if (const MonopolyItemGridConfigs* row = MonopolyRules::Cell(GetMonopolyItemConfigs(), data.Grid))
        GetReward(row->Item);
    PlayerDataManager::Save();
    engine::Tweens::Kill(Role);
    engine::Tweens::Kill(ConfigMgr::MonopolyRoleAnimationId);
    // Read from the node rather than from a cell, since the jump onto the battery ended beside the
    // cell's usual spot.
    const engine::Vec3 start = Role->localPosition();
    const engine::Handle<MonopolyPanel> self = handle<MonopolyPanel>();
    // Flight and growth share the same 0.5 seconds, then 0.3 to settle. MoveFinish now runs again
    // for the new cell, whose reward has been paid above.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalPath(Role, Arc(start, RolePosition(data.Grid)), kJumpSeconds)
                    .SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(Role, 1.0f, kJumpSeconds))
        .AppendInterval(kJumpSettle)
        .AppendCallback([self] {
            if (MonopolyPanel* p = self.get()) p->MoveFinish();
        })
        .SetId(ConfigMgr::MonopolyRoleAnimationId);
}

void MonopolyPanel::ShowSlots() {
    engine::Node* made = SlotsParent ? engine::Resources::Instantiate("prefab/Slots", SlotsParent) : nullptr;
    Slots* slots = made ? made->GetComponent<Slots>() : nullptr;
    // Without the prefab the turn ends here, so the mask is lifted. On the normal path it is still
    // up when the machine starts.
    if (!slots) {
        engine::Log::Error("MonopolyPanel: prefab/Slots is missing; the slot machine cell pays nothing");
        return HideTopMask();
    }
    const CanvasMgr* mgr = canvasMgr();
    // Keeps the machine inside the canvas. At a width of 1080 half is 410, so a role at x 450 asks
    // for 442 and gets 410. The clamp needs a canvas at least 260 wide, or its lower bound would
    // pass the upper one.
    const float half = (mgr ? mgr->GetCanvasSize().x : 1080) / 2 - kSlotsMargin;
    const engine::Vec3 role = Role ? Role->localPosition() : engine::Vec3{};
    made->SetLocalEulerAngles({0, 0, 0});
    made->SetLocalPosition({std::clamp(role.x + kSlotsLift.x, -half, half), role.y + kSlotsLift.y, 0});
    slots->Init();
}

void MonopolyPanel::HideTopMask() const {
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

}  // namespace game
