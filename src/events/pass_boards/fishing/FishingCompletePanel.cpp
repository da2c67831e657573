/*
 * Shows one fish, lands three stars on it in turn with a pooled sparkle each, and hands the fish's
 * index to the board on closing. Init checks the index, hides the icon and stars, raises the top
 * mask and passes DisplayAni to ShowAni. The third star's landing lowers the mask. Sparkles live
 * under EffectParent and go back to the pool either by their own timer or in ClosePanel, whichever
 * comes first.
 */
#include "events/pass_boards/fishing/FishingCompletePanel.h"

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "ui/CanvasMgr.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

// The pool is reached through the RewardFlights component on the canvas node. Without a canvas or
// that component the result is null, and the stars land without sparkles.
PoolMgr* SparklePool(const CanvasMgr* mgr) {
    const RewardFlights* flights = mgr ? mgr->node()->GetComponent<RewardFlights>() : nullptr;
    return flights ? flights->pool() : nullptr;
}

}  // namespace

const PartTable<FishingCompletePanel>& FishingCompletePanel::Parts() {
    using P = FishingCompletePanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<P> table(
        kName, {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
                ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
                ComponentPart<Text>("bg/Desc3Text", &P::Desc3Text, PartKind::Text),
                ComponentPart<Image>("bg/Icon", &P::Icon, PartKind::Image),
                ComponentPart<Image>("bg/Star1", &P::Star1, PartKind::Image),
                ComponentPart<Image>("bg/Star2", &P::Star2, PartKind::Image),
                ComponentPart<Image>("bg/Star3", &P::Star3, PartKind::Image), NodePart("bg/GuangPrefab", &P::GuangPrefab),
                NodePart("bg/EffectParent", &P::EffectParent), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void FishingCompletePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    SetTexts({{TitleText, 835}, {Desc2Text, 836}, {Desc3Text, 817}});
    MakeLight(GuangPrefab);
}

void FishingCompletePanel::Init(const std::any& data) {
    const int* index = std::any_cast<int>(&data);
    Code = index ? *index : -1;
    const auto& fish = FishingConfigs::Shipped().Fish;
    if (Code < 0 || Code >= static_cast<int>(fish.size())) {
        engine::Log::Error("FishingCompletePanel: no fish ", Code, "; the panel closes");
        // Calling the base close directly skips this class's ClosePanel, so the board never
        // receives an index outside the fish list.
        return BasePanel::OnClickedCloseBtn();
    }
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Show(GuangPrefab, false);
    if (Icon) {
        Icon->SetSprite(fish[static_cast<size_t>(Code)].Icon);
        Icon->SetNativeSize();
        Icon->node()->SetActive(false);
    }
    NodeLookup::Write(Desc1Text, mgr ? mgr->LanguageText(fish[static_cast<size_t>(Code)].Name) : std::string());
    for (engine::Image* star : {Star1, Star2, Star3}) NodeLookup::Show(star ? star->node() : nullptr, false);
    // The mask goes up before the opening animation and stays until the third star has landed.
    if (CanvasMgr* m = canvasMgr()) m->ShowTopMask();
    ShowAni([this] { DisplayAni(); });
}

void FishingCompletePanel::DisplayAni() {
    RevealFish(Icon);
    // Each star takes 0.2 s, so one lands just as the next starts: at 0.5, 0.7 and 0.9 s.
    const float delays[3] = {0.3f, 0.5f, 0.7f};
    engine::Image* stars[3] = {Star1, Star2, Star3};
    for (int k = 0; k < 3; ++k) {
        engine::Image* star = stars[k];
        if (!star) continue;
        engine::Node* n = star->node();
        n->SetActive(true);
        engine::Tweens::Kill(n);
        // The star is active but fully transparent, so nothing shows during its delay. It then
        // fades in while shrinking from 2 to 1.6, and snaps to 1 on landing.
        star->SetColor({1, 1, 1, 0});
        n->SetLocalScale({2, 2, 2});
        const bool last = k == 2;
        engine::Tweens::Fade(star, 1, 0.2f).SetDelay(delays[k]);
        engine::Tweens::Scale(n, 1.6f, 0.2f).SetDelay(delays[k]).SetEase(engine::Ease::OutBack).OnComplete([this, star, n, last] {
            engine::Tweens::Kill(n);
            star->SetColor(engine::Color::White());
            n->SetLocalScale({1, 1, 1});
            PoolMgr* pool = SparklePool(canvasMgr());
            engine::Node* sparkle = pool && EffectParent ? pool->GetPool(ConfigMgr::CoinPool) : nullptr;
            if (sparkle) {
                sparkle->SetActive(true);
                sparkle->SetParent(EffectParent, false);
                sparkle->SetLocalPosition(n->localPosition());
                sparkle->SetLocalScale({1, 1, 1});
                // The sparkle is held by handle for its two seconds, so one destroyed meanwhile is
                // not returned. Making it the sequence's target lets ClosePanel cancel the return.
                const engine::NodeHandle made = sparkle->handle();
                engine::Tweens::Sequence().AppendInterval(2).AppendCallback([pool, made] {
                    if (engine::Node* s = made.get()) pool->PutPool(ConfigMgr::CoinPool, s);
                }).SetTarget(sparkle);
            }
            if (CanvasMgr* mgr = canvasMgr(); last && mgr) mgr->HideTopMask();
        });
    }
}

void FishingCompletePanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void FishingCompletePanel::ClosePanel() {
    PoolMgr* pool = SparklePool(canvasMgr());
    // Counting down keeps the remaining indices valid if returning a sparkle takes it out of
    // EffectParent. A null parent starts at -1 and skips the loop.
    for (int i = EffectParent ? EffectParent->childCount() - 1 : -1; i >= 0; --i) {
        engine::Node* sparkle = EffectParent->GetChild(i);
        // This cancels the pending timed return, which would otherwise put the same sparkle into
        // the pool a second time.
        engine::Tweens::Kill(sparkle);
        if (pool) pool->PutPool(ConfigMgr::CoinPool, sparkle);
    }
    if (FishingPanel* board = Board()) {
        board->MoveContent(Code);
        board->CloseMovePanelStartAnimation(Code);
    }
}

}  // namespace game
