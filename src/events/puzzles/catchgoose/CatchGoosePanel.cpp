/*
 * Runs one round of the puzzle, from filling the pile to winning, losing or leaving. Update feeds
 * the pile from the supply; a tap enters through OnClickedItemBtn, which puts an entry in the bar
 * and sends a choose item flying to its slot. The landing calls RefreshWait, which removes
 * triples, advances the stages and checks for a loss. The bar changes at once, while the choose
 * items, tied to its entries by code, catch up by animation. IsUpdateProp lets the pile refill,
 * IsUpdate lets the clock run and IsFinish blocks a second ending.
 */
#include "events/puzzles/catchgoose/CatchGoosePanel.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/CatchGooseData.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics3D.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/puzzles/catchgoose/CatchGooseChooseItem.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGooseProp.h"
#include "events/puzzles/catchgoose/CatchGooseRules.h"
#include "events/common/PuzzleWidgets.h"
#include "events/common/PuzzleLifeBar.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "town/SceneMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using P = CatchGoosePanel;

// Gravity points up the y axis during a round and down it in the town. Physics3D is shared, so
// Init sets the first and OnClickedCloseBtn must put the second back.
constexpr engine::Vec3 kRoundGravity{0, 9.81f, 0};
constexpr engine::Vec3 kTownGravity{0, -9.81f, 0};

// A setter lambda is used because a pointer to member can't name one element of Items; it reports
// whether the node was found.
Part<P> MarkerPart(std::string path, size_t i) {
    return {std::move(path), PartKind::Node, [i](P& o, engine::Node* n) {
                o.Items[i] = n;
                return n != nullptr;
            }};
}

}  // namespace

const PartTable<CatchGoosePanel>& CatchGoosePanel::Parts() {
    using engine::Text;
    // Built once and shared by the panels of this class: it holds paths and member pointers, and
    // Bind fills in the nodes of one given panel.
    static const PartTable<P> table(
        "CatchGoosePanel",
        {ComponentPart<Text>("bg/top/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeText", &P::LifeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeTimeBg/LifeTimeText", &P::LifeTimeText, PartKind::Text),
         NodePart("bg/top/LifeTimeBg", &P::LifeTimeBg), NodePart("bg/top/LifeIcon", &P::LifeIcon),
         NodePart("bg/top/LifeAdd", &P::LifeAdd), NodePart("bg/top/LifeBtn", &P::LifeBtn),
         MarkerPart("bg/Items/Item0", 0), MarkerPart("bg/Items/Item1", 1), NodePart("bg/Warn", &P::Warn),
         NodePart("bg/props/DeleteBtn/DeleteIcon", &P::DeleteIcon), NodePart("bg/props/DeleteBtn/DeleteAdd", &P::DeleteAdd),
         NodePart("bg/props/DeleteBtn/DeleteCount", &P::DeleteCount),
         ComponentPart<Text>("bg/props/DeleteBtn/DeleteCount/DeleteCountText", &P::DeleteCountText, PartKind::Text),
         NodePart("bg/props/TipsBtn/TipsIcon", &P::TipsIcon), NodePart("bg/props/TipsBtn/TipsAdd", &P::TipsAdd),
         NodePart("bg/props/TipsBtn/TipsCount", &P::TipsCount),
         ComponentPart<Text>("bg/props/TipsBtn/TipsCount/TipsCountText", &P::TipsCountText, PartKind::Text),
         NodePart("bg/props/RefreshBtn/RefreshIcon", &P::RefreshIcon),
         NodePart("bg/props/RefreshBtn/RefreshAdd", &P::RefreshAdd),
         NodePart("bg/props/RefreshBtn/RefreshCount", &P::RefreshCount),
         ComponentPart<Text>("bg/props/RefreshBtn/RefreshCount/RefreshCountText", &P::RefreshCountText, PartKind::Text),
         NodePart("bg/props/PauseBtn/PauseIcon", &P::PauseIcon), NodePart("bg/props/PauseBtn/PauseAdd", &P::PauseAdd),
         NodePart("bg/props/PauseBtn/PauseCount", &P::PauseCount),
         ComponentPart<Text>("bg/props/PauseBtn/PauseCount/PauseCountText", &P::PauseCountText, PartKind::Text),
         NodePart("bg/choose", &P::WaitParent), NodePart("bg/EffectParent", &P::EffectParent),
         NodePart("bg/view/DelayParent", &P::DelayParent), NodePart("bg/DelayItem", &P::DelayItem),
         ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text), NodePart("bg/PrefabParent", &P::PrefabParent),
         PathPart<P>("bg/img4"), PathPart<P>("bg/view"), ButtonPart("bg/top/LifeBtn", &P::OnClickedLifeBtn),
         ButtonPart("bg/top/QuitBtn", &P::OnClickedQuitBtn), ButtonPart("bg/props/DeleteBtn", &P::OnClickedDeleteBtn),
         ButtonPart("bg/props/TipsBtn", &P::OnClickedTipsBtn), ButtonPart("bg/props/RefreshBtn", &P::OnClickedRefreshBtn),
         ButtonPart("bg/props/PauseBtn", &P::OnClickedPauseBtn)});
    return table;
}

