/*
 * Replays the pop-up of a dialog's "bg" child, and does nothing for a root without one.
 */
#include "game/LoadingDialog.h"

#include "engine/Node.h"
#include "engine/Tweens.h"

namespace game {

void LoadingDialog::ShowAni(const engine::Node& root) {
    engine::Node* bg = root.Find("bg");
    if (!bg) return;
    // Opening again mid-animation starts over from half size.
    engine::Tweens::Kill(bg);
    bg->SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Tweens::Scale(bg, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).OnComplete([bg] {
        engine::Tweens::Kill(bg);
        bg->SetLocalScale({1, 1, 1});
    });
}

}  // namespace game
