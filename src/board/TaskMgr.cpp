#include "board/TaskMgr.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "board/ChestContents.h"
#include "board/CheckerboardTasks.h"
#include "board/OrderList.h"
#include "board/Piece.h"
#include "board/TaskItemMgr.h"
#include "board/TaskSiblingOrder.h"
#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "hud/Interface.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kMoveSeconds = 0.3f;
constexpr float kEmptyDelay = 0.1f;
const engine::Vec2 kChestIconBox{90, 90};
const engine::Vec3 kChestIconPlace{0, -2, 0};
constexpr float kChestPopSeconds = 0.5f;
constexpr float kChestLoopWait = 3;
constexpr float kChestLoopScale = 1.15f;
constexpr float kChestLoopStep = 0.3f;
constexpr float kChestGuideDelay = 0.7f;
constexpr float kGuideFingerDrop = 113;
constexpr float kMissionFingerDrop = 116;
constexpr float kMissionGuideDelay = 0.1f;
constexpr float kTalkRise = 220;
constexpr int kMaxIcons = 7;
constexpr float kIconStagger = 0.08f;
constexpr float kIconLegSeconds = 0.4f;
constexpr int kBezierPoints = 12;
constexpr int kEnergyItem = 1003;
constexpr int kSpeedItem = 132;
constexpr int kCardItem = 170;
constexpr int kCastleTask = 36;
constexpr float kRoleMargin = 112;

template <class T>
T* ComponentAt(engine::Node& root, const char* path) {
    return NodeLookup::At<T>(root, path, "TaskMgr");
}

engine::Node* NodeAt(engine::Node& root, const char* path) { return NodeLookup::NodeAt(root, path, "TaskMgr"); }

int Now() { return CheckerboardPanel::Now(); }
bool Shown(const engine::Node* n) { return n && n->activeInHierarchy(); }
void SetActive(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}

}  // namespace

TaskMgr* TaskMgr::Find() {
    for (const auto& root : engine::World::Get().roots())
        if (TaskMgr* found = root->GetComponentInChildren<TaskMgr>(true)) return found;
    return nullptr;
}

// --- binding

void TaskMgr::Awake() {
    engine::Node* strip = engine::Resources::Instantiate(kStripPrefab, node());
    if (!strip) engine::Log::Error("TaskMgr: no ", kStripPrefab, "; the board shows no orders");
    else BindFields(*strip);
    BindBoard();
}

// The characters show only while their card is on screen.
void TaskMgr::Update() {
    const CanvasMgr* mgr = canvasMgr();
    const float half = (mgr ? mgr->GetCanvasSize().x : 1080) / 2;
    UpdateRole(half + kRoleMargin);
}

void TaskMgr::BindFields(engine::Node& strip) {
    ContentSize = NodeAt(strip, "ContentSize");
    MissionBtn = NodeAt(strip, "ContentSize/MissionBtn");
    MissionBtnTip = NodeAt(strip, "ContentSize/MissionBtn/MissionBtnTip");
    Chest = NodeAt(strip, "ContentSize/Chest");
    ChestIcon = ComponentAt<engine::Image>(strip, "ContentSize/Chest/ChestIcon");
    ChestText = ComponentAt<engine::Text>(strip, "ContentSize/Chest/ChestText");
    Content = NodeAt(strip, "ContentSize/Content");
    SpecityContent = NodeAt(strip, "ContentSize/SpecityContent");
    SpecialBtn = NodeAt(strip, "ContentSize/SpecialBtn");
    SpecialIcon = ComponentAt<engine::Image>(strip, "ContentSize/SpecialBtn/SpecialIcon");
    scroll_ = strip.GetComponent<engine::ScrollRect>();
    ExtendTools::AddListener(MissionBtn, [this] { OnClickedMissionBtn(); });
    ExtendTools::AddListener(strip.Find("ContentSize/Chest/ChestBtn"), [this] { OnClickedChestBtn(); });
    ExtendTools::AddListener(SpecialBtn, [] { engine::Log::Info("TaskMgr: the special order panel is not built yet"); });
}

