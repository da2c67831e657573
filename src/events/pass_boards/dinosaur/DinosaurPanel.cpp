#include "events/pass_boards/dinosaur/DinosaurPanel.h"

#include <algorithm>
#include <cmath>

#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

constexpr float kStripStep = 70;
constexpr float kUpgradeDelay = 1.2f;
constexpr float kVortexTime = 2;
constexpr float kVortexSpeed = 500;
constexpr int kDoorOpenedRow = 18;

DinosaurData& Dino() { return RecordOf(Player().DinosaurData); }

bool IsDoor(const PassPiece& piece) { return piece.Data.ItemId == DinosaurRules::kDoor; }

bool IsOpen(const PassPiece& piece) { return IsDoor(piece) && piece.Data.Additional == AdditionalType::Upgrade; }

}  // namespace

PassBoardRow DinosaurPanel::Settings(int round) {
    const DinosaurRules::RoundShape& shape = DinosaurRules::Round(round);
    PassBoardRow s;
    s.Columns = shape.columns;
    s.Rows = shape.rows;
    s.Origin = shape.origin;
    s.Capacity = shape.columns * shape.rows;
    s.ChestAnchorCell = shape.ChestAnchorCell();
    s.BoardPiecePool = ConfigMgr::DinosaurPiecePool;
    s.SelectionTweenId = ConfigMgr::DinosaurChooseAnimationId;
    s.ChestTweenId = ConfigMgr::DinosaurChestAnimationId;
    s.MoveTweenIdBase = ConfigMgr::DinosaurPieceAnimationId;
    s.IconTweenIdBase = ConfigMgr::DinosaurPieceIconAnimationId;
    s.FeedingStep = false;
    s.MergeBlockedChain = DinosaurRules::kDoorChain;
    s.MoveBlockedChain = DinosaurRules::kDoorChain;
    s.HasDemandInput = false;
    s.RearmChain = -1;
    s.MergeBonusChains = {DinosaurRules::kChain, DinosaurRules::kFossilChain};
    s.DemandDoneIcon = -1;
    s.PairGuideItem = -1;
    s.TitleRow = 3094;
    s.DescRows[0] = 3126;
    s.DescRows[1] = 0;
    s.GuideSteps[0] = 241;
    s.CloseQueueNames = {"DinosaurPanel", "DinosaurStartPanel"};
    s.PooledFlightIcons = true;
    return s;
}

DinosaurPanel::DinosaurPanel()
    : PassStripPanel(Settings(0), {.firstPicture = DinosaurRules::kFirstItem, .pictures = DinosaurRules::kStripItems,
                                   .step = kStripStep, .firstX = -350 - kStripStep, .scale = 0.5f, .slideLimit = 85,
                                   .chain = DinosaurRules::kChain, .completeAbove = DinosaurRules::kCompleteLevel - 1}) {}

const PartTable<DinosaurPanel>& DinosaurPanel::Parts() {
    using P = DinosaurPanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        "DinosaurPanel",
        {ComponentPart<Image>("bg/Bg", &P::Bg, PartKind::Image), ComponentPart<Text>("bg/RoundText", &P::RoundText, PartKind::Text),
         NodePart("bg/Content/Key", &P::Key), PathPart<P>("bg/Content/Key/img2"), NodePart("bg/Finger", &P::Finger),
         PathPart<P>("bg/Content/Item/lock")});
    return table;
}

const DinosaurConfigs& DinosaurPanel::Configs() const { return DinosaurConfigs::Shipped(); }

PassRecord DinosaurPanel::Record() {
    PassRecord record = PassRecord::Of(Dino());
    // The dying board of a round change is not written back over the new round's.
    if (!updatePieceData_) record.List = nullptr;
    return record;
}

const std::vector<TreasuremapItemConfigs>& DinosaurPanel::PassRows() const { return Configs().Pass; }

void DinosaurPanel::FillRecord(PieceData& record) const {
    if (const GameDataMgr* tables = Tables()) DinosaurRules::GetDinosaurPieceData(record, *tables);
}

int& DinosaurPanel::StripLevel() { return Dino().Level; }

