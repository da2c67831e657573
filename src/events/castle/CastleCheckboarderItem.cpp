/*
 * Shows the small progress card over the board: Init finds the task of the given kind, sets the
 * icon, starts the pop-in and then writes the text. Init and TextInit both hide the card through
 * Destory when there is nothing to show. The tween chain in Animation ends in the same call, so
 * the node is reused and not rebuilt.
 */
#include "events/castle/CastleCheckboarderItem.h"

#include "core/data/CastleData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleRules.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kInSeconds = 0.25f;
constexpr float kStaySeconds = 2;
constexpr float kOutSeconds = 0.2f;

// Returns the first task of that kind, or null when the current deal has none.
const CastleConfigData* TaskOf(const CastleData& data, PieceType type) {
    for (const CastleConfigData& task : data.Configs)
        if (task.Type == type) return &task;
    return nullptr;
}

}  // namespace

void CastleCheckboarderItem::Awake() { Bind(); }

void CastleCheckboarderItem::Bind() {
    // Init can run before Awake, so both bind; the lookups run once per node.
    if (bound_ == node()) return;
    bound_ = node();
    Icon = NodeLookup::At<engine::Image>(*node(), "Icon", row_->BoardCard());
    CompleteTip = NodeLookup::NodeAt(*node(), "CompleteTip", row_->BoardCard());
    ProgressText = NodeLookup::TextAt(*node(), "ProgressText", row_->BoardCard());
}

void CastleCheckboarderItem::Init(PieceType type) {
    Bind();
    Type = type;
    node()->SetActive(true);
    const CastleConfigData* task = TaskOf(row_->Data(), type);
    if (!task) return Destory();
    // With every step taken nothing is left to show: 3 received of 3 targets hides the card. The
    // merge kind is exempt from this count.
    if (type != PieceType::CastleMerge && task->Received.size() >= task->List.size()) return Destory();
    if (Icon && type != PieceType::CastleMerge) {
        const bool order = type == PieceType::CastleTask;
        const char* sprite = order ? "icon/castle_task_1" : type == PieceType::Coin ? "icon/gold"
                                                          : type == PieceType::Gem  ? "icon/diamond"
                                                                                    : "icon/energy";
        const float scale = order ? 0.8f : 0.6f;
        Icon->SetSprite(sprite);
        Icon->SetNativeSize();
        Icon->node()->SetLocalScale({scale, scale, scale});
        Icon->node()->SetLocalPosition({0, order ? 32.0f : 25.0f, 0});
    }
    Animation();
    // Runs after Animation, so a Destory in here also stops the pop-in just started.
    TextInit();
}

void CastleCheckboarderItem::TextInit() {
    const CastleConfigData* task = TaskOf(row_->Data(), Type);
    if (!task) return Destory();
    const CastleRules::Card card = CastleRules::CardOf(*task);
    if (card.hidden) return Destory();
    if (card.done) {
        NodeLookup::Show(ProgressText ? ProgressText->node() : nullptr, false);
        NodeLookup::Show(CompleteTip, true);
    } else if (!card.progress.empty()) {
        NodeLookup::Show(ProgressText ? ProgressText->node() : nullptr, true);
        NodeLookup::Write(ProgressText, card.progress);
        NodeLookup::Show(CompleteTip, false);
    }
}

void CastleCheckboarderItem::Animation() {
    engine::Node* card = node();
    // A card fed again while it still shows starts over from zero size.
    engine::Tweens::Kill(card);
    card->SetLocalScale({0, 0, 0});
    const engine::Handle<CastleCheckboarderItem> held = handle<CastleCheckboarderItem>();
    // Grows in 0.25 s, waits 2 s and shrinks in 0.2 s, about 2.45 s in all. The handle is checked
    // at each stage because the card can be gone by then.
    engine::Tweens::Scale(card, 1.0f, kInSeconds).SetEase(engine::Ease::OutBack).OnComplete([held] {
        CastleCheckboarderItem* self = held.get();
        if (!self) return;
        engine::Tweens::Kill(self->node());
        engine::Tweens::Scale(self->node(), 0.0f, kOutSeconds).SetDelay(kStaySeconds).SetEase(engine::Ease::Linear).OnComplete([held] {
            if (CastleCheckboarderItem* me = held.get()) me->Destory();
        });
    });
}

void CastleCheckboarderItem::Destory() {
    engine::Tweens::Kill(node());
    node()->SetActive(false);
}

}  // namespace game
