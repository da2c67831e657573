/*
 * Loads, builds, runs and clears the board of one level. Init wipes the old board, DataInit checks
 * every file and resource, NodeInit builds the nodes, and the battle starts after the slide-in. A
 * piece sent to a turret holds its slot in List while a flight, then a lid, then the turret hook
 * follow one another by callback. Battle and props are reached only through hooks(), which may be
 * unset and are tested before use. Delayed callbacks hold handles, because the panel can close
 * while they wait.
 */
#include "events/loong/LoongPanel.h"

#include <algorithm>

#include "core/AssetBundleMgr.h"
#include "core/ConfigMgr.h"
#include "core/ExtendTools.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "engine/AssetBundle.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "events/common/EventPool.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongGrid.h"
#include "events/loong/PieceConveyerBelt.h"
#include "events/loong/PieceLid.h"
#include "events/loong/PieceNormal.h"
#include "events/loong/PiecePark.h"
#include "events/loong/TurretLineAnimation.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelParts.h"

namespace game {
namespace {

constexpr const char* kOwner = "LoongPanel";

// Turns handles into pointers, skipping nodes already destroyed and keeping the order. The handle
// list itself is not pruned.
template <class T>
std::vector<T*> Alive(const std::vector<engine::Handle<T>>& list) {
    std::vector<T*> out;
    for (const auto& h : list)
        if (T* p = h.get()) out.push_back(p);
    return out;
}

}  // namespace

LoongPanel::Hooks& LoongPanel::hooks() {
    // One table for every panel instance, filled by LoongModule; wiring it again affects a panel
    // that is already open.
    static Hooks table;
    return table;
}

const PartTable<LoongPanel>& LoongPanel::Parts() {
    using P = LoongPanel;
    using engine::Image;
    using engine::Text;
    // Paths start at the panel's own node. The three video nodes fill VideoList 0 to 2, and
    // VideoInit maps them to the turret slots that follow the open ones.
    static const PartTable<P> table(
        kOwner,
        {NodePart("bg/Map", &P::Map), NodePart("bg/turret/TurretPositionParent", &P::TurretPositionParent),
         NodePart("bg/PrefabParent", &P::PrefabParent), NodePart("bg/ImpactParent", &P::ImpactParent),
         NodePart("bg/AnimationParent", &P::AnimationParent), NodePart("bg/LidParent", &P::LidParent),
         NodePart("bg/TurretPanent", &P::TurretPanent), NodePart("bg/MonsterParent", &P::MonsterParent),
         NodePart("bg/ShadowParent", &P::ShadowParent), NodePart("bg/BulletParent", &P::BulletParent),
         NodePart("bg/EffectParent", &P::EffectParent), ComponentPart<Image>("bg/BgTop", &P::BgTop, PartKind::Image),
         ComponentPart<Image>("bg/BgBottom", &P::BgBottom, PartKind::Image),
         ComponentPart<Text>("bg/content/LevelText", &P::LevelText, PartKind::Text),
         ComponentPart<Text>("bg/content/ProgressText", &P::ProgressText, PartKind::Text), NodePart("bg/Role", &P::Role),
         NodePart("Bottom", &P::Bottom), NodePart("Top", &P::Top),
         ComponentPart<Text>("bg/content/FullTimeText", &P::FullTimeText, PartKind::Text),
         ComponentPart<Text>("bg/content/SpeedupTimeText", &P::SpeedupTimeText, PartKind::Text),
         ComponentPart<Text>("bg/content/MonsterTimeText", &P::MonsterTimeText, PartKind::Text),
         NodePart("RedMask", &P::RedMask), PathPart<P>("bg/turret"), PathPart<P>("bg/content"),
         PathPart<P>("Bottom/IconList0"), PathPart<P>("Bottom/IconList1"), PathPart<P>("Bottom/IconList2"),
         PathPart<P>("Bottom/IconList3"),
         SlotPart("bg/turret/video1", &P::VideoList, 0, &P::OnClickedUnlockBtn),
         SlotPart("bg/turret/video2", &P::VideoList, 1, &P::OnClickedUnlockBtn),
         SlotPart("bg/turret/video3", &P::VideoList, 2, &P::OnClickedUnlockBtn),
         ButtonPart("PauseBtn", &P::OnClickedPauseBtn), ButtonPart("CloseBtn", &P::OnClickedCloseBtn)});
    return table;
}

void LoongPanel::AwakeInit() {
    Parts().Bind(*this, *node());
    // An icon that is not found stays null here, and NodeInit skips it.
    for (size_t i = 0; i < IconList.size(); ++i) IconList[i] = node()->Find("Bottom/IconList" + std::to_string(i));
}

std::shared_ptr<engine::AssetBundle> LoongPanel::Bundle() const {
    return AssetBundleMgr::getInstance().GetAssestBundle(AssetBundleType::Loong);
}

engine::Vec2 LoongPanel::canvasSize() const {
    const CanvasMgr* mgr = canvasMgr();
    const engine::Node* canvas = mgr ? mgr->LoongCanvas : nullptr;
    const engine::Vec2 size = canvas ? canvas->size() : engine::Vec2{};
    // A missing canvas, or one with no height yet, falls back to the design size, so MapsInit does
    // not lay the board out for a height of zero.
    return size.y > 0 ? size : engine::Vec2{750, kDesignHeight};
}

// --- entering a level

void LoongPanel::Init(const std::any&) {
    // Switched back on in OnClickedCloseBtn, which a refused level also goes through.
    if (CanvasMgr* mgr = canvasMgr(); mgr && mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(false);
    if (SoundManager* sound = SoundManager::getInstance()) {
        sound->StopBGM();
        sound->PlaySound(kMusic, 1, -1);
    }
    LoongEvent::Data().Video = {0, 0, 0, 0};
    // Reset before DataInit can set it: the panel may be shown again after a refusal, and
    // LoongEvent::Play reads this flag right after showing it.
    LevelRefused = false;
    // Nodes from an earlier level must go before CreateBoard adds new ones under the same parents.
    ClearBoard();
    // By now LevelFault has closed the panel, so nothing below may run.
    if (!DataInit()) return;
    NodeInit();
    const engine::Handle<LoongPanel> self = handle<LoongPanel>();
    ShowAni([self] {
        if (LoongPanel* panel = self.get()) panel->InitAnimation();
    });
}

std::optional<std::string> LoongPanel::LoadText(const std::string& name, std::string& fault) const {
    const auto bundle = Bundle();
    auto text = bundle ? bundle->LoadText(name) : std::nullopt;
    // Fault is written only on failure and tells a missing file from a missing bundle.
    if (!text) fault = bundle ? "\"" + name + "\" is missing from the bundle" : "the bundle is not loaded";
    return text;
}

// Every file, row and resource is checked before anything is built, so a bad level builds
// nothing at all.
bool LoongPanel::DataInit() {
    LoongData& record = LoongEvent::Data();
    const std::string level = std::to_string(record.Level);
    std::string fault;
    const auto levelText = LoadText(level, fault);
    // LoadText and ReadLevel write to the same fault, so the message below gives the reason of
    // whichever step failed.
    auto data = levelText ? LoongLevel::ReadLevel(*levelText, fault) : std::nullopt;
    if (!data) {
        LevelFault("level file " + level + ": " + fault);
        return false;
    }
    const GameDataMgr* tables = canvasMgr() ? canvasMgr()->GetGameDataMgr() : nullptr;
    const LoongGameConfigsExcelItem* row = tables ? LoongEvent::Row(*tables, record.Level) : nullptr;
    if (!row) {
        LevelFault("no row of LoongGameConfigsExcelData for level " + level);
        return false;
    }
    // The path and the map picture are both chosen by MapsIndex, not by level, so levels with the
    // same MapsIndex share them.
    const std::string pathName = "point" + std::to_string(row->MapsIndex);
    const auto pathText = LoadText(pathName, fault);
    auto path = pathText ? LoongLevel::ReadPath(*pathText, fault) : std::nullopt;
    if (!path) {
        LevelFault("path file " + pathName + ": " + fault);
        return false;
    }
    const auto bundle = Bundle();
    std::vector<std::string> needed = LoongLevel::Resources(*data);
    needed.push_back(LoongEvent::Sprite("map_" + std::to_string(row->MapsIndex)));
    for (const std::string& name : needed) {
        // Names starting with "loong/" are sprites and are looked up among the sprites; the rest
        // are looked up in the bundle, which is known to be loaded because both texts came from
        // it.
        const bool sprite = name.rfind(LoongEvent::kSpritePrefix, 0) == 0;
        if (sprite ? !engine::Resources::SpriteExists(name) : !bundle->Contains(name)) {
            LevelFault("the bundle has no " + name);
            return false;
        }
    }

    // No refusal is possible from here on, so the panel's state is replaced only by a level that
    // passed every check.
    Data = std::move(*data);
    // Slots 0 to 3 are open at the start of each level; slots unlocked by video in an earlier one
    // are locked again.
    UnlockList = {0, 1, 2, 3};
    List.clear();
    GameData = *row;
    SampledData = std::move(*path);
    IsCanAttacked = true;
    FullTime = ModerateTime = SpeedupTime = -1;
    IsPause = IsReduce = IsSpeedup = IsUseRevive = false;
    CollectCount = 0;
    RoleIndex = 0;
    // Walks the path from its entry and keeps the first point that is within kWindowX of the
    // centre and not above kWindowTop. Later points are not looked at, even if the path leaves the
    // window and returns.
    for (size_t i = 0; i < SampledData.List.size(); ++i) {
        const engine::Vec3 p = SampledData.List[i].Position;
        if (p.x >= -kWindowX && p.x <= kWindowX && p.y <= kWindowTop) {
            RangeIndex = static_cast<int>(i);
            break;
        }
    }
    NodeLookup::Write(LevelText, PanelParts::Text(canvasMgr(), kLevelRow) + level);
    PieceList.clear();
    ParkList.clear();
    ConveyerBeltList = nullptr;
    // Cleared only once a level has loaded, so a refused level leaves it as it was. The save below
    // also stores the life Play has just taken.
    record.IsGuide = false;
    PlayerDataManager::Save();
    return true;
}

// A level the bundle cannot build: the board and its canvas close and the town comes back;
// the play that entered it sees LevelRefused and gives its life back.
void LoongPanel::LevelFault(const std::string& why) {
    engine::Log::Error(kOwner, ": level ", LoongEvent::Data().Level, " cannot be played (", why, "); closing");
    // Set before closing. Play returns the life whether it still finds the closed panel with this
    // flag or finds no panel at all.
    LevelRefused = true;
    OnClickedCloseBtn();
}

void LoongPanel::NodeInit() {
    NodeLookup::Show(Top, false);
    for (engine::Node* icon : IconList) {
        if (!icon) continue;
        // A scale tween left running from the last level would overwrite the scale set on the next
        // line.
        engine::Tweens::Kill(icon);
        icon->SetLocalScale({kIconScale, kIconScale, kIconScale});
    }
    // Creation order follows the level's lists, not the screen, so the sort has to come after all
    // pieces, parks and belts exist.
    CreateBoard();
    PrefabParentSortChild();
    MapsInit();
    CollectCount = 0;
    VideoInit();
    // Last on purpose: whatever is plugged in here sees the finished board.
    if (hooks().built) hooks().built(*this);
}

engine::Node* LoongPanel::Create(const std::string& resource, engine::Node* parent) const {
    const auto bundle = Bundle();
    // Returns null when the bundle, the parent or the resource is missing. It logs but does not
    // close the panel; each caller picks its own fallback.
    engine::Node* made = bundle && parent ? bundle->Instantiate(resource, parent) : nullptr;
    if (!made) engine::Log::Error(kOwner, ": the bundle cannot make ", resource);
    return made;
}

void LoongPanel::PlaceCreated(engine::Node* made, engine::Vec3 position) const {
    // Clears whatever scale and rotation the prefab was saved with. The position is local to the
    // node's parent.
    made->SetActive(true);
    made->SetLocalScale({1, 1, 1});
    made->SetLocalEulerAngles({0, 0, 0});
    made->SetLocalPosition(position);
}

void LoongPanel::CreateBoard() {
    // Pieces, parks and belts are initialised with references to the records inside Data, so
    // DataInit must have moved the level in before this runs.
    auto piece = [this](LoongPieceData& record, const char* grid) {
        engine::Node* made = Create(LoongLevel::PieceName(record), PrefabParent);
        auto* normal = made ? made->GetComponent<PieceNormal>() : nullptr;
        if (!normal) return;
        // The letter keeps names apart where both grids use the same index: "u45" is upright cell
        // 45 and "o45" the oblique one.
        made->SetName(grid + std::to_string(record.Index));
        PlaceCreated(made, GetPiecePosition(record.Type, record.Index));
        normal->Init(record, *this, true);
        PieceList.push_back(normal->handle<PieceNormal>());
    };
    for (LoongPieceData& record : Data.UprightList) piece(record, "u");
    for (LoongPieceData& record : Data.ObliqueList) piece(record, "o");
    for (size_t i = 0; i < Data.ParkList.size(); ++i) {
        PieceParkData& record = Data.ParkList[i];
        engine::Node* made = Create("piece_9_1_" + std::to_string(record.Type), PrefabParent);
        auto* park = made ? made->GetComponent<PiecePark>() : nullptr;
        if (!park) continue;
        // Parks are named by their place in the list, not by cell.
        made->SetName("park" + std::to_string(i));
        PlaceCreated(made, GetPiecePosition(record.Type, record.Index));
        park->Init(record, *this);
        ParkList.push_back(park->handle<PiecePark>());
    }
    for (PieceConveyerBeltData& record : Data.ConveyerBeltList) {
        engine::Node* made = Create("piece_10_1_1", PrefabParent);
        auto* belt = made ? made->GetComponent<PieceConveyerBelt>() : nullptr;
        if (!belt) continue;
        made->SetName("belt");
        // Type 4 only selects the upright grid here; the belt stands at a fixed cell whatever the
        // level says.
        PlaceCreated(made, GetPiecePosition(4, PieceConveyerBelt::kCell));
        belt->Init(record, *this);
        // One handle is kept, so if a level lists several belts, Belt() returns the last one
        // built.
        ConveyerBeltList = belt->handle<PieceConveyerBelt>();
    }
}

void LoongPanel::MapsInit() {
    const float h = canvasSize().y;
    const std::string sprite = LoongEvent::Sprite("map_" + std::to_string(GameData ? GameData->MapsIndex : 0));
    NodeLookup::SetIcon(Map, sprite);
    if (Map) Map->SetLocalPosition(SampledData.MapPosition);
    const float mapHeight = Map ? Map->size().y : 0;
    const float mapY = SampledData.MapPosition.y;
    // Distance from the top of the canvas down to the map's lower edge, plus 60, for a map placed
    // by its centre. A canvas 1334 high with a map 600 high at y 300 gives 300 + (667 - 300) + 60
    // = 727.
    const float t = mapHeight / 2 + (h / 2 - mapY) + 60;
    // With t = 727 the top picture fills 727 / 1024, about 0.71, and the bottom one (1334 - 727 -
    // 150) / 1024, about 0.45.
    NodeLookup::Fill(BgTop, t / 1024);
    NodeLookup::Fill(BgBottom, (h - t - 150) / 1024);
    engine::Node* turret = node()->Find("bg/turret");
    engine::Node* content = node()->Find("bg/content");
    // Continues the same example: 667 - 727 - 80 = -140 for the turret row, and the texts sit 81
    // above it at -59.
    if (turret) turret->SetLocalPosition({0, h / 2 - t - 80, 0});
    if (content && turret) content->SetLocalPosition({0, turret->localPosition().y + 81, 0});
}

void LoongPanel::ShowAni(std::function<void()> call) {
    NodeLookup::Show(Bottom, false);
    // Stops a slide that is still running when the panel is shown again, so two tweens do not move
    // the same node.
    engine::Tweens::Kill(node());
    node()->SetLocalPosition({0, kDesignHeight / 2, 0});
    const engine::Handle<LoongPanel> self = handle<LoongPanel>();
    engine::Tweens::LocalMoveY(node(), 0, kShowSeconds).SetEase(engine::Ease::Linear).OnComplete([self, call] {
        LoongPanel* panel = self.get();
        if (!panel) return;
        // Puts the panel exactly at rest before call runs, so code that converts between world and
        // board positions does not see a leftover offset.
        panel->node()->SetLocalPosition({0, 0, 0});
        // Runs before the bottom bar appears, so the start delay in InitAnimation overlaps the
        // bar's slide.
        if (call) call();
        engine::Node* bottom = panel->Bottom;
        if (!bottom) return;
        bottom->SetActive(true);
        engine::Tweens::Kill(bottom);
        // Only y is animated; x and z keep the values the bar already has.
        const engine::Vec3 at = bottom->localPosition();
        bottom->SetLocalPosition({at.x, kBottomFrom, at.z});
        engine::Tweens::LocalMoveY(bottom, kBottomTo, kBottomSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
            LoongPanel* p = self.get();
            if (!p || !p->Bottom) return;
            const engine::Vec3 now = p->Bottom->localPosition();
            p->Bottom->SetLocalPosition({now.x, kBottomTo, now.z});
        });
    });
}

void LoongPanel::InitAnimation() {
    const engine::Handle<LoongPanel> self = handle<LoongPanel>();
    // The timer belongs to this panel, so the UnsetTimeOutAll in OnClickedCloseBtn cancels a start
    // that has not happened yet.
    ExtendTools::SetTimeOut(
        this,
        [self] {
            LoongPanel* panel = self.get();
            if (panel && hooks().start) hooks().start(*panel);
        },
        0.3f);
}

// --- leaving

void LoongPanel::OnClickedCloseBtn() {
    // Battle and props are told first, while the pieces and the panel's lists still exist;
    // ClearBoard then removes them.
    if (hooks().close) hooks().close(*this);
    if (hooks().closeProps) hooks().closeProps(*this);
    ClearBoard();
    ExtendTools::UnsetTimeOutAll(this);
    if (SoundManager* sound = SoundManager::getInstance()) sound->CloseLoopSound(kMusic);
    CanvasMgr* mgr = canvasMgr();
    if (mgr) {
        // The canvas is hidden and the scene role restored before the base class closes the panel,
        // which comes last because everything above still uses it.
        NodeLookup::Show(mgr->LoongCanvas, false);
        if (mgr->hooks().sceneRoleStatus) mgr->hooks().sceneRoleStatus(true);
    }
    BasePanel::OnClickedCloseBtn();
}

void LoongPanel::ClearChildren(engine::Node* parent) {
    if (!parent) return;
    // Takes the first child until none is left, because the child list shrinks while it is being
    // walked.
    while (parent->childCount() > 0) {
        engine::Node* child = parent->GetChild(0);
        const engine::NodeHandle held = child->handle();
        // Pieces and lids get to run their own clean-up, which may already destroy the node; the
        // handle tells whether there is still something to remove.
        if (auto* piece = child->GetComponent<PieceBase>()) piece->GameDestory();
        else if (auto* lid = child->GetComponent<PieceLid>()) lid->GameDestory();
        // Must remove the child at once: with a delayed destroy childCount would not drop and the
        // loop would not end.
        if (engine::Node* still = held.get()) engine::Node::DestroyImmediate(still);
    }
}

// Lids first, so a landing that is cut short still hands its slot on before the rest goes.
void LoongPanel::ClearBoard() {
    ClearChildren(LidParent);
    ClearChildren(AnimationParent);
    ClearChildren(PrefabParent);
    ClearChildren(ShadowParent);
    ClearChildren(ImpactParent);
    // The handles would read as null anyway; clearing them keeps dead entries from piling up from
    // level to level.
    PieceList.clear();
    ParkList.clear();
    ConveyerBeltList = nullptr;
}

// --- geometry and rays

engine::Vec3 LoongPanel::GetPiecePosition(int type, int index) const {
    // Each grid has its own offset in the level file, and the type decides which applies.
    return LoongGrid::Position(type, index, Data.UprightPosition, Data.ObliquePosition);
}

// Uses the upright offset only, so the result means nothing for a piece on the oblique grid.
int LoongPanel::GetPositionChangeIndex(float iy) const { return LoongGrid::Row(iy, Data.UprightPosition.y); }

engine::Vec3 LoongPanel::ToBoard(engine::Vec3 world) const { return node()->InverseTransformPoint(world); }

engine::RayHit2D LoongPanel::CheckPieceStatus(engine::Vec3 p1, engine::Vec3 p2) const {
    // Both ends arrive in board units, but the ray is cast in world space. The length is therefore
    // measured after the conversion, and the ray stops at p2 even when the canvas is scaled.
    const engine::Vec3 a = node()->TransformPoint(p1), b = node()->TransformPoint(p2);
    const engine::Vec2 from{a.x, a.y}, dir{b.x - a.x, b.y - a.y};
    return engine::Physics2D::Get().RayCast(from, dir, dir.Length(), node()->layer());
}

// Same ray as CheckPieceStatus, but returns all the hits along it instead of one.
std::vector<engine::RayHit2D> LoongPanel::CheckAllPieceStatus(engine::Vec3 p1, engine::Vec3 p2) const {
    const engine::Vec3 a = node()->TransformPoint(p1), b = node()->TransformPoint(p2);
    const engine::Vec2 from{a.x, a.y}, dir{b.x - a.x, b.y - a.y};
    return engine::Physics2D::Get().RayCastAll(from, dir, dir.Length(), node()->layer());
}

void LoongPanel::PrefabParentSortChild() {
    if (!PrefabParent) return;
    // The order is collected first, because SetSiblingIndex rearranges the very list being read.
    std::vector<std::pair<engine::Vec3, engine::Node*>> order;
    for (const auto& child : PrefabParent->children()) {
        const engine::Node* icon = child->Find("icon");
        // Sorts by where the icon stands, not the node's origin; a child without an icon counts by
        // its origin alone.
        order.emplace_back(child->localPosition() + (icon ? icon->localPosition() : engine::Vec3{}), child.get());
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        // Higher pieces come first, and at equal height the one further right. Pieces at (0, 100),
        // (50, 40) and (10, 40) get sibling indices 0, 1 and 2.
        return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x > b.first.x;
    });
    for (size_t i = 0; i < order.size(); ++i) order[i].second->SetSiblingIndex(static_cast<int>(i));
}

