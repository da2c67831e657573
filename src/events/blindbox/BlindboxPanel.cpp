/*
 * Builds the prize-draw screen and keeps its resting state: bound nodes, ten boxes and markers,
 * the guarantee bar, the blinking lights and the prizes behind the boxes. AwakeInit comes first,
 * because Init and Refresh work on the nodes and slots it prepares. Refresh redraws the screen
 * from the record and rolls a new Set, so it belongs after a draw's result is closed and not
 * between settling and showing. The draws are methods of the same class in BlindboxPanelDraws.cpp
 * and share Set, the slots and the blink helpers.
 */
#include "events/blindbox/BlindboxPanel.h"

#include "core/PoolMgr.h"
#include "core/UtilTools.h"
#include "core/data/BlindboxData.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/blindbox/BlindboxEvent.h"
#include "events/blindbox/BlindboxLook.h"
#include "events/common/EventPool.h"
#include "store/StoreUi.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;
using engine::Tweens;

// Slots stand 129 apart starting at -258, which puts the five columns at -258, -129, 0, 129 and
// 258.
constexpr float kSlotStep = 129;
constexpr float kSlotLeft = -258;
constexpr float kBoxScale = 0.38f;
constexpr float kBarWidth = 572;
constexpr float kBarHeight = 14;
constexpr float kStripIcon = 90;

// Row 18 is the reward pop-up's "Congratulations!"; the heading of the prizes still to win has a
// row of its own.
enum Row { kTitle = 591, kDesc1 = 592, kMore = 593, kSingle = 594, kTen = 595, kDesc2 = 30988, kBanner = 10437, kOk = 11, kAllWon = 30987 };

// Seconds for the fade out, the fade back and the wait before the loop begins.
struct Blink {
    float out, back, delay;
};
// At rest a full blink takes 1 + 1 = 2 seconds; kDraw shortens it to 0.2 + 0.2 = 0.4 after a wait
// of 0.1.
constexpr Blink kNormal{1, 1, 0};
constexpr Blink kDraw{0.2f, 0.2f, 0.1f};

void StartLight(engine::Image* light, int id, Blink blink) {
    // The old blink has to end first, or two loops would fight over the same colour.
    BlindboxLook::StopLight(light, id);
    if (!light) return;
    constexpr engine::Color kClear{1, 1, 1, 0};
    // Both ends of the fade are white, so just the alpha moves. The loop count of -1 has no end;
    // the blink runs until StopLight ends it by id or by light.
    Tweens::Sequence()
        .Append(Tweens::ColorTo(light, kClear, blink.out).SetEase(engine::Ease::Linear))
        .Append(Tweens::ColorTo(light, engine::Color::White(), blink.back).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetDelay(blink.delay)
        .SetId(id)
        .SetTarget(light);
}

}  // namespace

