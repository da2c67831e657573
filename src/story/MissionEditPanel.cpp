/*
 * Covers the town during a story and supplies the fades that hide the change from one phase to the
 * next. Open goes to black and then runs its callback, while First starts black and clears. Both
 * work on one image, so StartFade stops the previous tween before a new one begins. The tween
 * callbacks hold a handle to the panel and check it before touching the panel.
 */
#include "story/MissionEditPanel.h"

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "story/MissionFlow.h"

namespace game {
const PartTable<MissionEditPanel>& MissionEditPanel::Parts() {
    static const PartTable<MissionEditPanel> table("MissionEditPanel", {
        NodePart("Mask", &MissionEditPanel::Mask),
        ComponentPart<engine::Image>("Black", &MissionEditPanel::Black, PartKind::Image),
        NodePart("Text", &MissionEditPanel::Text),
        NodePart("JumpBtn", &MissionEditPanel::JumpBtn),
        ButtonPart("JumpBtn", &MissionEditPanel::OnClickedJumpBtn),
    });
    return table;
}

void MissionEditPanel::Awake() { Parts().Bind(*this, *node()); }

void MissionEditPanel::DataInit(int itemId, Callback call) {
    NodeLookup::Show(Text, false);
    NodeLookup::Show(Mask, true);
    // The intro does not wait for its fade: the callback runs at once, under a black that holds
    // for 0.5 seconds and clears in 0.4. Other ids continue only after the 0.7 second fade to
    // black.
    if (itemId == kIntroMission) {
        First();
        if (call) call();
    } else {
        Open(std::move(call));
    }
    NodeLookup::Show(JumpBtn, false);
}

void MissionEditPanel::SetMaskStatus(bool isShow) { NodeLookup::Show(Mask, isShow); }

void MissionEditPanel::SetJumpStatus(bool status) { NodeLookup::Show(JumpBtn, status); }

void MissionEditPanel::StartFade(float from) {
    if (!Black) return;
    Black->node()->SetActive(true);
    engine::Tweens::Kill(Black);
    Black->SetColor({0, 0, 0, from});
}

void MissionEditPanel::EndFade() {
    if (!Black) return;
    engine::Tweens::Kill(Black);
    Black->node()->SetActive(false);
}

void MissionEditPanel::First() {
    StartFade(1);
    if (!Black) return;
    auto self = handle<MissionEditPanel>();
    engine::Tweens::Fade(Black, 0, kFirstFade).SetDelay(kFirstHold).OnComplete([self] {
        if (self) self->EndFade();
    });
}

void MissionEditPanel::Open(Callback call) {
    StartFade(0);
    // Without an image there is no tween to complete, so the callback has to run here.
    if (!Black) {
        if (call) call();
        return;
    }
    auto self = handle<MissionEditPanel>();
    engine::Tweens::Fade(Black, 1, kOpenFade).OnComplete([self, call = std::move(call)] {
        // The image is cleared before `call`, which may start another fade; clearing afterwards
        // would kill that one.
        if (self) self->EndFade();
        if (call) call();
    });
}

void MissionEditPanel::OnClickedJumpBtn() {
    // Hidden at once so that a second press cannot start another skip while the fade is running.
    NodeLookup::Show(JumpBtn, false);
    auto self = handle<MissionEditPanel>();
    Open([self] {
        if (self) self->ClosePanel();
    });
}

// Hidden first: advancing may open the overlay again at once (the opening hands over to 6001).
void MissionEditPanel::ClosePanel() {
    node()->SetActive(false);
    if (MissionFlow* flow = MissionFlow::Of()) flow->MissionMissionNext();
}

}  // namespace game