engine::Node* LoongPanel::GetShadowPrefab(const std::string& sprite, engine::Vec3 world, engine::Vec3 scale,
                                          engine::Vec3 angles) {
    PoolMgr* pool = EventPool::Of(*node());
    engine::Node* shadow = pool ? pool->GetPool(ConfigMgr::OrdinaryIcon) : nullptr;
    // With no pool the result is null, and with no ShadowParent the icon comes back as the pool
    // gave it, not placed; callers must allow for both.
    if (!shadow || !ShadowParent) return shadow;
    shadow->SetActive(true);
    shadow->SetParent(ShadowParent, false);
    // The parent is set first, since the world point has to be turned into that parent's own
    // space.
    shadow->SetLocalPosition(ShadowParent->InverseTransformPoint(world));
    shadow->SetLocalScale(scale);
    shadow->SetLocalEulerAngles(angles);
    NodeLookup::SetIcon(shadow, sprite);
    return shadow;
}

void LoongPanel::CreateConveyerBeltPiece(int ix, int iy, LoongPieceData info) {
    // info is a copy, so the belt's record keeps its Index. Column 3, row 5 gives 3 + 5 * 20 =
    // 103.
    info.Index = ix + iy * LoongGrid::Size(1);
    engine::Node* made = Create(LoongLevel::PieceName(info), PrefabParent);
    auto* piece = made ? made->GetComponent<PieceNormal>() : nullptr;
    if (!piece) return;
    made->SetName("u" + std::to_string(info.Index));
    PlaceCreated(made, GetPiecePosition(info.Type, info.Index));
    piece->Init(info, *this, true);
    // The new piece is added behind the others in the sibling order and needs sorting into its
    // place.
    PrefabParentSortChild();
    // The piece already stands on its final cell; the animation gets a start ix cells along from
    // the belt's cell and that final cell as its end.
    piece->ConveyerBeltAnimation(GetPiecePosition(4, ix + PieceConveyerBelt::kCell), GetPiecePosition(4, info.Index));
    PieceList.push_back(piece->handle<PieceNormal>());
}

