/*
 * Draws the event's level path from the record behind LoongEvent::Data(), pays for newly won
 * levels, and leads into play. AwakeInit binds the nodes and styles the template item. Init sets
 * the button, the countdown and the scroll position, then leaves the tutorial and the payout to
 * the callback of the opening animation. Level, Reward, Life and IsGuide in that record are the
 * shared state, so each step reads them afresh instead of keeping copies. Both buttons that leave
 * the panel go through OnClickedCloseBtn, which closes the guide and stops the countdown before
 * the base class closes the panel.
 */
#include "events/loong/panels/LoongStartPanel.h"

#include "core/Activity.h"
#include "core/CommodityItem.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/data/LoongData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/EventPool.h"
#include "events/loong/LoongEvent.h"
#include "events/common/PuzzleLevelNode.h"
#include "events/common/TripleMapPath.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/PanelParts.h"

namespace game {

const PartTable<LoongStartPanel>& LoongStartPanel::Parts() {
    using P = LoongStartPanel;
    using engine::Text;
    static const PartTable<P> table(
        kName,
        {ComponentPart<Text>("bg/TitleText", &P::TitleText, PartKind::Text),
         ComponentPart<Text>("bg/Btn/BtnText", &P::BtnText, PartKind::Text),
         ComponentPart<Text>("bg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeText", &P::LifeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeTimeBg/LifeTimeText", &P::LifeTimeText, PartKind::Text),
         NodePart("bg/top/LifeTimeBg", &P::LifeTimeBg), NodePart("bg/top/LifeIcon", &P::LifeIcon),
         NodePart("bg/top/LifeAdd", &P::LifeAdd), NodePart("bg/top/LifeBtn", &P::LifeBtn),
         NodePart("bg/Scroll/Content", &P::Content), NodePart("bg/Scroll/Content/NodeParent", &P::NodeParent),
         NodePart("bg/Scroll/Content/NodeParent/Item", &P::Item), NodePart("bg/Btn", &P::Btn),
         PathPart<P>("bg/Scroll/Content/NodeParent/Item/icon", PartKind::Image),
         PathPart<P>("bg/Scroll/Content/NodeParent/Item/piece"),
         PathPart<P>("bg/Scroll/Content/NodeParent/Item/text", PartKind::Text),
         PathPart<P>("bg/Scroll/Content/NodeParent/Item/gift", PartKind::Button),
         PathPart<P>("bg/Scroll/Content/NodeParent/Item/arrow"), ButtonPart("bg/Btn", &P::OnClickedPlayBtn),
         ButtonPart("bg/top/LifeBtn", &P::OnClickedAddLifeBtn), ButtonPart("bg/QuitBtn", &P::OnClickedQuitBtn)});
    return table;
}

// Levels count from 1 and path positions from 0, so level 1 scrolls to the position of index 0.
float LoongStartPanel::ContentY(int level) { return TripleMapPath::ContentY(TripleMapPath::BackItemPosition(level - 1).y); }

void LoongStartPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // The template doubles as the first node of the path, hence index 0.
    ItemInit(Item, 0);
    SetLanguageInit();
    IsUpdate = NodeParent && Item;
}

void LoongStartPanel::SetLanguageInit() {
    const CanvasMgr* mgr = canvasMgr();
    NodeLookup::Write(TitleText, PanelParts::Text(mgr, kTitleRow));
    NodeLookup::Write(BtnText, PanelParts::Text(mgr, kPlayRow));
}

void LoongStartPanel::Init(const std::any&) {
    // Level is the next level to win, so it passes the maximum once all are won. With a maximum of
    // 90, level 90 still shows the button and 91 hides it.
    NodeLookup::Show(Btn, LoongEvent::Data().Level <= ConfigMgr::LoongMaxLevel);
    StartCountDown();
    SetContentPosition();
    // The panel may be gone before the animation ends. The callback holds a handle and gives up
    // when it yields null.
    const engine::Handle<LoongStartPanel> self = handle<LoongStartPanel>();
    ShowAni([self] {
        LoongStartPanel* panel = self.get();
        if (!panel) return;
        panel->GuideInit();
        panel->RewardInit();
    });
}

int LoongStartPanel::PathLength() const { return ConfigMgr::LoongMaxLevel; }

void LoongStartPanel::ContentInit() {
    if (!NodeParent) return;
    // A child's place under NodeParent is its level index, so the order of the children must
    // follow the path.
    for (int i = 0; i < NodeParent->childCount(); ++i) ItemInit(NodeParent->GetChild(i), i);
}

engine::Node* LoongStartPanel::LevelItem(int index) const { return ExtendTools::GetChildAt(NodeParent, index); }

void LoongStartPanel::ItemInit(engine::Node* item, int index) {
    if (!item) return;
    // Level - 1 turns the current level into an index: at level 5 the item with index 4 is styled
    // as the current one.
    PuzzleLevelNode::Style(*item, index, LoongEvent::Data().Level - 1, PointImage, PointNumbers, TripleMapPath::BackItemPosition(index),
                           ConfigMgr::LoongArrowAnimationId, kName);
    NodeLookup::Show(item->Find("gift"), false);
}

void LoongStartPanel::SetContentPosition() {
    if (Content) Content->SetLocalPosition({0, ContentY(LoongEvent::Data().Level), 0});
}

// Levels won since the last visit pay their energy once, above the energy cap.
void LoongStartPanel::RewardInit() {
    ContentInit();
    SetContentPosition();
    LoongData& data = LoongEvent::Data();
    // Reward is the number of won levels already paid, Level - 1 the number won. At Level 8 with
    // Reward 5, two levels are due, which is 10 energy, and Reward becomes 7, so a second call
    // returns here.
    if (data.Reward >= data.Level - 1) return;
    const int energy = (data.Level - 1 - data.Reward) * kEnergyPerLevel;
    data.Reward = data.Level - 1;
    // Without a HUD the energy goes straight to the player, so the payout is not lost. Reward has
    // already moved on by now, and the one save below follows both changes.
    if (Interface* hud = Interface::getInstance()) hud->ChangeEnergy(energy, true, true);
    else Player().Energy += energy;
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr())
        mgr->ShowGetPiecePanel({CommodityItem{CommodityType::Energy, 0, energy}}, nullptr, kRewardTitleRow);
}