void CatchGoosePanel::AwakeInit() {
    // Bind comes first, as WaitParent below is one of the parts it fills.
    Parts().Bind(*this, *node());
    Rect = node();
    pool_ = EventPool::Of(*node());
    if (const SceneMgr* scene = SceneMgr::getInstance())
        if (engine::Node* goose = scene->CatchGoose.get())
            if (engine::Node* pile = goose->Find(CatchGooseEvent::kWorldPath)) PropParent = pile->handle();
    if (!PropParent.get()) engine::Log::Error("CatchGoosePanel: the town has no ", CatchGooseEvent::kWorldPath);
    if (WaitParent)
        for (int i = 0; i < WaitParent->childCount(); ++i)
            if (auto* item = WaitParent->GetChild(i)->GetComponent<CatchGooseChooseItem>()) WaitList.push_back(item);
    // Codes are positions in WaitList, and CreateWaitTripleItem and RemoveOperate index the list
    // by them. So the list must not be reordered or shortened; BackWaitCode appends to it.
    for (size_t i = 0; i < WaitList.size(); ++i) WaitList[i]->Code = static_cast<int>(i);
}

void CatchGoosePanel::Init(const std::any&) {
    IsUpdate = false;
    engine::Physics3D::Get().SetGravity(kRoundGravity);
    const engine::Handle<CatchGoosePanel> self = handle<CatchGoosePanel>();
    ShowAni([self] {
        if (CatchGoosePanel* panel = self.get()) panel->GameStart();
    });
    Countdown::StartOn(*this, [this] { UpdateCall(); });
    ClearRound();
    SetWorld(true);
    DownTimeCount = kRoundSeconds;
    NodeLookup::Write(TimeText, "10:00");
    // Level must be 0 before DrawStage(0), because the second marker is lit by Level and not by
    // the stage passed in.
    DataIndex = CompleteCount = FinishCount = Level = 0;
    // -1 means no stage is paid yet: reaching stage 1 gives 1 - 1 = 0, which is above -1, and pays
    // stage 0.
    GetRewardIndex = -1;
    IsFinish = false;
    bar.Clear();
    DelayList.clear();
    JumpDataOperate.clear();
    for (CatchGooseChooseItem* item : WaitList) item->Revert();
    DataOperate = CatchGooseRules::BuildSupply([](int n) { return engine::Random::Range(0, n); });
    ResetWarn();
    DrawStage(0);
    DeleteInit();
    TipsInit();
    RefreshInit();
    PauseInit();
    LifeInit();
    RefreshDelay();
    // Update may fill the pile from here on, so the supply, DataIndex and the jump list are set
    // before this.
    IsUpdateProp = true;
    NodeLookup::Write(DescText, PanelParts::Text(canvasMgr(), kDescRow) + " 15");
}

// --- the pile

void CatchGoosePanel::Update() {
    // At most one item is made per call, so the pile grows gradually rather than in one burst.
    engine::Node* pile = Pile();
    if (!IsUpdateProp || !pile || pile->childCount() >= kPileSize) return;
    // The supply runs out after 900 items; the pile then only shrinks.
    if (DataIndex < 0 || DataIndex >= static_cast<int>(DataOperate.size())) return;
    CreateProp();
}