// The pointers are good only until something is destroyed, so fetch them afresh rather than
// keeping them.
std::vector<PieceNormal*> LoongPanel::Pieces() const { return Alive(PieceList); }
std::vector<PiecePark*> LoongPanel::Parks() const { return Alive(ParkList); }
PieceConveyerBelt* LoongPanel::Belt() const { return ConveyerBeltList.get(); }

// --- turret slots

int LoongPanel::GetTurretIndex() const {
    // Goes in order of unlocking, not by number. With slots 0, 1, 2, 3 and 5 unlocked and 0 to 3
    // taken, it returns 5; when all are taken the result is -1.
    for (const int slot : UnlockList)
        if (!List.contains(slot)) return slot;
    return -1;
}

// emplace does not overwrite: a slot that is still taken keeps its first piece, so release it
// before using it again.
void LoongPanel::InsertTurret(int index, const LoongPieceData& data) { List.emplace(index, data); }

// Releasing an empty slot does nothing. A flight or lid still on its way to the slot finds no
// entry and stops there.
void LoongPanel::ReleaseTurret(int index) { List.erase(index); }

engine::Vec3 LoongPanel::GetTurretPosition(int index) const {
    // A slot with no position node gives the zero vector, which is also a valid board point, so
    // callers cannot tell the two apart.
    if (!TurretPositionParent || index < 0 || index >= TurretPositionParent->childCount()) return {};
    return ToBoard(TurretPositionParent->GetChild(index)->position());
}