void TaskMgr::BindBoard() {
    board_ = node()->GetComponentInParent<CheckerboardPanel>();
    if (!board_) {
        engine::Log::Error("TaskMgr: not on a board panel; the strip stays idle");
        return;
    }
    CheckerboardHooks& h = board_->hooks;
    h.taskMgrInit = [this] { Init(); };
    h.taskSlowTick = [this] { SlowTick(); };
    h.appearNewPieceCheck = [this](int itemId) { AppearNewPieceCheck(itemId); };
    h.checkInsertTask = [this] { CheckInsertTask(); };
    h.chestIconPosition = [this] { return ChestIconPosition(); };
}

// The board's tutorial steps point at the strip's cards and buttons; the event widgets join
// when their events exist.
void TaskMgr::ConnectGuide() {
    BoardGuide* guide = board_ ? BoardGuide::Of(*board_) : nullptr;
    if (!guide) return;
    const engine::Handle<TaskMgr> self = handle<TaskMgr>();
    BoardGuideStrip& strip = guide->strip;
    strip.root = [self]() -> engine::Node* {
        const TaskMgr* t = self.get();
        return t && t->ContentSize ? t->ContentSize->parent() : nullptr;
    };
    strip.field = [self](const std::string& name) -> engine::Node* {
        const TaskMgr* t = self.get();
        if (!t) return nullptr;
        if (name == "Content") return t->Content;
        if (name == "MissionBtn") return t->MissionBtn;
        if (name == "Chest") return t->Chest;
        return nullptr;
    };
    strip.isComplete = [](const engine::Node& card) {
        const auto* c = card.GetComponent<TaskItemMgr>();
        return c && c->IsComplete;
    };
    strip.orderId = [](const engine::Node& card) {
        const auto* c = card.GetComponent<TaskItemMgr>();
        return c && c->Info ? c->Info->Id : 0;
    };
    strip.moveView = [self](float x) {
        if (TaskMgr* t = self.get()) t->MoveView(x);
    };
}

const GameDataMgr* TaskMgr::tables() const { return board_ ? board_->Tables() : nullptr; }

CanvasMgr* TaskMgr::canvasMgr() const { return board_ ? board_->canvasMgr() : nullptr; }

const TaskItemInfoExcelItem* TaskMgr::Row(int id) const {
    const GameDataMgr* t = tables();
    return t ? t->TaskItemInfoExcelData.GetExcelItem(id) : nullptr;
}

std::vector<TaskItemMgr*> TaskMgr::Cards() const {
    std::vector<TaskItemMgr*> cards;
    if (!Content) return cards;
    for (const auto& child : Content->children())
        if (auto* card = child->GetComponent<TaskItemMgr>()) cards.push_back(card);
    return cards;
}

TaskMgr::Counts TaskMgr::HeldCounts() const {
    return board_ ? CheckerboardTasks::GetCheckerboardAndKnapsackItemCount(*board_) : Counts{};
}

void TaskMgr::Save() const {
    if (board_) board_->ApplicationPause();
    PlayerDataManager::Save();
}

engine::Vec3 TaskMgr::EffectPosition(const engine::Node* n) const {
    if (!n) return {};
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? mgr->PrefabSpacePosition(n) : n->position();
}

// --- opening and filling

void TaskMgr::Init() {
    ConnectGuide();
    engine::Tweens::Kill(ContentSize);
    TipInit();
    ChestIconInit(false);
    if (seams.widgetsInit) seams.widgetsInit();
    const Counts counts = HeldCounts();
    ContentInit(true, counts);
    SpecityContentInit(true, counts);
}

TaskItemMgr* TaskMgr::TakeCard(const TaskItemInfoExcelItem* row) {
    engine::Node* made = board_ ? board_->TakeFromPool(ConfigMgr::TaskItemPool) : nullptr;
    auto* card = made ? made->GetComponent<TaskItemMgr>() : nullptr;
    if (!card || !Content) {
        engine::Log::Error("TaskMgr: no order card from the pool for order ", row ? row->Id : 0);
        return nullptr;
    }
    made->SetParent(Content, false);
    made->SetAsLastSibling();
    made->SetActive(true);
    made->SetLocalPosition({0, 0, 0});
    made->SetLocalScale({1, 1, 1});
    card->SetStrip(this);
    return card;
}