bool& DinosaurPanel::PopComplete() { return Dino().IsPopComplete; }

void DinosaurPanel::ShowComplete() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurStartPanel(false);
}

// --- the round's board

void DinosaurPanel::AwakeInit() {
    IxIyInit();
    Board().Resize();
    PassStripPanel::AwakeInit();
}

void DinosaurPanel::OnBuilt() {
    PassStripPanel::OnBuilt();
    Parts().Bind(*this, *node());
    IxIyInit();
}

void DinosaurPanel::IxIyInit() {
    const int round = Dino().Round;
    PassBoardRow& s = MutableSettings();
    const PassBoardRow next = Settings(round);
    s.Columns = next.Columns;
    s.Rows = next.Rows;
    s.Origin = next.Origin;
    s.Capacity = next.Capacity;
    s.ChestAnchorCell = next.ChestAnchorCell;
    Ix = s.Columns;
    Iy = s.Rows;
    if (Bg && !BgSpriteList.empty()) {
        Bg->SetSprite(BgSpriteList[static_cast<size_t>(std::clamp(round, 0, static_cast<int>(BgSpriteList.size()) - 1))]);
        Bg->SetNativeSize();
    }
}

void DinosaurPanel::RoundTextInit() {
    NodeLookup::Write(RoundText, LanguageText(239) + ": " + std::to_string(Dino().Round + 1) + "/4");
}

void DinosaurPanel::OnOpenProgress() {
    if (PieceParent) {
        engine::Tweens::Kill(PieceParent);
        PieceParent->SetLocalScale({1, 1, 1});
    }
    CheckHigh();
    CheckUpgrade();
}

void DinosaurPanel::OnOpenStrip() {
    PassStripPanel::OnOpenStrip();
    LocksInit();
}

void DinosaurPanel::OnOpenComplete() {
    RoundTextInit();
    PassStripPanel::OnOpenComplete();
    SetFingerStatus(true);
}

// --- pieces

bool DinosaurPanel::ProducerReady(const PassPiece& piece) const {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    if (!row || row->GenerateIds.empty() || piece.Data.Count < 1) return false;
    const PieceFunctionType cate = piece.Category();
    return cate == PieceFunctionType::Box || (cate == PieceFunctionType::Tool && row->Level >= row->MaxLevel);
}

bool DinosaurPanel::PieceTapped(PassPiece& piece) {
    if (Takeable(piece)) {
        TakeToMainChest(piece, true);
        return true;
    }
    if (IsOpen(piece)) {
        StartUpgrade();
        return true;
    }
    if (piece.Category() != PieceFunctionType::Box) return false;
    piece.ToolOutput();
    return true;
}

// A touch closes the tutorial overlay at once, and the hand over the door steps aside.
void DinosaurPanel::TouchStart() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    SetFingerStatus(false);
}

bool DinosaurPanel::PieceDraggable(const PassPiece& piece) const { return !IsDoor(piece); }

void DinosaurPanel::OpenBoxedNeighbour(PassPiece& piece) {
    const auto& cells = DinosaurRules::Round(Dino().Round).openingFully;
    if (std::find(cells.begin(), cells.end(), piece.Data.Index) != cells.end()) piece.CompleteLock();
    else piece.BoxUnlock();
}

void DinosaurPanel::PieceRefreshed(PassPiece& piece) {
    piece.SetEffect(PassPiece::Effect::Take, Takeable(piece));
    piece.SetEffect(PassPiece::Effect::Upgrade, IsOpen(piece));
    if (IsDoor(piece) && piece.Icon) piece.Icon->SetSprite(kDoorSprite);
}

PassPiece* DinosaurPanel::FirstDoor() const {
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys())
        if (PassPiece* piece = pieces.Find(cell); piece && IsDoor(*piece)) return piece;
    return nullptr;
}

void DinosaurPanel::ChainProgress(engine::Vec3 position, const std::string& icon, int level, int chain) {
    UpdateHigh(position, icon, level, chain);
    CheckUpgrade();
}

// --- the strip's locks, the key and the hand