void LoongPanel::VideoInit() {
    for (size_t k = 0; k < VideoList.size(); ++k) {
        engine::Node* video = VideoList[k];
        if (!video) continue;
        engine::Tweens::Kill(video);
        // Undoes what UnlockTurret did in an earlier level: it shrinks the node to nothing, hides
        // it and turns its taps off.
        video->SetLocalScale({1, 1, 1});
        const int slot = static_cast<int>(k) + kOpenSlots;
        // A video shows only while its slot is locked.
        video->SetActive(std::find(UnlockList.begin(), UnlockList.end(), slot) == UnlockList.end());
        if (auto* area = video->GetComponent<engine::Graphic>()) area->SetRaycastTarget(true);
    }
}

// Play waits while the video runs; a video that does not finish leaves it paused for the
// pause panel to resume.
void LoongPanel::OnClickedPauseBtn() {
    if (hooks().pauseBtn) hooks().pauseBtn(*this);
}

void LoongPanel::OnClickedUnlockBtn(int index) {
    GamePause();
    const PlatfromMgr* bridge = PlatfromMgr::getInstance();
    if (!bridge) return;
    const engine::Handle<LoongPanel> self = handle<LoongPanel>();
    // Finishing the video resumes play first and then unlocks. The video outlasts this call, so
    // the panel is looked up again through its handle.
    bridge->ShowVideo(
        [self, index] {
            LoongPanel* panel = self.get();
            if (!panel) return;
            panel->GameResume();
            panel->UnlockTurret(index);
        },
        nullptr);
}

