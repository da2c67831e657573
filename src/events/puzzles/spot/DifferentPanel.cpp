/*
 * Plays one level of either spot event, the one at the record's current Level. AwakeInit puts a
 * touch handler on each of the two pictures, with this panel as the target they report to. Init
 * resets what the last level left, loads the pictures, turns them into a list of areas to find and
 * starts play with that count, from which the progress bar is drawn. If the pictures fail to load,
 * the life is given back and the map reopens. Closing empties the layers that the next Init fills
 * again, so each level must end through OnClickedCloseBtn.
 */
#include "events/puzzles/spot/DifferentPanel.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/ConfigMgr.h"
#include "core/UtilTools.h"
#include "engine/AssetBundle.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/puzzles/spot/SpotBundle.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

using engine::Node;
using engine::Vec3;

// The bar's left edge. Segments and dividers are both placed from it in ProgressInit, which keeps
// them aligned.
constexpr float kBarLeft = -251;
constexpr float kBarHeight = 34;

engine::Image* ImageOf(Node* n) { return n ? n->GetComponent<engine::Image>() : nullptr; }

}  // namespace

// Built once and shared by all instances. The two Tip entries bind no member, because AwakeInit
// finds those nodes by name below each picture.
const PartTable<DifferentPanel>& DifferentPanel::Parts() {
    using P = DifferentPanel;
    using engine::Text;
    static const PartTable<P> table(
        "DifferentPanel",
        {ComponentPart<Text>("bg/top/LifeText", &P::LifeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeTimeBg/TimeText", &P::TimeText, PartKind::Text),
         ComponentPart<Text>("bg/top/PointText", &P::PointText, PartKind::Text),
         ComponentPart<Text>("bg/top/DownTimeText", &P::DownTimeText, PartKind::Text),
         ComponentPart<Text>("bg/bottom/help/HelpText", &P::HelpText, PartKind::Text),
         NodePart("bg/top/LifeTimeBg", &P::LifeTimeBg), NodePart("bg/top/LifeAdd", &P::LifeAdd),
         NodePart("bg/top/LifeBtn", &P::LifeBtn), NodePart("bg/top/LifeIcon", &P::LifeIcon),
         NodePart("bg/bottom", &P::Bottom), NodePart("bg/bottom/help", &P::HelpBtn),
         NodePart("bg/bottom/help/HelpAdd", &P::HelpAdd), NodePart("bg/bottom/help/HelpIcon", &P::HelpIcon),
         NodePart("bg/bottom/progress/IconContent", &P::ProgressIconContent),
         NodePart("bg/bottom/progress/IconContent/Item", &P::ProgressIconItem),
         NodePart("bg/bottom/progress/BoardContent", &P::ProgressBoardContent),
         NodePart("bg/bottom/progress/BoardItem", &P::ProgressBoardItem), NodePart("Warn", &P::Warn),
         NodePart("bg/Frame", &P::Frame), NodePart("bg/Frame/Pic1/Icon1", &P::Icon1),
         NodePart("bg/Frame/Pic2/Icon2", &P::Icon2), NodePart("bg/Frame/Pic1/Icon1/Parent", &P::Icon1Parent),
         NodePart("bg/Frame/Pic2/Icon2/Parent", &P::Icon2Parent), NodePart("bg/OtherEffectParent", &P::OtherEffectParent),
         NodePart("bg/EffectParent", &P::EffectParent), NodePart("bg/RightItem", &P::RightItem),
         NodePart("bg/TextParent", &P::TextParent), PathPart<P>("bg/Frame/Pic1/Icon1/Tip"),
         PathPart<P>("bg/Frame/Pic2/Icon2/Tip"), ButtonPart("bg/top/QuitBtn", &P::OnClickedQuitBtn),
         ButtonPart("bg/top/LifeBtn", &P::OnClickedAddLiftBtn), ButtonPart("bg/bottom/help", &P::OnClickedHelpBtn)});
    return table;
}

// Falls back to the differences as long as AwakeInit has not set twin_.
const SpotTwin& DifferentPanel::twin() const { return twin_ ? *twin_ : SpotEvent::Different(); }

// Read from the record on each call and not kept, so the answer changes as soon as the record
// moves on. It counts from 0.
int DifferentPanel::Level() const { return SpotEvent::Record(twin()).Level; }

// Parts are bound first, since the loop needs Icon1, Icon2 and Frame, and twin_ is set before the
// loop asks for goods.
void DifferentPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    twin_ = SpotEvent::ByPanel(node()->name());
    pool_ = EventPool::Of(*node());
    NodeLookup::Show(RightItem, false);
    Node* pictures[] = {Icon1, Icon2};
    for (size_t i = 0; i < 2; ++i) {
        Node* picture = pictures[i];
        if (!picture) continue;
        DifferentEvent* handler = picture->GetComponent<DifferentEvent>();
        // A handler already on the picture is reused; a second one would handle the same touches
        // twice.
        if (!handler) handler = picture->AddComponent<DifferentEvent>();
        handler->Script = this;
        handler->Rect = Frame;
        handler->Index = static_cast<int>(i);
        handler->Tip = picture->Find("Tip");
        handler->RightMarkParent = picture->Find("Right");
        handler->ErrorMarkParent = picture->Find("Error");
        // The goods use their own touch region, can't zoom in because Most is 1, and drop a press
        // in progress when input goes off. Their handlers start switched off.
        if (twin().goods) {
            handler->shape = {357, {-27, 511}, {-579, -41}, true};
            handler->Most = 1;
            handler->IsUpdate = false;
        }
        EventScript[i] = handler;
    }
}

