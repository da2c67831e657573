/*
 * Runs the dressing of one house, from building it out of the bundle to clearing it away. Slots
 * are numbered from 1, and each is placed (in CompleteList), afloat (in the record's Adrift list)
 * or still in the box. Init restores the first two from the record, and a click on the box draws a
 * good from the rest. Delayed steps hang on the panel's own nodes as tweens, so ClosePanel can
 * cancel them before it destroys or pools what the house used.
 */
#include "events/dress/DressMapStatus.h"
#include "events/dress/DressPanel.h"

#include <algorithm>
#include <string>

#include "core/ConfigMgr.h"
#include "core/PoolMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/DressData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventIconFlight.h"
#include "events/common/EventPool.h"
#include "events/dress/DressEvent.h"
#include "events/dress/DressFlight.h"
#include "events/dress/DressHooks.h"
#include "events/dress/DressItem.h"
#include "events/dress/DressRules.h"
#include "events/dress/DressUIButtonAnimation.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using engine::Node;

bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

engine::Image* ImageOf(Node* node) { return node ? node->GetComponent<engine::Image>() : nullptr; }

std::shared_ptr<const engine::SkeletonData> BoxSkeleton() {
    // The file is read and parsed on the first call only. A failure is kept as well: it is logged
    // once, later calls give null, and PlayBox then does nothing.
    static const std::shared_ptr<const engine::SkeletonData> data = [] {
        constexpr const char* kPath = "skeleton/DressBox.json";
        const auto text = engine::Resources::LoadText(kPath);
        auto parsed = text ? engine::SkeletonData::Parse(*text, kPath) : nullptr;
        if (!parsed) engine::Log::Error("DressPanel: no ", kPath, "; the box does not move");
        return parsed;
    }();
    return data;
}

}  // namespace

// The delay is a tween that belongs to the target, so killing the target's tweens also drops the
// call. A null target means the call is never made. Callbacks should hold a handle, as the panel
// may be gone when they run.
void DressPanel::After(Node* target, float seconds, std::function<void()> call) {
    if (!target) return;
    engine::Tweens::Sequence().AppendInterval(seconds).AppendCallback(std::move(call)).SetTarget(target);
}

const PartTable<DressPanel>& DressPanel::Parts() {
    using P = DressPanel;
    using engine::Text;
    static const PartTable<P> table(
        DressHooks::kPanel,
        {ComponentPart<Text>("bg/Top/TimeText", &P::TimeText, PartKind::Text), NodePart("bg/NodeParent", &P::NodeParent),
         NodePart("bg/NodeParent/HouseParent", &P::HouseParent), NodePart("bg/NodeParent/TripleParent", &P::TripleParent),
         ComponentPart<engine::Image>("bg/NodeParent/CirItem", &P::CirItem, PartKind::Image),
         NodePart("bg/GoodsParent", &P::GoodsParent), NodePart("bg/PrefabParent", &P::PrefabParent),
         NodePart("bg/TextParent", &P::TextParent), ComponentPart<engine::Image>("bg/Red", &P::Red, PartKind::Image),
         NodePart("bg/Top/Progress/Rect", &P::Rect), ComponentPart<Text>("bg/Top/Progress/ProgressText", &P::ProgressText, PartKind::Text),
         NodePart("bg/Bottom/Btn", &P::Btn), NodePart("bg/Bottom/Btn/Box", &P::Box), NodePart("bg/Bottom/Btn/Lanunch", &P::Lanunch),
         NodePart("bg/Bottom/Btn/BoxRaycast", &P::BoxRaycast), ButtonPart("bg/Bottom/Btn/BoxRaycast", &P::OnClickedBoxBtn),
         NodePart("bg/Bottom/TipBtn/TipAdd", &P::TipAdd), NodePart("bg/Bottom/TipBtn/TipCountObj", &P::TipCountObj),
         ComponentPart<Text>("bg/Bottom/TipBtn/TipCountObj/TipCountText", &P::TipCountText, PartKind::Text),
         NodePart("bg/Bottom/TipBtn/TipIcon", &P::TipIcon), ButtonPart("bg/Bottom/TipBtn", &P::OnClickedTipBtn),
         NodePart("bg/Bottom/TimeBtn/TimeAdd", &P::TimeAdd), NodePart("bg/Bottom/TimeBtn/TimeCountObj", &P::TimeCountObj),
         ComponentPart<Text>("bg/Bottom/TimeBtn/TimeCountObj/TimeCountText", &P::TimeCountText, PartKind::Text),
         NodePart("bg/Bottom/TimeBtn/TimeIcon", &P::TimeIcon), ButtonPart("bg/Bottom/TimeBtn", &P::OnClickedTimeBtn),
         NodePart("bg/Bottom/HelpBtn/HelpAdd", &P::HelpAdd), NodePart("bg/Bottom/HelpBtn/HelpCountObj", &P::HelpCountObj),
         ComponentPart<Text>("bg/Bottom/HelpBtn/HelpCountObj/HelpCountText", &P::HelpCountText, PartKind::Text),
         NodePart("bg/Bottom/HelpBtn/HelpIcon", &P::HelpIcon), ButtonPart("bg/Bottom/HelpBtn", &P::OnClickedHelpBtn),
         NodePart("bg/ScaleBtn/Amplify", &P::Amplify), NodePart("bg/ScaleBtn/Reduce", &P::Reduce),
         ButtonPart("bg/ScaleBtn", &P::OnClickedScaleBtn), ButtonPart("bg/QuitBtn", &P::OnClickedQuitBtn)});
    return table;
}

void DressPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    IconList = {TipIcon, TimeIcon, HelpIcon};
    if (Box) {
        auto* anim = Box->GetComponent<engine::SkeletonAnimation>();
        // A component already on the node is kept, so one set up in the prefab is not doubled; the
        // same holds for the button and touch components below.
        if (!anim) anim = Box->AddComponent<engine::SkeletonAnimation>();
        if (!anim->data()) anim->SetSkeletonData(BoxSkeleton());
    }
    for (const char* path : {"bg/Bottom/Btn/BoxRaycast", "bg/Bottom/TipBtn", "bg/Bottom/TimeBtn", "bg/Bottom/HelpBtn", "bg/ScaleBtn", "bg/QuitBtn"}) {
        Node* button = node()->Find(path);
        if (!button) continue;
        auto* press = button->GetComponent<DressUIButtonAnimation>();
        if (!press) press = button->AddComponent<DressUIButtonAnimation>();
        press->Script = this;
    }
    if (NodeParent) {
        Touch = NodeParent->GetComponent<DressEvent>();
        if (!Touch) Touch = NodeParent->AddComponent<DressEvent>();
        Touch->Script = this;
    }
}

void DressPanel::Init(const std::any& data) {
    // Delayed calls left from an earlier opening hang on this node and on PrefabParent, and would
    // otherwise act on the new house.
    engine::Tweens::Kill(node());
    const int* house = std::any_cast<int>(&data);
    // Data that is not an int opens house 1.
    HouseIndex = house ? *house : 1;
    if (NodeParent) {
        NodeParent->SetLocalScale({1, 1, 1});
        NodeParent->SetLocalPosition({0, 0, 0});
    }
    IsUpdateNodeParentPosition = true;
    IsRevive = false;
    IsUpdate = false;
    CirIndex = -1;
    engine::Tweens::Kill(PrefabParent);
    for (Node* icon : IconList)
        if (icon) icon->SetLocalScale({1, 1, 1});
    if (CirItem) {
        engine::Tweens::Kill(CirItem);
        CirItem->SetColor(engine::Color::White());
        CirItem->node()->SetActive(false);
    }
    DressData& record = DressHooks::Data();
    // The list grows to at least four counts and is never cut. The first three start again with
    // each house, while the fourth is kept, as DressModule's daily step resets it.
    record.Video.resize(std::max<size_t>(4, record.Video.size()), 0);
    std::fill(record.Video.begin(), record.Video.begin() + 3, 0);
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    // The countdown starts only when the opening animation has ended, so the animation costs the
    // player no time.
    ShowAni([held] {
        if (DressPanel* panel = held.get()) panel->StartCountdown();
    });
    // The panel works on its own copy of the placed slots. It has to be filled before the house,
    // the goods and the box are set up, as all three read it.
    CompleteList = record.CompleteList;
    DowncountTimeCount = record.DowncountTime;
    CountdownInit();
    if (Red) Red->node()->SetActive(false);
    NodeInit();
    // The order matters: goods need the house to check their slots, and the box needs the restored
    // goods to know whether something is left in it.
    CreateHouse();
    GoodsInit();
    BoxInit();
    for (int type = 0; type < 3; ++type) PropInit(type);
    UpdateProgress();
    AmplifyReduceInit();
    if (TimeText) TimeText->node()->SetLocalScale({1, 1, 1});
}

// --- the house