void LoongPanel::UnlockTurret(int index) {
    // index counts the videos, not the slots: video 0 opens the first slot after the open ones. An
    // index out of range or a slot already unlocked is ignored, so a repeated call adds no
    // duplicate.
    const int slot = index + kOpenSlots;
    if (index < 0 || slot >= kSlots || std::find(UnlockList.begin(), UnlockList.end(), slot) != UnlockList.end()) return;
    // The slot can be used from this moment; the shrinking below is only for show and is skipped
    // if the node is missing.
    UnlockList.push_back(slot);
    engine::Node* video = static_cast<size_t>(index) < VideoList.size() ? VideoList[static_cast<size_t>(index)] : nullptr;
    if (!video) return;
    // Taps are turned off at once, or the button could start another video while it shrinks.
    if (auto* area = video->GetComponent<engine::Graphic>()) area->SetRaycastTarget(false);
    const engine::NodeHandle held = video->handle();
    engine::Tweens::Scale(video, 0, kUnlockShrink).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (engine::Node* v = held.get()) {
            engine::Tweens::Kill(v);
            v->SetActive(false);
        }
    });
}

void LoongPanel::BuyCheckTurret() {
    // Opens the lowest locked slot without a video, and does nothing when all are open.
    // UnlockTurret takes a video index, hence the subtraction.
    if (GetUnlockCount() > kSlots - 1) return;
    for (int slot = kOpenSlots; slot < kSlots; ++slot)
        if (std::find(UnlockList.begin(), UnlockList.end(), slot) == UnlockList.end()) return UnlockTurret(slot - kOpenSlots);
}

