/*
 * Drives two pop-ups of the grid shooter: one sells shots for diamonds or sends the player to the
 * main board, the other is a shaking box that opens onto the final reward. In both, AwakeInit
 * binds nodes by path and writes the fixed texts, while Init writes the text that depends on the
 * record or the config and starts the animations. The box then runs in a chain: Init starts Shake,
 * a tap on the box goes to OnClickedHideBtn, that opens the reward panel, and the reward panel's
 * callback runs ClosePanel. ClosePanel shuts the board and brings up the start panel.
 */
#include "events/fortune/FortuneSmallPanels.h"

#include <string>

#include "core/PlayerDataManager.h"
#include "core/data/FortuneData.h"
#include "core/data/PlayerData.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortunePanel.h"
#include "events/fortune/FortuneRules.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"
#include "ui/GetPiecePanel.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;

constexpr const char* kShortage = "FortuneInsufficientPanel";
constexpr const char* kBox = "FortuneBoxPanel";
constexpr float kShakeBase = 5;
constexpr float kShakeStep = 0.1f;
constexpr float kShakeRest = 0.5f;
constexpr int kShakeSteps = 7;
constexpr float kOpen = 0.3f;
constexpr float kEnter = 0.4f;
constexpr float kEnterDelay = 0.1f;
constexpr float kTitleFade = 0.3f;
// Starts the title after the frame has settled: the frame ends at 0.1 + 0.4 = 0.5, the title
// begins at 0.7 and is fully visible at 1.0.
constexpr float kTitleDelay = 0.7f;
constexpr const char* kStand = "stand";
// The blue button leads to the main board, where orders earn shots; the row "Collect" says
// something else.
constexpr int kJumpRow = 10971;
constexpr float kStandFrom = 0.6f;

}  // namespace

void FortuneInsufficientPanel::AwakeInit() {
    const Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", kShortage);
    DescText = NodeLookup::TextAt(root, "bg/DescText", kShortage);
    BlueBtnText = NodeLookup::TextAt(root, "bg/JumpBtn/BlueBtnText", kShortage);
    BtnText = NodeLookup::TextAt(root, "bg/BuyBtn/BtnText", kShortage);
    Icon = NodeLookup::NodeAt(root, "bg/Icon", kShortage);
    NodeLookup::Write(TitleText, StoreUi::Text(*this, 3060));
    NodeLookup::Write(DescText, StoreUi::Text(*this, 3061));
    NodeLookup::Write(BlueBtnText, StoreUi::Text(*this, kJumpRow));
    StoreUi::OnClick(root.Find("bg/BuyBtn"), [this] { OnClickedBuyBtn(); });
    StoreUi::OnClick(root.Find("bg/JumpBtn"), [this] { OnClickedJumpBtn(); });
    StoreUi::OnClick(root.Find("bg/CloseBtn"), [this] { OnClickedCloseBtn(); });
}

void FortuneInsufficientPanel::Init(const std::any&) {
    ShowAni();
    // Written here and not in AwakeInit because the price follows DiamondCount, which goes up with
    // each purchase.
    NodeLookup::Write(BtnText, "<sprite=0> " + std::to_string(FortuneRules::ShortagePrice(FortuneEvent::Data().DiamondCount)));
}