// Cards for the open orders not shown yet: one per character below 200001, every id from there on.
std::vector<TaskItemMgr*> TaskMgr::FillCards(bool isAnimation) {
    std::set<int> shownIds;
    std::set<int> characters;
    for (const TaskItemMgr* card : Cards()) {
        shownIds.insert(card->GetItemId());
        if (card->GetItemId() < OrderList::kResidentEnd) characters.insert(card->GetAvatarId());
    }
    std::vector<TaskItemMgr*> made;
    const std::vector<int> list = RecordOf(Player().TaskData).List;
    for (const int id : list) {
        const TaskItemInfoExcelItem* row = Row(id);
        if (!row) {
            engine::Log::Warning("TaskMgr: open order ", id, " has no order row; it gets no card");
            continue;
        }
        if ((characters.count(row->TaskAvatar) && id < OrderList::kResidentEnd + 1) || shownIds.count(id)) continue;
        TaskItemMgr* card = TakeCard(row);
        if (!card) break;
        if (!isAnimation) engine::Tweens::Kill(card->node());
        card->DataInit(row, isAnimation);
        shownIds.insert(id);
        characters.insert(row->TaskAvatar);
        made.push_back(card);
    }
    return made;
}

void TaskMgr::ContentInit(bool isAnimation, const Counts& counts) {
    if (RecordOf(Player().TaskData).List.empty()) {
        EmptyTask();
        return;
    }
    if (engine::Node* empty = board_ ? board_->node()->Find("bg/EmptyTask") : nullptr) empty->SetActive(false);
    FillCards(false);
    ContentSizeFitter();
    if (board_) CheckerboardTasks::TaskListInit(*board_, Cards());
    for (TaskItemMgr* card : Cards()) card->Init(isAnimation, counts);
    CheckTask(counts);
}

void TaskMgr::AddContentAddItem() {
    const Counts counts = HeldCounts();
    if (RecordOf(Player().TaskData).List.empty()) {
        EmptyTask();
        return;
    }
    if (engine::Node* empty = board_ ? board_->node()->Find("bg/EmptyTask") : nullptr) empty->SetActive(false);
    const std::vector<TaskItemMgr*> made = FillCards(true);
    ContentSizeFitter();
    if (board_) CheckerboardTasks::TaskListInit(*board_, Cards());
    for (TaskItemMgr* card : made) card->Init(false, counts);
    CheckTask(counts);
}

void TaskMgr::AddConetentChildren(int id, const Counts& counts) {
    const TaskItemInfoExcelItem* row = Row(id);
    if (!row) {
        engine::Log::Warning("TaskMgr: order ", id, " has no order row; it gets no card");
        return;
    }
    TaskItemMgr* card = TakeCard(row);
    if (!card) return;
    card->DataInit(row, false);
    card->Init(false, counts);
    ContentSizeFitter();
    if (board_) CheckerboardTasks::TaskListInit(*board_, Cards());
}

void TaskMgr::SpecityContentInit(bool isAnimation, const Counts& counts) {
    const SpecialTaskData& special = RecordOf(Player().SpecialTaskData);
    const bool open = special.Id != 0 &&
                      (special.Status == SpecialTaskStatus::Ing || special.Status == SpecialTaskStatus::Reward);
    SetActive(SpecityContent, open);
    if (open && seams.specityContentInit) seams.specityContentInit(isAnimation, counts);
}

void TaskMgr::EmptyTask() {
    ContentSizeFitter();
    ExtendTools::SetTimeOut(this, [this] {
        engine::Node* empty = board_ ? board_->node()->Find("bg/EmptyTask") : nullptr;
        if (!empty || !Content) return;
        empty->SetActive(true);
        empty->SetPosition(Content->position());
    }, kEmptyDelay);
}

void TaskMgr::CheckTask(const Counts& counts) {
    for (TaskItemMgr* card : Cards()) card->CheckTask(counts);
    SetContentSibling();
}

void TaskMgr::SetContentSibling() {
    const std::vector<TaskItemMgr*> cards = Cards();
    std::vector<TaskSiblingOrder::Card> keys;
    keys.reserve(cards.size());
    for (const TaskItemMgr* card : cards)
        keys.push_back({card->GetItemId(), card->Info != nullptr, card->IsDestory, card->IsComplete, card->CompleteCount});
    const std::vector<size_t> order = TaskSiblingOrder::Order(keys);
    for (size_t i = 0; i < order.size(); ++i) cards[order[i]]->node()->SetSiblingIndex(static_cast<int>(i));
}

