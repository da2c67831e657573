#include "board/CheckerboardPanel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "board/Piece.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr float kCell = 100;
constexpr float kHintOffset = 10;
constexpr int kLockRow = 6;
constexpr int kBoardFullRow = 36;
constexpr int kChargeRow = 98;
constexpr int kKnapsackRow = 99;
constexpr int kOpenRow = 43;
constexpr int kNoneSaveRow = 29;
constexpr int kNoUnlockRow = 133;
constexpr int kDescRow = 25;
constexpr int kEmptyTaskRow = 281;

template <class T>
T* FindInWorld() {
    for (const auto& root : engine::World::Get().roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

int Column(int index) { return index % CheckerboardPanel::kColumns; }
int RowOf(int index) { return index / CheckerboardPanel::kColumns; }
bool OnBoard(int column, int row) {
    return column >= 0 && column < CheckerboardPanel::kColumns && row >= 0 && row < CheckerboardPanel::kRows;
}

char StateLetter(PieceState state) {
    switch (state) {
        case PieceState::Normal: return 'N';
        case PieceState::Bubble: return 'B';
        case PieceState::Disable: return 'D';
        case PieceState::Boxed: return 'X';
        case PieceState::Unlock: return 'U';
        case PieceState::Burial: return 'T';
    }
    return '?';
}

}  // namespace

CheckerboardPanel* CheckerboardPanel::Find() { return FindInWorld<CheckerboardPanel>(); }

int CheckerboardPanel::Now() {
    const auto& now = UtilTools::getInstance().Now;
    return now ? now() : 0;
}

void CheckerboardPanel::PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound(name);
}

const MergeItemInfoExcelItem* CheckerboardPanel::Row(int itemId) const {
    return tables_ ? tables_->MergeItemInfoExcelData.GetExcelItem(itemId) : nullptr;
}

const MergeItemInfoExcelItem* CheckerboardPanel::Row(int mergeType, int level) const {
    if (!tables_) return nullptr;
    for (const MergeItemInfoExcelItem& row : tables_->MergeItemInfoExcelData.items)
        if (row.MergeType == mergeType && row.Level == level) return &row;
    return nullptr;
}

std::string CheckerboardPanel::LanguageText(int row) const {
    if (const CanvasMgr* mgr = canvasMgr()) return mgr->LanguageText(row);
    return tables_ ? tables_->BackLanuageText(row) : std::string();
}

// --- building and opening

void CheckerboardPanel::FindSceneObjects() {
    engine::Node* root = node();
    PieceParent = root->Find("bg/PieceParent");
    PrefabParent = root->Find("bg/PrefabParent");
    PopParent = root->Find("bg/PopParent");
    Choose = root->Find("bg/PieceParent/Choose");
    PopText = root->Find("bg/PopText");
    KnapsackBtn = root->Find("bg/knapsack");
    Finger = root->Find("bg/Finger");
    if (!PieceParent) engine::Log::Error("CheckerboardPanel: the panel has no bg/PieceParent; pieces have nowhere to go");
    if (!tables_ && canvasMgr()) tables_ = canvasMgr()->GetGameDataMgr();
    if (!pool_) pool_ = FindInWorld<PoolMgr>();
    if (!pool_) {
        pool_ = root->AddChild("PoolMgr")->AddComponent<PoolMgr>();
        pool_->Init();
    }
    if (GameMgr* director = FindInWorld<GameMgr>()) director_ = director->handle<GameMgr>();
}

void CheckerboardPanel::AwakeInit() {
    FindSceneObjects();
    if (hooks.taskMgrAwakeInit) hooks.taskMgrAwakeInit();
    if (const CanvasMgr* mgr = canvasMgr()) {
        const engine::Vec2 size = mgr->GetCanvasSize();
        const float f = size.y > 1624 ? 1.2f : 0.6f;
        const float y = 120 - size.y / 2 - (1624 - size.y) * f;
        if (engine::Node* home = node()->Find("bg/home")) home->SetLocalPosition({65 - size.x / 2, y, 0});
        if (KnapsackBtn) KnapsackBtn->SetLocalPosition({size.x / 2 - 65, y, 0});
        if (engine::Node* tip = node()->Find("bg/tip")) tip->SetLocalPosition({0, y, 0});
    }
    CreateAllPiece();
    if (engine::Node* empty = node()->Find("bg/EmptyTask/img/text"))
        if (auto* text = empty->GetComponent<engine::Text>()) text->SetText(LanguageText(kEmptyTaskRow));
}

