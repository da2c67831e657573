#include "events/pass_boards/cake/CakePanel.h"

#include <algorithm>
#include <cmath>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cake/CakeConfigs.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kTopStripLevel = 10;
constexpr int kCompleteAbove = 9;
constexpr float kStripLimit = 85;
constexpr int kPathPoints = 12;

CakeData& Cake() { return RecordOf(Player().CakeData); }

}  // namespace

const PartTable<CakePanel>& CakePanel::Parts() {
    using P = CakePanel;
    static const PartTable<P> table(
        "CakePanel", {NodePart("bg/Content", &P::Content), NodePart("bg/Content/ContentProgress", &P::ContentProgress),
                      NodePart("bg/Content/Items", &P::Items), NodePart("bg/Content/Item", &P::Item),
                      NodePart("bg/Pop", &P::Pop), ComponentPart<engine::Image>("bg/Pop/PopIcon", &P::PopIcon, PartKind::Image)});
    return table;
}

PassRecord CakePanel::Record() { return PassRecord::Of(Cake()); }

const std::vector<TreasuremapItemConfigs>& CakePanel::PassRows() const { return CakeConfigs::Shipped().Pass; }

void CakePanel::FillRecord(PieceData& record) const {
    if (const GameDataMgr* tables = Tables()) CakeRules::GetCakePieceData(record, *tables);
}

void CakePanel::OnBuilt() {
    Parts().Bind(*this, *node());
    GrayMaterial = engine::Material::Shared("Gray");
    DefaultMaterial = ChestIcon ? ChestIcon->material() : engine::Material::Shared("Default");
    ContentInit();
}

void CakePanel::OnOpenProgress() {
    CheckCakeHigh();
    HidePop();
}

void CakePanel::OnOpenComplete() {
    CheckComplete();
    SetProgressContent();
}

// --- the strip

void CakePanel::ContentInit() {
    if (!Items || !Item) return;
    for (int k = 0; k < kPictures; ++k) {
        engine::Node* picture = engine::Node::Instantiate(*Item, Items);
        picture->SetActive(true);
        if (auto* image = picture->GetComponent<engine::Image>()) {
            const MergeItemInfoExcelItem* row = Row(kFirstPicture + k);
            image->SetSprite(row ? row->Icon : std::string());
            image->SetNativeSize();
        }
        picture->SetLocalPosition({kPictureStep * static_cast<float>(k) - 280, 0, 0});
        picture->SetLocalScale({0.5f, 0.5f, 0.5f});
    }
}

engine::Node* CakePanel::Picture(int index) const {
    if (!Items || Items->childCount() == 0) return nullptr;
    return Items->GetChild(std::clamp(index, 0, Items->childCount() - 1));
}

void CakePanel::ItemsInit() {
    const int level = Cake().Level;
    if (Items)
        for (int n = 0; n < Items->childCount(); ++n)
            if (auto* image = Items->GetChild(n)->GetComponent<engine::Image>())
                image->SetMaterial(level < n ? GrayMaterial : DefaultMaterial);
    if (ContentProgress) ContentProgress->SetSize({kPictureStep * static_cast<float>(std::clamp(level, 0, kTopStripLevel)), 16});
}

void CakePanel::SetProgressContent() {
    engine::Node* picture = Picture(Cake().Level);
    if (!picture || !Content) return;
    // The picture's place with the strip at rest, so a second call leaves the strip still.
    const float x = node()->InverseTransformPoint(picture->position()).x - Content->localPosition().x;
    const engine::Vec3 at = Content->localPosition();
    Content->SetLocalPosition({std::clamp(-x, -kStripLimit, kStripLimit), at.y, 0});
}

// --- the highest cake

void CakePanel::CheckCakeHigh() {
    CakeData& cake = Cake();
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys()) {
        const PassPiece* piece = pieces.Find(cell);
        if (!piece || !piece->MergeInfo || piece->Chain() != CakeRules::kCakeChain ||
            piece->Data.Status != PieceState::Normal)
            continue;
        if (cake.Level < piece->MergeInfo->Level - 1) {
            cake.Level = piece->MergeInfo->Level - 1;
            ItemsInit();
        }
    }
}

void CakePanel::ChainProgress(engine::Vec3 position, const std::string& icon, int level, int chain) {
    UpdateCakeHigh(position, icon, level, chain);
}

void CakePanel::UpdateCakeHigh(engine::Vec3 position, const std::string& icon, int level, int chain) {
    CakeData& cake = Cake();
    if (chain != CakeRules::kCakeChain || cake.Level >= level - 1) return;
    cake.Level = level - 1;
    ItemsInit();
    SetProgressContent();
    PieceAnimation(position, icon, level - 1);
}

