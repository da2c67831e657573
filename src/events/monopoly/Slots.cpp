/*
 * Runs the slot machine as a chain of tween callbacks. Init binds the images and scales the node
 * up, then Animation, OneAnimation and TwoAnimation hand over to each other once per step until
 * AnimationFinish pays and Close removes the node. Reward2 and List2 are the row that comes to
 * rest and is paid, while Reward1 and List1 only pass by. No result is picked beforehand: the last
 * draw of Refresh2 decides. The callbacks that continue the chain go through a handle, because the
 * component can be gone when they fire.
 */
#include "events/monopoly/Slots.h"

#include <string>

#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Tweens;

constexpr float kOpenDelay = 0.4f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseDelay = 2.0f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kRowGap = 70;
constexpr float kRowY = 74;
constexpr engine::Vec2 kSymbolBox{64, 64};

struct Symbol {
    float upTo;
    CommodityItem item;
};

// The bounds are cumulative and must stay ascending, because the first match wins. A symbol's
// chance is its bound less the one before: 0.3, 0.2, 0.15, 0.1 and 0.2, which leaves 0.05 for
// kLastSymbol.
constexpr Symbol kSymbols[] = {
    {0.3f, {CommodityType::Sieve, 0, 2}},        {0.5f, {CommodityType::Piece, 110, 1}},
    {0.65f, {CommodityType::Piece, 112, 1}},     {0.75f, {CommodityType::Piece, 107, 1}},
    {0.95f, {CommodityType::Snowball, 0, 10000}},
};
constexpr CommodityItem kLastSymbol{CommodityType::Piece, 155, 1};

CanvasMgr* Mgr() { return CanvasMgr::getInstance(); }

}  // namespace

CommodityItem Slots::GetRandomReward(float ran) {
    // Bounds are inclusive: 0.5 gives the second row, 0.6 passes 0.3 and 0.5 and stops at 0.65,
    // and 0.97 falls through to the last symbol.
    for (const Symbol& s : kSymbols)
        if (ran <= s.upTo) return s.item;
    return kLastSymbol;
}

float Slots::StepTime(int count) {
    constexpr int kFastest = 5;
    // Steps 0 to 4 speed up from 0.3 to 0.14 seconds, then steps 5 to 12 slow down from 0.1 to
    // 0.52, about 3.6 seconds for the whole spin.
    return count < kFastest ? 0.3f - 0.04f * static_cast<float>(count) : 0.1f + 0.06f * static_cast<float>(count - kFastest);
}

// Count is left out of the comparison; type and id alone make two symbols equal.
bool Slots::Same(const CommodityItem& a, const CommodityItem& b) { return a.Type == b.Type && a.ItemId == b.ItemId; }

CommodityItem Slots::Payout(const std::vector<CommodityItem>& result, int mul) {
    // The size test comes first so that a short row is never indexed. Three symbols of count 2 at
    // multiplier 5 pay 10 of that symbol; a mixed row pays 5 energy.
    const bool equal = result.size() == 3 && Same(result[0], result[1]) && Same(result[1], result[2]);
    if (equal) return {result[0].Type, result[0].ItemId, result[0].Count * mul};
    return {CommodityType::Energy, 0, mul};
}

void Slots::Bind() {
    for (size_t i = 0; i < List1.size(); ++i) {
        const std::string n = std::to_string(i);
        engine::Node* a = node()->Find("List1/" + n);
        engine::Node* b = node()->Find("List2/" + n);
        List1[i] = a ? a->GetComponent<engine::Image>() : nullptr;
        List2[i] = b ? b->GetComponent<engine::Image>() : nullptr;
        // A missing image is logged and stays null; the drawing and moving code skips null slots,
        // so the spin still reaches its payout.
        if (!List1[i] || !List2[i]) engine::Log::Error("Slots: prefab/Slots has no symbol image ", n);
    }
}

void Slots::Init() {
    Bind();
    Tweens::Kill(node());
    node()->SetLocalScale({0, 0, 0});
    const engine::Handle<Slots> self = handle<Slots>();
    Tweens::Scale(node(), 1.0f, kOpenSeconds).SetDelay(kOpenDelay).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (Slots* s = self.get()) s->StartAnimation();
    });
}

void Slots::StartAnimation() {
    Count = 0;
    TargetIndex = 2;
    // The resting row needs symbols before the first step slides it away.
    Refresh2();
    Animation();
}

void Slots::Refresh1() { Draw(Reward1, List1); }

void Slots::Refresh2() { Draw(Reward2, List2); }