void CatchGoosePanel::CreateProp() {
    const int type = DataOperate[static_cast<size_t>(DataIndex)];
    engine::Node* item = engine::Resources::Instantiate(CatchGooseEvent::Template(type), Pile());
    // The position is kept for the name, as DataIndex moves on before the null test. A template
    // that can't be made thus costs one supply entry instead of being tried again at the next
    // Update.
    const int position = DataIndex;
    DataIndex = CatchGooseRules::SkipJumped(DataIndex + 1, JumpDataOperate);
    if (!item) return;
    // Named by type and supply position, so a script can tap one item by its path.
    item->SetName("Prop_" + std::to_string(type + 1) + "_" + std::to_string(position));
    item->SetLocalPosition(CatchGooseProp::SpawnPoint());
    item->SetLocalScale({1, 1, 1});
    CatchGooseProp* prop = item->GetComponent<CatchGooseProp>();
    if (!prop) prop = item->AddComponent<CatchGooseProp>();
    prop->Init(type);
}

// --- the bar

bool CatchGoosePanel::OnClickedItemBtn(int type, engine::Vec3 position, bool isEvent) {
    // isEvent marks a tap on the pile: it obeys the bar's limit and brings a world point. With
    // false the limit is skipped and the position is taken as already in the panel's plane.
    if (isEvent && bar.IsFull(GetWaitCount())) return false;
    SoundManager::Play("tripleEvent");
    // The slot is found before the insert. With types 5, 5, 2 in the bar, a new 5 takes slot 2 and
    // the 2 moves on to slot 3.
    const int slot = bar.BackIndex(type);
    const int code = BackWaitCode();
    if (code < 0) return false;
    bar.Insert(code, type, slot);
    CreateWaitTripleItem(code, type, slot, isEvent ? WorldToPanel(position) : position);
    return true;
}

// A world point seen through the view on top, then into the panel's plane.
engine::Vec3 CatchGoosePanel::WorldToPanel(engine::Vec3 world) const {
    // Without a camera the world point passes through unprojected. Depth is dropped, since the
    // panel needs just a point on the screen.
    const engine::Camera* camera = engine::Camera::top();
    const engine::Vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return Rect->InverseTransformPoint({screen.x, screen.y, 0});
}

// The first free choose item; a new one when every item shows, since a prop or the delay row
// may bring any number of items into the bar.
int CatchGoosePanel::BackWaitCode() {
    for (const CatchGooseChooseItem* item : WaitList)
        if (!item->Showing()) return item->Code;
    // A new item is cloned from the first one, so an empty list leaves nothing to copy.
    if (WaitList.empty() || !WaitParent) {
        engine::Log::Error("CatchGoosePanel: the bar has no choose items");
        return -1;
    }
    engine::Node* made = engine::Node::Instantiate(*WaitList.front()->node(), WaitParent);
    auto* item = made ? made->GetComponent<CatchGooseChooseItem>() : nullptr;
    if (!item) return -1;
    item->Code = static_cast<int>(WaitList.size());
    made->SetName("ChooseItem" + std::to_string(item->Code));
    // The clone is made from an item in use, so it is reset and hidden before it joins the list.
    item->Revert();
    WaitList.push_back(item);
    return item->Code;
}

void CatchGoosePanel::CreateWaitTripleItem(int code, int type, int slot, engine::Vec3 position) {
    CatchGooseChooseItem* made = WaitList[static_cast<size_t>(code)];
    // The point goes from the panel's plane to world space and then into WaitParent's space, where
    // the choose items live.
    const engine::Vec3 start = WaitParent->InverseTransformPoint(Rect->TransformPoint(position));
    const engine::Handle<CatchGoosePanel> self = handle<CatchGoosePanel>();
    made->Init(type, start, slot, [self] {
        if (CatchGoosePanel* panel = self.get()) panel->RefreshWait();
    });
    // Items from the new slot rightwards take their index from the bar, which must already hold
    // the new entry. An item still flying gets its new index here but ignores Move; the
    // RefreshWait at its landing slides it to the right place.
    for (CatchGooseChooseItem* item : WaitList) {
        if (!item->Showing() || item->IsDestory || item->Index < slot) continue;
        item->SetIndex(bar.GetWaitItemIndex(item->Code));
        item->Move();
    }
}

CatchGooseChooseItem* CatchGoosePanel::GetIndexWait(int slot) const {
    // A vanishing item still shows but has Index -1, so it doesn't answer for a slot.
    for (CatchGooseChooseItem* item : WaitList)
        if (item->Showing() && item->Index == slot) return item;
    return nullptr;
}