void DinosaurPanel::LocksInit() {
    const DinosaurRules::RoundShape& shape = DinosaurRules::Round(Dino().Round);
    if (Items)
        for (int i = 0; i < Items->childCount(); ++i) {
            engine::Node* lock = Items->GetChild(i)->Find("lock");
            if (!lock) continue;
            engine::Tweens::Kill(lock);
            lock->SetLocalPosition({});
            lock->SetLocalEulerAngles({});
            lock->SetActive(i > shape.lockLimit);
        }
    if (Dino().Round > 2) {
        if (Key) {
            engine::Tweens::Kill(Key);
            Key->SetActive(false);
        }
        return;
    }
    KeyAnimation(shape.lockLimit);
    SetKeyStatus();
}

void DinosaurPanel::KeyAnimation(int value) {
    if (!Key) return;
    engine::Tweens::Kill(Key);
    Key->SetActive(true);
    Key->SetLocalPosition({shape().firstX + shape().step * static_cast<float>(value), -38, 0});
    engine::Tweens::LocalMoveY(Key, -28, 0.8f).SetLoops(-1, engine::LoopType::Yoyo);
}

void DinosaurPanel::SetKeyStatus() {
    const PassPiece* door = FirstDoor();
    if (!Key || !door || !IsOpen(*door)) return;
    engine::Tweens::Kill(Key);
    Key->SetActive(false);
}

void DinosaurPanel::SetFingerStatus(bool value) {
    const PassPiece* door = value ? FirstDoor() : nullptr;
    const bool shown = door && IsOpen(*door);
    NodeLookup::Show(Finger, shown);
    if (!shown || !Finger) return;
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    Finger->SetLocalPosition(door->node()->localPosition() + offset + engine::Vec3{25, -40, 0});
}

// --- the door

void DinosaurPanel::CheckUpgrade() {
    if (!DinosaurRules::DoorDue(Dino())) return;
    const PassPiece* door = FirstDoor();
    if (door && !IsOpen(*door)) Upgrade();
}

void DinosaurPanel::Upgrade() {
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys())
        if (PassPiece* piece = pieces.Find(cell); piece && IsDoor(*piece)) piece->Data.Additional = AdditionalType::Upgrade;
    Board().ApplicationPause();
    const int shown = DinosaurRules::Round(Dino().Round).shownItem;
    const auto self = handle<DinosaurPanel>();
    upgradeDelay_.Kill();
    upgradeDelay_ = engine::Tweens::Sequence().AppendInterval(kUpgradeDelay).AppendCallback([self, shown] {
        DinosaurPanel* panel = self.get();
        CanvasMgr* m = panel ? panel->canvasMgr() : nullptr;
        if (!panel || !m || !panel->node()->activeInHierarchy()) return;
        m->ShowGetPiecePanel({CommodityItem{CommodityType::Piece, shown, 1}}, [self] {
            if (DinosaurPanel* p = self.get()) p->UpgradeOneAnimation();
        }, kDoorOpenedRow);
        m->HideTopMask();
    });
}

void DinosaurPanel::UpgradeOneAnimation() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowTopMask();
    SetKeyStatus();
    const PassPiece* door = FirstDoor();
    engine::Node* img = Key ? Key->Find("img2") : nullptr;
    const auto* picture = img ? img->GetComponent<engine::Image>() : nullptr;
    if (!door || !picture || !PrefabParent) return UpgradeTwoAnimation();
    const auto self = handle<DinosaurPanel>();
    PassBoardFlights::Burst(*this, InPanel(img), InPanel(door->node()), 1, 0.25f, picture->sprite(), [self] {
        if (DinosaurPanel* panel = self.get()) panel->UpgradeTwoAnimation();
    });
}

