/*
 * Runs the water grid from opening to closing. AwakeInit builds tiles and colliders once, both
 * keyed by cell number; Init loads the player's level into them and sets IsUpdate, which lets
 * Update move dragged tiles and spawn drops. A released tile comes back through
 * PositionCheckPiece, which asks DrizoRules for a partner and then either removes the pair or
 * slides the tile home. ClosePanel stops the updates, brings the town back and returns the drops
 * to the pool.
 */
#include "events/drizo/DrizoPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/data/DrizoData.h"
#include "core/data/PlayerData.h"
#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/drizo/DrizoGridItem.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;
using engine::Vec3;

// The grid's physics is in canvas units, whatever the screen's scale.
constexpr float kUnitsPerMetre = 100;
constexpr float kGravity = -1000;
constexpr float kDropY = 450;
constexpr int kDropSpread = 750;

}  // namespace

const PartTable<DrizoPanel>& DrizoPanel::Parts() {
    using P = DrizoPanel;
    static const PartTable<P> table(kName, {NodePart("bg/GridParent", &P::GridParent), NodePart("bg/CollilderParent", &P::CollilderParent),
                                            NodePart("bg/CollilderParent/ColliderItem", &P::ColliderItem),
                                            NodePart("bg/WaterParent", &P::WaterParent), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

PoolMgr* DrizoPanel::Pool() const { return EventPool::Of(*node()); }

void DrizoPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    PoolMgr* pool = Pool();
    // Without a pool or GridParent the loop is skipped, and a missing prefab ends it with a log
    // line. ItemList may therefore hold fewer than kCells tiles, which is why lookups elsewhere
    // test contains.
    for (int k = 0; pool && GridParent && k < DrizoRules::kCells; ++k) {
        Node* made = pool->GetPool(ConfigMgr::DrizoGridItem);
        DrizoGridItem* tile = made ? made->GetComponent<DrizoGridItem>() : nullptr;
        if (!tile) {
            engine::Log::Error(kName, ": no prefab/", ConfigMgr::DrizoGridItem, "; the grid has no tiles");
            break;
        }
        made->SetParent(GridParent, false);
        made->SetName(std::to_string(k));
        made->SetLocalPosition(DrizoRules::GetPosition(k));
        made->SetLocalScale({1, 1, 1});
        ItemList[k] = tile;
    }
    for (int k = 0; ColliderItem && CollilderParent && k < DrizoRules::kCells; ++k) {
        // The template itself becomes cell 0's collider; the other cells get clones of it.
        Node* collider = k == 0 ? ColliderItem : Node::Instantiate(*ColliderItem, CollilderParent);
        collider->SetName(std::to_string(k));
        collider->SetLocalPosition(DrizoRules::GetPosition(k));
        collider->SetLocalScale({1, 1, 1});
        ColliderList[k] = collider;
    }
}

void DrizoPanel::Init(const std::any&) {
    // The grid covers the whole screen: the town's buildings and figures rest under it.
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
    // The 2D world is shared with the other tables: this grid's scale and gravity, each opening.
    const float k = std::max(0.0001f, node()->lossyScale().x);
    // k is world units per canvas unit: at 0.5 a metre spans 50 world units and gravity is -500,
    // so both shrink together. The 0.0001 floor keeps the scale above zero.
    engine::Physics2D::Get().SetScale(kUnitsPerMetre * k);
    engine::Physics2D::Get().SetGravity({0, kGravity * k});
    ShowAni();
    const int level = RecordOf(Player().DrizoData).Level;
    // Level counts from 0 and files from 1: Level 0 loads drizo/1.json. A missing file becomes
    // empty text, which ReadLevel turns into a full list of empty cells, so the indexing below
    // stays in range.
    const std::string name = "drizo/" + std::to_string(level + 1);
    Operate = DrizoRules::ReadLevel(engine::Resources::LoadText(name + ".json").value_or(std::string()), name);
    for (int cell = 0; cell < DrizoRules::kCells; ++cell) {
        if (Node* collider = ColliderList.contains(cell) ? ColliderList[cell] : nullptr) {
            collider->SetActive(true);
            // SwitchOff disables shapes as pairs go, so a reopened grid has to enable them again.
            if (auto* shape = collider->GetComponent<engine::Collider2D>()) shape->SetEnabled(true);
        }
        DrizoGridItem* tile = ItemList.contains(cell) ? ItemList[cell] : nullptr;
        if (!tile) continue;
        // A tween left from the previous opening could keep moving the tile after it is put back
        // in its cell.
        Tweens::Kill(tile->node());
        tile->node()->SetLocalPosition(DrizoRules::GetPosition(cell));
        tile->node()->SetLocalScale({1, 1, 1});
        tile->Init(cell, Operate.List[static_cast<size_t>(cell)].Type, GridParent);
    }
    Drops.Count = 0;
    IsUpdate = true;
}

void DrizoPanel::Update() {
    if (!IsUpdate) return;
    for (const auto& [cell, tile] : ItemList) {
        if (!tile->IsUpdate) continue;
        Node* n = tile->node();
        // Covers a fixed share of the remaining distance each frame, so the tile eases in behind
        // the finger at a pace tied to the frame rate.
        n->SetLocalPosition(Vec3::Lerp(n->localPosition(), tile->TargetPosition, ConfigMgr::PieceLerp));
    }
    if (Drops.Tick()) MakeDrop();
}

void DrizoPanel::MakeDrop() {
    PoolMgr* pool = Pool();
    Node* drop = pool && WaterParent ? pool->GetPool(ConfigMgr::DrizoWaterItem) : nullptr;
    if (!drop) return;
    drop->SetParent(WaterParent, false);
    drop->SetActive(true);
    // The draw is shifted left by the spread: 300 gives x = -450, so drops start between -750 and
    // 0.
    const int u = engine::Random::Range(0, kDropSpread);
    drop->SetLocalPosition({static_cast<float>(u - kDropSpread), kDropY, 0});
    drop->SetLocalScale({1, 1, 1});
    drop->SetLocalEulerAngles({0, 0, 0});
}

DrizoGrid DrizoPanel::Grid() const {
    DrizoGrid grid;
    for (const auto& [cell, tile] : ItemList) {
        grid.types[static_cast<size_t>(cell)] = tile->Type;
        // Hidden tiles count as removed too, which covers cells the level left empty. A cell with
        // no tile object keeps type 0, which never matches a live tile.
        grid.removed[static_cast<size_t>(cell)] = tile->IsDestroy || !tile->node()->activeSelf();
    }
    return grid;
}

int DrizoPanel::DropCount() const { return WaterParent ? WaterParent->childCount() : 0; }

int DrizoPanel::PositionCheckPiece(DrizoGridItem& tile, Vec3 position) {
    const int partner = DrizoRules::Partner(Grid(), tile.Index, position);
    DrizoGridItem* other = partner >= 0 && ItemList.contains(partner) ? ItemList[partner] : nullptr;
    if (!other) {
        BackAnimation(tile);
        return -1;
    }
    // Both tiles are marked before the move starts: while it runs they ignore the pointer and Grid
    // reports them removed, so neither can join a second pair.
    tile.DestroyInit();
    other->DestroyInit();
    const engine::Handle<DrizoPanel> held = handle<DrizoPanel>();
    const engine::Handle<DrizoGridItem> first = tile.handle<DrizoGridItem>();
    const engine::Handle<DrizoGridItem> second = other->handle<DrizoGridItem>();
    Tweens::Kill(tile.node());
    // Tiles and colliders are switched off when the move ends. The callback holds handles because
    // the panel or a tile may be destroyed by then.
    Tweens::LocalMove(tile.node(), DrizoRules::GetPosition(partner), kPairSeconds).OnComplete([held, first, second] {
        DrizoPanel* panel = held.get();
        if (!panel) return;
        for (const auto& kept : {first, second}) {
            DrizoGridItem* t = kept.get();
            if (!t) continue;
            panel->SwitchOff(t->Index);
            Tweens::Kill(t->node());
            t->node()->SetActive(false);
        }
    });
    return -1;
}

void DrizoPanel::SwitchOff(int cell) {
    Node* collider = ColliderList.contains(cell) ? ColliderList[cell] : nullptr;
    if (auto* shape = collider ? collider->GetComponent<engine::Collider2D>() : nullptr) shape->SetEnabled(false);
}

void DrizoPanel::BackAnimation(DrizoGridItem& tile) {
    Node* n = tile.node();
    const Vec3 home = DrizoRules::GetPosition(tile.Index);
    // Time follows distance at PieceSpeed, held between 0.05 and 0.5 s, so a tile near home
    // doesn't snap and a far one doesn't dawdle.
    const float seconds = std::min(0.5f, std::max(0.05f, (home - n->localPosition()).Length() / ConfigMgr::PieceSpeed));
    Tweens::Kill(n);
    const engine::NodeHandle kept = n->handle();
    Tweens::Scale(n, 1.0f, kBackScale).SetEase(engine::Ease::Linear);
    Tweens::LocalMove(n, home, seconds).OnComplete([kept, home] {
        Node* back = kept.get();
        if (!back) return;
        back->SetSiblingIndex(1);
        back->SetLocalPosition(home);
    });
}

void DrizoPanel::ClosePanel() {
    Drops.Count = 0;
    IsUpdate = false;
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    PoolMgr* pool = Pool();
    if (!WaterParent) return;
    std::vector<Node*> drops;
    // The children are listed first because returning or destroying a drop can change the list
    // being walked.
    for (const auto& child : WaterParent->children()) drops.push_back(child.get());
    for (Node* drop : drops) {
        drop->SetActive(false);
        if (pool) pool->PutPool(ConfigMgr::DrizoWaterItem, drop);
        else Node::Destroy(drop);
    }
}

void DrizoPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