void TaskMgr::UpdateTaskItem() {
    for (TaskItemMgr* card : Cards()) card->TipsInit();
}

// --- the order list

bool TaskMgr::CheckSeasonCardTask() const {
    const GameDataMgr* t = tables();
    return !t || OrderList(Player(), *t).CheckSeasonCardTask();
}

void TaskMgr::ClearFirstCardIn(int from, int to) {
    for (TaskItemMgr* card : Cards())
        if (card->GetItemId() >= from && card->GetItemId() <= to) {
            card->ClearSelf();
            return;
        }
}

void TaskMgr::TimeOutReduceTask() {
    OrderList::RemoveFirstInRange(RecordOf(Player().TaskData).List, OrderList::kAlbumEnd, OrderList::kSeasonEnd - 1);
    ClearFirstCardIn(OrderList::kAlbumEnd, OrderList::kSeasonEnd - 1);
}

void TaskMgr::TimeOutReduceHalloweenLimitedTask() {
    constexpr int kLast = 700000;
    OrderList::RemoveFirstInRange(RecordOf(Player().TaskData).List, OrderList::kDailyLimited, kLast);
    ClearFirstCardIn(OrderList::kDailyLimited, kLast);
}

std::vector<std::pair<int, int>> TaskMgr::IsUseKnapsack(const std::vector<int>& list) const {
    return board_ ? CheckerboardTasks::IsUseKnapsack(*board_, list) : std::vector<std::pair<int, int>>{};
}

void TaskMgr::CompleteTask(const TaskItemInfoExcelItem& row, engine::Vec3 flightTarget, engine::Vec3 progressPosition) {
    const GameDataMgr* t = tables();
    if (!board_ || !t) return;
    PlayerData& player = Player();
    const int now = Now();
    board_->IsTaskDisappear = true;
    player.CompleteTaskTime = now;
    if (Interface* hud = Interface::Instance()) {
        const auto& s = hud->seams();
        if (Shown(hud->CastleBtn) && s.updateCastleData) s.updateCastleData(kCastleTask, 1);
        else if (Shown(hud->FruitBtn) && s.updateFruitData) s.updateFruitData(kCastleTask, 1);
    }
    CheckerboardTasks::DestroyPiece(*board_, row.TargetIds, flightTarget);
    const int code = OrderList(player, *t).ReduceTaskItem(row, now);
    const auto& pay = UtilTools::getInstance().rewardRoutes.ChangeGold;
    if (pay) pay(row.MissionStar, true, false, true, true);
    if (row.Card > 0) player.ChestData.push_back(row.Card);
    UtilTools::getInstance().eventFeeds.OrderCompleted(row, player, progressPosition);
    // Everything the order changed reaches storage in this one save.
    Save();
    if (code >= 0)
        if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent(std::to_string(code));
    if (const auto& upload = PlatfromMgr::hooks().GetAddUserGameProgress) upload();
    if (row.Card > 0) ChestIconInit(true);
}

// --- the board's checks

void TaskMgr::AppearNewPieceCheck(int itemId) {
    if (!board_) return;
    const Counts counts = HeldCounts();
    CheckTask(counts);
    if (seams.checkTask) seams.checkTask(counts);
    if (itemId != 0) CheckResident(counts);
}

void TaskMgr::CheckInsertTask() {
    const GameDataMgr* t = tables();
    if (!t) return;
    const std::vector<int> added = OrderList(Player(), *t).CheckInsertTask(Now());
    if (added.empty()) return;
    const Counts counts = HeldCounts();
    for (const int id : added) AddConetentChildren(id, counts);
}

void TaskMgr::CheckResident(const Counts& counts) {
    const GameDataMgr* t = tables();
    if (!t || !board_ || board_->IsTaskDisappear) return;
    for (const int id : OrderList(Player(), *t).CheckResident(counts)) AddConetentChildren(id, counts);
}

void TaskMgr::ResidentInit() { CheckResident(HeldCounts()); }

// --- the reward chest

void TaskMgr::KillAllAnimation() {
    engine::Tweens::Kill(ConfigMgr::CheckerboardChestAnimationId);
    if (ChestIcon) engine::Tweens::Kill(ChestIcon->node());
}