// --- from a piece to a turret

void LoongPanel::CreateTurretLineAnimation(std::vector<engine::Vec3> vlist, std::vector<std::string> slist, int index) {
    engine::Node* made = Create("TurretLineAnimation", AnimationParent);
    auto* flight = made ? made->GetComponent<TurretLineAnimation>() : nullptr;
    // Without the flight the slot would stay taken with no turret, so the chain moves straight on
    // to the landing.
    if (!flight) return TurretLineAnimationFinish(index);
    made->SetActive(true);
    const engine::Handle<LoongPanel> self = handle<LoongPanel>();
    flight->Init(std::move(vlist), std::move(slist), index, [self](int slot) {
        if (LoongPanel* panel = self.get()) panel->TurretLineAnimationFinish(slot);
    });
}

// A revive may have emptied the slot while the piece flew: that landing is dropped.
void LoongPanel::TurretLineAnimationFinish(int index) {
    const auto it = List.find(index);
    if (it == List.end()) return;
    // Colour and size are read from List at landing time, so they describe what holds the slot
    // now, not what it held when the flight began.
    CreatePieceLid(it->second.Color, it->second.Code, index);
}

void LoongPanel::CreatePieceLid(int color, int code, int index) {
    engine::Node* made = Create("PieceLid", LidParent);
    auto* lid = made ? made->GetComponent<PieceLid>() : nullptr;
    // As with the flight, a missing lid must not stop the turret from being made.
    if (!lid) return PieceLidFinish(index);
    // The slot position is in board units and LidParent may have its own offset or scale, so the
    // point goes through world space.
    PlaceCreated(made, LidParent->InverseTransformPoint(node()->TransformPoint(GetTurretPosition(index))));
    const engine::Handle<LoongPanel> self = handle<LoongPanel>();
    lid->Init(color, code, index, [self](int slot) {
        if (LoongPanel* panel = self.get()) panel->PieceLidFinish(slot);
    });
}