void CakePanel::PieceAnimation(engine::Vec3 position, const std::string& icon, int index) {
    engine::Node* layer = PassBoardFlights::Layer(*this);
    engine::Node* picture = Picture(index);
    engine::Node* flying = layer && picture ? TakeFromPool(ConfigMgr::OrdinaryIcon) : nullptr;
    if (!flying) return CheckComplete();
    const engine::Vec3 start = layer->InverseTransformPoint(position);
    const engine::Vec3 target = layer->InverseTransformPoint(picture->position());
    PassBoardFlights::ShowIcon(*flying, *layer, start, icon, 0.7f);
    const float s = start.x > target.x ? 1.0f : -1.0f;
    const engine::Vec3 turn = start + engine::Vec3{-s * engine::Random::Range(-100.0f, 300.0f), -engine::Random::Range(150.0f, 300.0f), 0};
    const auto first = Bezier::GetBeizerPointList(kPathPoints, start, Bezier::CalcControlPos(start, turn, -111 * s, 2), turn);
    const auto second = Bezier::GetBeizerPointList(kPathPoints, turn, Bezier::CalcControlPos(turn, target, 101 * s, 2), target);
    const auto self = handle<CakePanel>();
    const engine::NodeHandle made = flying->handle();
    const engine::NodeHandle aim = picture->handle();
    engine::Tweens::Sequence()
        .AppendInterval(0.3f)
        .Append(engine::Tweens::LocalPath(flying, first, 0.5f))
        .Join(engine::Tweens::Scale(flying, 1.3f, 0.4f))
        .Append(engine::Tweens::LocalPath(flying, second, 0.5f))
        .Join(engine::Tweens::Scale(flying, 0.5f, 0.4f))
        .AppendCallback([self, made, aim] {
            CakePanel* panel = self.get();
            engine::Node* icon = made.get();
            if (!panel) return;
            if (icon) engine::Tweens::Kill(icon);
            if (engine::Node* p = aim.get(); p && panel->PrefabParent)
                panel->TripleEffect(panel->PrefabParent->InverseTransformPoint(p->position()));
            panel->CheckComplete();
            if (icon) panel->GiveToPool(ConfigMgr::OrdinaryIcon, icon);
        });
}

void CakePanel::CheckComplete() {
    CakeData& cake = Cake();
    if (cake.Level <= kCompleteAbove || !cake.IsPopComplete) return;
    cake.IsPopComplete = false;
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCakeStartPanel(false);
}

// --- the demand bubble

void CakePanel::PopShowAnimation(engine::Vec3 position, int itemId) {
    if (!Pop) return;
    Pop->SetActive(true);
    if (PopIcon) {
        const MergeItemInfoExcelItem* row = Row(itemId);
        PopIcon->SetSprite(row ? row->Icon : std::string());
        PopIcon->SetNativeSize();
    }
    engine::Tweens::Kill(Pop);
    Pop->SetLocalScale({0, 0, 0});
    engine::Node* space = Pop->parent() ? Pop->parent() : node();
    Pop->SetLocalPosition(space->InverseTransformPoint(position) + engine::Vec3{50, 30, 0});
    engine::Tweens::Scale(Pop, 1, 0.3f).SetDelay(0.3f).OnComplete([this] { PopHideAnimation(); });
}

void CakePanel::PopHideAnimation() {
    if (!Pop) return;
    engine::Tweens::Kill(Pop);
    engine::Tweens::Scale(Pop, 0, 0.2f).SetDelay(2).OnComplete([this] { HidePop(); });
}

void CakePanel::HidePop() {
    if (!Pop) return;
    engine::Tweens::Kill(Pop);
    Pop->SetActive(false);
}

// --- guides

engine::Vec3 CakePanel::CellPoint(int cell) const {
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    return Board().IndexChangePosition(cell) + offset;
}

void CakePanel::GuideInit() {
    CakeData& cake = Cake();
    CanvasMgr* mgr = canvasMgr();
    if (!cake.IsGuide || !mgr) return;
    cake.IsGuide = false;
    mgr->ShowGuidePanel(settings().GuideSteps[0]);
}

void CakePanel::TwoGuideInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.cake1) return;
    flags.cake1 = false;
    const int item = settings().PairGuideItem;
    int from = -1;
    int to = -1;
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys()) {
        const PassPiece* piece = pieces.Find(cell);
        if (!piece || piece->Data.Status != PieceState::Normal) continue;
        if (piece->Data.ItemId == item) from = cell;
        if (std::find(piece->Data.DTool.begin(), piece->Data.DTool.end(), item) != piece->Data.DTool.end()) to = cell;
    }
    CanvasMgr* mgr = canvasMgr();
    const int step = settings().GuideSteps[1];
    if (from < 0 || to < 0 || !mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    const engine::Vec3 a = CellPoint(from);
    const engine::Vec3 b = CellPoint(to);
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.Position = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    row.Size = {std::fabs(a.x - b.x) + 100, std::fabs(a.y - b.y) + 100};
    row.StartFingerPosition = a;
    row.FinishFingerPosition = b;
    mgr->ShowGuidePanel(step, row);
}

void CakePanel::ThreeGuideInit(PassPiece& piece) {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.cake2) return;
    flags.cake2 = false;
    CanvasMgr* mgr = canvasMgr();
    const int step = settings().GuideSteps[2];
    if (!mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    const engine::Vec3 a = CellPoint(piece.Data.Index);
    GuideItemConfigs& row = mgr->GuideData.List[step];
    row.Position = {a.x, a.y};
    row.Size = {110, 110};
    row.FingerPosition = {a.x, a.y - 30, 0};
    mgr->ShowGuidePanel(step, row);
}

// --- shell panels and the HUD

void CakePanel::OpenPass() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCakePassPanel();
}

void CakePanel::OpenPick() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCakePickPanel();
}

void CakePanel::OpenWelfare() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowCakeWelfarePanel();
}

std::string CakePanel::HudTimeText() const {
    const Interface* hud = Interface::getInstance();
    const engine::Text* text = hud ? hud->eventButtons().Text(CakeRules::kActivity) : nullptr;
    return text ? text->text() : std::string();
}

}  // namespace game