int CatchGoosePanel::GetWaitCount() const {
    // Vanishing items count until they are hidden. With four entries left and three items
    // vanishing, seven show and a tap is still refused.
    return static_cast<int>(std::count_if(WaitList.begin(), WaitList.end(), [](const CatchGooseChooseItem* item) {
        return item->Showing();
    }));
}

// Runs at each landing. A triple goes once its three items have landed, the rest then close the
// gap, and the loss check comes last so that the slots a triple frees are counted as free.
void CatchGoosePanel::RefreshWait() {
    std::vector<bool> landed(bar.Operate.size());
    for (size_t i = 0; i < landed.size(); ++i) {
        const CatchGooseChooseItem* item = GetIndexWait(static_cast<int>(i));
        landed[i] = item && !item->IsMove;
    }
    for (const int type : bar.LandedTriples(landed)) {
        // Progress counts items, not triples. CheckProgress may win and close the panel here;
        // IsFinish then stops CheckFinish below from opening the finish panel on a won round.
        CompleteCount += 3;
        CheckProgress();
        RemoveOperate(type);
    }
    RefreshWaitIndex();
    CheckFinish();
}

void CatchGoosePanel::RefreshWaitIndex() {
    for (CatchGooseChooseItem* item : WaitList) {
        // Vanishing items have already left the bar, so there is no slot to send them to.
        if (!item->Showing() || item->IsDestory) continue;
        item->SetIndex(bar.GetWaitItemIndex(item->Code));
        item->Move();
    }
}

void CatchGoosePanel::RemoveOperate(int type) {
    int first = -1;
    const std::vector<int> codes = bar.RemoveOperate(type, first);
    if (codes.empty()) return;
    SoundManager::Play("tripleRemove");
    for (const int code : codes) {
        CatchGooseChooseItem* item = WaitList[static_cast<size_t>(code)];
        if (!item->Showing()) continue;
        // The place is read before the vanish starts to move the item. The three share `first`, so
        // they close in on one point: for slot 2 that is x = -105 - 45 = -150.
        const engine::Vec3 at = node()->InverseTransformPoint(item->node()->position());
        item->DestoryCall(first);
        CreateEffect(at);
    }
}

void CatchGoosePanel::CreateEffect(engine::Vec3 position) {
    PuzzleWidgets::CreateEffect(pool_, EffectParent, position, kEffectSeconds);
}

void CatchGoosePanel::CheckFinish() {
    if (!IsFinish && bar.ShouldFinish()) Finish();
}

// Reached from a full bar and from a clock that has run out. FinishCount lasts through revivals
// and is reset by Init, so the flag passed on turns true at the fourth loss of a round.
void CatchGoosePanel::Finish() {
    IsUpdate = false;
    IsFinish = true;
    ++FinishCount;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCatchGooseFinishPanel(FinishCount > 3);
}

// --- stages

void CatchGoosePanel::CheckProgress() {
    // The win returns before any drawing, as Success closes the panel. IsFinish keeps a second
    // triple in the same RefreshWait from counting the win twice.
    if (CompleteCount >= CatchGooseRules::kWinCount) {
        if (!IsFinish) Success();
        return;
    }
    const int stage = CatchGooseRules::StageIndex(CompleteCount);
    Level = stage;
    DrawStage(stage);
    NodeLookup::Write(DescText, PanelParts::Text(canvasMgr(), kDescRow) + " " +
                                    std::to_string(CatchGooseRules::kStageSize[static_cast<size_t>(stage)]));
    const float share = CatchGooseRules::StageShare(CompleteCount, stage);
    NodeLookup::Write(ProgressText, CatchGooseRules::PercentText(share));
    if (ProgressTop) ProgressTop->SetSize({CatchGooseRules::BarWidth(share), 30});
    // The record keeps the best stage: a fresh round reaching stage 2 leaves a saved 5 as it is.
    // It is raised before PayStage, whose save then includes it.
    CatchGooseEvent::Data().Level = std::max(CatchGooseEvent::Data().Level, stage);
    if (stage - 1 > GetRewardIndex) PayStage(stage - 1);
}

