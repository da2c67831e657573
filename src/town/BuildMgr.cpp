/*
 * Creates the town's sections, limits how many load at once, and keeps a map from item id to the
 * item standing for it. Init requests the fifteen story sections by name; each reports back
 * through CompleteBuild, which frees its slot for the next name waiting. Mission builds go through
 * ReplaceBuildItem and NewBuildItem, rewards through PutUp and SetBuildMgr, and both routes end in
 * the Nodes map. Update uses that map to hand the camera planes to the items, and the story calls
 * use it to reach them.
 */
#include "town/BuildMgr.h"

#include <algorithm>
#include <utility>

#include "core/ConfigMgr.h"
#include "game/GameMgr.h"
#include "core/MissionInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/BuildData.h"
#include "engine/AssetBundle.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "town/BuildItemMgr.h"
#include "town/BuildSection.h"
#include "town/CameraMgr.h"
#include "town/RoleMgr.h"
#include "town/SceneMgr.h"
#include "town/TownBundles.h"
#include "town/TownHooks.h"

namespace game {
namespace {

// One row drives both creation and lookup: the member pointer tells CreateSections where to store
// the section and SectionByName where to read it.
struct SectionRow {
    const char* name;   // the name InsertAsyncBuild takes; empty for the park
    const char* field;  // the scene object holding the section
    engine::Handle<BuildSection> BuildMgr::*member;
    AssetBundleType type;
    // The range is half open, so 6100 belongs to "extend" and not to "scene".
    // BuildSection::CheckFinish replaces the end of the Fourteen section with
    // ConfigMgr::OldMaxBuildItemId.
    int begin, finish;
};

// The sixteen sections and their id ranges.
constexpr SectionRow kSections[] = {
    {"", "ParkSection", &BuildMgr::ParkSection, AssetBundleType::Park_1, 8001, ConfigMgr::MaxParkItemId},
    {"scene", "BuildSection", &BuildMgr::SceneSection, AssetBundleType::Build, 6000, 6100},
    {"extend", "ExtendSection", &BuildMgr::ExtendSection, AssetBundleType::Extend, 6100, 6200},
    {"fill", "FillSection", &BuildMgr::FillSection, AssetBundleType::Fill, 6200, 6300},
    {"new", "NewSection", &BuildMgr::NewSection, AssetBundleType::New, 6300, 6400},
    {"four", "FourSection", &BuildMgr::FourSection, AssetBundleType::Four, 6400, 6500},
    {"five", "FiveSection", &BuildMgr::FiveSection, AssetBundleType::Five, 6500, 6600},
    {"six", "SixSection", &BuildMgr::SixSection, AssetBundleType::Six, 6600, 6700},
    {"seven", "SevenSection", &BuildMgr::SevenSection, AssetBundleType::Seven, 6700, 6800},
    {"eight", "EightSection", &BuildMgr::EightSection, AssetBundleType::Eight, 6800, 6900},
    {"nine", "NineSection", &BuildMgr::NineSection, AssetBundleType::Nine, 6900, 7000},
    {"ten", "TenSection", &BuildMgr::TenSection, AssetBundleType::Ten, 7000, 7100},
    {"eleven", "ElevenSection", &BuildMgr::ElevenSection, AssetBundleType::Eleven, 7100, 7200},
    {"twelve", "TwelveSection", &BuildMgr::TwelveSection, AssetBundleType::Twelve, 7200, 7300},
    {"thirteen", "ThirteenSection", &BuildMgr::ThirteenSection, AssetBundleType::Thirteen, 7300, 7400},
    {"fourteen", "FourteenSection", &BuildMgr::FourteenSection, AssetBundleType::Fourteen, 7400, 7999},
};

int MissionId() { return RecordOf(Player().MissionData).MissionId; }

// Gives null when the MissionInfo hook is not set, so callers test the row before they read it.
const MissionInfoExcelItem* MissionRow(int itemId) {
    const UtilTools& util = UtilTools::getInstance();
    return util.MissionInfo ? util.MissionInfo(itemId) : nullptr;
}

// Jumps without a flight. The z of 0 has no effect, because SetMainCameraPosition puts the camera
// at its own fixed depth.
void MoveCamera(const BuildItemMgr& item) {
    if (CameraMgr* camera = CameraMgr::getInstance())
        camera->SetMainCameraPosition({item.FocusPos.x, item.FocusPos.y, 0}, item.FieldOfView);
}

}  // namespace

void BuildMgr::Awake() {
    Singleton<BuildMgr>::Awake();
    CreateSections();
}

// Only fills in type and range; no loading starts until a section's Init is called, which reads
// these values.
void BuildMgr::CreateSections() {
    engine::Node* holder = node()->AddChild("Sections");
    for (const SectionRow& row : kSections) {
        auto* section = holder->AddChild(row.field)->AddComponent<BuildSection>();
        section->Type = row.type;
        section->BeginIndex = row.begin;
        section->FinishIndex = row.finish;
        this->*row.member = section->handle<BuildSection>();
    }
}

BuildSection* BuildMgr::SectionByName(const std::string& name) const {
    // The park row has an empty name, so without this test an empty name would find the park.
    if (name.empty()) return nullptr;
    for (const SectionRow& row : kSections)
        if (name == row.name) return (this->*row.member).get();
    return nullptr;
}

// If no section finishes during the loop, "scene", "extend", "fill", "new" and "four" take the
// five slots and the other ten names wait in AsyncList. The park is not requested here.
void BuildMgr::Init() {
    for (const char* name : {"scene", "extend", "fill", "new", "four", "five", "six", "seven", "eight", "nine", "ten",
                             "eleven", "twelve", "thirteen", "fourteen"})
        InsertAsyncBuild(name);
}

// Takes a slot before starting the section, so the count is already right if that section reports
// back early. Duplicates are refused only among waiting names.
void BuildMgr::InsertAsyncBuild(const std::string& name) {
    if (AsyncCount < kMaxParallel) {
        AsyncCount += 1;
        StartBuild(name);
    } else if (std::find(AsyncList.begin(), AsyncList.end(), name) == AsyncList.end()) {
        AsyncList.push_back(name);
    }
}

void BuildMgr::StartBuild(const std::string& name) {
    if (const auto it = std::find(AsyncList.begin(), AsyncList.end(), name); it != AsyncList.end()) AsyncList.erase(it);
    if (BuildSection* section = SectionByName(name)) section->Init();
}

// Gives back one slot and offers it to the name that has waited longest. With five running and
// "five" at the front, the count drops to 4, InsertAsyncBuild raises it to 5 again, and StartBuild
// takes "five" off the list.
void BuildMgr::ReduceAsyncBuild(const std::string&) {
    AsyncCount -= 1;
    if (AsyncList.empty()) return;
    const std::string next = AsyncList.front();  // StartBuild erases it from the list
    InsertAsyncBuild(next);
}

// Frees the slot before the early return, since otherwise the waiting sections would never start.
void BuildMgr::CompleteBuild(AssetBundleType type) {
    ReduceAsyncBuild(TownBundles::BundleName(type));
    CompleteCount += 1;
    if (CompleteCount < kLoadedSections) return;
    // Set to the maximum in one step rather than counted up; this is what turns
    // IsBuildLoadComplete() true.
    ComponentItemCount = ConfigMgr::MaxBuildItemId;
    RoleMgr* roles = RoleMgr::getInstance();
    if (roles && roles->node()->activeInHierarchy()) roles->SetRoleDelay();
    if (TownHooks::Get().showMissionButton) TownHooks::Get().showMissionButton();
    GameMgr::getInstance()->SetIsSaveData(true);
}

// The park reports here and not to CompleteBuild, so it neither gives back a loading slot nor adds
// to CompleteCount.
void BuildMgr::ParkCompleteBuild() {
    ParkItemCount = ConfigMgr::MaxParkItemId;
    if (SceneMgr* scene = SceneMgr::getInstance(); scene && scene->Temporary) scene->Temporary->SetActive(false);
}

// The first item registered under an id wins; a later one is ignored and gets no Init call. The
// key alone decides, so an old entry must be erased before a new node can register this way.
void BuildMgr::SetBuildMgr(BuildItemMgr* item) {
    if (!item || Nodes.contains(item->ItemId)) return;
    Nodes[item->ItemId] = item->handle<BuildItemMgr>();
    item->Init(false, nullptr);
}

// The item argument protects a successor: once NewBuildItem has put a new node under an id, a late
// call on behalf of the old node finds a different pointer and leaves the entry alone. An entry
// whose handle has emptied is erased whichever item is given.
void BuildMgr::DeleteBuildItem(int itemId, const BuildItemMgr* item) {
    const auto it = Nodes.find(itemId);
    if (it != Nodes.end() && (!item || !it->second || it->second.get() == item)) Nodes.erase(it);
}

// Null means either that the id is unknown or that the item behind its handle is gone.
BuildItemMgr* BuildMgr::GetBuildItemData(int itemId) const {
    const auto it = Nodes.find(itemId);
    return it == Nodes.end() ? nullptr : it->second.get();
}

// BuildSection passes the index after advancing it, so index is the next id to load. With mission
// 6105 the hook first fires once 6104 has been handled, and again after each later item of that
// section.
void BuildMgr::CheckMission(AssetBundleType type, int index) const {
    if (type == GetAssestBundleType(MissionId()) && index >= MissionId() && TownHooks::Get().showMissionButton)
        TownHooks::Get().showMissionButton();
}

bool BuildMgr::IsBuildLoadComplete() const { return ComponentItemCount >= ConfigMgr::MaxBuildItemId; }

bool BuildMgr::IsParkLoadComplete() const { return ParkItemCount >= ConfigMgr::MaxParkItemId; }

// Maps an id to its section's type by range. Ids below 6100 fall to Build and ids from 7999 up to
// Park_1.
AssetBundleType BuildMgr::GetAssestBundleType(int itemId) {
    if (itemId >= 7999) return AssetBundleType::Park_1;
    if (itemId >= 7400) return AssetBundleType::Fourteen;
    if (itemId < 6100) return AssetBundleType::Build;
    static constexpr AssetBundleType kByHundred[] = {
        AssetBundleType::Extend, AssetBundleType::Fill,   AssetBundleType::New,    AssetBundleType::Four,
        AssetBundleType::Five,   AssetBundleType::Six,    AssetBundleType::Seven,  AssetBundleType::Eight,
        AssetBundleType::Nine,   AssetBundleType::Ten,    AssetBundleType::Eleven, AssetBundleType::Twelve,
        AssetBundleType::Thirteen};
    // The earlier returns leave 6100 to 7399, so the index stays within 0 to 12. For example, 6250
    // gives 150 / 100 = 1, which is Fill, and 7399 gives 12, which is Thirteen.
    return kByHundred[(itemId - 6100) / 100];
}

// Names the bundle to load from, which depends on the skin for park ids. It differs from
// GetAssestBundleType at 7999, which counts as Fourteen here. Without the parkType hook, ids from
// 8000 up use Park_4.
AssetBundleType BuildMgr::BackAssestBundleType(int itemId, int skin) {
    if (itemId < 8000) return itemId == 7999 ? AssetBundleType::Fourteen : GetAssestBundleType(itemId);
    const auto& park = TownBundles::Get().parkType;
    return park ? park(itemId, skin) : AssetBundleType::Park_4;
}

// Instantiates the template named id_skin, such as "6105_2", under this node. It neither registers
// nor initialises the item; callers do both, and must expect null when the bundle, template or
// component is absent.
BuildItemMgr* BuildMgr::PutUp(int itemId, int skin, AssetBundleType type, bool atOrigin) {
    const auto bundle = TownBundles::Acquire(type);
    const std::string name = std::to_string(itemId) + "_" + std::to_string(skin);
    engine::Node* item = bundle && bundle->Contains(name) ? bundle->Instantiate(name, node()) : nullptr;
    if (!item) return nullptr;
    if (atOrigin) {
        item->SetLocalPosition({0, 0, 0});
        item->SetLocalScale({1, 1, 1});
    }
    auto* mgr = item->GetComponent<BuildItemMgr>();
    if (!mgr) {
        engine::Log::Warning("BuildMgr: template ", name, " has no BuildItemMgr");
        engine::Node::Destroy(item);
    }
    return mgr;
}

// Static, so it can be passed as a callback that holds no pointer to this manager.
void BuildMgr::EndBuildPhase() {
    GameMgr::getInstance()->SetIsIngBlack(true);
    if (TownHooks::Get().missionPlotFinish) TownHooks::Get().missionPlotFinish();
}

// Swaps an item to its built look, skin 1. The choice is saved before any animation, so the record
// does not depend on the callbacks running. The camera moves first, then the old item disappears,
// and only its callback makes the new one.
void BuildMgr::ReplaceBuildItem(int itemId) {
    UtilTools::SaveSkinBuildItemData(itemId, 1);
    const AssetBundleType type = BackAssestBundleType(itemId, 1);
    const auto bundle = TownBundles::Acquire(type);
    const auto tmpl = bundle ? bundle->LoadPrefab(std::to_string(itemId) + "_1") : nullptr;
    // The framing is read from the prefab itself, which lets the camera move before the new item
    // exists.
    const BuildItemMgr* framing = tmpl ? tmpl->GetComponent<BuildItemMgr>() : nullptr;
    BuildItemMgr* standing = GetBuildItemData(itemId);
    auto self = handle<BuildMgr>();
    if (framing) {
        MoveCamera(*framing);
        if (!standing) return NewBuildItem(itemId, type);
        return standing->Disappear([self, itemId, type] {
            // The handle is tested because the manager may be gone by the time the disappear
            // callback runs.
            if (self) self->NewBuildItem(itemId, type);
        });
    }
    if (!standing) {
        if (TownHooks::Get().missionPlotFinish) TownHooks::Get().missionPlotFinish();
        return;
    }
    // With no built template but an item standing, that item is framed and removed, and the build
    // phase ends without a successor.
    MoveCamera(*standing);
    standing->Disappear(EndBuildPhase);
}

// Makes the skin 1 node and either shows it at once or lets the player choose a look first. A
// failure still ends the build phase, so whatever waits on it can go on.
void BuildMgr::NewBuildItem(int itemId, AssetBundleType type) {
    const auto bundle = TownBundles::Acquire(type);
    engine::Node* made = bundle ? bundle->Instantiate(std::to_string(itemId) + "_1", node()) : nullptr;
    BuildItemMgr* item = made ? made->GetComponent<BuildItemMgr>() : nullptr;
    if (!item) {
        engine::Log::Warning("BuildMgr: the built look of ", itemId, " cannot be made; the build phase ends");
        return EndBuildPhase();
    }
    // Written directly, because SetBuildMgr would refuse an id that is still in the map.
    Nodes[itemId] = item->handle<BuildItemMgr>();
    const MissionInfoExcelItem* row = MissionRow(itemId);
    // A choice is offered only if the mission row lists skins and CheckNormalItem finds enough of
    // them.
    if (row && !row->Skin.empty() && CheckNormalItem(itemId)) {
        item->Init(false, nullptr);
        // Hidden while the panel is open; BuildItemPlayApperAnimation activates the node again.
        item->node()->SetActive(false);
        if (TownHooks::Get().setMissionEditPanelMaskStatus) TownHooks::Get().setMissionEditPanelMaskStatus(false);
        auto self = handle<BuildMgr>();
        // Looks the item up by id when it runs, so a node swapped in while the panel was open is
        // the one that appears.
        auto afterChoice = [self, itemId] {
            if (self) self->BuildItemPlayApperAnimation(itemId, EndBuildPhase);
        };
        if (TownHooks::Get().showSkinPanel)
            TownHooks::Get().showSkinPanel(false, afterChoice, itemId, {item->FocusPos.x, item->FocusPos.y, 0},
                                           item->FieldOfView);
        return;
    }
    item->Init(true, EndBuildPhase);
}

// True with at least three entries in GetList, or else with at least two SkinGet values below 4.
// With a short GetList, SkinGet {1, 5, 2} passes and {1, 5} does not.
bool BuildMgr::CheckNormalItem(int itemId) {
    if (UtilTools::getInstance().GetBuildItemData(itemId).GetList.size() > 2) return true;
    const MissionInfoExcelItem* row = MissionRow(itemId);
    if (!row) return false;
    return std::count_if(row->SkinGet.begin(), row->SkinGet.end(), [](int g) { return g < 4; }) > 1;
}

void BuildMgr::BuildItemPlayApperAnimation(int itemId, std::function<void()> call) {
    if (BuildItemMgr* item = GetBuildItemData(itemId)) {
        item->node()->SetActive(true);
        return item->BuildItemPlayApperAnimation(std::move(call));
    }
    // The callback runs even when no item stands, so a build phase that waits on it still ends.
    if (call) call();
}

// The reward's Count serves as the skin number here. The standing item is destroyed first, since
// SetBuildMgr ignores an id that is still registered.
void BuildMgr::SpecialRewardBuild(const CommodityItem& reward) {
    if (BuildItemMgr* standing = GetBuildItemData(reward.ItemId)) standing->Destroy();
    BuildItemMgr* item = PutUp(reward.ItemId, reward.Count, BackAssestBundleType(reward.ItemId, reward.Count), true);
    if (!item) return;
    item->Init(true, nullptr);
    SetBuildMgr(item);
}

void BuildMgr::ActivityRewardChangeBuild(int itemId) {
    // Skips story items that the mission has not passed yet. With mission 6105, ids 6105 to 7999
    // return here, while 6104 and 8001 are rebuilt.
    if (MissionId() <= itemId && itemId <= 7999) return;
    if (BuildItemMgr* standing = GetBuildItemData(itemId)) standing->Destroy();
    const int skin = UtilTools::getInstance().GetBuildItemData(itemId).UseId;
    BuildItemMgr* item = PutUp(itemId, skin, BackAssestBundleType(itemId, skin), true);
    if (!item) return;
    item->Init(true, nullptr);
    SetBuildMgr(item);
    if (CameraMgr* camera = CameraMgr::getInstance())
        camera->MainCameraMoveAnimation({item->FocusPos.x, item->FocusPos.y, 0}, item->FieldOfView, 0, nullptr, 0);
}

// Clears the old list before the early return, so nothing is left over from an earlier plot when
// plots are off or the hook is unset. Ids are kept once each, in the hook's order, even if no item
// stands for them.
void BuildMgr::BeginItemHandle(int itemId) {
    PlotItemList.clear();
    const auto& settings = Player().SettingData;
    if (!settings || !settings->Plot || !TownHooks::Get().plotBuildItems) return;
    for (int id : TownHooks::Get().plotBuildItems(itemId))
        if (std::find(PlotItemList.begin(), PlotItemList.end(), id) == PlotItemList.end()) PlotItemList.push_back(id);
    for (int id : PlotItemList)
        if (BuildItemMgr* item = GetBuildItemData(id); item && item->node()->activeInHierarchy()) item->PlotBeginInit();
}

// Reaches each active item in the map, not just those in PlotItemList.
void BuildMgr::PlotPlayFinish() {
    for (auto& [id, item] : Nodes)
        if (item && item->node()->activeInHierarchy()) item->PlotPlayFinish();
    PlotItemList.clear();
}

// Does its work on every fifth frame: counts 1 to 4 return and 5 resets. While IsUpdate is false
// the count keeps growing, so the check can run on the first frame after it is turned back on.
void BuildMgr::Update() {
    FrameCount += 1;
    if (FrameCount <= 4 || !IsUpdate) return;
    FrameCount = 0;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Computed once and shared by the items, so they are tested against the same view.
    const engine::Camera::Planes planes = camera->ViewPlanes();
    for (auto& [id, item] : Nodes)
        if (item) item->SpineInCameraInit(planes);
}

}  // namespace game