void CheckerboardPanel::Init(const std::any& data) {
    if (!PieceParent) FindSceneObjects();
    PlaySound("SwitchToBoard");
    PiecesOutputTimeInit();
    SetChooseIndex(-1);
    if (engine::Node* desc = node()->Find("bg/DescText"))
        if (auto* text = desc->GetComponent<engine::Text>()) text->SetText(LanguageText(kDescRow));
    IsUpdate = true;
    ChooseIndex = -1;
    OperateInterval = 0;
    IsTaskDisappear = false;
    IsTaskUpdate = true;
    if (hooks.taskMgrInit) hooks.taskMgrInit();
    AppearNewPieceCheck(1);
    SetFingerStatus(true);
    if (hooks.guideInit) hooks.guideInit(0, {});
    const std::string* panel = std::any_cast<std::string>(&data);
    if (hooks.activityGuide) hooks.activityGuide(panel ? *panel : std::string());
    if (hooks.boostInit) hooks.boostInit();
    if (hooks.checkInsertTask) hooks.checkInsertTask();
}

void CheckerboardPanel::CreateAllPiece() {
    const std::vector<PieceData> saved = PlayerDataManager::playerData().PieceDataList;
    for (const PieceData& data : saved) CreatePiece(data, data.Index, false, false, -1);
    ApplicationPause();
    CheckAuto();
}

Piece* CheckerboardPanel::CreatePiece(PieceData info, int index, bool isOut, bool isChest, int customIndex) {
    RemoveAutoOperateList();
    int cell = index;
    if (customIndex >= 0) cell = customIndex;
    else if (isOut) cell = BackClosestIndex(Column(index), RowOf(index), -1, false);
    const MergeItemInfoExcelItem* row = Row(info.ItemId);
    if (!row || cell < 0 || cell >= kCells || Pieces.Contains(cell)) {
        engine::Log::Error("CheckerboardPanel: item ", info.ItemId, " cannot go to cell ", cell,
                           row ? " (no free cell there)" : " (no merge item row)", "; it is left out");
        return nullptr;
    }
    info.Index = cell;
    if (info.Status == PieceState::Normal)
        UtilTools::getInstance().UpdatePieceTypeData(static_cast<PieceType>(row->MergeType), row->Level);
    engine::Node* made = TakeFromPool(ConfigMgr::PiecePool);
    Piece* piece = made ? made->GetComponent<Piece>() : nullptr;
    if (!piece) {
        engine::Log::Error("CheckerboardPanel: the piece pool gave no piece; item ", info.ItemId, " is left out");
        return nullptr;
    }
    made->SetActive(true);
    made->SetParent(PieceParent, false);
    piece->SetBoard(this);
    piece->SetRaycastEnabled(false);
    piece->Init(info, *row);
    Pieces.Add(cell, piece);
    if (!isOut) {
        piece->GenerateFinish();
        return piece;
    }
    const bool fromChest = isChest && hooks.chestIconPosition;
    piece->OutputAnimation(fromChest ? hooks.chestIconPosition() : IndexChangePosition(index));
    AppearNewPieceCheck(info.ItemId);
    ApplicationPause();
    return piece;
}

engine::Vec3 CheckerboardPanel::IndexChangePosition(int index) {
    return {static_cast<float>(Column(index)) * kCell - 300, 400 - static_cast<float>(RowOf(index)) * kCell, 0};
}

engine::Vec3 CheckerboardPanel::GetPiecePosition(int index) const {
    const Piece* piece = Pieces.Find(index);
    return piece ? piece->node()->position() : engine::Vec3{};
}

void CheckerboardPanel::AppearNewPieceCheck(int itemId) {
    if (hooks.appearNewPieceCheck) hooks.appearNewPieceCheck(itemId);
}

void CheckerboardPanel::ApplicationPause() {
    auto& list = PlayerDataManager::playerData().PieceDataList;
    list.clear();
    for (const int cell : Pieces.Keys()) list.push_back(Pieces.Find(cell)->Data);
}

// The engine's pause reaches every behaviour: the board's records go into the save first.
void CheckerboardPanel::OnApplicationPause(bool paused) {
    if (!paused || !node()->activeInHierarchy()) return;
    ApplicationPause();
    PlayerDataManager::Save();
}

