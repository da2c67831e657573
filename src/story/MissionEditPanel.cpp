#include "story/MissionEditPanel.h"

#include "core/ExtendTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "story/MissionFlow.h"

namespace game {
namespace {

void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void MissionEditPanel::Awake() {
    engine::Node& root = *node();
    Mask = root.Find("Mask");
    engine::Node* black = root.Find("Black");
    Black = black ? black->GetComponent<engine::Image>() : nullptr;
    Text = root.Find("Text");
    JumpBtn = root.Find("JumpBtn");
    if (!Mask || !Black || !JumpBtn) engine::Log::Error("MissionEditPanel: the asset lacks Mask, Black or JumpBtn");
    ExtendTools::AddListener(JumpBtn, [this] { OnClickedJumpBtn(); });
}

void MissionEditPanel::DataInit(int itemId, Callback call) {
    Show(Text, false);
    Show(Mask, true);
    if (itemId == kIntroMission) {
        First();
        if (call) call();
    } else {
        Open(std::move(call));
    }
    Show(JumpBtn, false);
}

void MissionEditPanel::SetMaskStatus(bool isShow) { Show(Mask, isShow); }

void MissionEditPanel::SetJumpStatus(bool status) { Show(JumpBtn, status); }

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
    if (!Black) {
        if (call) call();
        return;
    }
    auto self = handle<MissionEditPanel>();
    engine::Tweens::Fade(Black, 1, kOpenFade).OnComplete([self, call = std::move(call)] {
        if (self) self->EndFade();
        if (call) call();
    });
}

void MissionEditPanel::OnClickedJumpBtn() {
    Show(JumpBtn, false);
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