// The purchase is counted, the shots added and the diamonds spent in one step, saved at once.
void FortuneInsufficientPanel::OnClickedBuyBtn() {
    CanvasMgr* mgr = canvasMgr();
    FortuneData& data = FortuneEvent::Data();
    // Taken before DiamondCount is raised below, so the amount charged comes from the same count
    // as the price Init wrote on the button. Reading it after the increment would charge the next
    // purchase's price.
    const int price = FortuneRules::ShortagePrice(data.DiamondCount);
    // Too few diamonds leaves the record untouched and this panel open; a balance exactly equal to
    // the price is enough to buy.
    if (Player().Diamond < price) {
        if (mgr) mgr->ShowStorePanel(true);
        return;
    }
    data.DiamondCount += 1;
    data.Count += FortuneRules::kBoughtShots;
    // With a HUD the change goes through ChangeDiamond; without one the balance is lowered
    // directly, so the price is paid on either path. Exactly one branch may run, or the player
    // would be charged twice.
    if (Interface* hud = Interface::getInstance()) hud->ChangeDiamond(-price, true);
    else Player().Diamond -= price;
    PlayerDataManager::Save();
    FortunePanel* board = mgr ? FortuneEvent::Panel(*mgr) : nullptr;
    // The icon's world position is converted to the board's local space, because the animation is
    // played by the board and not by this panel. Without a board or an icon the animation is
    // skipped, but the purchase already stands and is saved.
    if (board && Icon) board->PickAnimation(board->node()->InverseTransformPoint(Icon->position()), FortuneRules::kBoughtShots);
    OnClickedCloseBtn();
}

void FortuneInsufficientPanel::OnClickedJumpBtn() {
    if (CanvasMgr* mgr = canvasMgr()) {
        // The event's board is closed before the main board is shown, and this pop-up goes last. A
        // missing board does not stop the jump.
        if (FortunePanel* board = FortuneEvent::Panel(*mgr)) board->OnClickedCloseBtn();
        mgr->ShowCheckerboardPanel("");
    }
    OnClickedCloseBtn();
}

void FortuneBoxPanel::AwakeInit() {
    const Node& root = *node();
    TitleText = NodeLookup::TextAt(root, "bg/TitleText", kBox);
    Desc1Text = NodeLookup::TextAt(root, "bg/Desc1Text", kBox);
    Desc2Text = NodeLookup::TextAt(root, "bg/Desc2Text", kBox);
    Icon = NodeLookup::NodeAt(root, "bg/HideBtn", kBox);
    if (Node* scene = NodeLookup::NodeAt(root, "bg/Spine", kBox)) Spine = scene->GetComponent<engine::ClipPlayer>();
    NodeLookup::Write(TitleText, StoreUi::Text(*this, 10437));
    NodeLookup::Write(Desc1Text, StoreUi::Text(*this, 3056));
    if (Node* light = root.Find("bg/LightParent")) engine::Resources::Instantiate("prefab/Guang", light);
    StoreUi::OnClick(Icon, [this] { OnClickedHideBtn(); });
}

// Its own entrance: the frame springs in under the top mask, then the title fades in.
void FortuneBoxPanel::Init(const std::any&) {
    CanvasMgr* mgr = canvasMgr();
    // Where the box's reward went: the gift box holds only its pieces, the rest is added at once.
    NodeLookup::Write(Desc2Text, StoreUi::Text(*this, GetPiecePanel::DescRow(FortuneEvent::Configs().Reward)));
    if (Node* bg = node()->Find("bg"); bg && mgr) {
        mgr->ShowTopMask();
        Tweens::Kill(bg);
        bg->SetLocalScale({0, 0, 1});
        // The tween may outlast the frame or the canvas, so the callback holds handles and tests
        // them separately. The top mask is therefore lifted even when the frame is already gone.
        const engine::NodeHandle frame = bg->handle();
        const engine::Handle<CanvasMgr> canvas = mgr->handle<CanvasMgr>();
        Tweens::Scale(bg, 1.0f, kEnter).SetDelay(kEnterDelay).SetEase(engine::Ease::OutBack).OnComplete([frame, canvas] {
            if (Node* done = frame.get()) done->SetLocalScale({1, 1, 1});
            if (CanvasMgr* m = canvas.get()) m->HideTopMask();
        });
    }
    if (Spine && Spine->GetClip(kStand)) {
        Spine->Play(kStand);
        // What "stand" shows: the ribbons spring open once behind the box.
        Node* scene = Spine->node();
        // Clears a scale tween left from an earlier opening before the scale is reset to 0.6; the
        // new one grows to full size over the length of the clip, so both end together.
        Tweens::Kill(scene);
        scene->SetLocalScale({kStandFrom, kStandFrom, 1});
        Tweens::Scale(scene, 1.0f, Spine->GetClip(kStand)->length()).SetEase(engine::Ease::OutBack);
    }
    if (TitleText) {
        TitleText->SetColor({1, 1, 1, 0});
        Tweens::Fade(TitleText, 1.0f, kTitleFade).SetDelay(kTitleDelay);
    }
    if (!Icon) return;
    // An earlier shake chain must end here, otherwise two chains would turn the icon at once.
    // Scale is reset too, since OnClickedHideBtn shrinks this same node to 0.
    Tweens::Kill(Icon);
    Icon->SetLocalScale({1, 1, 1});
    Icon->SetLocalEulerAngles({0, 0, 0});
    // 7 + 3 = 10 is past the last step, so Shake takes its rest branch first: the box stays still
    // for 0.5 and then starts at step 0.
    Shake(kShakeSteps + 3);
}