void CheckerboardPanel::ClosePanel() {
    LeaveBoard();
    if (canvasMgr()) canvasMgr()->RemoveBulletBox(CanvasMgr::kNextCall);
}

void CheckerboardPanel::NoNextClosePanel() { LeaveBoard(); }

void CheckerboardPanel::LeaveBoard() {
    if (hooks.sceneRoleStatus) hooks.sceneRoleStatus(true);
    HideAni();
    if (PopParent)
        for (const auto& text : PopParent->children()) {
            engine::Tweens::Kill(text.get());
            engine::Node::DestroyImmediate(text.get());
        }
    IsUpdate = false;
    for (const int cell : AutoOperateList)
        if (Piece* piece = Pieces.Find(cell)) piece->Revert(true);
    AutoOperateList.clear();
    ApplicationPause();
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->SetCheckCheckerboardPanelStatus(false);
    DisableInit();
    if (CanvasMgr* mgr = canvasMgr()) mgr->CheckPanelStatus(CanvasMgr::kCheckerboardPanel);
    node()->SetActive(false);
}

// --- selection

void CheckerboardPanel::SetChooseIndex(int value) {
    ChooseIndex = value;
    if (value < 0 && hooks.btnInit) hooks.btnInit(-1);
    if (!Choose) return;
    if (value < 0) {
        Choose->SetActive(false);
        return;
    }
    Choose->SetLocalPosition(IndexChangePosition(value));
}

void CheckerboardPanel::SetChooseStatus(bool value) {
    if (Choose) Choose->SetActive(value && ChooseIndex >= 0);
}

void CheckerboardPanel::ChoooseAnimation(int index) {
    if (!Choose || index < 0) return;
    engine::Tweens::Kill(ConfigMgr::CheckerboardChooseAnimationId);
    Choose->SetActive(true);
    Choose->SetLocalPosition(IndexChangePosition(index));
    Choose->SetLocalScale({1, 1, 1});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(Choose, 1.1f, 0.1f))
        .Append(engine::Tweens::Scale(Choose, 1, 0.1f))
        .SetId(ConfigMgr::CheckerboardChooseAnimationId);
}

void CheckerboardPanel::UpdateBtnInit(int index) {
    if (index == ChooseIndex && hooks.btnInit) hooks.btnInit(index);
}

// --- drag and drop

engine::Vec3 CheckerboardPanel::BackPiecePosition(engine::Vec2 screen) const {
    if (!PieceParent) return {screen.x, screen.y, 0};
    engine::Vec3 local = PieceParent->InverseTransformPoint({screen.x, screen.y, 0});
    local.z = 0;
    return local;
}

void CheckerboardPanel::StopHintPieces(int pressed) {
    for (const int cell : AutoOperateList)
        if (Piece* piece = Pieces.Find(cell)) cell == pressed ? piece->Revert(true) : piece->RevretAnimation();
    AutoOperateList.clear();
}

void CheckerboardPanel::PieceBeginDrag(int index) {
    OperateInterval = 0;
    IsUpdate = false;
    StopHintPieces(index);
    if (hooks.btnInit) hooks.btnInit(index);
    SetFingerStatus(false);
}

void CheckerboardPanel::PieceEndDrag() {
    OperateInterval = 0;
    IsUpdate = true;
}

std::vector<PieceExchangeData> CheckerboardPanel::DropCandidates(const Piece& piece, engine::Vec3 p) const {
    const float cx = (p.x + 300) / kCell;
    const float ry = (400 - p.y) / kCell;
    if (!std::isfinite(cx) || !std::isfinite(ry)) return {};
    const int columns[2] = {static_cast<int>(std::floor(cx)), static_cast<int>(std::ceil(cx))};
    const int rows[2] = {static_cast<int>(std::floor(ry)), static_cast<int>(std::ceil(ry))};
    std::vector<PieceExchangeData> list;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            if (!OnBoard(columns[i], rows[j])) continue;
            const int cell = columns[i] + kColumns * rows[j];
            const engine::Vec3 centre = IndexChangePosition(cell);
            const float d = kCell - std::abs(p.x - centre.x);
            const float e = kCell - std::abs(p.y - centre.y);
            const float area = d * e;
            if (area < ConfigMgr::PieceMergeArea || cell == piece.Data.Index) continue;
            list.push_back({cell, i == 0 ? -1 : 1, j == 0 ? -1 : 1, d, e, area});
        }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.area > b.area; });
    return list;
}

