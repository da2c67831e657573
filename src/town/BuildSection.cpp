/*
 * Walks a section's id range in a routine that spreads the work over frames. For each id it picks
 * a skin, gets the bundle, instantiates the template and registers the item with BuildMgr. After
 * the last id it reports completion, which lets BuildMgr start the next waiting section.
 */
#include "town/BuildSection.h"

#include <string>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/BuildData.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/TownBundles.h"

namespace game {

void BuildSection::Init() {
    Index = BeginIndex;
    StartRoutine(LoadBuildItem());
}

bool BuildSection::CheckFinish() const {
    return Index < (Type == AssetBundleType::Fourteen ? ConfigMgr::OldMaxBuildItemId : FinishIndex);
}

// Park bundles vary by item and skin, so the type is worked out anew for each Index.
AssetBundleType BuildSection::GetAssestBundleType(int skin) const {
    if (!IsPark()) return Type;
    const auto& park = TownBundles::Get().parkType;
    return park ? park(Index, skin) : Type;
}

// With mission 6105, a record for 6104 with UseId 0 is saved as skin 1, while 6105 keeps 0 and
// loads "6105_0".
int BuildSection::SkinToLoad() const {
    BuildData& data = UtilTools::getInstance().GetBuildItemData(Index);
    const int missionId = RecordOf(Player().MissionData).MissionId;
    if (data.UseId == 0 && (IsPark() || data.ItemId < missionId)) {
        UtilTools::SaveSkinBuildItemData(Index, 1);
        data.UseId = 1;
    }
    // Story ids from MaxBuildItemId up load skin 0 whatever their record says.
    return IsPark() || Index < ConfigMgr::MaxBuildItemId ? data.UseId : 0;
}

void BuildSection::Report() const {
    BuildMgr* build = BuildMgr::getInstance();
    if (!build) return;
    if (IsPark()) build->ParkCompleteBuild();
    else build->CompleteBuild(Type);
}

engine::Routine BuildSection::LoadBuildItem() {
    while (CheckFinish()) {
        const int skin = SkinToLoad();
        const std::string name = std::to_string(Index) + "_" + std::to_string(skin);
        const AssetBundleType type = GetAssestBundleType(skin);
        TownBundles::BundlePtr bundle = TownBundles::Get().getBundle ? TownBundles::Get().getBundle(type) : nullptr;
        if (!bundle) {
            // The bundle file opens on a later frame, as a background load would.
            co_await engine::NextFrame();
            bundle = TownBundles::Acquire(type);
        }
        BuildMgr* build = BuildMgr::getInstance();
        // An id a rebuild has already put up keeps that node; a missing template leaves a gap.
        if (bundle && bundle->Contains(name) && build && !build->GetBuildItemData(Index)) {
            co_await engine::NextFrame();
            // Fetched and tested again because a frame has passed: the manager may be gone, or a
            // rebuild may have filled this id.
            build = BuildMgr::getInstance();
            if (build && !build->GetBuildItemData(Index))
                if (engine::Node* item = bundle->Instantiate(name, build->node())) {
                    item->SetLocalPosition({0, 0, 0});
                    item->SetLocalScale({1, 1, 1});
                    item->SetLocalEulerAngles({0, 0, 0});
                    if (auto* mgr = item->GetComponent<BuildItemMgr>()) build->SetBuildMgr(mgr);
                    else engine::Log::Warning("BuildSection: template ", name, " has no BuildItemMgr");
                }
        }
        // Advances even when nothing was made, so a gap cannot stall the loop, and CheckMission
        // receives the next id.
        ++Index;
        if (build) build->CheckMission(Type, Index);
    }
    Report();
}

}  // namespace game