void DressPanel::CreateHouse() {
    const std::string name = "House" + std::to_string(HouseIndex);
    // If this fails House stays null, Slots() gives 0 and BoxInit hides the box.
    House = HouseParent ? DressHooks::Instantiate(name.c_str(), HouseParent) : nullptr;
    if (!House) {
        engine::Log::Error("DressPanel: no ", name, " in the bundle");
        return;
    }
    House->SetLocalPosition({0, 0, 0});
    House->SetLocalScale({DressRules::kHouseScale, DressRules::kHouseScale, DressRules::kHouseScale});
    House->SetLocalEulerAngles({0, 0, 0});
    IconWidth = House->size().x;
    IconHeight = House->size().y;
    // The art follows the record's Level, not HouseIndex. With Level 1, slot 5 looks for the asset
    // 2_5.
    ArtLevel = DressHooks::Data().Level + 1;
    for (int s = 1; s <= Slots(); ++s) {
        Node* slot = Slot(s);
        const bool placed = Has(CompleteList, s);
        slot->SetActive(placed);
        const std::string art = std::to_string(ArtLevel) + "_" + std::to_string(s);
        // A slot without art of its own keeps its plain image.
        if (!DressHooks::BundleHas(art.c_str())) continue;
        if (Node* made = DressHooks::Instantiate(art.c_str(), slot)) {
            made->SetName(art);
            made->SetLocalScale({1, 1, 1});
            made->SetLocalEulerAngles({0, 0, 0});
            made->SetLocalPosition({0, 0, 0});
            // Art for an empty slot is made now too, but kept hidden like the slot.
            made->SetActive(placed);
            // The art stands in for the slot's own image, which would otherwise be drawn along
            // with it.
            if (engine::Image* own = ImageOf(slot); own && placed) own->SetEnabled(false);
        }
    }
}

int DressPanel::Slots() const { return House ? static_cast<int>(House->childCount()) : 0; }

// Slots count from 1 and children from 0, so slot 3 is child 2. Slot 0, a slot past the last or a
// missing house gives null, which lets GoodsInit test saved numbers with it.
Node* DressPanel::Slot(int slot) const {
    if (!House || slot < 1 || slot > Slots()) return nullptr;
    return House->children()[static_cast<size_t>(slot - 1)].get();
}

// Saved goods come back where they floated; a slot already placed, unknown or listed twice is
// dropped from the record instead of floating a second copy.
void DressPanel::GoodsInit() {
    DressData& record = DressHooks::Data();
    // The loop reads a copy because the record's list is emptied and built up again.
    const std::vector<DressAdriftItemData> saved = record.Adrift;
    record.Adrift.clear();
    for (const DressAdriftItemData& entry : saved) {
        const bool known = Slot(entry.Index) && !Has(CompleteList, entry.Index);
        // The search runs over the list being rebuilt; in the saved copy an entry would always
        // match itself.
        const bool twice = std::any_of(record.Adrift.begin(), record.Adrift.end(),
                                       [&](const DressAdriftItemData& e) { return e.Index == entry.Index; });
        if (!known || twice) {
            engine::Log::Warning("DressPanel: the saved good of slot ", entry.Index, " is dropped");
            continue;
        }
        const PlayerVector3 at = entry.Position ? *entry.Position : PlayerVector3{};
        CreateGoods(entry.Index, {at.x, at.y, 0});
    }
}

// Lists the goods resting under GoodsParent. Those still flying out of the box sit under the panel
// itself and are left out.
std::vector<DressItem*> DressPanel::Goods() const {
    std::vector<DressItem*> goods;
    if (!GoodsParent) return goods;
    for (const auto& child : GoodsParent->children())
        if (auto* good = child->GetComponent<DressItem>()) goods.push_back(good);
    return goods;
}

// True while some slot is neither placed nor afloat. With five slots, 1 and 2 placed and 4 afloat,
// slots 3 and 5 are still in the box; with no house there are no slots and the answer is false.
bool DressPanel::GetBoxStatus() const {
    std::vector<int> taken = CompleteList;
    for (const DressAdriftItemData& e : DressHooks::Data().Adrift) taken.push_back(e.Index);
    for (int s = 1; s <= Slots(); ++s)
        if (!Has(taken, s)) return true;
    return false;
}

void DressPanel::PlayBox(const char* clip) const {
    auto* anim = Box ? Box->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // The clip plays once on track 0. A box without a skeleton or without this clip is left as it
    // is.
    if (anim && anim->data() && anim->HasAnimation(clip)) anim->SetAnimation(0, clip, false);
}

void DressPanel::BoxInit() {
    const bool goods = GetBoxStatus();
    NodeLookup::Show(BoxRaycast, goods);
    NodeLookup::Show(Box, goods);
    if (!goods) return;
    PlayBox("stand1");
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    // The wait hangs on the panel's node, so closing the panel before it ends cancels the second
    // clip.
    After(node(), 0.7f, [held] {
        if (DressPanel* panel = held.get()) panel->PlayBox("stand2");
    });
}

