/*
 * Shows the boost switch and flips the player's flag when it is pressed. Init draws the stored
 * state with the knob already in place, while a press slides the knob to its new side. ShowState
 * draws the rest for both, and a press also refreshes the boost icon on the board's info bar if
 * the board is showing.
 */
#include "board/BoostPanel.h"

#include "board/CheckerboardInfoBar.h"
#include "board/CheckerboardPanel.h"
#include "ui/PanelParts.h"
#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "ui/CanvasMgr.h"

namespace game {

const PartTable<BoostPanel>& BoostPanel::Parts() {
    using B = BoostPanel;
    using engine::Image;
    using engine::Text;
    static const PartTable<B> table(
        "BoostPanel",
        {ComponentPart<Text>("bg/TitleText", &B::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &B::DescText, PartKind::Text), NodePart("bg/ChangeBtn/OffObj", &B::OffObj),
         NodePart("bg/ChangeBtn/OnObj", &B::OnObj), ComponentPart<Image>("bg/ChangeBtn", &B::BtnImage, PartKind::Image),
         NodePart("bg/ChangeBtn/Icon", &B::Icon), ButtonPart("bg/ChangeBtn", &B::OnClickedChangeBtn),
         ButtonPart<B>("bg/CloseBtn", &B::OnClickedCloseBtn)});
    return table;
}

void BoostPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    if (TitleText) TitleText->SetText(PanelParts::Text(canvasMgr(), 610));
    if (DescText) DescText->SetText(PanelParts::Text(canvasMgr(), 611));
}

void BoostPanel::Init(const std::any&) {
    ShowAni();
    const bool on = PlayerDataManager::playerData().IsOutputLevelIncreased;
    ShowState(on);
    if (Icon) {
        // A slide left over from the last opening would pull the knob away from the place set
        // next.
        engine::Tweens::Kill(Icon);
        Icon->SetLocalPosition({on ? -kKnobX : kKnobX, 0, 0});
    }
}

void BoostPanel::ShowState(bool on) {
    if (BtnImage) {
        // BtnBg holds the "on" picture at 0 and the "off" one at 1, the reverse of the flag's own
        // value.
        BtnImage->SetSprite(BtnBg[on ? 0 : 1]);
        BtnImage->SetNativeSize();
    }
    if (OnObj) OnObj->SetActive(on);
    if (OffObj) OffObj->SetActive(!on);
}

void BoostPanel::OnClickedChangeBtn() {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
    // A reference into the player record, so the flip below changes the stored setting itself.
    bool& flag = PlayerDataManager::playerData().IsOutputLevelIncreased;
    flag = !flag;
    const bool on = flag;
    ShowState(on);
    if (Icon) {
        const engine::Vec3 end{on ? -kKnobX : kKnobX, 0, 0};
        // A quick second press must stop the first slide, or two tweens would move the knob at
        // once.
        engine::Tweens::Kill(Icon);
        engine::Node* knob = Icon;
        engine::Tweens::LocalMove(Icon, end, 0.2f).OnComplete([knob, end] {
            engine::Tweens::Kill(knob);
            knob->SetLocalPosition(end);
        });
    }
    const CanvasMgr* mgr = canvasMgr();
    // The board is looked up just when the canvas manager reports it as showing; otherwise there
    // is no bar to refresh.
    CheckerboardPanel* board = mgr && mgr->IsCheckerboardPanelStatus() ? CheckerboardPanel::Find() : nullptr;
    CheckerboardInfoBar* bar = board ? CheckerboardInfoBar::Of(*board) : nullptr;
    if (bar) bar->BoostInit();
}

}  // namespace game