const PartTable<BlindboxPanel>& BlindboxPanel::Parts() {
    using P = BlindboxPanel;
    using engine::Image;
    using engine::Text;
    // Built on first use and shared by all panels. Entries with a member tie a node, component or
    // click to it; PathPart entries carry a path without a member, and the code reaches those
    // nodes through Find. Renaming a node in the asset therefore means changing its path here and
    // in those Find calls.
    static const PartTable<P> table(
        BlindboxEvent::kPanel,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/MoreBtn/MoreBtnText", &P::MoreBtnText, PartKind::Text),
         ComponentPart<Text>("bg/SingleBtn/SingleBtnText", &P::SingleBtnText, PartKind::Text),
         ComponentPart<Text>("bg/ConsecutiveBtn/ConsecutiveBtnText", &P::ConsecutiveBtnText, PartKind::Text),
         ComponentPart<Text>("bg/Desc1Text", &P::Desc1Text, PartKind::Text),
         ComponentPart<Text>("bg/Desc2Text", &P::Desc2Text, PartKind::Text),
         ComponentPart<Text>("bg/Progress/ProgressText", &P::ProgressText, PartKind::Text),
         NodePart("bg/Progress/ProgressTop", &P::ProgressTop), NodePart("bg/BlindboxPhoto", &P::BlindboxPhoto),
         NodePart("bg/RewardContent", &P::RewardContent), NodePart("bg/SingleArrow", &P::SingleArrow),
         NodePart("bg/ConsecuitiveArrow", &P::ConsecuitiveArrow),
         ComponentPart<Image>("bg/TitleLight", &P::TitleLight, PartKind::Image),
         ComponentPart<Image>("bg/BlindboxLight", &P::BlindboxLight, PartKind::Image),
         ComponentPart<Image>("bg/PurpleLight", &P::PurpleLight, PartKind::Image),
         NodePart("bg/TipContent", &P::TipContent), NodePart("bg/TipContent/TipItem", &P::TipItem),
         NodePart("bg/Content", &P::Content), NodePart("bg/Content/Item", &P::Item),
         PathPart<P>("bg/Content/Item/icon", PartKind::Image), PathPart<P>("bg/Content/Item/light"),
         NodePart("bg/PrefabParent", &P::PrefabParent), NodePart("LotteryPanel", &P::LotteryPanel),
         PathPart<P>("LotteryPanel/black"),
         NodePart("LotteryPanel/LotteryPanelSingle", &P::LotteryPanelSingle),
         PathPart<P>("LotteryPanel/LotteryPanelSingle/prefab"), PathPart<P>("LotteryPanel/LotteryPanelSingle/item", PartKind::Image),
         PathPart<P>("LotteryPanel/LotteryPanelSingle/item/icon", PartKind::Image),
         PathPart<P>("LotteryPanel/LotteryPanelSingle/item/text", PartKind::Text),
         NodePart("LotteryPanel/LotteryPanelConsecutive", &P::LotteryPanelConsecutive),
         PathPart<P>("LotteryPanel/LotteryPanelConsecutive/Card9/box"),
         PathPart<P>("LotteryPanel/LotteryPanelConsecutive/Card9/photo/bg", PartKind::Image),
         PathPart<P>("LotteryPanel/LotteryPanelConsecutive/Card9/photo/icon", PartKind::Image),
         PathPart<P>("LotteryPanel/LotteryPanelConsecutive/Card9/photo/text", PartKind::Text),
         NodePart("LotteryPanel/LotteryPanelBanner", &P::LotteryPanelBanner),
         ComponentPart<Text>("LotteryPanel/LotteryPanelBanner/LotteryPanelBannerText", &P::LotteryPanelBannerText, PartKind::Text),
         NodePart("LotteryPanel/LotteryPanelBtn", &P::LotteryPanelBtn),
         ComponentPart<Text>("LotteryPanel/LotteryPanelBtn/LotteryPanelBtnText", &P::LotteryPanelBtnText, PartKind::Text),
         NodePart("LotteryPanel/LotteryPanelPrefab", &P::LotteryPanelPrefab),
         ButtonPart("LotteryPanel/LotteryPanelBtn", &P::OnClickedCloseLotteryPanelBtn),
         ButtonPart("bg/SingleBtn", &P::OnClickedSingleBtn), ButtonPart("bg/ConsecutiveBtn", &P::OnClickedConsecutiveBtn),
         ButtonPart("bg/MoreBtn", &P::OnClickedRewardBtn), ButtonPart("bg/CheckBtn", &P::OnClickedCheckBtn),
         ButtonPart("bg/QuestionBtn", &P::OnClickedQuestionBtn), ButtonPart<P>("bg/CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void BlindboxPanel::AwakeInit() {
    // Binding comes first, since LoadSlots copies the Item and TipItem nodes it fills in.
    Parts().Bind(*this, *node());
    LoadSlots(Content, Item, 96, -106);
    LoadSlots(TipContent, TipItem, -45, -247);
    const std::pair<engine::Text*, int> texts[] = {{TitleText, kTitle},     {MoreBtnText, kMore},       {SingleBtnText, kSingle},
                                                   {ConsecutiveBtnText, kTen}, {Desc1Text, kDesc1},     {Desc2Text, kDesc2},
                                                   {LotteryPanelBannerText, kBanner}, {LotteryPanelBtnText, kOk}};
    for (const auto& [text, row] : texts) NodeLookup::Write(text, StoreUi::Text(*this, row));
}

// Slot 0 is the asset's template; slots 1 to 9 are its copies, five to a row.
void BlindboxPanel::LoadSlots(Node* holder, Node* first, float topY, float bottomY) {
    // The holder picks the list: Content fills the boxes, another holder the markers.
    std::vector<Node*>& slots = holder == Content ? boxes_ : markers_;
    // The list gets its full length before any test, so a missing holder, template or copy leaves
    // null entries and an index keeps meaning the same slot.
    slots.assign(BlindboxRules::kBoxes, nullptr);
    if (!holder || !first) return;
    slots[0] = first;
    for (int k = 1; k < BlindboxRules::kBoxes; ++k) {
        Node* copy = Node::Instantiate(*first, holder);
        if (!copy) continue;
        copy->SetName(first->name() + std::to_string(k));
        // The column is k % 5 and the row depends on k < 5: slot 7 gets x = 2 * 129 - 258 = 0 on
        // the lower row.
        copy->SetLocalPosition({static_cast<float>(k % 5) * kSlotStep + kSlotLeft, k < 5 ? topY : bottomY, 0});
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalEulerAngles({0, 0, 0});
        slots[static_cast<size_t>(k)] = copy;
    }
}

// An index out of range gives null, and that includes the -1 which FlyBox gets for the guarantee
// box.
Node* BlindboxPanel::Box(int k) const { return k >= 0 && k < static_cast<int>(boxes_.size()) ? boxes_[static_cast<size_t>(k)] : nullptr; }

Node* BlindboxPanel::Marker(int k) const {
    return k >= 0 && k < static_cast<int>(markers_.size()) ? markers_[static_cast<size_t>(k)] : nullptr;
}

// Returns the first shown marker counted from 0, so while the ten-draw has them all lit the answer
// is 0.
int BlindboxPanel::LitMarker() const {
    for (int k = 0; k < static_cast<int>(markers_.size()); ++k)
        if (NodeLookup::IsShown(markers_[static_cast<size_t>(k)])) return k;
    return -1;
}

void BlindboxPanel::Init(const std::any&) {
    // The panel may be opened again after being closed on a result, so the old result screen and
    // its guarantee flag are dropped first.
    NodeLookup::Show(LotteryPanel, false);
    IsGuarantee = false;
    const engine::Handle<BlindboxPanel> held = handle<BlindboxPanel>();
    // The handle makes the callback do nothing if the panel is gone when it runs.
    ShowAni([held] {
        if (BlindboxPanel* p = held.get()) p->GuideInit();
    });
    StartCountDown();
    Refresh();
}

void BlindboxPanel::Refresh() {
    ArrowInit();
    PorgressInit();
    RewardInit();
    NormalBlink();
    // The purple light blinks during a draw, so at rest it is stopped and hidden instead of
    // restarted.
    BlindboxLook::StopLight(PurpleLight, ConfigMgr::BlindboxPurpleLightAnimationId);
    NodeLookup::Show(PurpleLight ? PurpleLight->node() : nullptr, false);
    TipInit();
    ContentInit();
}

void BlindboxPanel::GuideInit() {
    BlindboxData& data = BlindboxEvent::Data();
    CanvasMgr* mgr = canvasMgr();
    // Without a manager the flag is left set, so the guide step is not used up unseen.
    if (!data.IsGuide || !mgr) return;
    data.IsGuide = false;
    mgr->ShowGuidePanel(BlindboxEvent::kPanelGuideStep);
}

void BlindboxPanel::ArrowInit() {
    for (Node* arrow : {SingleArrow, ConsecuitiveArrow}) {
        if (!arrow) continue;
        // The swing is ended before the angle is reset, or a running tween would turn the arrow
        // away again.
        Tweens::Kill(arrow);
        arrow->SetLocalEulerAngles({0, 0, 0});
    }
}

void BlindboxPanel::PorgressInit() {
    const BlindboxData& data = BlindboxEvent::Data();
    const bool left = !BlindboxRules::GuaranteeLeft(BlindboxEvent::Configs(), data.GetList).empty();
    NodeLookup::Show(BlindboxPhoto, left);
    // With no guarantee prize left to win the meter has no goal, so the bar stands full and a line
    // of text replaces the count.
    if (!left) {
        if (ProgressTop) ProgressTop->SetSizeDelta({kBarWidth, kBarHeight});
        return NodeLookup::Write(ProgressText, StoreUi::Text(*this, kAllWon));
    }
    // The count can pass the goal, so bar and text are capped while the record keeps the real
    // number. Half the goal gives a width of 286 out of 572; three past the goal still shows as
    // exactly full.
    const float part = static_cast<float>(data.GuaranteeCount) / static_cast<float>(BlindboxRules::kGuarantee);
    if (ProgressTop) ProgressTop->SetSizeDelta({std::min(kBarWidth, part * kBarWidth), kBarHeight});
    NodeLookup::Write(ProgressText, std::to_string(std::min(BlindboxRules::kGuarantee, data.GuaranteeCount)) + "/" +
                                        std::to_string(BlindboxRules::kGuarantee));
}

void BlindboxPanel::RewardInit() {
    if (!RewardContent) return;
    const auto& slots = RewardContent->children();
    // The number of slots in the asset goes in as the limit. Slots left without a prize are hidden
    // below, so a shorter strip shows no stale cards.
    const std::vector<BlindboxItemRewardConfigs> strip =
        BlindboxRules::StripRewards(BlindboxEvent::Configs(), BlindboxEvent::Data().GetList, static_cast<int>(slots.size()));
    for (size_t j = 0; j < slots.size(); ++j) {
        Node* slot = slots[j].get();
        NodeLookup::Show(slot, j < strip.size());
        if (j < strip.size()) BlindboxLook::DressCard(slot->Find("photo"), slot, strip[j], kStripIcon);
    }
}

void BlindboxPanel::NormalBlink() {
    StartLight(TitleLight, ConfigMgr::BlindboxTitleLightAnimationId, kNormal);
    StartLight(BlindboxLight, ConfigMgr::BlindboxBoxLightAnimationId, kNormal);
}

void BlindboxPanel::DrawBlink() {
    // The ids are the same as in NormalBlink, so the fast blink replaces the slow one instead of
    // joining it.
    StartLight(TitleLight, ConfigMgr::BlindboxTitleLightAnimationId, kDraw);
    StartLight(BlindboxLight, ConfigMgr::BlindboxBoxLightAnimationId, kDraw);
    NodeLookup::Show(PurpleLight ? PurpleLight->node() : nullptr, true);
    StartLight(PurpleLight, ConfigMgr::BlindboxPurpleLightAnimationId, kDraw);
}

void BlindboxPanel::StopLights() {
    BlindboxLook::StopLight(TitleLight, ConfigMgr::BlindboxTitleLightAnimationId);
    BlindboxLook::StopLight(BlindboxLight, ConfigMgr::BlindboxBoxLightAnimationId);
    BlindboxLook::StopLight(PurpleLight, ConfigMgr::BlindboxPurpleLightAnimationId);
    NodeLookup::Show(PurpleLight ? PurpleLight->node() : nullptr, false);
}

void BlindboxPanel::TipInit() {
    for (Node* marker : markers_) NodeLookup::Show(marker, false);
}

void BlindboxPanel::ContentInit() {
    // This roll fixes what the boxes hold until the next Refresh. Settling and showing both read
    // it by index, List[k] and TypeList[k] for box k, and the list of prizes already won goes into
    // the roll.
    Set = BlindboxRules::Roll(BlindboxEvent::Configs(), BlindboxEvent::Data().GetList);
    for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
        Node* slot = boxes_[static_cast<size_t>(k)];
        if (!slot) continue;
        NodeLookup::Show(slot, true);
        NodeLookup::Show(slot->Find("light"), false);
        Node* icon = slot->Find("icon");
        if (!icon) continue;
        // FlyBox hides the icon of a box that has flown, so it is shown again here, with any tween
        // on it ended and its place and scale restored.
        NodeLookup::Show(icon, true);
        Tweens::Kill(icon);
        icon->SetLocalPosition({0, 0, 0});
        icon->SetLocalScale({kBoxScale, kBoxScale, 1});
        NodeLookup::SetIcon(icon, BlindboxRules::BoxSprite(Set.TypeList[static_cast<size_t>(k)]));
    }
}

void BlindboxPanel::UpdateCall() { BlindboxEvent::WriteCountdown(TimeText); }

void BlindboxPanel::ClosePanel() {
    // Takes out the entry that BlindboxEvent::CheckBlindbox may have queued under the same name.
    if (CanvasMgr* mgr = canvasMgr()) mgr->RemoveBulletBox(BlindboxEvent::kPanel);
    // The blinks loop without end, so closing has to stop them.
    StopLights();
    StopCountDown();
}

void BlindboxPanel::OnClickedCloseBtn() {
    // The panel's own cleanup runs before the base class closes it.
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

void BlindboxPanel::OnClickedQuestionBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBlindboxQuestionPanel();
}

void BlindboxPanel::OnClickedRewardBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBlindboxRewardPanel();
}

void BlindboxPanel::OnClickedCheckBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowBlindboxCheckPanel();
}

}  // namespace game