void TaskMgr::ChestIconInit(bool isAnimation) {
    KillAllAnimation();
    std::vector<int>& chest = Player().ChestData;
    if (ChestContents::DropUnknown(chest, tables()) > 0) Save();
    if (chest.empty()) {
        SetActive(Chest, false);
        return;
    }
    SetActive(Chest, true);
    if (ChestText) ChestText->SetText(std::to_string(chest.size()));
    if (ChestIcon) {
        const MergeItemInfoExcelItem* row = board_ ? board_->Row(chest.back()) : nullptr;
        ChestIcon->SetSprite(row ? row->Icon : std::string());
        ChestIcon->SetNativeSize();
        chestScale_ = UtilTools::BackIconAutoSize(ChestIcon->node()->size(), kChestIconBox).x;
        ChestIcon->node()->SetLocalPosition(kChestIconPlace);
        ChestIcon->node()->SetLocalScale({chestScale_, chestScale_, chestScale_});
    }
    if (isAnimation) ChestIconAnimation(chestScale_);
    else ChestIconLoopAnimation(chestScale_);
    UserOperateData& flags = RecordOf(Player().OperateData);
    const bool holdsEnergy = std::find(chest.begin(), chest.end(), kEnergyItem) != chest.end();
    CanvasMgr* mgr = canvasMgr();
    if (!flags.firstOpenChest || !holdsEnergy || !board_ || !board_->IsCreatePiece() || !mgr) return;
    mgr->ShowTopMask();
    ExtendTools::SetTimeOut(this, [this] {
        CanvasMgr* m = canvasMgr();
        if (!m || !Chest) return;
        m->HideTopMask();
        RecordOf(Player().OperateData).firstOpenChest = false;
        GuideItemConfigs& step = m->GuideData.List[8];
        step.UpTransfrom = Chest->handle();
        step.FingerPosition = EffectPosition(Chest) + engine::Vec3{0, -kGuideFingerDrop, 0};
        m->ShowGuidePanel(8, step);
    }, kChestGuideDelay);
}

void TaskMgr::ChestIconAnimation(float scale) {
    if (!ChestIcon) return;
    engine::Node* icon = ChestIcon->node();
    icon->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(icon, scale, kChestPopSeconds).SetEase(engine::Ease::OutBack).OnComplete([this, scale] {
        ChestIconLoopAnimation(scale);
    });
}

void TaskMgr::ChestIconLoopAnimation(float scale) {
    if (!ChestIcon) return;
    engine::Node* icon = ChestIcon->node();
    auto seq = engine::Tweens::Sequence();
    seq.AppendInterval(kChestLoopWait);
    for (int i = 0; i < 2; ++i) {
        seq.Append(engine::Tweens::Scale(icon, scale * kChestLoopScale, kChestLoopStep).SetEase(engine::Ease::Linear));
        seq.Append(engine::Tweens::Scale(icon, scale, kChestLoopStep).SetEase(engine::Ease::Linear));
    }
    seq.SetLoops(-1).SetId(ConfigMgr::CheckerboardChestAnimationId);
}

void TaskMgr::AddChest(int itemId) {
    Player().ChestData.push_back(itemId);
    PlayerDataManager::Save();
    ChestIconInit(true);
}

void TaskMgr::OnClickedChestBtn() {
    if (!board_) return;
    if (board_->IsCreatePiece()) {
        ReduceChest();
        return;
    }
    const engine::Vec3 at = ChestIcon ? board_->node()->InverseTransformPoint(ChestIcon->node()->position()) : engine::Vec3{};
    board_->ShowCheckerboardText(at, CheckerboardPanelTextType::EmptyPiece, 0);
}

engine::Vec3 TaskMgr::ChestIconPosition() const {
    if (!ChestIcon || !board_ || !board_->PieceParent) return {};
    return board_->PieceParent->InverseTransformPoint(ChestIcon->node()->position());
}

