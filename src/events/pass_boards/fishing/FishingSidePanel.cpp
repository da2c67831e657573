/*
 * Gives the fishing side panels common helpers for writing texts, adding the light effect,
 * animating a caught fish and finding the board. Each one quietly does nothing, or returns null,
 * when its node or the canvas manager is missing.
 */
#include "events/pass_boards/fishing/FishingSidePanel.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "ui/CanvasMgr.h"

namespace game {

void FishingSidePanel::SetTexts(std::initializer_list<std::pair<engine::Text*, int>> texts) const {
    const CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    for (const auto& [text, row] : texts) NodeLookup::Write(text, mgr->LanguageText(row));
}

void FishingSidePanel::MakeLight(engine::Node* holder) {
    if (!holder) return;
    if (engine::Node* light = engine::Resources::Instantiate("prefab/Guang", holder)) {
        light->SetLocalPosition({});
        light->SetLocalScale({1, 1, 1});
    }
}

void FishingSidePanel::RevealFish(engine::Image* icon) {
    if (!icon) return;
    engine::Node* n = icon->node();
    // Stops a reveal still running on this node, which would otherwise fight the new start values.
    engine::Tweens::Kill(n);
    n->SetActive(true);
    n->SetLocalScale({3, 3, 3});
    icon->SetColor({1, 1, 1, 0});
    engine::Tweens::Fade(icon, 1, 0.1f);
    // OutBack overshoots before it settles, so the end scale and full opacity are set outright.
    engine::Tweens::Scale(n, 1.6f, 0.4f).SetEase(engine::Ease::OutBack).OnComplete([icon, n] {
        engine::Tweens::Kill(n);
        icon->SetColor(engine::Color::White());
        n->SetLocalScale({1.6f, 1.6f, 1.6f});
    });
}

FishingPanel* FishingSidePanel::Board() const {
    const CanvasMgr* mgr = canvasMgr();
    return mgr ? dynamic_cast<FishingPanel*>(mgr->GetPanel("FishingPanel")) : nullptr;
}

}  // namespace game