void LoongPanel::PieceLidFinish(int index) {
    // Looked up again because the slot may have been released while the lid was playing.
    const auto it = List.find(index);
    if (it == List.end()) return;
    CreateTurret(it->second.Color, index);
}

void LoongPanel::CreateTurret(int color, int index) {
    const auto it = List.find(index);
    // PieceLidFinish calls this only for a taken slot; for any other caller an empty slot falls
    // back to size 3.
    const int code = it == List.end() ? 3 : it->second.Code;
    if (hooks().turret) hooks().turret(*this, color, code, index);
    else engine::Log::Error(kOwner, ": no battle is wired; slot ", index, " gets no turret");
}

void LoongPanel::CreateImpact(engine::Vec3 p) {
    engine::Node* made = Create("Impact", ImpactParent);
    if (!made) return;
    PlaceCreated(made, p);
    // Must follow PlaceCreated, which sets the scale to 1; the impact grows from nothing to 1.5 in
    // 0.1 seconds, then fades in 0.25.
    made->SetLocalScale({0, 0, 0});
    auto* image = made->GetComponent<engine::Image>();
    const engine::NodeHandle held = made->handle();
    // image is a plain pointer to a component of the same node, so it may be used only after the
    // handle has shown that the node still exists.
    engine::Tweens::Scale(made, 1.5f, 0.1f).SetEase(engine::Ease::Linear).OnComplete([held, image] {
        engine::Node* impact = held.get();
        if (!impact) return;
        impact->SetLocalScale({1.5f, 1.5f, 1.5f});
        // With nothing to fade, the node goes as soon as it has grown.
        if (!image) return engine::Node::Destroy(impact);
        image->SetColor({1, 1, 1, 1});
        engine::Tweens::Fade(image, 0, 0.25f).SetEase(engine::Ease::Linear).OnComplete([held, image] {
            if (engine::Node* done = held.get()) {
                image->SetColor({1, 1, 1, 1});
                engine::Node::Destroy(done);
            }
        });
    });
}

// --- play state

void LoongPanel::GamePause() {
    // Both flags are set before the hook runs, so the battle already sees a paused board. Calls do
    // not nest: one GameResume ends any number of pauses.
    IsPause = true;
    IsCanAttacked = false;
    if (hooks().pause) hooks().pause(*this);
}

void LoongPanel::GameResume() {
    IsPause = false;
    IsCanAttacked = true;
    // The hook may start a waiting retreat instead of resuming the battle, so a caller should not
    // assume that the battle moves on at once.
    if (hooks().resume) hooks().resume(*this);
}

void LoongPanel::CheckPark() {
    // Parks() returns its own list, so changes to ParkList while the parks release pieces do not
    // disturb the loop.
    for (PiecePark* park : Parks()) park->CheckCreatePiece();
}

void LoongPanel::PieceCheckGuide() {
    if (hooks().guide) hooks().guide(*this);
}

void LoongPanel::ReducePrefabCanvas(int count, int color, engine::Vec3 world) {
    // Without a hook the strike is dropped and only logged; nothing is kept to be fired later.
    if (hooks().reduce) hooks().reduce(*this, count, color, world);
    else engine::Log::Error(kOwner, ": no Reduce strike is wired; ", count, " shots are lost");
}

}  // namespace game
