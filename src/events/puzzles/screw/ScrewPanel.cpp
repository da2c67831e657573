/*
 * Runs one attempt after another: takes a life, reads the level, builds its layers of plates and
 * settles the win or the loss. AwakeInit has to come before Init, which relies on the bound nodes
 * and the pool. Init clears the last stack and goes through ItemsInit, DataInit and PrefabInit,
 * while the boxes follow in the callback of the opening animation. Taps and landings change the
 * counts in board, CheckFinish turns these into Success or Fail, and a win leads back into Init
 * for the next level.
 */
#include "events/puzzles/screw/ScrewPanel.h"

#include <algorithm>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewNail.h"
#include "events/puzzles/screw/ScrewPiece.h"
#include "events/puzzles/common/TripleConfigs.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/Countdown.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

// The order is the index into the Prop arrays, and the names are pieces of the node paths that
// AwakeInit builds: index 1 gives bg/props/HammerBtn/HammerAdd.
constexpr const char* kPropNames[] = {"Hole", "Hammer", "Box"};

}  // namespace

const PartTable<ScrewPanel>& ScrewPanel::Parts() {
    using P = ScrewPanel;
    using engine::Text;
    // Built once, on the first call, and then shared. The PathPart entries name no member;
    // AwakeInit looks those nodes up itself and puts them into the Prop arrays.
    static const PartTable<P> table(
        "ScrewPanel",
        {ComponentPart<Text>("bg/top/LifeText", &P::LifeText, PartKind::Text),
         ComponentPart<Text>("bg/top/LifeTimeBg/LifeTimeText", &P::LifeTimeText, PartKind::Text),
         NodePart("bg/top/LifeTimeBg", &P::LifeTimeBg), NodePart("bg/top/LifeIcon", &P::LifeIcon),
         NodePart("bg/top/LifeAdd", &P::LifeAdd), NodePart("bg/top/LifeBtn", &P::LifeBtn),
         PathPart<P>("bg/props/HoleBtn/HoleAdd"), PathPart<P>("bg/props/HammerBtn/HammerAdd"),
         PathPart<P>("bg/props/BoxBtn/BoxAdd"), PathPart<P>("bg/props/HoleBtn/HoleCountObj"),
         PathPart<P>("bg/props/HammerBtn/HammerCountObj"), PathPart<P>("bg/props/BoxBtn/BoxCountObj"),
         PathPart<P>("bg/props/HoleBtn/HoleCountObj/HoleCountText", PartKind::Text),
         PathPart<P>("bg/props/HammerBtn/HammerCountObj/HammerCountText", PartKind::Text),
         PathPart<P>("bg/props/BoxBtn/BoxCountObj/BoxCountText", PartKind::Text), PathPart<P>("bg/props/HoleBtn/HoleIcon"),
         PathPart<P>("bg/props/HammerBtn/HammerIcon"), PathPart<P>("bg/props/BoxBtn/BoxIcon"),
         NodePart("bg/BoxItems", &P::BoxItems), NodePart("bg/HoleItems", &P::HoleItems), NodePart("bg/Items", &P::Items),
         NodePart("bg/LayerParent", &P::LayerParent), NodePart("bg/PrefabParent", &P::PrefabParent),
         NodePart("bg/Hammer", &P::Hammer), ComponentPart<Text>("bg/DescText", &P::DescText, PartKind::Text),
         NodePart("bg/EffectParent", &P::EffectParent),
         ButtonPart("bg/top/LifeBtn", &P::OnClickedAddLifeBtn), ButtonPart("bg/QuitBtn", &P::OnClickedQuitBtn),
         ButtonPart("bg/props/HoleBtn", &P::OnClickedHoleBtn), ButtonPart("bg/props/HammerBtn", &P::OnClickedHammerBtn),
         ButtonPart("bg/props/BoxBtn", &P::OnClickedBoxBtn)});
    return table;
}

void ScrewPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    for (size_t t = 0; t < 3; ++t) {
        const std::string name = kPropNames[t];
        const std::string at = "bg/props/" + name + "Btn/" + name;
        PropAdd[t] = node()->Find(at + "Add");
        PropCountObj[t] = node()->Find(at + "CountObj");
        PropCountText[t] = NodeLookup::TextAt(*node(), at + "CountObj/" + name + "CountText", "ScrewPanel");
        PropIcon[t] = node()->Find(at + "Icon");
    }
    // The layers are registered before any nail exists, since ScrewNail::Init puts its node on one
    // of them.
    ScrewEvent::RegisterLayers();
    DefaultMaterial = engine::Material::Shared(ScrewEvent::kDefaultMaterial);
    GrayMaterial = engine::Material::Shared(ScrewEvent::kGrayMaterial);
    pool_ = EventPool::Of(*node());
    if (pool_) {
        pool_->CreatePool(ConfigMgr::ScrewNail, kPoolSize);
        pool_->CreatePool(ConfigMgr::ScrewMask, 8);
    }
    NodeLookup::Write(DescText, PanelParts::Text(canvasMgr(), kDescRow));
    // A loop count of -1 gives the pulse no end of its own; Init only hides the node.
    if (DescText)
        engine::Tweens::Scale(DescText->node(), 1.05f, 0.6f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// Falls back to 1080 x 1920 when there is no canvas manager or its height is still zero. Boxes are
// placed at half the height less 328, so a zero height would put them at -328, below the centre.
engine::Vec2 ScrewPanel::canvasSize() const {
    const CanvasMgr* mgr = canvasMgr();
    const engine::Vec2 size = mgr ? mgr->GetCanvasSize() : engine::Vec2{};
    return size.y > 0 ? size : engine::Vec2{1080, 1920};
}

engine::Vec3 ScrewPanel::Local(engine::Vec3 world) const { return node()->InverseTransformPoint(world); }

// Gives null when the parent is not bound or has too few children, so callers test the result. The
// index must be 0 or more.
engine::Node* ScrewPanel::BoxItem(int i) const { return BoxItems && i < BoxItems->childCount() ? BoxItems->GetChild(i) : nullptr; }

engine::Node* ScrewPanel::HoleItem(int i) const {
    return HoleItems && i < HoleItems->childCount() ? HoleItems->GetChild(i) : nullptr;
}

// --- level start

void ScrewPanel::Init(const std::any&) {
    // Success calls this again on the same panel for the next level, so whatever an attempt
    // changes has to be put back here.
    ScrewData& data = ScrewEvent::Data();
    // The last playable level is ScrewMaxLevel - 1. Winning it raises Level to the limit, and the
    // Init that follows closes the panel here.
    if (data.Level >= ConfigMgr::ScrewMaxLevel) return OnClickedCloseBtn();
    // The callback holds a plain this, so closing the panel has to stop the countdown;
    // OnClickedCloseBtn does that through StopCountDown.
    Countdown::StartOn(*this, [this] { UpdateCall(); });
    if (data.Life <= 0) {
        if (CanvasMgr* mgr = canvasMgr()) mgr->ShowScrewLifePanel(false);
        return OnClickedCloseBtn();
    }
    ClearAll();
    // The life is taken and saved before play begins, so leaving halfway does not bring it back.
    // With 5 lives the attempt starts at 4; a win or a LevelFault makes it 5 again, a loss leaves
    // 4.
    data.Life -= 1;
    PlayerDataManager::Save();
    const engine::Handle<ScrewPanel> self = handle<ScrewPanel>();
    // BoxItemsInit draws a colour from the plates on show and GuideInit looks for a nail, so both
    // need the stack that PrefabInit builds further down. BoxItemsInit goes first because it reads
    // IsGuide, which GuideInit clears.
    ShowAni([self] {
        if (ScrewPanel* panel = self.get()) {
            panel->BoxItemsInit();
            panel->GuideInit();
        }
    });
    Data = {};
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
    // PrefabInit adds to the counts in board instead of setting them, so they must start from a
    // fresh board.
    board.Reset();
    for (int i = 0; i < ScrewBoard::kBoxes; ++i) NodeLookup::Show(BoxItem(i), false);
    NodeLookup::Show(DescText ? DescText->node() : nullptr, false);
    data.Video = {0, 0, 0};
    if (Hammer) {
        engine::Tweens::Kill(Hammer);
        Hammer->SetLocalEulerAngles({0, 0, 0});
        Hammer->SetActive(false);
    }
    ClearAll();
    if (LifeIcon) {
        // A scale tween still running would overwrite the size set on the next line.
        engine::Tweens::Kill(LifeIcon);
        LifeIcon->SetLocalScale({kLifeIconScale, kLifeIconScale, kLifeIconScale});
    }
    for (int type = 0; type < 3; ++type) PropInit(type);
    HoleItemsInit();
    ItemsInit();
    // On failure LevelFault has already returned the life and closed the panel, so nothing more
    // may be built.
    if (!DataInit()) return;
    PrefabInit();
}

// A level that cannot be played costs nothing: the life comes back and the board closes.
void ScrewPanel::LevelFault(const std::string& why) {
    engine::Log::Error("ScrewPanel: level ", ScrewEvent::Data().Level, " cannot be played (", why, "); closing");
    ScrewEvent::Data().Life += 1;
    PlayerDataManager::Save();
    OnClickedCloseBtn();
}

bool ScrewPanel::DataInit() {
    const std::string path = ScrewEvent::kLevelPath + std::to_string(ScrewEvent::Data().Level);
    const auto text = engine::Resources::LoadText(path);
    // This text stands when the file cannot be loaded at all; otherwise Read is handed the string
    // to give its own reason.
    std::string fault = "it is missing";
    auto level = text ? ScrewLevel::Read(*text, fault) : std::nullopt;
    if (!level) {
        LevelFault(path + ": " + fault);
        return false;
    }
    Data = std::move(*level);
    return true;
}

void ScrewPanel::PrefabInit() {
    if (!LayerParent) return;
    // The canvas's units are the physics' units: one scale, whatever the screen.
    const float k = std::max(0.0001f, node()->lossyScale().x);
    // At a lossy scale of 0.5 the physics scale is 50 and the gravity -500, so plates fall alike
    // on any canvas size. The floor of 0.0001 keeps both from becoming zero.
    engine::Physics2D::Get().SetScale(100 * k);
    engine::Physics2D::Get().SetGravity({0, -1000 * k});
    // Child i of LayerParent is layer i of the level, and CheckColliderStatus relies on that
    // order. The layers start hidden; SetPrefabStatus at the end decides which of them show.
    for (size_t i = 0; i < Data.List.size(); ++i) {
        engine::Node* layer = LayerParent->AddChild(std::to_string(i + 1));
        layer->SetLocalPosition({0, 0, 0});
        layer->SetLocalScale({1, 1, 1});
        layer->SetLocalEulerAngles({0, 0, 0});
        layer->SetActive(false);
    }
    int index = 0;
    for (size_t i = 0; i < Data.List.size(); ++i) {
        engine::Node* layer = LayerParent->GetChild(static_cast<int>(i));
        for (const ScrewPieceData& plate : Data.List[i].List) {
            const int nails = static_cast<int>(plate.Items.size());
            // Both counts start equal. TargetCount stays as the total for the progress, while
            // NailCount falls as boxes close.
            board.NailCount += nails;
            board.TargetCount += nails;
            const std::string path = ScrewEvent::kPlatePath + std::to_string(plate.Type);
            engine::Node* made = engine::Resources::Instantiate(path, layer);
            auto* piece = made ? made->GetComponent<ScrewPiece>() : nullptr;
            if (!piece) {
                engine::Log::Error("ScrewPanel: no plate template ", path);
                // A node without a ScrewPiece is removed at once, because SetPrefabStatus takes
                // the child count of a layer as its number of plates.
                if (made) engine::Node::DestroyImmediate(made);
                continue;
            }
            made->SetName("plate" + std::to_string(index++));
            piece->Init(plate, static_cast<int>(i), this);
        }
    }
    SetPrefabStatus();
}

// The pointers are a snapshot and must not be kept across ClearPrefab, which destroys the layers.
std::vector<engine::Node*> ScrewPanel::Layers() const {
    std::vector<engine::Node*> layers;
    if (LayerParent)
        for (const auto& child : LayerParent->children()) layers.push_back(child.get());
    return layers;
}

std::vector<ScrewPiece*> ScrewPanel::Plates() const {
    std::vector<ScrewPiece*> plates;
    for (engine::Node* layer : Layers())
        for (const auto& child : layer->children())
            if (auto* piece = child->GetComponent<ScrewPiece>()) plates.push_back(piece);
    return plates;
}

// Works out from the number of plates left in each layer which layers show in colour and which one
// shows in grey as a preview. It paints the coloured ones first and the grey one last, so the grey
// look wins on its layer.
void ScrewPanel::SetPrefabStatus() {
    const std::vector<engine::Node*> layers = Layers();
    std::vector<int> counts;
    for (engine::Node* layer : layers) counts.push_back(layer->childCount());
    const ScrewLayerDisplay display = ScrewLayerDisplay::Of(counts);
    for (int i = static_cast<int>(layers.size()) - 1; i >= 0; --i) {
        engine::Node* layer = layers[static_cast<size_t>(i)];
        if (!display.Shows(i)) {
            layer->SetActive(false);
            continue;
        }
        // A layer that already shows in colour needs no second painting. The layer that was grey
        // until now is active too, but has to be repainted and get its nails back, hence the test
        // against DestoryIndex.
        if (layer->activeSelf() && i != board.DestoryIndex) continue;
        layer->SetActive(true);
        for (const auto& child : layer->children()) {
            auto* piece = child->GetComponent<ScrewPiece>();
            if (!piece) continue;
            NodeLookup::Show(piece->NailParent, true);
            if (piece->Icon && DefaultMaterial) {
                // Each plate gets its own copy, because setting the colour on the shared material
                // would tint every plate that uses it.
                auto own = DefaultMaterial->Clone();
                own->SetColor(ScrewEvent::kColorKey, piece->Data.Color.Color());
                piece->Icon->SetMaterial(own);
                piece->Icon->SetColor(piece->Data.Color.Color());
            }
        }
    }
    if (display.grey < 0) return;
    // Remembered for the next call, which has to repaint this layer once it moves up to full
    // colour.
    board.DestoryIndex = display.grey;
    engine::Node* grey = layers[static_cast<size_t>(display.grey)];
    grey->SetActive(true);
    for (const auto& child : grey->children()) {
        auto* piece = child->GetComponent<ScrewPiece>();
        if (!piece) continue;
        // Hidden nails cannot be tapped, and ShownColours leaves such a plate out when a box
        // colour is drawn.
        NodeLookup::Show(piece->NailParent, false);
        if (!piece->Icon) continue;
        piece->Icon->SetMaterial(GrayMaterial);
        piece->Icon->SetColor(kGreyTint);  // the window draws tints, not shaders
    }
}

// Tells whether a nail is free: true when no live plate in a higher layer overlaps its circle. For
// a nail in layer 1 of 4, layers 2 and 3 are searched; for one in the top layer the loop does not
// run and the answer is true.
bool ScrewPanel::CheckColliderStatus(const engine::Collider2D& nail, int layer) const {
    const std::vector<engine::Node*> layers = Layers();
    for (size_t i = static_cast<size_t>(std::max(0, layer + 1)); i < layers.size(); ++i)
        for (const auto& child : layers[i]->children()) {
            const auto* piece = child->GetComponent<ScrewPiece>();
            // Plates marked as destroyed, hidden or without a collider do not cover anything, even
            // while their node still exists.
            if (!piece || piece->IsDestroy || !child->activeInHierarchy() || !piece->Collider2D) continue;
            if (engine::Physics2D::Get().Overlap(nail, *piece->Collider2D)) return false;
        }
    return true;
}

// --- the stack, flights and effects cleared

void ScrewPanel::ClearPrefab() {
    if (!LayerParent) return;
    // The loops take child 0 until none is left, which works only because DestroyImmediate removes
    // the node at once.
    while (LayerParent->childCount() > 0) {
        engine::Node* layer = LayerParent->GetChild(0);
        while (layer->childCount() > 0) {
            engine::Node* plate = layer->GetChild(0);
            // The nails go back to the pool before their plate is destroyed; otherwise they would
            // be lost with it.
            if (auto* piece = plate->GetComponent<ScrewPiece>())
                for (ScrewNail* nail : piece->Nails())
                    if (pool_) pool_->PutPool(ConfigMgr::ScrewNail, nail->node());
            engine::Node::DestroyImmediate(plate);
        }
        engine::Node::DestroyImmediate(layer);
    }
}

// Removes plates, flying screws and effects. Each tween is killed before its node is given back,
// so that an old movement does not go on in the node's next use. The loops count on PutPool taking
// the node out of its parent.
void ScrewPanel::ClearAll() {
    ClearPrefab();
    if (PrefabParent)
        while (PrefabParent->childCount() > 0) {
            engine::Node* flight = PrefabParent->GetChild(0);
            engine::Tweens::Kill(flight);
            if (pool_) pool_->PutPool(ConfigMgr::ScrewMask, flight);
            else engine::Node::DestroyImmediate(flight);
        }
    if (EffectParent)
        while (EffectParent->childCount() > 0) {
            engine::Node* effect = EffectParent->GetChild(0);
            engine::Tweens::Kill(effect);
            if (pool_) pool_->PutPool(ConfigMgr::ScrewEffect, effect);
            else engine::Node::DestroyImmediate(effect);
        }
}

// Fills the row of level markers and picks out the one for the current level, whose bar and text
// UpdateProgress changes during play. Both pointers become null when that marker is missing, and
// the writes to the bar test for it.
void ScrewPanel::ItemsInit() {
    if (!Items) return;
    const ScrewPath path = ScrewPath::Of(ScrewEvent::Data().Level, ConfigMgr::ScrewMaxLevel);
    for (int k = 0; k < ScrewPath::kNodes && k < Items->childCount(); ++k)
        ItemInit(Items->GetChild(k), path.numbers[static_cast<size_t>(k)], path.complete[static_cast<size_t>(k)],
                 k == ScrewPath::kNodes - 1);
    engine::Node* current = path.current < Items->childCount() ? Items->GetChild(path.current) : nullptr;
    progressBar_ = current ? current->Find("progressTop") : nullptr;
    progressText_ = current ? NodeLookup::TextAt(*current, "progress", "ScrewPanel") : nullptr;
    NodeLookup::Write(progressText_, "0%");
    if (progressBar_) progressBar_->SetSize({0, 30});
    // The full bar width for this level; UpdateProgress needs it to turn the share of placed
    // screws into a width.
    distance_ = path.Distance;
}

// A finished level shows its bar at full width, 100% and no spots. An unfinished one shows spot1
// only, or all three spots when it is the last marker, and hides its progress text.
void ScrewPanel::ItemInit(engine::Node* item, int number, bool complete, bool last) {
    NodeLookup::Show(item->Find("bottom"), complete);
    if (engine::Node* bar = item->Find("progressTop")) {
        bar->SetSize({last ? ScrewPath::kLastWidth : ScrewPath::kWidth, 30});
        bar->SetActive(complete);
    }
    for (int s = 1; s <= 3; ++s)
        NodeLookup::Show(item->Find("spot" + std::to_string(s)), !complete && (s == 1 || last));
    NodeLookup::SetIcon(item->Find("icon"), complete ? "icon/castle_update_1" : "icon/castle_update_2");
    engine::Text* level = NodeLookup::TextAt(*item, "level", "ScrewPanel");
    NodeLookup::Write(level, number);
    engine::Text* progress = NodeLookup::TextAt(*item, "progress", "ScrewPanel");
    NodeLookup::Write(progress, complete ? "100%" : "0%");
    NodeLookup::Show(progress ? progress->node() : nullptr, complete);
}

void ScrewPanel::UpdateProgress() {
    // CompleteCount goes up with each tap, so the bar moves when the screw leaves the plate and
    // not when it lands.
    const auto [percent, width] = ScrewPath::Progress(board.CompleteCount, board.TargetCount, distance_);
    NodeLookup::Write(progressText_, std::to_string(percent) + "%");
    if (progressBar_) progressBar_->SetSize({width, 30});
}

// --- the end of an attempt

void ScrewPanel::CheckFinish() {
    // Called when a flight has landed or a new box is in place, so the result panel does not cut
    // off the last movement.
    switch (board.CheckFinish()) {
        case ScrewBoard::End::Win: return Success();
        case ScrewBoard::End::Fail: return Fail();
        case ScrewBoard::End::None: return;
    }
}

void ScrewPanel::Success() {
    // The tweens are killed first, so a box still sliding or growing does not go on moving behind
    // the reward panel.
    for (int i = 0; i < ScrewBoard::kBoxes; ++i)
        if (engine::Node* box = BoxItem(i)) {
            engine::Tweens::Kill(box);
            box->SetActive(false);
        }
    board.IsFinish = true;
    ScrewData& data = ScrewEvent::Data();
    const TripleItemConfigs* row = ScrewEvent::Rewards().Row(data.Level);
    // A missing row costs the player only the reward: the list is empty, but the level still
    // counts as won.
    if (!row) engine::Log::Error("ScrewPanel: the reward table has no row for level ", data.Level);
    const std::vector<CommodityItem> rewards = row ? row->Reward : std::vector<CommodityItem>{};
    data.Level += 1;
    // A win gives its life back in the save that records it, so a quit on the reward panel
    // costs nothing; the next level takes one again.
    data.Life += 1;
    // The rewards are added before the save, so level, life and rewards are stored together.
    UtilTools::getInstance().GetRewardList(rewards);
    PlayerDataManager::Save();
    const engine::Handle<ScrewPanel> self = handle<ScrewPanel>();
    // Runs once the reward panel is done with, or at once if there is no canvas manager. The panel
    // may be gone by then, so it is reached through a handle; the event is sent either way.
    auto next = [self] {
        // Level has already been raised, so a win on level 4 sends the number 5.
        if (const PlatfromMgr* bridge = PlatfromMgr::getInstance())
            bridge->SendUmengEvent(kActivityPrefix<Activity::Screw> + std::to_string(ScrewEvent::Data().Level));
        if (ScrewPanel* panel = self.get()) panel->Init({});
    };
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowGetPiecePanel(rewards, next, kRewardTitleRow);
    else next();
}

// The board decides whether this loss is final, and the finish panel is told so.
void ScrewPanel::Fail() {
    const bool final = board.Fail();
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowScrewFinishPanel(final);
}

void ScrewPanel::Revive() {
    // The board changes first; then the holes in use are all given the empty picture to match it.
    board.Revive();
    for (int i = 0; i < board.HolesInUse(); ++i) NodeLookup::SetIcon(HoleItem(i), ScrewEvent::Sprite(-1, 1));
}

void ScrewPanel::OnClickedCloseBtn() {
    // Also the way out for the early returns in Init and for LevelFault. The panel's own nodes and
    // countdown are dealt with first and the base class closes last; sceneRoleStatus(true) undoes
    // the false that Init set.
    ClearAll();
    StopCountDown();
    if (CanvasMgr* mgr = canvasMgr()) {
        if (mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
        mgr->RemoveBulletBox(ScrewEvent::kBoardPanel);
    }
    BasePanel::OnClickedCloseBtn();
}

// --- guides

void ScrewPanel::ShowGuide(int step, engine::Vec3 at, bool place) {
    CanvasMgr* mgr = canvasMgr();
    // The step is a zero-based index, so step 128 needs at least 129 rows; with fewer, no guide
    // appears.
    if (!mgr || step >= static_cast<int>(mgr->GuideData.List.size())) return;
    // A reference, so a position set below stays in the shared guide data after the call.
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(step)];
    if (place) {
        row.Position = {at.x, at.y};
        row.FingerPosition = at;
    }
    mgr->ShowGuidePanel(step, row);
}

// Points the finger at the first nail found, searching from the top layer down, because nails
// there have the fewest plates above them. The flag is cleared only when a nail is found, so an
// empty stack leaves the guide for a later attempt.
void ScrewPanel::GuideInit() {
    ScrewData& data = ScrewEvent::Data();
    if (!data.IsGuide) return;
    const std::vector<engine::Node*> layers = Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        for (const auto& child : (*it)->children()) {
            const auto* piece = child->GetComponent<ScrewPiece>();
            const std::vector<ScrewNail*> nails = piece ? piece->Nails() : std::vector<ScrewNail*>{};
            if (nails.empty()) continue;
            data.IsGuide = false;
            ShowGuide(kGuideStep, Local(nails.front()->node()->position()), true);
            return;
        }
}

// Called after each box change, but the flag in the operate record lets it through once. The step
// keeps the position from its own row, as place is false.
void ScrewPanel::GuideTwoInit() {
    UserOperateData& operate = RecordOf(Player().OperateData);
    if (!operate.screw) return;
    operate.screw = false;
    ShowGuide(kBoxGuideStep, {}, false);
}

// Made afresh for each use. It carries pointers to Life and LifeRecoveryTime in the record, so
// what the bar changes there is changed in the player's data.
PuzzleLifeBar ScrewPanel::LifeBar() const {
    ScrewData& data = ScrewEvent::Data();
    return {LifeText, LifeTimeText, LifeTimeBg, LifeAdd, LifeBtn, LifeIcon, kLifeIconScale, &data.Life,
            &data.LifeRecoveryTime, ScrewEvent::Lives()};
}

void ScrewPanel::UpdateCall() { LifeBar().UpdateCall(); }

void ScrewPanel::StopCountDown() { Countdown::StopOn(*this); }

}  // namespace game
