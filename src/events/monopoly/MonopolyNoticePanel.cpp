/*
 * Starts the countdown and a two-stage figure animation each time the panel opens. AwakeInit binds
 * the nodes and keeps the text prefix, which UpdateCall joins with the remaining time. ShowAni
 * plays the first pose while Role fades in, and the end of the fade switches both figures to the
 * second pose. Closing cuts the fade short and stops the countdown before the base class closes
 * the panel.
 */
#include "events/monopoly/MonopolyNoticePanel.h"

#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/monopoly/MonopolyUi.h"
#include "game/GameMgr.h"

namespace game {
namespace {

constexpr int kDescRow = 336;
constexpr int kDescTextRow = 249;
constexpr const char* kFigures = "skeleton/MonopolyNotice.json";

}  // namespace

const PartTable<MonopolyNoticePanel>& MonopolyNoticePanel::Parts() {
    using P = MonopolyNoticePanel;
    using engine::Text;
    static const PartTable<P> table(
        kName, {PathPart<P>("bg/Figure1"), PathPart<P>("bg/Figure2"), PathPart<P>("bg/Role"),
                ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
                ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
                ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

// Bind has to come first, since SetLanguageInit writes through the DescText pointer it sets.
void MonopolyNoticePanel::AwakeInit() {
    Parts().Bind(*this, *node());
    Figure1 = MonopolyUi::Skeleton(node()->Find("bg/Figure1"), kFigures);
    Figure2 = MonopolyUi::Skeleton(node()->Find("bg/Figure2"), kFigures);
    Role = MonopolyUi::Skeleton(node()->Find("bg/Role"), kFigures);
    SetLanguageInit();
}

void MonopolyNoticePanel::SetLanguageInit() {
    // Kept rather than written: UpdateCall puts it in front of the countdown.
    Desc = MonopolyUi::Text(kDescRow);
    NodeLookup::Write(DescText, MonopolyUi::Text(kDescTextRow));
}

void MonopolyNoticePanel::Init(const std::any&) {
    StartCountDown();
    ShowAni();
}

// The countdown stands still while the director's clock flag is down (the app paused).
void MonopolyNoticePanel::UpdateCall() {
    const GameMgr* director = GameMgr::getInstance();
    // With no director at all the countdown still runs; only a lowered flag holds it.
    if (director && !director->IsUpdateWholeTime) return;
    NodeLookup::Write(TimeText, Desc + MonopolyUi::Countdown());
}

void MonopolyNoticePanel::PlayFigures(const char* animation) {
    for (engine::SkeletonAnimation* figure : {Figure1, Figure2})
        if (figure) figure->SetAnimation(0, animation, false);
}

void MonopolyNoticePanel::ShowAni(std::function<void()> call) {
    PlayFigures("stand1");
    if (Role) {
        engine::Tweens::Kill(Role);
        Role->SetColor({1, 1, 1, 0});
        // The fade lasts three seconds and the panel may be gone by then, so the callback holds a
        // handle.
        const engine::Handle<MonopolyNoticePanel> self = handle<MonopolyNoticePanel>();
        engine::Tweens::ColorTo(Role, engine::Color::White(), kRoleFade)
            .SetEase(engine::Ease::Linear)
            .SetTarget(Role)
            .OnComplete([self] {
                if (MonopolyNoticePanel* p = self.get()) p->PlayDelayAnimation();
            });
    }
    if (call) call();
}

void MonopolyNoticePanel::PlayDelayAnimation() {
    PlayFigures("stand2");
    if (!Role) return;
    engine::Tweens::Kill(Role);
    Role->SetColor(engine::Color::White());
}

void MonopolyNoticePanel::OnClickedCloseBtn() {
    // Without this reset, a close 1.5 seconds into the linear fade would leave Role at about half
    // alpha.
    if (Role) {
        engine::Tweens::Kill(Role);
        Role->SetColor(engine::Color::White());
    }
    StopCountDown();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
