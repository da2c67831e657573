/*
 * Chains an item's animations through completion callbacks: Display walks the appear list, falls
 * through to the idle animation and then reports to the caller, while Disappear walks its own list
 * and reports at the end. SetAnimation supplies the names both chains read, so it has to come
 * before them. Separately, a press on an item whose skins may change asks the town hooks for an
 * indicator, and the indicator's callback opens the skin panel. Releasing the pointer, or moving
 * the main camera far enough, cancels that press.
 */
#include "town/SpineItem.h"

#include <utility>

#include "core/MissionInfoExcelItem.h"
#include "core/UtilTools.h"
#include "core/data/BuildData.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "town/BuildItemMgr.h"
#include "town/SceneMgr.h"
#include "town/TownHooks.h"

namespace game {
namespace {

engine::Vec3 MainCameraPosition() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->node()->position() : engine::Vec3{};
}

}  // namespace

SpineItem::SpineItem() : engine::PointerHandler(engine::PointerBit(engine::PointerEventKind::Down) |
                                                engine::PointerBit(engine::PointerEventKind::Up)) {}

// With IsCall off the callback is dropped, so a caller waiting on Display or Disappear hears
// nothing. PlotAnimation does not pass through here and ignores IsCall.
void SpineItem::RunCall(const std::function<void()>& call) const {
    if (call && IsCall) call();
}

void SpineItem::SetAnimation(std::vector<std::string> dis, std::vector<std::string> disapp, std::string delay) {
    DisplayAnimation = std::move(dis);
    DisappearAnimation = std::move(disapp);
    DelayAnimation = std::move(delay);
}

void SpineItem::Display(bool isAnimation, std::function<void()> call) {
    if (isAnimation) Play(0, std::move(call));
    else Delay(std::move(call));
}

// With two names the calls run Play(0), Play(1), Play(2), and the last one, past the end, starts
// the idle animation. An empty list goes there at once.
void SpineItem::Play(size_t count, std::function<void()> call) {
    if (count >= DisplayAnimation.size()) return Delay(std::move(call));
    Init();
    // The completion can arrive after the item is gone, so the lambda tests a handle instead of
    // relying on this.
    auto self = handle<SpineItem>();
    PlayAni(DisplayAnimation[count], false, [self, count, call = std::move(call)] {
        if (self) self->Play(count + 1, call);
    });
}

// The callback runs as soon as the idle animation is started, not when it ends, because a looping
// one would never finish.
void SpineItem::Delay(std::function<void()> call) {
    PlayAni(DelayAnimation, IsLoopAnimation, nullptr);
    RunCall(call);
}

void SpineItem::Disappear(std::function<void()> call) {
    if (!DisappearAnimation.empty()) PlayDisappearAnimation(0, std::move(call));
    else RunCall(call);
}

void SpineItem::PlayDisappearAnimation(size_t count, std::function<void()> call) {
    if (count >= DisappearAnimation.size()) return RunCall(call);
    Init();
    auto self = handle<SpineItem>();
    PlayAni(DisappearAnimation[count], false, [self, count, call = std::move(call)] {
        if (self) self->PlayDisappearAnimation(count + 1, call);
    });
}

void SpineItem::SetStatus(bool status) { node()->SetActive(status); }

void SpineItem::PlotAnimation(const std::string& name, bool state, bool isLoop, std::function<void(bool)> call) {
    Init();
    auto self = handle<SpineItem>();
    PlayAni(name, false, [self, name, state, isLoop, call = std::move(call)] {
        if (isLoop && self) self->PlayAni(name, true, nullptr);
        if (state && call) call(true);
    });
}

// Ids from 8000 up need at least three GetList entries. Lower ids pass with three as well, or with
// two or more SkinGet values below 4: {1, 3, 5} counts 2 and passes, {1, 5} counts 1 and does not.
bool SpineItem::MayChangeSkin(int itemId) const {
    const UtilTools& util = UtilTools::getInstance();
    if (itemId >= 8000) return util.GetBuildItemData(itemId).GetList.size() >= 3;
    if (util.GetBuildItemData(itemId).GetList.size() > 2) return true;
    const MissionInfoExcelItem* row = util.MissionInfo ? util.MissionInfo(itemId) : nullptr;
    int cheap = 0;
    if (row)
        for (int get : row->SkinGet) cheap += get < 4 ? 1 : 0;
    return cheap > 1;
}

void SpineItem::OnPointerDown(engine::PointerEvent& e) {
    const BuildItemMgr* owner = node()->parent() ? node()->parent()->GetComponent<BuildItemMgr>() : nullptr;
    const SceneMgr* scene = SceneMgr::getInstance();
    if (!owner || (scene && scene->IsPlot) || !MayChangeSkin(owner->ItemId)) return;
    IsTouch = true;
    Position = MainCameraPosition();
    auto self = handle<SpineItem>();
    if (TownHooks::Get().createAppear)
        TownHooks::Get().createAppear(e.position, [self] {
            if (self) self->ShowSkinPanel();
        });
}

// OnPointerUp comes here even when the press was refused, so destroyAppear can run with no
// indicator showing.
void SpineItem::CancelPress() {
    IsTouch = false;
    if (TownHooks::Get().destroyAppear) TownHooks::Get().destroyAppear();
}

void SpineItem::OnPointerUp(engine::PointerEvent&) { CancelPress(); }

// The IsTouch test limits this to one cancel per press, since CancelPress clears the flag.
void SpineItem::UpdateAppear() {
    if (IsTouch && engine::Vec3::Distance(MainCameraPosition(), Position) >= kCancelDistance) CancelPress();
}

void SpineItem::ShowSkinPanel() {
    const BuildItemMgr* owner = node()->parent() ? node()->parent()->GetComponent<BuildItemMgr>() : nullptr;
    if (!owner || !TownHooks::Get().showSkinPanel) return;
    TownHooks::Get().showSkinPanel(true, nullptr, owner->ItemId, {owner->FocusPos.x, owner->FocusPos.y, 0},
                                   owner->FieldOfView);
}

}  // namespace game
