/*
 * Declares the one manager that other town code asks for buildings. Sections feed it through
 * SetBuildMgr and CompleteBuild, missions and rewards replace items in it, and lookups go through
 * GetBuildItemData. The loading queue and the item map are its main shared state.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/AssetBundleType.h"
#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class BuildItemMgr;
class BuildSection;

// The town's buildings: loads the sections at start-up (five at a time), keeps the registry
// of standing item nodes, swaps nodes for missions and rewards, and runs the off-camera check.
class BuildMgr : public Singleton<BuildMgr> {
public:
    static constexpr int kMaxParallel = 5;
    // Number of CompleteBuild reports at which the start-up finishing steps run.
    static constexpr int kLoadedSections = 14;

    int FrameCount = 0;
    // Not a running count: it keeps this start value until CompleteBuild sets it to the maximum.
    // ParkItemCount works the same way for the park.
    int ComponentItemCount = 6001;
    engine::Handle<BuildSection> ParkSection, SceneSection, ExtendSection, FillSection, NewSection, FourSection,
        FiveSection, SixSection, SevenSection, EightSection, NineSection, TenSection, ElevenSection, TwelveSection,
        ThirteenSection, FourteenSection;
    int ParkItemCount = 8001;
    std::vector<int> PlotItemList;
    // Handles do not own the items, so an entry can outlive its item and has to be tested before
    // use.
    std::map<int, engine::Handle<BuildItemMgr>> Nodes;
    // Names waiting for a slot, oldest first, without duplicates.
    std::vector<std::string> AsyncList;
    // Slots in use; InsertAsyncBuild raises it and ReduceAsyncBuild lowers it, so each start needs
    // one matching report.
    int AsyncCount = 0;
    bool IsUpdate = true;
    int CompleteCount = 0;

    void Awake() override;
    void Update() override;

    void Init();
    void InsertAsyncBuild(const std::string& name);
    void StartBuild(const std::string& name);
    void ReduceAsyncBuild(const std::string& name);
    void CompleteBuild(AssetBundleType type);
    void ParkCompleteBuild();
    void SetBuildMgr(BuildItemMgr* node);
    void IncreaseBuildItem(BuildItemMgr* node) { SetBuildMgr(node); }
    // Forgets the id; with a node given, only while that node is the one registered.
    void DeleteBuildItem(int itemId, const BuildItemMgr* node = nullptr);
    BuildItemMgr* GetBuildItemData(int itemId) const;
    void CheckMission(AssetBundleType type, int index) const;
    bool IsBuildLoadComplete() const;
    bool IsParkLoadComplete() const;
    static AssetBundleType GetAssestBundleType(int itemId);
    // Use this one to pick a bundle to load from; the function above only sorts an id into a
    // section.
    static AssetBundleType BackAssestBundleType(int itemId, int skin);

    void ReplaceBuildItem(int itemId);
    void NewBuildItem(int itemId, AssetBundleType type);
    static bool CheckNormalItem(int itemId);
    void BuildItemPlayApperAnimation(int itemId, std::function<void()> call);
    void SpecialRewardBuild(const CommodityItem& reward);
    void ActivityRewardChangeBuild(int itemId);
    void PlotPlayBegin(int itemId) { BeginItemHandle(itemId); }
    void PlotPlayFinish();
    void BeginItemHandle(int itemId);

    BuildSection* SectionByName(const std::string& name) const;

private:
    void CreateSections();
    BuildItemMgr* PutUp(int itemId, int skin, AssetBundleType type, bool atOrigin);
    static void EndBuildPhase();
};

}  // namespace game