// The stage's energy goes into the save with the stage reached, so a kill neither loses it nor
// hands it out again.
void CatchGoosePanel::PayStage(int stage) {
    GetRewardIndex = stage;
    const CommodityItem energy{CommodityType::Energy, 0, kStageEnergy};
    UtilTools::getInstance().GetRewardNoAnimation(energy);
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGetPiecePanel({energy}, nullptr, kRewardTitleRow);
}

void CatchGoosePanel::DrawStage(int stage) {
    // The markers show neighbouring stages: stage 3 gives 3 lit and 4 unlit, with the progress on
    // the first. At stage 9 the pair stays at 8 and 9, both lit, and the progress moves to the
    // second.
    const int m = std::min(stage, 8);
    DrawMarker(Items[0], m, true, false);
    DrawMarker(Items[1], m + 1, Level > 8, true);
    engine::Node* used = Items[stage > 8 ? 1 : 0];
    ProgressTop = used ? used->Find("progressTop") : nullptr;
    engine::Node* progress = used ? used->Find("progress") : nullptr;
    ProgressText = progress ? progress->GetComponent<engine::Text>() : nullptr;
    // DrawMarker leaves a lit marker at 100% and full width, so the one in use is set back to
    // empty; CheckProgress then writes the real share.
    NodeLookup::Write(ProgressText, "0%");
    if (ProgressTop) ProgressTop->SetSize({0, 30});
}

void CatchGoosePanel::DrawMarker(engine::Node* marker, int number, bool lit, bool last) {
    if (!marker) return;
    NodeLookup::Show(marker->Find("bottom"), lit);
    if (engine::Node* top = marker->Find("progressTop")) {
        top->SetSize({200, 30});
        top->SetActive(lit);
    }
    if (last)
        for (int i = 1; i <= 3; ++i) NodeLookup::Show(marker->Find("spot" + std::to_string(i)), !lit);
    NodeLookup::SetIcon(marker->Find("icon"), lit ? "icon/castle_update_1" : "icon/castle_update_2");
    if (engine::Node* level = marker->Find("level"))
        if (auto* text = level->GetComponent<engine::Text>()) text->SetText(std::to_string(number));
    engine::Node* progress = marker->Find("progress");
    NodeLookup::WriteText(progress, lit ? "100%" : "0%");
    NodeLookup::Show(progress, lit);
}

// --- winning, losing and leaving

void CatchGoosePanel::Revive() {
    // A count below 1 means the clock ended the round, so time is added. Otherwise the bar was
    // full, and DelayAnimation takes over under the top mask.
    if (DownTimeCount < 1) {
        DownTimeCount += kReviveSeconds;
        LifeUpdate();
        // Arms the warning again before RefreshClock, which can start it at once if the time now
        // left is within kWarnSeconds.
        ResetWarn();
        RefreshClock();
    } else {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
        DelayAnimation();
    }
    IsUpdate = true;
    IsFinish = false;
}

// The win is saved before the round closes.
void CatchGoosePanel::Success() {
    CatchGooseData& data = CatchGooseEvent::Data();
    // Later rounds can't lower this, because CheckProgress takes the larger value; the daily reset
    // puts it back to 0.
    data.Level = 10;
    data.TargetCount += 1;
    PlayerDataManager::Save();
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    IsFinish = true;
    if (mgr) mgr->ShowCatchGooseStartPanel();
}

void CatchGoosePanel::OnClickedCloseBtn() {
    engine::Physics3D::Get().SetGravity(kTownGravity);
    // Refilling stops before the pile is emptied, or a later Update could start to fill it again.
    IsUpdateProp = false;
    IsUpdate = false;
    ClearRound();
    Countdown::StopOn(*this);
    SetWorld(false);
    BasePanel::OnClickedCloseBtn();
}

// The pile, the effects, the flying icons and the delay row emptied, as at start and leave.
void CatchGoosePanel::ClearRound() {
    ClearLayer(EffectParent, false);
    ClearLayer(Pile(), false);
    ClearLayer(PrefabParent, true);
    ClearLayer(DelayParent, false);
    if (DelayParent) {
        // The tween is killed first, or it would run on and overwrite the resting size.
        engine::Tweens::Kill(DelayParent);
        DelayParent->SetSize(kDelayRestSize);
    }
    moving_ = 0;
}