void DinosaurPanel::UpgradeTwoAnimation() {
    CanvasMgr* mgr = canvasMgr();
    PassPiece* door = FirstDoor();
    if (!door) {
        if (mgr) mgr->HideTopMask();
        return;
    }
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (flags.dinosaur3) {
        flags.dinosaur3 = false;
        const float parentY = PieceParent ? PieceParent->localPosition().y : 0;
        const engine::Vec3 at = InPanel(door->node());
        const engine::NodeHandle target = door->node()->handle();
        ShowGuideRow(244, [door, parentY, at, target](GuideItemConfigs& row) {
            row.TalkPosition = {0, door->node()->localPosition().y + parentY + 350, 0};
            row.UpTransfrom = target;
            row.FingerPosition = at - engine::Vec3{0, 30, 0};
        });
    }
    const auto self = handle<DinosaurPanel>();
    const engine::NodeHandle doorNode = door->node()->handle();
    const auto glow = [self, doorNode](engine::Node* copy) {
        DinosaurPanel* panel = self.get();
        if (!panel) return;
        engine::Node* d = doorNode.get();
        if (auto* piece = d ? d->GetComponent<PassPiece>() : nullptr) panel->PieceRefreshed(*piece);
        panel->SetFingerStatus(true);
        if (copy) {
            engine::Tweens::Kill(copy);
            panel->GiveToPool(ConfigMgr::OrdinaryIcon, copy);
        }
        if (CanvasMgr* m = panel->canvasMgr()) m->HideTopMask();
    };
    engine::Node* img = Key ? Key->Find("img2") : nullptr;
    const auto* picture = img ? img->GetComponent<engine::Image>() : nullptr;
    engine::Node* copy = PrefabParent && picture ? TakeFromPool(ConfigMgr::OrdinaryIcon) : nullptr;
    if (!copy) return glow(nullptr);
    const engine::Vec3 at = InPanel(door->node());
    PassBoardFlights::ShowIcon(*copy, *PrefabParent, at, picture->sprite(), 0.25f);
    TripleEffect(at);
    const engine::NodeHandle made = copy->handle();
    const auto flight = engine::Tweens::Sequence()
                            .Append(engine::Tweens::Scale(copy, 1, 0.5f))
                            .Join(engine::Tweens::LocalRotateZ(copy, 30, 0.5f))
                            .Append(engine::Tweens::Scale(copy, 1.2f, 0.2f).SetLoops(4, engine::LoopType::Yoyo))
                            .Join(engine::Tweens::LocalRotateZ(copy, 0, 0.2f).SetLoops(4, engine::LoopType::Yoyo));
    PassBoardFlights::EndWithIcon(flight, *copy, [glow, made] { glow(made.get()); }, [glow] { glow(nullptr); });
}

void DinosaurPanel::StartUpgrade() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurVortexPanel();
}

// --- the round change

std::vector<int> DinosaurPanel::Swallowed() const {
    std::vector<int> ids;
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys())
        if (const PassPiece* piece = pieces.Find(cell); piece && !IsDoor(*piece)) ids.push_back(piece->Data.ItemId);
    return ids;
}

void DinosaurPanel::EventUpgrade() {
    const GameDataMgr* tables = Tables();
    if (!tables || Dino().Round >= DinosaurRules::kLastRound) {
        engine::Log::Error("DinosaurPanel: no round follows round ", Dino().Round, "; the board stays");
        return;
    }
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    SetFingerStatus(false);
    const std::vector<int> swallowed = Swallowed();
    updatePieceData_ = false;
    DinosaurRules::RefreshData(Dino(), Configs(), *tables, swallowed);
    const auto self = handle<DinosaurPanel>();
    engine::Node* vortex = PrefabParent ? engine::Resources::Instantiate("prefab/Vortex", PrefabParent) : nullptr;
    if (vortex) {
        vortex->SetLocalPosition(PieceParent ? PieceParent->localPosition() : engine::Vec3{});
        vortex->SetLocalScale({1, 1, 1});
        vortex->SetLocalEulerAngles({});
        vortex->SetActive(true);
        const engine::NodeHandle made = vortex->handle();
        engine::Tweens::Scale(vortex, 0, kVortexTime).OnComplete([self, made] {
            if (DinosaurPanel* panel = self.get()) panel->Refresh();
            if (engine::Node* v = made.get()) {
                engine::Tweens::Kill(v);
                engine::Node::Destroy(v);
            }
        });
    } else {
        engine::Tweens::Sequence().AppendInterval(kVortexTime).AppendCallback([self] {
            if (DinosaurPanel* panel = self.get()) panel->Refresh();
        });
    }
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys())
        if (PassPiece* piece = pieces.Find(cell)) VortexAnimation(*piece);
}