const PieceExchangeData* CheckerboardPanel::MergePartner(const Piece& piece, const std::vector<PieceExchangeData>& list) const {
    for (const PieceExchangeData& c : list) {
        const Piece* target = Pieces.Find(c.index);
        if (target && !target->IsOperate() && piece.IsMerge(target->Data.ItemId) && target->IsMerge(piece.Data.ItemId))
            return &c;
    }
    return nullptr;
}

int CheckerboardPanel::PositionCheckCandidate(const Piece& piece, engine::Vec3 p) const {
    const std::vector<PieceExchangeData> list = DropCandidates(piece, p);
    const PieceExchangeData* partner = MergePartner(piece, list);
    return partner ? partner->index : -1;
}

void CheckerboardPanel::PositionCheckPiece(Piece& piece, engine::Vec3 p) {
    const std::vector<PieceExchangeData> list = DropCandidates(piece, p);
    if (const PieceExchangeData* partner = MergePartner(piece, list)) {
        PieceMerge(piece, *Pieces.Find(partner->index));
        return;
    }
    if (list.empty()) {
        KnapsackPieceIntersect(piece);
        return;
    }
    for (const PieceExchangeData& c : list) {
        const Piece* target = Pieces.Find(c.index);
        if (target && !target->IsOperate() && c.area >= ConfigMgr::PieceExchangeArea && target->IsMove() && GuideStatus()) {
            ExchangePiece(piece, c);
            return;
        }
    }
    for (const PieceExchangeData& c : list) {
        if (c.area >= ConfigMgr::PieceChangeArea && !Pieces.Contains(c.index) && GuideStatus()) {
            ChangePieceIndex(piece, c.index);
            return;
        }
    }
    KnapsackPieceIntersect(piece);
}

void CheckerboardPanel::PieceMerge(Piece& piece1, Piece& piece2) {
    if (hooks.mergeEvents) hooks.mergeEvents(piece1, piece2);
    Pieces.Remove(piece1.Data.Index);
    piece1.Destroy();
    piece2.MergeBegin();
    PieceBoxInit(piece2.Data.Index);
    CheckAuto();
    AppearNewPieceCheck(piece2.Data.ItemId);
    ApplicationPause();
    if (hooks.guideInit) hooks.guideInit(piece2.Data.ItemId, piece2.node()->position());
}

void CheckerboardPanel::PieceBoxInit(int index) {
    const int c = Column(index);
    const int r = RowOf(index);
    const int around[4] = {r > 0 ? index - kColumns : -1, c > 0 ? index - 1 : -1, c < kColumns - 1 ? index + 1 : -1,
                           r < kRows - 1 ? index + kColumns : -1};
    for (const int cell : around) {
        Piece* piece = Pieces.Find(cell);
        if (!piece || piece->Data.Status != PieceState::Boxed) continue;
        PlaySound("SandBreak");
        piece->SetPieceDataStatus(PieceState::Disable);
        piece->ShowEffect(Piece::Effect::BoxExplosion);
    }
}

void CheckerboardPanel::ExchangePiece(Piece& piece1, const PieceExchangeData& info) {
    const int index = info.index;
    const int index2 = BackExchangePieceIndex(info, piece1.Data.Index);
    Piece* piece2 = Pieces.Find(index);
    if (!piece2) return;
    if (hooks.toolDrop && hooks.toolDrop(piece1, *piece2)) {
        KnapsackPieceIntersect(piece1);
        return;
    }
    SetChooseIndex(index);
    MovePieces(piece1, index, *piece2, index2);
}

void CheckerboardPanel::MovePieces(Piece& piece1, int index, Piece& piece2, int index2) {
    Pieces.Remove(piece1.Data.Index);
    Pieces.Remove(index);
    Pieces.Add(index, &piece1);
    Pieces.Add(index2, &piece2);
    piece1.PieceMoveFinishChangeIndex(index);
    piece2.PieceMoveFinishChangeIndex(index2);
    ApplicationPause();
    CheckAuto();
}

int CheckerboardPanel::BackExchangePieceIndex(const PieceExchangeData& info, int index) const {
    const int c = Column(info.index);
    const int r = RowOf(info.index);
    const int tx = c + info.m_x;
    const int ty = r + info.m_y;
    auto usable = [this, index](int column, int row) {
        if (!OnBoard(column, row)) return false;
        const int k = column + kColumns * row;
        return k == index || !Pieces.Contains(k);
    };
    if (!IsCreatePiece()) return index;
    if (std::abs(info.x - info.y) <= ConfigMgr::PieceExchangeDifference && usable(tx, ty)) return tx + kColumns * ty;
    if (info.x < info.y && usable(tx, r)) return tx + kColumns * r;
    if (info.x > info.y && usable(c, ty)) return c + kColumns * ty;
    return BackClosestIndex(c, r, index, true);
}