void DressPanel::OnClickedBoxBtn() {
    FinishGuide();
    CheckGoods();
}

void DressPanel::CheckGoods() {
    std::vector<int> taken = CompleteList;
    for (const DressAdriftItemData& e : DressHooks::Data().Adrift) taken.push_back(e.Index);
    // Placed and floating slots both count as taken, so a slot is not drawn twice. With none left
    // there is no result, and the click does nothing.
    const auto slot = DressRules::NextGood(Slots(), taken, [](int n) { return engine::Random::Range(0, n); });
    if (!slot) return;
    CreateGoods(*slot, {0, 0, 0});
    // Called after CreateGoods because it asks GetBoxStatus whether anything remains.
    BoxAnimation();
}

void DressPanel::BoxAnimation() {
    const bool goods = GetBoxStatus();
    // After the last good the click area goes at once, while the box stays visible for its closing
    // clips.
    NodeLookup::Show(BoxRaycast, goods);
    PlayBox("stand3");
    const engine::Handle<DressPanel> held = handle<DressPanel>();
    // For an emptied box, stand4 starts after 0.45 seconds and the box is hidden 0.8 seconds
    // later, 1.25 in all. If goods remain when the first wait ends, the box simply stays.
    After(PrefabParent, 0.45f, [held] {
        DressPanel* panel = held.get();
        if (!panel || panel->GetBoxStatus()) return;
        panel->PlayBox("stand4");
        After(panel->node(), 0.8f, [held] {
            if (DressPanel* p = held.get()) NodeLookup::Show(p->Box, false);
        });
    });
}

void DressPanel::OnClickedQuitBtn() {
    CanvasMgr* mgr = canvasMgr();
    OnClickedCloseBtn();
    // None keeps the house in progress, so the player can come back to it; another status would
    // have the map wipe it.
    if (mgr) mgr->ShowDressMapPanel(DressMapStatus::None);
}

void DressPanel::OnClickedCloseBtn() {
    ClosePanel();
    BasePanel::OnClickedCloseBtn();
}

// Leaves the panel ready for the next Init. The house animation is finished first, while the house
// still exists, then timers and tweens stop, and only then are the nodes removed, so that no
// running tween is left on a destroyed node.
void DressPanel::ClosePanel() {
    FinishHouseAnimation();
    IsUpdate = false;
    StopRoutine(countdown_);
    engine::Tweens::Kill(node());
    engine::Tweens::Kill(PrefabParent);
    // Init sets the icons back to full size.
    for (Node* icon : IconList)
        if (icon) icon->SetLocalScale({0.4f, 0.4f, 0.4f});
    if (Red) {
        engine::Tweens::Kill(Red);
        Red->node()->SetActive(false);
    }
    if (TimeText) engine::Tweens::Kill(TimeText->node());
    StopAllRoutines();
    PoolMgr* pool = EventPool::Of(*node());
    const auto clear = [](Node* layer, const std::function<void(Node*)>& each) {
        if (!layer) return;
        // The children are listed first, because destroying or pooling one can change the layer's
        // own list during the loop. Tweens are killed before the node goes.
        std::vector<Node*> children;
        for (const auto& child : layer->children()) children.push_back(child.get());
        for (Node* child : children) {
            engine::Tweens::Kill(child);
            each(child);
        }
    };
    const auto destroy = [](Node* n) { Node::Destroy(n); };
    clear(PrefabParent, destroy);
    // These effects are shared through the pool and go back to it; they are destroyed only when no
    // pool is found.
    clear(TripleParent, [pool](Node* n) {
        if (pool) pool->PutPool(ConfigMgr::TripleEffect, n);
        else Node::Destroy(n);
    });
    clear(HouseParent, destroy);
    clear(GoodsParent, destroy);
    clear(TextParent, destroy);
    // Goods still flying out of the box sit under the panel itself.
    std::vector<Node*> flying;
    // Collected before being destroyed for the same reason as in clear, and picked by component,
    // since the panel's fixed nodes are children here too.
    for (const auto& child : node()->children())
        if (child->GetComponent<DressItem>()) flying.push_back(child.get());
    for (Node* n : flying) {
        engine::Tweens::Kill(n);
        Node::Destroy(n);
    }
    // The house went with HouseParent's children above. Clearing the pointer makes Slots() give 0
    // and Slot() give null instead of reaching a destroyed node.
    House = nullptr;
    if (CirItem) {
        engine::Tweens::Kill(CirItem);
        CirItem->SetColor(engine::Color::White());
    }
}

}  // namespace game