void DinosaurPanel::VortexAnimation(PassPiece& piece) {
    engine::Node* n = piece.node();
    const engine::Vec3 p = n->localPosition();
    const float t = std::sqrt(p.x * p.x + p.y * p.y) / kVortexSpeed;
    engine::Tweens::Kill(piece.AnimationId);
    engine::Tweens::Kill(n);
    const engine::NodeHandle made = n->handle();
    engine::Tweens::Sequence()
        .AppendInterval(t)
        .Append(engine::Tweens::LocalMove(n, {}, t))
        .AppendCallback([made] {
            engine::Node* m = made.get();
            if (auto* swallowed = m ? m->GetComponent<PassPiece>() : nullptr) swallowed->Destroy();
        })
        .SetId(piece.AnimationId);
}

void DinosaurPanel::Refresh() {
    IxIyInit();
    // Pieces the vortex has not given back yet go now; the new board is laid in their place.
    const PassBoardMap& old = Board().Pieces();
    for (const int cell : old.Keys())
        if (PassPiece* piece = old.Find(cell); piece && !piece->IsDestroy) piece->Destroy();
    Board().Resize();
    Board().SetChooseIndex(-1);
    RoundTextInit();
    updatePieceData_ = true;
    Board().CreateAllPiece();
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    if (!PieceParent) return DinosaurPieceAnimation();
    PieceParent->SetLocalScale({0, 0, 0});
    const auto self = handle<DinosaurPanel>();
    engine::Tweens::Scale(PieceParent, 1, 0.3f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        DinosaurPanel* panel = self.get();
        if (!panel) return;
        panel->ChestInit(true);
        panel->DinosaurPieceAnimation();
        engine::Tweens::Kill(panel->PieceParent);
        panel->PieceParent->SetLocalScale({1, 1, 1});
    });
}

void DinosaurPanel::DinosaurPieceAnimation() {
    SetProgressContent();
    const auto& breaking = DinosaurRules::Round(Dino().Round).locksBreaking;
    const auto self = handle<DinosaurPanel>();
    bool first = true;
    for (const int entry : breaking) {
        engine::Node* lock = Items && entry < Items->childCount() ? Items->GetChild(entry)->Find("lock") : nullptr;
        if (!lock) continue;
        engine::Tweens::Kill(lock);
        std::function<void()> call;
        if (first)
            call = [self] {
                if (DinosaurPanel* panel = self.get()) {
                    panel->ItemsInit();
                    panel->LocksInit();
                }
            };
        first = false;
        LockAnimation(lock, 0, std::move(call));
    }
}

void DinosaurPanel::LockAnimation(engine::Node* node, int value, std::function<void()> call) {
    if (!node) return;
    engine::Tweens::Kill(node);
    const auto self = handle<DinosaurPanel>();
    const engine::NodeHandle held = node->handle();
    const auto next = [self, held, value, call] {
        if (DinosaurPanel* panel = self.get()) panel->LockAnimation(held.get(), value + 1, call);
    };
    if (value <= 5) {
        const float r1 = engine::Random::Value();
        const float r2 = engine::Random::Value();
        const float r3 = engine::Random::Range(1.0f, 3.0f);
        const engine::Vec3 to{r1 >= 0.5f ? r3 : -r3, r2 >= 0.5f ? r3 : -r3, 0};
        engine::Tweens::LocalMove(node, to, 0.15f).OnComplete(next);
        return;
    }
    if (value == 6) {
        engine::Tweens::LocalMove(node, {}, 0.15f).OnComplete(next);
        return;
    }
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(node, {0, 80, 0}, 0.15f))
        .Append(engine::Tweens::LocalMove(node, {0, -500, 0}, 0.25f))
        .AppendCallback([call] {
            if (call) call();
        })
        .SetTarget(node);
}

