#include "ui/BasePanel.h"

#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace game {
namespace {
constexpr float kOpenSeconds = 0.4f;
constexpr float kOpenStartScale = 0.5f;
}  // namespace

void BasePanel::Init(const std::any&) {}

void BasePanel::SetCanvasMgr(CanvasMgr* mgr) { canvasMgr_ = mgr ? mgr->handle<CanvasMgr>() : engine::Handle<CanvasMgr>(); }

CanvasMgr* BasePanel::canvasMgr() const { return canvasMgr_.get(); }

void BasePanel::OnEnable() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("WindowOpen");
    node()->SetAsLastSibling();
}

void BasePanel::OnDisable() {
    // A panel torn down with its scene is not being closed by the player.
    if (node()->pendingDestroy() || node()->destroyed()) return;
    PlayerDataManager::Save();
    // A board closed without the manager's close step still gives the screen back.
    if (CanvasMgr* mgr = canvasMgr()) mgr->CheckBoardCover();
}

void BasePanel::ShowAni(std::function<void()> call) {
    engine::Node* bg = node()->Find("bg");
    if (!bg) {
        engine::Log::Warning("BasePanel: ", node()->name(), " has no bg to open");
        if (call) call();
        return;
    }
    engine::Tweens::Kill(bg, true);
    bg->SetLocalScale({kOpenStartScale, kOpenStartScale, kOpenStartScale});
    const engine::NodeHandle target = bg->handle();
    const engine::Vec3 end = InitScale;
    const engine::Handle<BasePanel> self = handle<BasePanel>();
    engine::Tweens::Scale(bg, end, kOpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([target, end, call, self] {
            engine::Node* node = target.get();
            if (!node) return;
            engine::Tweens::Kill(node, true);
            node->SetLocalScale(end);
            // What the opening leads to (a first-visit step, most often) is the panel's own.
            const GuidePanel::Acting acting(self.get());
            if (call) call();
        });
}

void BasePanel::HideAni(std::function<void()> call) {
    if (CanvasMgr* mgr = canvasMgr()) {
        mgr->ShowTopMask();
        mgr->HideTopMask();
        mgr->DisablePanelInit(node()->name());
    }
    if (call) call();
}

void BasePanel::OnClickedCloseBtn() {
    HideAni([this] {
        DisableInit();
        node()->SetActive(false);
        if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox("");
    });
}

void BasePanel::DisableInit() {
    node()->SetAsFirstSibling();
    if (hideCall) hideCall();
}

}  // namespace game