void CatchGoosePanel::ClearLayer(engine::Node* layer, bool toPool) {
    if (!layer) return;
    while (layer->childCount() > 0) {
        engine::Node* child = layer->GetChild(layer->childCount() - 1);
        engine::Tweens::Kill(child);
        if (toPool && pool_) {
            pool_->PutPool(ConfigMgr::OrdinaryIcon, child);
            // A child the pool has moved elsewhere is done with; one still on the layer falls
            // through and is destroyed.
            if (child->parent() != layer) continue;
        }
        engine::Node::Destroy(child);
        // Taking the child off the layer makes childCount fall, so the loop ends without depending
        // on when Destroy takes effect.
        child->SetParent(nullptr);
    }
}

void CatchGoosePanel::SetWorld(bool round) {
    // The town's roles and the HUD get the opposite of `round`, since they give way while the
    // puzzle shows. A missing manager or unset hook is passed over.
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(!round);
    if (SceneMgr* scene = SceneMgr::getInstance()) scene->SetCatchGooseStatus(round);
    if (Interface* hud = Interface::getInstance()) hud->SetNodeStatus(!round);
}

void CatchGoosePanel::OnClickedLifeBtn() {
    // The clock stops while the life panel is open. Lives still refresh, as UpdateCall does that
    // before it tests IsUpdate.
    IsUpdate = false;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCatchGooseLifePanel(false);
}

void CatchGoosePanel::OnClickedQuitBtn() {
    IsUpdate = false;
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCatchGooseLifePanel(true);
}

// --- the clock and the lives

void CatchGoosePanel::UpdateCall() {
    LifeUpdate();
    if (!IsUpdate) return;
    DownTimeCount -= 1;
    RefreshClock();
    if (DownTimeCount > kWarnSeconds || !TimeText) return;
    SoundManager::Play("Countdown");
    engine::Node* clock = TimeText->node();
    // A pulse still running is cut off so that two don't scale the clock at once.
    engine::Tweens::Kill(clock);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(clock, 1.3f, 0.2f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(clock, 1.0f, 0.2f).SetEase(engine::Ease::InBack))
        .SetTarget(clock);
}

void CatchGoosePanel::LifeUpdate() {
    CatchGooseData& data = CatchGooseEvent::Data();
    const auto left = CatchGooseEvent::Lives().Refresh(data.Life, data.LifeRecoveryTime, NetworkMgr::GetTime());
    PuzzleWidgets::ShowLives({LifeText, LifeTimeText, LifeTimeBg, LifeAdd, LifeBtn}, data.Life, left);
}

void CatchGoosePanel::RefreshClock() {
    // IsWarnAnimation means the warning is armed, not running. StartWarn lowers it, so later ticks
    // don't start a second one.
    if (DownTimeCount <= kWarnSeconds && IsWarnAnimation) StartWarn();
    if (DownTimeCount < 1) {
        // Held at 0, so Revive recognises a loss by the clock and adds its seconds from zero.
        DownTimeCount = 0;
        NodeLookup::Write(TimeText, "0s");
        if (!IsFinish) Finish();
        return;
    }
    NodeLookup::Write(TimeText, UtilTools::TimeCountDown(DownTimeCount));
}

void CatchGoosePanel::StartWarn() {
    IsWarnAnimation = false;
    auto* image = Warn ? Warn->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    Warn->SetActive(true);
    // Fades between alpha 0 and the 0.5 that ResetWarn sets, and loops until it is killed.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Fade(image, 0.0f, 0.5f).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::Fade(image, 0.5f, 0.5f).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetId(ConfigMgr::CatchGooseWarnAnimationId)
        .SetTarget(Warn);
}

void CatchGoosePanel::ResetWarn() {
    if (TimeText) {
        engine::Tweens::Kill(TimeText->node());
        TimeText->node()->SetLocalScale({1, 1, 1});
    }
    // The endless fade is killed by its id, and by its node and image below, or it would run on
    // into the next round.
    engine::Tweens::Kill(ConfigMgr::CatchGooseWarnAnimationId);
    if (Warn) {
        engine::Tweens::Kill(Warn);
        if (auto* image = Warn->GetComponent<engine::Image>()) {
            image->SetColor({1, 1, 1, 0.5f});
            engine::Tweens::Kill(image);
        }
        Warn->SetActive(false);
    }
    IsWarnAnimation = true;
}

}  // namespace game