// --- flights, guides and the shell panels

engine::Vec3 DinosaurPanel::InPanel(const engine::Node* at) const {
    if (!at) return {};
    engine::Vec3 p = PrefabParent ? PrefabParent->InverseTransformPoint(at->position()) : at->position();
    p.z = 0;
    return p;
}

void DinosaurPanel::DinosaurPickAnimation(engine::Vec3 start, int count, const std::string& sprite) {
    if (!ChestIcon) return;
    const auto self = handle<DinosaurPanel>();
    PassBoardFlights::Burst(*this, start, InPanel(ChestIcon->node()), count, ChestIcon->node()->localScale().x, sprite,
                            [self] {
                                if (DinosaurPanel* panel = self.get()) panel->ChestInit(true);
                            });
}

void DinosaurPanel::GuideInit() {
    DinosaurData& dino = Dino();
    if (!dino.IsGuide || !Chest) return;
    dino.IsGuide = false;
    const engine::Vec3 at = Chest->localPosition();
    ShowGuideRow(241, [at](GuideItemConfigs& row) {
        row.Size = {150, 150};
        row.Position = {at.x, at.y};
        row.FingerPosition = at - engine::Vec3{0, 40, 0};
    });
}

void DinosaurPanel::ChestPieceTaken(PassPiece& piece) {
    UserOperateData& flags = RecordOf(Player().OperateData);
    const PassPiece* other = Board().Pieces().Find(17);
    if (!flags.dinosaur1 || piece.Data.ItemId != DinosaurRules::kFirstItem || !other ||
        other->Data.ItemId != DinosaurRules::kFirstItem || other == &piece)
        return;
    flags.dinosaur1 = false;
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    const engine::Vec3 a = Board().IndexChangePosition(piece.Data.Index) + offset;
    const engine::Vec3 b = Board().IndexChangePosition(17) + offset;
    ShowGuideRow(242, [a, b](GuideItemConfigs& row) {
        row.TalkPosition = {0, std::max(a.y, b.y) + 350, 0};
        row.Position = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        row.Size = {std::fabs(a.x - b.x) + 100, std::fabs(a.y - b.y) + 100};
        row.StartFingerPosition = a;
        row.FinishFingerPosition = b;
    });
}

void DinosaurPanel::MergeGuide(const PassPiece& piece) {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (piece.Data.ItemId != DinosaurRules::kFirstItem + 1 || !flags.dinosaur2) return;
    flags.dinosaur2 = false;
    engine::Tweens::Kill(settings().ChestTweenId);
    NodeLookup::Show(Chest, false);
    NodeLookup::Show(CollectBtn, true);
    const engine::NodeHandle target = CollectBtn ? CollectBtn->handle() : engine::NodeHandle{};
    ShowGuideRow(243, [target](GuideItemConfigs& row) { row.UpTransfrom = target; });
}

void DinosaurPanel::ChestTapped() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
}

void DinosaurPanel::OpenPass() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurPassPanel();
}

void DinosaurPanel::OpenPick() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurPickPanel();
}

void DinosaurPanel::OpenWelfare() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowDinosaurWelfarePanel();
}

void DinosaurPanel::RefreshOrderCard() {
    if (PassTaskItem* card = PassTaskItem::Find(Id(Activity::Dinosaur))) card->UpdateProgress();
}

std::string DinosaurPanel::HudTimeText() const {
    const Interface* hud = Interface::getInstance();
    const engine::Text* text = hud ? hud->eventButtons().Text(Id(Activity::Dinosaur)) : nullptr;
    return text ? text->text() : std::string();
}

void DinosaurPanel::ClearExtras() {
    // A door opening cut short by the close keeps its glow; its mask must not outlive the panel.
    if (upgradeDelay_.IsActive())
        if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
    upgradeDelay_.Kill();
    if (Key) engine::Tweens::Kill(Key);
    if (PopParent)
        for (int i = PopParent->childCount() - 1; i >= 0; --i) engine::Node::Destroy(PopParent->GetChild(i));
}

}  // namespace game