void FortuneBoxPanel::Shake(int step) {
    if (!Icon) return;
    const engine::Handle<FortuneBoxPanel> held = handle<FortuneBoxPanel>();
    // Builds the completion callback that runs step k. It holds a handle instead of `this`, so the
    // chain simply stops if the panel is gone when a tween ends.
    const auto next = [held](int k) {
        return [held, k] {
            if (FortuneBoxPanel* p = held.get()) p->Shake(k);
        };
    };
    if (step > kShakeSteps) {
        Tweens::LocalRotateZ(Icon, 0, kShakeRest).OnComplete(next(0));
        return;
    }
    const float u = engine::Random::Range(0.0f, 5.0f);
    // Even steps alternate sides and odd steps return to upright. With u = 2 on each draw, steps 0
    // to 3 turn to 7, 0, -7 and 0 degrees, and steps 4 to 7 repeat the pattern. The tilt stays
    // between 5 and 10 degrees.
    const float angle = step % 4 == 0 ? kShakeBase + u : step % 4 == 2 ? -(kShakeBase + u) : 0.0f;
    Tweens::LocalRotateZ(Icon, angle, kShakeStep).SetEase(engine::Ease::Linear).OnComplete(next(step + 1));
}

void FortuneBoxPanel::OnClickedHideBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !Icon) return;
    mgr->ShowTopMask();
    // Shake starts each step from the completion of the one before, so killing the icon's tween
    // breaks the loop and leaves the node to the shrink below.
    Tweens::Kill(Icon);
    Icon->SetLocalScale({1, 1, 1});
    const engine::Handle<FortuneBoxPanel> held = handle<FortuneBoxPanel>();
    Tweens::Scale(Icon, 0.0f, kOpen).SetEase(engine::Ease::OutBack).OnComplete([held] {
        FortuneBoxPanel* p = held.get();
        CanvasMgr* canvas = p ? p->canvasMgr() : nullptr;
        if (!canvas) return;
        canvas->HideTopMask();
        canvas->ShowGetPiecePanel(FortuneEvent::Configs().Reward, [held] {
            if (FortuneBoxPanel* box = held.get()) box->ClosePanel();
        }, FortuneEvent::kRewardTitleRow);
    });
}

// The end flag stays up here: the end pop-up pays the shots left and clears it in one save.
void FortuneBoxPanel::ClosePanel() {
    BasePanel::OnClickedCloseBtn();
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    FortunePanel* board = FortuneEvent::Panel(*mgr);
    // The board may exist while hidden, so it is closed only when it is actually showing.
    if (board && board->node()->activeInHierarchy()) board->OnClickedCloseBtn();
    if (const Interface* hud = Interface::getInstance())
        NodeLookup::Show(hud->eventButtons().Button(Id(FortuneRules::kActivity)), false);
    FortuneEvent::RefreshTaskItem();
    mgr->ShowFortuneStartPanel(false);
}

}  // namespace game
