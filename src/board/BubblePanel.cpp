/*
 * Runs the bubble question: texts and an endless wobble are set up in AwakeInit, the item's
 * picture comes through Init, and the pop step through DataInit. The red button closes the panel
 * and then runs that step.
 */
#include "board/BubblePanel.h"

#include <string>
#include <utility>

#include "ui/PanelParts.h"
#include "core/SoundManager.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace game {

const PartTable<BubblePanel>& BubblePanel::Parts() {
    using B = BubblePanel;
    using engine::Text;
    static const PartTable<B> table(
        "BubblePanel",
        {ComponentPart<Text>("bg/TitleText", &B::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/DescText", &B::DescText, PartKind::Text),
         ComponentPart<Text>("bg/RedBtn/RedBtnText", &B::RedBtnText, PartKind::Text),
         ComponentPart<Text>("bg/CloseBtn/GreenBtnText", &B::GreenBtnText, PartKind::Text), NodePart("bg/Bubble", &B::Bubble),
         ComponentPart<engine::Image>("bg/Icon", &B::Icon, PartKind::Image), ButtonPart("bg/RedBtn", &B::OnClickedRedBtn),
         ButtonPart<B>("bg/CloseBtn", &B::OnClickedCloseBtn)});
    return table;
}

void BubblePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    const CanvasMgr* mgr = canvasMgr();
    if (TitleText) TitleText->SetText(PanelParts::Text(mgr, 217));
    if (DescText) DescText->SetText(PanelParts::Text(mgr, 244));
    if (RedBtnText) RedBtnText->SetText(PanelParts::Text(mgr, 245));
    if (GreenBtnText) GreenBtnText->SetText(PanelParts::Text(mgr, 71));
    // Started here and not in Init, so showing the panel again does not add a second endless
    // sequence.
    BubbleAnimation();
}

void BubblePanel::Init(const std::any& data) {
    ShowAni();
    // The pointer form of any_cast gives null for any other type, a const char* included, and the
    // icon then keeps its picture.
    const std::string* sprite = std::any_cast<std::string>(&data);
    if (Icon && sprite) {
        Icon->SetSprite(*sprite);
        Icon->SetNativeSize();
    }
}

void BubblePanel::BubbleAnimation() {
    if (!Bubble) return;
    struct Step {
        engine::Vec3 scale;
        float time;
    };
    // The steps squash width and height in turn, less each time, and settle at 0.8. One round
    // takes 4 x 0.3 + 2 x 0.4 + 0.5 = 2.5 s.
    static constexpr Step kSteps[] = {{{0.86f, 0.7f, 1}, 0.3f},  {{0.7f, 0.86f, 1}, 0.3f},  {{0.84f, 0.73f, 1}, 0.3f},
                                      {{0.73f, 0.82f, 1}, 0.3f}, {{0.82f, 0.76f, 1}, 0.4f}, {{0.78f, 0.82f, 1}, 0.4f},
                                      {{0.8f, 0.8f, 0.8f}, 0.5f}};
    auto seq = engine::Tweens::Sequence();
    for (const Step& s : kSteps) seq.Append(engine::Tweens::Scale(Bubble, s.scale, s.time).SetEase(engine::Ease::Linear));
    // -1 repeats the sequence without end.
    seq.SetLoops(-1);
}

// The pop step runs once, after the closing step, and never from the keep button.
void BubblePanel::OnClickedRedBtn() {
    // Emptied before the closing step starts, so a second press meanwhile finds no call to run.
    auto call = std::exchange(SuccessCall, nullptr);
    HideAni([this, call] {
        if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("Plop");
        if (call) call();
        node()->SetActive(false);
    });
}

}  // namespace game