void Slots::Draw(std::vector<CommodityItem>& rewards, const std::array<engine::Image*, 3>& images) {
    rewards.clear();
    // Each slot is drawn independently, so repeats are possible; with uniform draws three equal
    // symbols come up in about 4.75 percent of rows. The list is filled before any image is
    // touched, so it has three entries even when an image is missing.
    for (size_t i = 0; i < images.size(); ++i) rewards.push_back(GetRandomReward(ExtendTools::RandomFloat(0, 1)));
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        UtilTools::getInstance().SetSprite(images[i], rewards[i]);
        UtilTools::SetAdaptIconSize(images[i], kSymbolBox);
    }
}

void Slots::Animation() {
    // Count rises after this test, so steps 0 to 12 spin and the call that finds 13 ends the run.
    if (Count >= kSteps) return AnimationFinish();
    const float time = StepTime(Count);
    for (size_t i = 0; i < List1.size(); ++i) {
        // The columns stand at -70, 0 and 70.
        const float x = kRowGap * static_cast<float>(i) - kRowGap;
        if (List1[i]) {
            Tweens::Kill(List1[i]->node());
            List1[i]->node()->SetLocalPosition({x, kRowY, 0});
        }
        if (List2[i]) {
            Tweens::Kill(List2[i]->node());
            List2[i]->node()->SetLocalPosition({x, 0, 0});
        }
    }
    ++Count;
    Refresh1();
    OneAnimation(time);
}

// The rows' moves last alike, so the first image's completion stands for the row's.
void Slots::OneAnimation(float time) {
    const engine::Handle<Slots> self = handle<Slots>();
    for (size_t i = 0; i < List1.size(); ++i) {
        // This row covers 148 units in the full time and the other 74 in half of it, so both fall
        // at one speed and keep their distance.
        if (List1[i]) Tweens::LocalMoveY(List1[i]->node(), -kRowY, time).SetEase(engine::Ease::Linear);
        if (!List2[i]) continue;
        auto move = Tweens::LocalMoveY(List2[i]->node(), -kRowY, time / 2).SetEase(engine::Ease::Linear);
        if (i == 0) move.OnComplete([self, time] {
                if (Slots* s = self.get()) s->TwoAnimation(time);
            });
    }
    // Without the first image no completion would fire, so the second half is started directly to
    // keep the chain going.
    if (!List2[0]) TwoAnimation(time);
}

void Slots::TwoAnimation(float time) {
    // The symbols change while the row jumps from the bottom to the top. In the last step this
    // draw is the one that gets paid.
    Refresh2();
    const engine::Handle<Slots> self = handle<Slots>();
    for (size_t i = 0; i < List2.size(); ++i) {
        if (!List2[i]) continue;
        engine::Node* n = List2[i]->node();
        n->SetLocalPosition({n->localPosition().x, kRowY, 0});
        auto move = Tweens::LocalMoveY(n, 0, time / 2).SetEase(engine::Ease::Linear);
        if (i == 0) move.OnComplete([self] {
                if (Slots* s = self.get()) s->Animation();
            });
    }
    // The timer stands in for the missing completion and lasts as long as the move would have.
    if (!List2[0]) ExtendTools::SetTimeOut(this, [self] {
            if (Slots* s = self.get()) s->Animation();
        }, time / 2);
}

void Slots::AnimationFinish() {
    const MonopolyData& data = RecordOf(Player().MonopolyData);
    const CommodityItem pay = Payout(Reward2, data.Mul);
    const bool equal = Reward2.size() == 3 && Same(Reward2[0], Reward2[1]) && Same(Reward2[1], Reward2[2]);
    CanvasMgr* mgr = Mgr();
    if (equal) {
        // The reward is granted before the board refreshes, so the refresh can already count it.
        UtilTools::getInstance().GetRewardNoAnimation(pay);
        if (mgr)
            if (auto* board = dynamic_cast<MonopolyPanel*>(mgr->GetPanel(MonopolyEvent::kPanel))) board->Refresh();
        if (mgr) mgr->ShowGetPiecePanel({pay}, nullptr, kRewardTitleRow);
    } else {
        UtilTools::getInstance().GetRewardCurrency(node()->localPosition(), pay, 0);
    }
    // The payout is stored as it is paid, so a kill during the closing cannot lose it.
    PlayerDataManager::Save();
    Close();
}

void Slots::Close() {
    Tweens::Kill(node());
    const engine::Handle<Slots> self = handle<Slots>();
    Tweens::Scale(node(), 0.0f, kCloseSeconds).SetDelay(kCloseDelay).OnComplete([self] {
        Slots* s = self.get();
        // The mask is lifted before the handle is tested, so it goes even when the component no
        // longer exists.
        if (CanvasMgr* mgr = Mgr()) mgr->HideTopMask();
        if (!s) return;
        Tweens::Kill(s->node());
        engine::Node::Destroy(s->node());
    });
}

}  // namespace game