void TaskMgr::ReduceChest() {
    std::vector<int>& chest = Player().ChestData;
    if (chest.empty() || !board_) return;
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    std::vector<engine::Vec3> energy;
    for (const int cell : board_->Pieces.Keys()) {
        const Piece* p = board_->Pieces.Find(cell);
        if (p->Data.ItemId == kEnergyItem && p->Data.Status == PieceState::Normal)
            energy.push_back(GuideCellPosition(cell));
    }
    const int itemId = chest.back();
    const MergeItemInfoExcelItem* row = board_->Row(itemId);
    Piece* made = row ? board_->CreatePiece(UtilTools::getInstance().PieceDataOutputAndStatus(*row), kChestOutCell, true, true, -1)
                      : nullptr;
    if (!made) {
        // A chest item the board cannot take stays in the chest; the step that lifted the chest
        // ends all the same, since the chest was its only way on.
        engine::Log::Error("TaskMgr: chest item ", itemId, " could not be placed; it stays in the chest");
        if (mgr) mgr->HideTopMask();
        if (mgr) mgr->CloseGuidePanel();
        return;
    }
    chest.pop_back();
    Save();
    ChestIconInit(true);
    if (mgr) mgr->CloseGuidePanel();
    const engine::Vec3 at = GuideCellPosition(made->Data.Index);
    ChestGuide(itemId, at, energy);
}

// A cell's centre where the overlay draws: the board panel's space, through the piece layer's
// own offset and scale, so a step's hole sits on the piece the player is to tap.
engine::Vec3 TaskMgr::GuideCellPosition(int cell) const {
    const engine::Vec3 world = board_->PieceParent->TransformPoint(CheckerboardPanel::IndexChangePosition(cell));
    return board_->node()->InverseTransformPoint(world);
}

void TaskMgr::ChestGuide(int itemId, engine::Vec3 at, const std::vector<engine::Vec3>& energy) {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    UserOperateData& flags = RecordOf(Player().OperateData);
    auto pointAt = [mgr, at](int step) {
        GuideItemConfigs& s = mgr->GuideData.List[static_cast<size_t>(step)];
        s.FingerPosition = at;
        s.Position = {at.x, at.y};
        s.TalkPosition = {0, at.y + kTalkRise, 0};
        mgr->HideTopMask();
        mgr->ShowGuidePanel(step, s);
    };
    if (itemId == kSpeedItem && flags.secondClickChest) {
        flags.secondClickChest = false;
        return pointAt(12);
    }
    if (itemId == kCardItem && flags.card1 && Player().Level >= ConfigMgr::IllustratedUnlockLevel) {
        flags.card1 = false;
        return pointAt(100);
    }
    mgr->HideTopMask();
    if (itemId != kEnergyItem || !flags.firstClickChest || energy.empty()) return;
    flags.firstClickChest = false;
    const engine::Vec3 from = energy.front();
    GuideItemConfigs& s = mgr->GuideData.List[9];
    s.Size = {std::abs(from.x - at.x) + 100, std::abs(from.y - at.y) + 100};
    s.Position = {(from.x + at.x) / 2, (from.y + at.y) / 2};
    s.StartFingerPosition = from;
    s.FinishFingerPosition = at;
    mgr->ShowGuidePanel(9, s);
}

// --- buttons

void TaskMgr::TipInit() {
    const GameDataMgr* t = tables();
    const PlayerData& player = Player();
    const int missionId = RecordOf(PlayerDataManager::playerData().MissionData).MissionId;
    const MissionInfoExcelItem* mission = t ? t->MissionInfoExcelData.GetExcelItem(missionId) : nullptr;
    SetActive(MissionBtn, mission && player.Gold >= mission->CostStar);
    SetActive(MissionBtnTip, missionId < ConfigMgr::MaxMissionId);
    UserOperateData& flags = RecordOf(PlayerDataManager::playerData().OperateData);
    CanvasMgr* mgr = canvasMgr();
    if (!Shown(MissionBtn) || !flags.firstMission || !mgr) return;
    if (PlatfromMgr* bridge = PlatfromMgr::getInstance()) bridge->SendUmengEvent("2005");
    mgr->ShowTopMask();
    flags.firstMission = false;
    ExtendTools::SetTimeOut(this, [this] {
        CanvasMgr* m = canvasMgr();
        if (!m || !MissionBtn) return;
        m->HideTopMask();
        GuideItemConfigs& step = m->GuideData.List[6];
        step.UpTransfrom = MissionBtn->handle();
        step.FingerPosition = EffectPosition(MissionBtn) + engine::Vec3{0, -kMissionFingerDrop, 0};
        m->ShowGuidePanel(6, step);
    }, kMissionGuideDelay);
}