// --- lives and time

PuzzleLifeBar LoongStartPanel::LifeBar() const {
    LoongData& data = LoongEvent::Data();
    // The bar is built anew on each call and gets pointers to the record's Life and
    // LifeRecoveryTime, so what it changes lands in the event record and not in a copy.
    return {LifeText, LifeTimeText, LifeTimeBg, LifeAdd, LifeBtn, LifeIcon, kLifeIconScale, &data.Life, &data.LifeRecoveryTime,
            LivesRule{ConfigMgr::TripleMaxLife, ConfigMgr::TripleRestoreTime}};
}

void LoongStartPanel::UpdateCall() {
    const Interface* hud = Interface::getInstance();
    // The remaining time is not worked out here but copied from the event's button on the HUD.
    // Without a HUD or button only the sprite tag is written.
    const engine::Text* button = hud ? hud->eventButtons().Text(Id(Activity::Loong)) : nullptr;
    NodeLookup::Write(TimeText, "<sprite=0> " + (button ? button->text() : std::string()));
    LifeBar().UpdateCall();
}

void LoongStartPanel::LifeAnimation(engine::Vec3 position, int count) {
    // With no canvas manager there is nothing to animate on, so the lives are added to the record
    // directly.
    if (CanvasMgr* mgr = canvasMgr()) LifeBar().LifeAnimation(*mgr, EventPool::Of(*node()), position, count);
    else LoongEvent::Data().Life += count;
}

// --- the tutorial

void LoongStartPanel::GuideInit() {
    CanvasMgr* mgr = canvasMgr();
    // The step is used as an index, so the list needs at least 235 rows for step 234. A shorter
    // list skips the tutorial.
    if (!LoongEvent::Data().IsGuide || !mgr || kGuideStep >= static_cast<int>(mgr->GuideData.List.size())) return;
    mgr->ShowGuidePanel(kGuideStep, mgr->GuideData.List[kGuideStep]);
}

void LoongStartPanel::GuideTwoInit() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr || !Btn || kPlayGuideStep >= static_cast<int>(mgr->GuideData.List.size())) return;
    // Taken by reference, so PointAt works on the manager's own row and not on a copy. It has to
    // aim at the button before the guide panel is shown with that row.
    GuideItemConfigs& row = mgr->GuideData.List[kPlayGuideStep];
    row.PointAt(*Btn, *node());
    mgr->ShowGuidePanel(kPlayGuideStep, row);
}

// --- buttons

void LoongStartPanel::OnClickedPlayBtn() {
    CanvasMgr* mgr = canvasMgr();
    if (!mgr) return;
    // With no life left the life panel opens on top and this one stays, so the player can come
    // back to the button.
    if (LoongEvent::Data().Life < 1) return mgr->ShowLoongLifePanel(false);
    // The manager was fetched before closing, and no member of the panel is touched afterwards.
    OnClickedCloseBtn();
    LoongEvent::Play(*mgr);
}

void LoongStartPanel::OnClickedAddLifeBtn() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowLoongLifePanel(false);
}

void LoongStartPanel::OnClickedQuitBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Quitting drops the bullet box entry under this panel's name, except during the tutorial.
    // Leaving through the play button does not touch it.
    if (mgr && !LoongEvent::Data().IsGuide) mgr->RemoveBulletBox(kName);
    OnClickedCloseBtn();
}

void LoongStartPanel::ClosePanel() {
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
    StopCountDown();
}

void LoongStartPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