int CheckerboardPanel::BackClosestIndex(int ix, int iy, int index, bool isContain) const {
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            const int cell = i + kColumns * j;
            if (Pieces.Contains(cell) && !(isContain && cell == index)) continue;
            const int distance = std::abs(i - ix) + std::abs(j - iy);
            if (best < 0 || distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    return best;
}

void CheckerboardPanel::ChangePieceIndex(Piece& piece, int index) {
    SetChooseIndex(index);
    Pieces.Remove(piece.Data.Index);
    Pieces.Add(index, &piece);
    piece.PieceMoveFinishChangeIndex(index);
    CheckAuto();
    ApplicationPause();
}

void CheckerboardPanel::DeleteIndex(int index, bool state) {
    Pieces.Remove(index);
    CheckAuto();
    ApplicationPause();
    if (state) AppearNewPieceCheck(1);
}

void CheckerboardPanel::KnapsackPieceIntersect(Piece& piece) {
    const engine::Vec3 pos = piece.node()->localPosition() + (PieceParent ? PieceParent->localPosition() : engine::Vec3{});
    const engine::Vec3 btn = KnapsackBtn ? KnapsackBtn->localPosition() : engine::Vec3{};
    if (!KnapsackBtn || !UtilTools::IntersectRect(pos, btn, {90, 90}, {100, 100})) {
        piece.ReturnPositionAniamtion();
        return;
    }
    piece.ReturnPositionAniamtion();
    if (piece.Data.ItemId == 156) {
        if (hooks.backpackExpansion) hooks.backpackExpansion(piece);
        return;
    }
    const bool burialBox = piece.Category() == PieceFunctionType::Box && piece.Data.Status == PieceState::Burial;
    if (piece.Data.Status == PieceState::Bubble || burialBox || !GuideStatus()) return;
    KnapsackData& backpack = RecordOf(PlayerDataManager::playerData().KnapsackData);
    if (static_cast<int>(backpack.List.size()) >= backpack.Count) {
        ShowCheckerboardText(btn, CheckerboardPanelTextType::Knapsack, 0);
        return;
    }
    AddToBackpack(piece, pos);
}

void CheckerboardPanel::AddToBackpack(Piece& piece, engine::Vec3) {
    const int cell = piece.Data.Index;
    const PieceData data = piece.Data;
    piece.Destroy();
    DeleteIndex(cell, true);
    SetChooseIndex(-1);
    RecordOf(PlayerDataManager::playerData().KnapsackData).List.push_back(data);
    PlayerDataManager::Save();
    AppearNewPieceCheck(1);
}

bool CheckerboardPanel::GuideStatus() const { return !(hooks.guidePanelShowing && hooks.guidePanelShowing()); }

void CheckerboardPanel::PlayReduceEffect(int index) {
    if (Piece* piece = Pieces.Find(index)) piece->ReduceEffect();
}

void CheckerboardPanel::RemoveReduceEffect(int index) {
    if (Piece* piece = Pieces.Find(index)) piece->AmplifyEffect();
}

void CheckerboardPanel::RemoveDecomposeAndUpgradationEffect() {
    for (const int cell : Pieces.Keys()) {
        Piece* piece = Pieces.Find(cell);
        piece->RemoveEffect(Piece::Effect::Decompose);
        piece->RemoveEffect(Piece::Effect::Upgradation);
        piece->SetIconOpacity(false);
    }
}

std::string CheckerboardPanel::BackLanuage(CheckerboardPanelTextType type, int count) const {
    switch (type) {
        case CheckerboardPanelTextType::EmptyPiece: PlaySound("BoardFull"); return LanguageText(kBoardFullRow);
        case CheckerboardPanelTextType::Charge: return LanguageText(kChargeRow);
        case CheckerboardPanelTextType::Knapsack: return LanguageText(kKnapsackRow);
        case CheckerboardPanelTextType::Open: return LanguageText(kOpenRow);
        case CheckerboardPanelTextType::NoneSave: return LanguageText(kNoneSaveRow);
        case CheckerboardPanelTextType::Lock: return LanguageText(kLockRow);
        case CheckerboardPanelTextType::NoUnlock: return LanguageText(kNoUnlockRow);
        case CheckerboardPanelTextType::Bat: return "<sprite=0>+" + std::to_string(count);
    }
    return {};
}

void CheckerboardPanel::ShowCheckerboardText(engine::Vec3 p, CheckerboardPanelTextType type, int count) {
    if (!PopText || !PopParent) return;
    engine::Node* pop = engine::Node::Instantiate(*PopText, PopParent);
    pop->SetActive(true);
    pop->SetLocalPosition(p);
    pop->SetLocalScale({0, 0, 0});
    auto* text = pop->GetComponent<engine::Text>();
    if (text) text->SetText(BackLanuage(type, count));
    engine::Tweens::Scale(pop, 1, 0.3f);
    engine::Tweens::LocalMove(pop, p + engine::Vec3{0, 100, 0}, 0.6f);
    engine::NodeHandle held = pop->handle();
    auto fade = engine::Tweens::To([text] { return text ? text->color().a : 1.0f; },
                                   [text](float a) {
                                       if (!text) return;
                                       engine::Color c = text->color();
                                       c.a = a;
                                       text->SetColor(c);
                                   },
                                   0.0f, 0.3f);
    fade.SetTarget(pop).SetDelay(0.5f).OnComplete([held] {
        if (engine::Node* n = held.get()) engine::Node::Destroy(n);
    });
}

// --- update loop

bool CheckerboardPanel::UpdateWholeTime() const {
    const GameMgr* director = director_.get();
    return !director || director->GetUpdateWholeTime();
}

void CheckerboardPanel::Update() {
    if (!UpdateWholeTime() || !IsTaskUpdate) return;
    const int now = Now();
    const SettingData& settings = RecordOf(PlayerDataManager::playerData().SettingData);
    if (IsUpdate && settings.Guide) {
        ++OperateInterval;
        if (OperateInterval == ConfigMgr::CheckerboardOperateInterval) GivePlayersHint();
    }
    for (const int cell : Pieces.Keys())
        if (Piece* piece = Pieces.Find(cell)) piece->ItemUpdate(now, TaskList);
    if (++TargetCount > kSlowTickFrames - 1) SlowTick(now);
}

void CheckerboardPanel::SlowTick(int now) {
    TargetCount = 0;
    if (hooks.taskSlowTick) hooks.taskSlowTick();
    for (const auto& call : ActivityList)
        if (call) call();
    for (const int cell : Pieces.Keys())
        if (Piece* piece = Pieces.Find(cell)) piece->UpdateOutputCount(now);
}

void CheckerboardPanel::CheckAuto() {
    for (const int cell : Pieces.Keys()) {
        if (!IsCreatePiece()) return;
        if (Piece* piece = Pieces.Find(cell)) piece->CheckAutoOutput();
    }
}

void CheckerboardPanel::RemoveAutoOperateList() {
    IsUpdate = false;
    OperateInterval = 0;
    for (const int cell : AutoOperateList)
        if (Piece* piece = Pieces.Find(cell)) piece->RevretAnimation();
    AutoOperateList.clear();
    IsUpdate = true;
}

void CheckerboardPanel::AgainUpdate() {
    for (const int cell : AutoOperateList)
        if (Piece* piece = Pieces.Find(cell)) piece->RevretAnimation();
    OperateInterval = 0;
    IsUpdate = true;
}

void CheckerboardPanel::GivePlayersHint() {
    IsUpdate = false;
    std::vector<std::pair<int, std::vector<int>>> groups;  // item id -> cells, in opening order
    std::map<int, size_t> groupOf;
    for (const int cell : Pieces.Keys()) {
        const Piece* piece = Pieces.Find(cell);
        if (!piece->IsMerge(piece->Data.ItemId)) continue;
        auto [it, opened] = groupOf.try_emplace(piece->Data.ItemId, groups.size());
        if (opened) {
            groups.push_back({piece->Data.ItemId, {cell}});
            continue;
        }
        auto& cells = groups[it->second].second;
        const bool disable = piece->Data.Status == PieceState::Disable;
        const bool hasDisable = std::any_of(cells.begin(), cells.end(),
                                            [this](int c) { return Pieces.Find(c)->Data.Status == PieceState::Disable; });
        if (!disable || !hasDisable) cells.push_back(cell);
    }
    std::vector<std::vector<int>> candidates;
    for (auto& g : groups)
        if (g.second.size() >= 2) candidates.push_back(g.second);
    if (!candidates.empty()) {
        std::vector<std::vector<int>> preferred;
        for (const auto& cells : candidates) {
            const auto d = std::find_if(cells.begin(), cells.end(),
                                        [this](int c) { return Pieces.Find(c)->Data.Status == PieceState::Disable; });
            if (d == cells.end()) continue;
            preferred.push_back({*d, d == cells.begin() ? cells[1] : cells[0]});
        }
        std::vector<int> pair;
        if (!preferred.empty()) {
            pair = preferred[engine::Random::Range(0, static_cast<int>(preferred.size()))];
        } else {
            pair = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
            while (pair.size() > 2) pair.erase(pair.begin() + engine::Random::Range(0, static_cast<int>(pair.size())));
        }
        AutoOperateList = pair;
        PieceAutoAnimation();
    }
    SetFingerStatus(true);
}

void CheckerboardPanel::PieceAutoAnimation() {
    if (AutoOperateList.size() < 2) return;
    Piece* first = Pieces.Find(AutoOperateList[0]);
    Piece* second = Pieces.Find(AutoOperateList[1]);
    if (!first || !second) return;
    const engine::Vec3 p0 = first->node()->localPosition();
    const engine::Vec3 p1 = second->node()->localPosition();
    const float a = std::abs(p0.x - p1.x);
    const float b = std::abs(p0.y - p1.y);
    const float ma = a > 0 ? kHintOffset / a : INFINITY;
    const float mb = b > 0 ? kHintOffset / b : INFINITY;
    const float m = std::min(ma, mb);
    if (!std::isfinite(m)) return;
    const float dx = a * m;
    const float dy = b * m;
    first->AutoAnimation(p1.x > p0.x ? dx : -dx, p1.y > p0.y ? dy : -dy);
    second->AutoAnimation(p0.x > p1.x ? dx : -dx, p0.y > p1.y ? dy : -dy);
}

void CheckerboardPanel::SetFingerStatus(bool status) {
    if (status) {
        if (hooks.fingerInit) hooks.fingerInit();
        return;
    }
    engine::Tweens::Kill(ConfigMgr::GuideCheckerboardFingerAnimationId);
    if (Finger) {
        engine::Tweens::Kill(Finger);
        Finger->SetActive(false);
    }
}

void CheckerboardPanel::PiecesOutputTimeInit() {
    UserOperateData& flags = RecordOf(PlayerDataManager::playerData().OperateData);
    if (!flags.output1) return;
    flags.output1 = false;
    const int now = Now();
    for (const int cell : Pieces.Keys()) {
        Piece* piece = Pieces.Find(cell);
        const auto* row = piece->MergeInfo;
        if (piece->Category() == PieceFunctionType::Tool && row && !row->GenerateIds.empty() &&
            piece->Data.Status == PieceState::Normal && piece->Data.OutputTime < 1)
            piece->Data.OutputTime = now;
    }
}

// --- pools

engine::Node* CheckerboardPanel::TakeFromPool(const std::string& name) { return pool_ ? pool_->GetPool(name) : nullptr; }

void CheckerboardPanel::GiveToPool(const std::string& name, engine::Node* node) {
    if (pool_) pool_->PutPool(name, node);
}

bool CheckerboardPanel::RunnerCellPoint(int cell, float& x, float& y) {
    const CheckerboardPanel* board = Find();
    if (!board || !board->PieceParent || !board->node()->activeInHierarchy() || cell < 0 || cell >= kCells) return false;
    const engine::Vec3 p = board->PieceParent->TransformPoint(IndexChangePosition(cell));
    x = p.x;
    y = p.y;
    return true;
}

std::string CheckerboardPanel::RunnerDescribe() {
    const CheckerboardPanel* board = Find();
    return board && board->node()->activeInHierarchy() ? board->Describe() : std::string("no merge board is showing\n");
}

std::string CheckerboardPanel::Describe() const {
    std::ostringstream out;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Piece* piece = Pieces.Find(c + kColumns * r);
            std::string cellText = piece ? std::to_string(piece->Data.ItemId) + StateLetter(piece->Data.Status) : ".";
            out << (c ? " " : "") << std::string(cellText.size() < 6 ? 6 - cellText.size() : 0, ' ') << cellText;
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace game
