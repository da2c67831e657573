/*
 * Keeps a row of pictures in step with the highest piece level reached on one chain. The level
 * lives behind the reference that StripLevel returns. CheckHigh raises it quietly from the pieces
 * on the board, and UpdateHigh raises it for a reported piece and sends an icon flying to the
 * matching picture. ItemsInit redraws the strip from that level and SetProgressContent slides it.
 * The landing of a flight and the opening of the panel both end in CheckComplete, which may show
 * the completion. A piece of level L stands for picture L - 1, since pictures count from zero.
 */
#include "events/pass_boards/engine/PassStripPanel.h"

#include <algorithm>

#include "core/Bezier.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassPiece.h"

namespace game {
namespace {

constexpr int kPathPoints = 12;

}  // namespace

PassStripPanel::PassStripPanel(PassBoardRow settings, Shape shape)
    : PassBoardPanel(std::move(settings)), shape_(shape) {}

const PartTable<PassStripPanel>& PassStripPanel::Parts() {
    using P = PassStripPanel;
    static const PartTable<P> table(
        "PassStripPanel", {NodePart("bg/Content", &P::Content), NodePart("bg/Content/ContentProgress", &P::ContentProgress),
                           NodePart("bg/Content/Items", &P::Items), NodePart("bg/Content/Item", &P::Item)});
    return table;
}

// Parts are bound first because ContentInit needs Items and Item. Where ChestIcon exists, its
// material becomes the one for lit pictures.
void PassStripPanel::OnBuilt() {
    Parts().Bind(*this, *node());
    GrayMaterial = engine::Material::Shared("Gray");
    DefaultMaterial = ChestIcon ? ChestIcon->material() : engine::Material::Shared("Default");
    ContentInit();
}

void PassStripPanel::OnOpenComplete() {
    CheckComplete();
    SetProgressContent();
}

// Adds children to Items without clearing it, so a second run would double the strip. Picture k
// sits at firstX + step * k. A missing table row still yields a picture, which keeps child index
// and level in step.
void PassStripPanel::ContentInit() {
    if (!Items || !Item) return;
    for (int k = 0; k < shape_.pictures; ++k) {
        engine::Node* picture = engine::Node::Instantiate(*Item, Items);
        picture->SetActive(true);
        if (auto* image = picture->GetComponent<engine::Image>()) {
            const MergeItemInfoExcelItem* row = Row(shape_.firstPicture + k);
            image->SetSprite(row ? row->Icon : std::string());
            image->SetNativeSize();
        }
        picture->SetLocalPosition({shape_.firstX + shape_.step * static_cast<float>(k), 0, 0});
        picture->SetLocalScale({shape_.scale, shape_.scale, shape_.scale});
    }
}

engine::Node* PassStripPanel::Picture(int index) const {
    // The empty check must come before the clamp, whose upper bound would otherwise be -1, below
    // the lower one. A negative index gives the first picture.
    if (!Items || Items->childCount() == 0) return nullptr;
    return Items->GetChild(std::clamp(index, 0, Items->childCount() - 1));
}

void PassStripPanel::ItemsInit() {
    const int level = StripLevel();
    // Level 2 lights pictures 0, 1 and 2, while the bar is two steps long, 140 units at a step of
    // 70. A level of -1 grays every picture and leaves the bar at zero width.
    if (Items)
        for (int n = 0; n < Items->childCount(); ++n)
            if (auto* image = Items->GetChild(n)->GetComponent<engine::Image>())
                image->SetMaterial(level < n ? GrayMaterial : DefaultMaterial);
    if (ContentProgress)
        ContentProgress->SetSize({shape_.step * static_cast<float>(std::clamp(level, 0, shape_.pictures)), 16});
}

void PassStripPanel::SetProgressContent() {
    engine::Node* picture = Picture(StripLevel());
    if (!picture || !Content) return;
    // The picture's place with the strip at rest, so a second call leaves the strip still.
    const float x = node()->InverseTransformPoint(picture->position()).x - Content->localPosition().x;
    const engine::Vec3 at = Content->localPosition();
    // With a slideLimit of 50, a picture at 30 moves Content to -30 and one at 200 stops it at
    // -50. The limit must not be negative, or the clamp's bounds would cross.
    Content->SetLocalPosition({std::clamp(-x, -shape_.slideLimit, shape_.slideLimit), at.y, 0});
}

// Counts only unboxed pieces, those with Normal status, of the strip's chain. It starts no flight
// and does not check for completion.
void PassStripPanel::CheckHigh() {
    int& level = StripLevel();
    const PassBoardMap& pieces = Board().Pieces();
    for (const int cell : pieces.Keys()) {
        const PassPiece* piece = pieces.Find(cell);
        if (!piece || !piece->MergeInfo || piece->Chain() != shape_.chain || piece->Data.Status != PieceState::Normal)
            continue;
        if (level < piece->MergeInfo->Level - 1) {
            level = piece->MergeInfo->Level - 1;
            ItemsInit();
        }
    }
}

void PassStripPanel::ChainProgress(engine::Vec3 position, const std::string& icon, int level, int chain) {
    UpdateHigh(position, icon, level, chain);
}

void PassStripPanel::UpdateHigh(engine::Vec3 position, const std::string& icon, int level, int chain) {
    int& strip = StripLevel();
    // With the strip at 2, a level 3 piece changes nothing, while a level 4 piece stores 3 and
    // flies to picture 3. The level is stored before the flight, so another piece of that level
    // cannot start a second one. The strip also slides first, because PieceAnimation reads the
    // picture's position once.
    if (chain != shape_.chain || strip >= level - 1) return;
    strip = level - 1;
    ItemsInit();
    SetProgressContent();
    PieceAnimation(position, icon, level - 1);
}

void PassStripPanel::PieceAnimation(engine::Vec3 position, const std::string& icon, int index) {
    engine::Node* layer = PassBoardFlights::Layer(*this);
    engine::Node* picture = Picture(index);
    engine::Node* flying = layer && picture ? TakeFromPool(ConfigMgr::OrdinaryIcon) : nullptr;
    // Without a layer, picture or pooled icon there is no landing to wait for, so completion is
    // checked at once.
    if (!flying) return CheckComplete();
    const engine::Vec3 start = layer->InverseTransformPoint(position);
    const engine::Vec3 target = layer->InverseTransformPoint(picture->position());
    PassBoardFlights::ShowIcon(*flying, *layer, start, icon, 0.7f);
    const float s = start.x > target.x ? 1.0f : -1.0f;
    // The turning point lies 150 to 300 below the start and mostly towards the target. From x 200
    // to a target at 0, a draw of 150 puts it at x 50.
    const engine::Vec3 turn = start + engine::Vec3{-s * engine::Random::Range(-100.0f, 300.0f), -engine::Random::Range(150.0f, 300.0f), 0};
    const auto first = Bezier::GetBeizerPointList(kPathPoints, start, Bezier::CalcControlPos(start, turn, -111 * s, 2), turn);
    const auto second = Bezier::GetBeizerPointList(kPathPoints, turn, Bezier::CalcControlPos(turn, target, 101 * s, 2), target);
    const auto self = handle<PassStripPanel>();
    const engine::NodeHandle made = flying->handle();
    const engine::NodeHandle aim = picture->handle();
    // The flight takes 1.3 seconds: a pause of 0.3 and two curves of 0.5, with the scaling running
    // alongside. Handles are captured because the panel, icon or picture may be gone by then.
    engine::Tweens::Sequence()
        .AppendInterval(0.3f)
        .Append(engine::Tweens::LocalPath(flying, first, 0.5f))
        .Join(engine::Tweens::Scale(flying, 1.3f, 0.4f))
        .Append(engine::Tweens::LocalPath(flying, second, 0.5f))
        .Join(engine::Tweens::Scale(flying, 0.5f, 0.4f))
        .AppendCallback([self, made, aim] {
            PassStripPanel* panel = self.get();
            engine::Node* icon = made.get();
            if (!panel) return;
            if (icon) engine::Tweens::Kill(icon);
            if (engine::Node* p = aim.get(); p && panel->PrefabParent)
                panel->StripSparkle(panel->PrefabParent->InverseTransformPoint(p->position()));
            panel->CheckComplete();
            if (icon) panel->GiveToPool(ConfigMgr::OrdinaryIcon, icon);
        });
}

void PassStripPanel::CheckComplete() {
    bool& pop = PopComplete();
    // PopComplete is spent once: it is cleared and saved before the panel shows, so a later
    // opening does not show it again. The level must be strictly above completeAbove.
    if (StripLevel() <= shape_.completeAbove || !pop) return;
    pop = false;
    PlayerDataManager::Save();
    ShowComplete();
}

}  // namespace game