void TaskMgr::OnClickedMissionBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    if (RecordOf(Player().MissionData).MissionId < ConfigMgr::MaxMissionId) mgr->ShowMissionPanel();
    else engine::Log::Info("TaskMgr: the Peak start panel is not built yet");
}

void TaskMgr::SpecialInit() {
    const SpecialTaskData& special = RecordOf(Player().SpecialTaskData);
    const bool offered = special.Id != 0 &&
                         (special.Status == SpecialTaskStatus::Start || special.Status == SpecialTaskStatus::Accept);
    SetActive(SpecialBtn, offered);
    if (!offered || !SpecialIcon) return;
    Interface* hud = Interface::Instance();
    const auto& icon = hud ? hud->seams().specialIcon : nullptr;
    if (icon) SpecialIcon->SetSprite(icon(special.Id));
}

// --- scrolling

void TaskMgr::MoveView(float x) {
    if (!ContentSize) return;
    engine::Tweens::Kill(ContentSize);
    const CanvasMgr* mgr = canvasMgr();
    const float canvas = mgr ? mgr->GetCanvasSize().x : 1080;
    const float least = -(ContentSize->size().x - canvas);
    engine::Tweens::LocalMoveX(ContentSize, std::min(std::max(-x, least), 0.0f), kMoveSeconds);
}

void TaskMgr::SetContentPosition(float x) {
    if (!ContentSize) return;
    engine::Tweens::Kill(ContentSize);
    engine::Vec3 p = ContentSize->localPosition();
    p.x = -x;
    ContentSize->SetLocalPosition(p);
}

void TaskMgr::MoveStatus(bool enabled) {
    if (scroll_) scroll_->SetHorizontal(enabled);
}

void TaskMgr::ContentSizeFitter() {
    if (!Content) return;
    Content->SetSizeDelta({static_cast<float>(Content->childCount()) * kCardWidth, kCardHeight});
}

// --- ticks

void TaskMgr::SlowTick() {
    TipInit();
    SpecialInit();
    UpdateTime(Now());
}

void TaskMgr::UpdateTime(int time) {
    for (TaskItemMgr* card : Cards())
        if (!card->IsDestory) card->UpdateTime(time);
}

void TaskMgr::UpdateRole(float distance) {
    for (TaskItemMgr* card : Cards()) card->SetRoleStatus(distance);
}

void TaskMgr::OxygenAnimation(engine::Vec3 from, engine::Vec3 to, const std::string& sprite, int count) {
    CanvasMgr* mgr = canvasMgr();
    if (count < 1 || !board_ || !mgr || !mgr->PrefabParent) return;
    for (int i = 0; i < std::min(count, kMaxIcons); ++i) {
        engine::Node* icon = board_->TakeFromPool(ConfigMgr::OrdinaryIcon);
        if (!icon) return;
        icon->SetParent(mgr->PrefabParent, false);
        icon->SetActive(true);
        if (auto* image = icon->GetComponent<engine::Image>()) {
            image->SetSprite(sprite);
            image->SetNativeSize();
        }
        icon->SetLocalPosition(from);
        icon->SetLocalScale({0.7f, 0.7f, 0.7f});
        const auto legOne = Bezier::GetBeizerPointList(kBezierPoints, from, Bezier::CalcControlPos(from, from, 0, 2), from);
        const auto legTwo = Bezier::GetBeizerPointList(kBezierPoints, from, Bezier::CalcControlPos(from, to, 0, 2), to);
        const engine::NodeHandle held = icon->handle();
        CheckerboardPanel* b = board_;
        engine::Tweens::Sequence()
            .AppendInterval(static_cast<float>(i) * kIconStagger)
            .Append(engine::Tweens::LocalPath(icon, legOne, kIconLegSeconds))
            .Join(engine::Tweens::Scale(icon, 0.8f, kIconLegSeconds))
            .Append(engine::Tweens::LocalPath(icon, legTwo, kIconLegSeconds))
            .Join(engine::Tweens::Scale(icon, 0.5f, kIconLegSeconds))
            .OnComplete([held, b] {
                engine::Node* n = held.get();
                if (!n) return;
                engine::Tweens::Kill(n);
                b->GiveToPool(ConfigMgr::OrdinaryIcon, n);
            });
    }
}

}  // namespace game