void DifferentPanel::Init(const std::any&) {
    NodeLookup::Show(Warn, false);
    IsFlicker = false;
    // A tween left from the last level would go on changing the scale after the reset, so it is
    // stopped first. The help icon below is treated the same way.
    if (DownTimeText) {
        engine::Tweens::Kill(DownTimeText->node());
        DownTimeText->node()->SetLocalScale(Vec3::One());
    }
    // The differences take touches at once. The goods stay off here, and SetEventUpdate is called
    // from the ShowAni callback below.
    Touch(!twin().goods);
    if (HelpIcon) {
        engine::Tweens::Kill(HelpIcon);
        HelpIcon->SetLocalScale({kHelpScale, kHelpScale, kHelpScale});
    }
    // The first countdown call only updates the lives and sets ticking_; from the second on the
    // level's time runs too. Even if StartOn calls back at once, UpdateDownTime can't run before
    // play has started.
    ticking_ = false;
    Countdown::StartOn(*this, [this] {
        UpdateCall();
        if (ticking_) UpdateDownTime();
        ticking_ = true;
    });
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    const bool goods = twin().goods;
    ShowAni([self, goods] {
        DifferentPanel* panel = self.get();
        if (!panel) return;
        if (goods) return panel->SetEventUpdate();
        if (CanvasMgr* mgr = panel->canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
    });
    // Leaves before play.Start, so a level that can't be shown never begins.
    if (!IconInit()) return GiveUpLevel();
    // Must follow IconInit: for the goods the areas are measured from the nodes it has just
    // placed.
    const int areas = static_cast<int>(Areas(false).size());
    IsUpdate = true;
    // Has to come before ProgressInit, which reads play.Areas and play.FindList.
    play.Start(areas);
    RefreshDownTime();
    HelpInit();
    PointTextInit();
    ProgressInit();
    StopWarnAnimation();
    if (LifeIcon) LifeIcon->SetLocalScale({kLifeScale, kLifeScale, kLifeScale});
    HideTrailingEffect();
    HideCirEffect();
    if (goods)
        if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
}

// A level whose pictures cannot show goes back to the map with its life.
void DifferentPanel::GiveUpLevel() {
    engine::Log::Warning(node()->name(), ": level ", Level(), " cannot be shown; back to the map");
    // Returns the life that DifferentMapPanel::OnClickedJumpBtn took for this level, and saves
    // before the panels change.
    SpotEvent::Record(twin()).Life += 1;
    PlayerDataManager::Save();
    // Fetched before the close, because ShowMap still needs it afterwards.
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (mgr) SpotEvent::ShowMap(*mgr, twin());
}

// Returns false when the bundle, an image or a sprite is missing, when the differences have no
// entry for the level, or when nothing is left to find. Init then gives the level up.
bool DifferentPanel::IconInit() {
    const int level = Level();
    const auto bundle = SpotBundle::Get(static_cast<int>(twin().goods ? AssetBundleType::Seek : AssetBundleType::Different));
    if (!bundle) return false;
    const std::string n = std::to_string(level + 1);
    // Level 4 loads "3_5_1" and "3_5_2" for the differences, and "5" for both pictures of the
    // goods.
    const std::string names[] = {twin().goods ? n : "3_" + n + "_1", twin().goods ? n : "3_" + n + "_2"};
    Node* pictures[] = {Icon1, Icon2};
    for (size_t i = 0; i < 2; ++i) {
        engine::Image* image = ImageOf(pictures[i]);
        const auto sprite = SpotBundle::Sprite(*bundle, names[i]);
        if (!image || !sprite) return false;
        image->SetSprite(*sprite);
        image->SetNativeSize();
        // Clears any pan left from the last level; the scale set below clears the zoom.
        pictures[i]->SetLocalPosition({});
        float scale = 1;
        if (twin().goods) {
            // The fit is worked out from the native size, so SetNativeSize has to come first. The
            // handler gets the same size and scale to keep its pan range in step with the picture.
            scale = DifferentRules::FitScale(pictures[i]->size());
            if (EventScript[i]) EventScript[i]->SetSizeAndScale(pictures[i]->size(), scale);
        }
        pictures[i]->SetLocalScale({scale, scale, scale});
    }
    if (twin().goods) PlaceGoods(*bundle, level);
    else if (level >= static_cast<int>(DifferentConfigs::Shipped().areas.List.size()))
        return false;
    return !Areas(false).empty();
}

// Adds the level's goods to Icon2Parent without clearing it, so it relies on OnClickedCloseBtn
// having emptied that layer.
void DifferentPanel::PlaceGoods(engine::AssetBundle& bundle, int level) {
    if (!Icon2Parent) return;
    const std::string n = std::to_string(level + 1);
    const auto layout = SpotBundle::Layout(bundle, n);
    const auto& items = RecordOf(Player().SeekGoodsData).Items;
    if (level < 0 || level >= static_cast<int>(items.size())) return;
    for (const int g : items[static_cast<size_t>(level)].Item) {
        // Goods count from 0 and sprites from 1: good 2 of level 4 uses "5_3" and is placed at
        // layout[2].
        const auto sprite = SpotBundle::Sprite(bundle, n + "_" + std::to_string(g + 1));
        // A good without a place or a sprite is skipped with a warning. The areas are counted from
        // the nodes actually placed, so the number to find shrinks with it.
        if (g < 0 || g >= static_cast<int>(layout.size()) || !sprite) {
            engine::Log::Warning("SeekGoodsPanel: level ", level, " has no good ", g);
            continue;
        }
        Node* icon = engine::Resources::Instantiate("prefab/" + std::string(ConfigMgr::OrdinaryIcon), Icon2Parent);
        if (!icon) continue;
        icon->SetActive(true);
        icon->SetLocalPosition(layout[static_cast<size_t>(g)]);
        icon->SetLocalScale(Vec3::One());
        icon->SetLocalEulerAngles({});
        if (engine::Image* image = ImageOf(icon)) {
            image->SetSprite(*sprite);
            // Areas reads this size to work out the good's region, so it must match the sprite.
            image->SetNativeSize();
        }
    }
}

// For the goods, marks picks the area for drawing a mark instead of the one for testing a hit; the
// differences use one list for both. Area i belongs to child i of Icon2Parent, so removing a child
// shifts the index of each one after it.
std::vector<DifferentEventDataConfig> DifferentPanel::Areas(bool marks) const {
    if (!twin().goods) {
        const auto& list = DifferentConfigs::Shipped().areas.List;
        const int level = Level();
        if (level < 0 || level >= static_cast<int>(list.size())) return {};
        return list[static_cast<size_t>(level)].Items;
    }
    std::vector<DifferentEventDataConfig> areas;
    if (!Icon2Parent) return areas;
    for (int i = 0; i < Icon2Parent->childCount(); ++i) {
        const Node* good = Icon2Parent->GetChild(i);
        const Vec3 at = good->localPosition();
        areas.push_back(marks ? DifferentRules::GoodMarkArea(at.xy(), good->size())
                              : DifferentRules::GoodHitArea(at.xy(), good->size()));
    }
    return areas;
}

void DifferentPanel::PointTextInit() {
    const int level = Level();
    if (twin().goods)
        return NodeLookup::Write(PointText, ExtendTools::ReplaceAll(PanelParts::Text(canvasMgr(), kSeekLevelRow), "|A|",
                                                                    std::to_string(level + 1)));
    // Shows chapter and level counted from 1: chapter 1, level 2 reads "2_3". If PlaceOf finds no
    // place, the text stays as it was.
    if (const auto place = DifferentRules::PlaceOf(DifferentConfigs::Shipped().chapters, level))
        NodeLookup::Write(PointText, std::to_string(place->chapter + 1) + "_" + std::to_string(place->level + 1));
}

// Draws one segment per area and a divider between neighbours, reusing the nodes of earlier
// levels. The test for n below 1 also keeps the width from being divided by zero.
void DifferentPanel::ProgressInit() {
    const int n = play.Areas;
    if (!ProgressIconContent || !ProgressIconItem || n < 1) return;
    const float w = DifferentRules::kBarWidth / static_cast<float>(n);
    while (ProgressIconContent->childCount() < n) Node::Instantiate(*ProgressIconItem, ProgressIconContent);
    // The segment template lies inside IconContent, so it counts as the first segment. The divider
    // template lies outside its content and is hidden at the end instead.
    for (int k = 0; k < ProgressIconContent->childCount(); ++k) {
        Node* segment = ProgressIconContent->GetChild(k);
        // Stops a growth begun in UpdateProgressIcon, which would otherwise overwrite the width
        // set below.
        engine::Tweens::Kill(segment);
        if (k >= n) {
            segment->SetActive(false);
            continue;
        }
        // The last segment is tested before the first, so a level with a single area uses
        // progress_icon_3.
        const char* sprite = k == n - 1 ? "icon/progress_icon_3" : k == 0 ? "icon/progress_icon_1" : "icon/progress_icon_2";
        if (engine::Image* image = ImageOf(segment)) image->SetSprite(sprite);
        segment->SetSizeDelta({w, kBarHeight});
        // Placed by its centre: with a width of 100, segment 0 lies at -201 and segment 1 at -101,
        // with the first divider between them at -151.
        segment->SetLocalPosition({kBarLeft + static_cast<float>(k) * w + w / 2, 0, 0});
        segment->SetLocalScale(Vec3::One());
        segment->SetLocalEulerAngles({});
        // Segments fill by the number found, not by which area was found.
        segment->SetActive(k < static_cast<int>(play.FindList.size()));
    }
    if (!ProgressBoardContent || !ProgressBoardItem) return;
    while (ProgressBoardContent->childCount() < n - 1) Node::Instantiate(*ProgressBoardItem, ProgressBoardContent);
    for (int k = 0; k < ProgressBoardContent->childCount(); ++k) {
        Node* divider = ProgressBoardContent->GetChild(k);
        // There is one divider fewer than segments, so a single area shows none.
        divider->SetActive(k < n - 1);
        divider->SetLocalPosition({kBarLeft + static_cast<float>(k + 1) * w, 0, 0});
        divider->SetLocalScale(Vec3::One());
        divider->SetLocalEulerAngles({});
    }
    NodeLookup::Show(ProgressBoardItem, false);
}

// Call it after the new find has joined FindList: the third find gives k = 2 and grows the third
// segment. With no finds it does nothing.
void DifferentPanel::UpdateProgressIcon() {
    const int k = static_cast<int>(play.FindList.size()) - 1;
    if (!ProgressIconContent || k < 0 || k >= ProgressIconContent->childCount()) return;
    Node* segment = ProgressIconContent->GetChild(k);
    segment->SetActive(true);
    engine::Tweens::Kill(segment);
    // The full width is read before the segment shrinks to zero, as it is the target the tween
    // grows back to.
    const engine::Vec2 full = segment->size();
    segment->SetSizeDelta({0, full.y});
    engine::Tweens::SizeDelta(segment, full, 0.2f).SetEase(engine::Ease::Linear);
}

// Play is paused and touch switched off before the life panel opens with its flag true.
// SetEventUpdate is passed as the callback, through a handle in case this panel has gone by then.
void DifferentPanel::OnClickedQuitBtn() {
    IsUpdate = false;
    Touch(false);
    HideCirEffect();
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    if (CanvasMgr* mgr = canvasMgr())
        SpotEvent::ShowLife(*mgr, twin(), true, [self] {
            if (DifferentPanel* panel = self.get()) panel->SetEventUpdate();
        });
}

// Pauses like OnClickedQuitBtn but passes false, as the map does when it opens the life panel.
void DifferentPanel::OnClickedAddLiftBtn() {
    IsUpdate = false;
    Touch(false);
    HideCirEffect();
    const engine::Handle<DifferentPanel> self = handle<DifferentPanel>();
    if (CanvasMgr* mgr = canvasMgr())
        SpotEvent::ShowLife(*mgr, twin(), false, [self] {
            if (DifferentPanel* panel = self.get()) panel->SetEventUpdate();
        });
}

// The manager is fetched before closing because the map is opened through it afterwards.
void DifferentPanel::Quit() {
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    if (mgr) SpotEvent::ShowMap(*mgr, twin());
}

void DifferentPanel::OnClickedCloseBtn() {
    CanvasMgr* mgr = canvasMgr();
    // Undoes the sceneRoleStatus(false) that was sent while the level opened.
    if (mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    HideCirEffect();
    // Clears both picture layers, including the goods on Icon2Parent. The loop needs
    // DestroyImmediate: with a delayed destroy childCount would not drop and it would never end.
    for (Node* layer : {Icon1Parent, Icon2Parent})
        if (layer)
            while (layer->childCount() > 0) Node::DestroyImmediate(layer->GetChild(0));
    for (DifferentEvent* h : EventScript)
        if (h) h->Clear();
    // Effects go back to the pool instead of being destroyed. Their tweens are stopped first so
    // they can't move a node its next user has taken, and the loop relies on PutPool taking the
    // node off EffectParent.
    if (EffectParent && pool_)
        while (EffectParent->childCount() > 0) {
            Node* e = EffectParent->GetChild(0);
            engine::Tweens::Kill(e);
            pool_->PutPool(SpotEvent::kTouchEffect, e);
        }
    if (TextParent)
        while (TextParent->childCount() > 0) {
            Node* t = TextParent->GetChild(0);
            engine::Tweens::Kill(t);
            Node::DestroyImmediate(t);
        }
    StopWarnAnimation();
    // The countdown callback captures this, so it has to stop before the base class closes the
    // panel.
    Countdown::StopOn(*this);
    IsUpdate = false;
    BasePanel::OnClickedCloseBtn();
}

}  // namespace game
