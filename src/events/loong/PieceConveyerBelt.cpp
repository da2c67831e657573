/*
 * Runs the belt on chained tweens. Init finds the nodes, derives the loop length, starts the
 * strips and then makes the pieces, which need that length and the panel. After that, completion
 * callbacks start each new strip cycle and piece lap. They hold handles, so a callback that
 * outlives the belt or its piece does nothing.
 */
#include "events/loong/PieceConveyerBelt.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceNormal.h"
#include "ui/NodeLookup.h"

namespace game {

void PieceConveyerBelt::Init(const PieceConveyerBeltData& data, LoongPanel& script) {
    Data = data;
    Script = script.handle<LoongPanel>();
    CountText = NodeLookup::TextAt(*node(), "CountText", "PieceConveyerBelt");
    ItemsParent = node()->Find("ItemsParent");
    Items1 = node()->Find("ItemsParent/Items1");
    Items2 = node()->Find("ItemsParent/Items2");
    Tip = node()->Find("Tip");
    PieceParent = node()->Find("Strip/PieceParent");
    DataInit();
    NodeInit();
    CountInit();
    ItemsMoveAnimation();
    PieceParentInit();
}

void PieceConveyerBelt::DataInit() {
    // With 11 pieces the spacing gives 748, so 800 is used; 12 give 816. At 68 per piece the first
    // one re-enters one spacing behind the last, so the row closes without overlap.
    PieceDistance = std::max(kMinLoop, kSpacing * static_cast<float>(Data.List.size()));
}

void PieceConveyerBelt::NodeInit() {
    if (PieceParent) PieceParent->SetLocalPosition({0, 0, 0});
    NodeLookup::Show(Tip, false);
}

// Counted before the pieces are made and never refreshed: a fresh belt shows 0.
void PieceConveyerBelt::CountInit() { NodeLookup::Write(CountText, PieceParent ? PieceParent->childCount() : 0); }

// One cycle lasts 32 seconds: Items1 leaves for 16 and returns to 0 in another 16, while Items2
// crosses once. The end of Items2 restarts both.
void PieceConveyerBelt::ItemsMoveAnimation() {
    if (!Items1 || !Items2) return;
    const engine::Handle<PieceConveyerBelt> self = handle<PieceConveyerBelt>();
    engine::Tweens::Kill(Items1);
    Items1->SetLocalPosition({0, 0, 0});
    engine::Tweens::LocalMoveX(Items1, -kMinLoop, kStrip1).SetEase(engine::Ease::Linear).OnComplete([self] {
        PieceConveyerBelt* belt = self.get();
        if (!belt || !belt->Items1) return;
        belt->Items1->SetLocalPosition({798, 0, 0});
        engine::Tweens::LocalMoveX(belt->Items1, 0, kStrip1).SetEase(engine::Ease::Linear);
    });
    engine::Tweens::Kill(Items2);
    Items2->SetLocalPosition({798, 0, 0});
    engine::Tweens::LocalMoveX(Items2, -kMinLoop, kStrip2).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (PieceConveyerBelt* belt = self.get()) belt->ItemsMoveAnimation();
    });
}

void PieceConveyerBelt::PieceParentInit() {
    LoongPanel* panel = Script.get();
    if (!panel || !PieceParent) return;
    const engine::Handle<PieceConveyerBelt> self = handle<PieceConveyerBelt>();
    for (size_t i = 0; i < Data.List.size(); ++i) {
        const LoongPieceData& item = Data.List[i];
        engine::Node* made = panel->Create(LoongLevel::PieceName(item), PieceParent);
        auto* piece = made ? made->GetComponent<PieceNormal>() : nullptr;
        // A skipped entry leaves a gap, since offsets follow the list index.
        if (!piece) continue;
        made->SetName("b" + std::to_string(i));
        made->SetActive(true);
        made->SetLocalEulerAngles({0, 0, 0});
        const float offset = kSpacing * static_cast<float>(i);
        made->SetLocalPosition({kEntry + offset, item.Code == 1 ? 50.0f : 55.0f, 0});
        piece->PieceConveyerBeltInit(item, *panel);
        const engine::NodeHandle held = made->handle();
        // Later pieces start further right, and their time grows to keep one speed: piece 2
        // travels 136 + 800 = 936 in 18.72 seconds, against 16 for a plain lap of 800.
        engine::Tweens::LocalMoveX(made, kEntry - PieceDistance, std::fabs(offset + PieceDistance) / kSpeed)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, held] {
                PieceConveyerBelt* belt = self.get();
                if (belt && held.get()) belt->PieceAnimation(held.get());
            });
    }
}

void PieceConveyerBelt::PieceAnimation(engine::Node* piece) {
    engine::Tweens::Kill(piece);
    // Keeping y preserves the height chosen by Code at creation.
    piece->SetLocalPosition({kEntry, piece->localPosition().y, 0});
    const engine::Handle<PieceConveyerBelt> self = handle<PieceConveyerBelt>();
    const engine::NodeHandle held = piece->handle();
    engine::Tweens::LocalMoveX(piece, kEntry - PieceDistance, PieceDistance / kSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, held] {
            PieceConveyerBelt* belt = self.get();
            if (belt && held.get()) belt->PieceAnimation(held.get());
        });
}

void PieceConveyerBelt::GameDestory() {
    if (Items1) engine::Tweens::Kill(Items1);
    if (Items2) engine::Tweens::Kill(Items2);
    // The piece's own GameDestory may already have destroyed the node, hence the handle check;
    // either way the child count falls and the loop ends.
    while (PieceParent && PieceParent->childCount() > 0) {
        engine::Node* child = PieceParent->GetChild(0);
        const engine::NodeHandle held = child->handle();
        engine::Tweens::Kill(child);
        if (auto* piece = child->GetComponent<PieceBase>()) piece->GameDestory();
        if (engine::Node* still = held.get()) engine::Node::DestroyImmediate(still);
    }
    // Comes last because it destroys the belt's own node.
    PieceBase::GameDestory();
}

}  // namespace game
