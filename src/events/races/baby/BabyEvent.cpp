/*
 * Joins BabyRules, which decides on steps, sections and moves, to the saved record, the clock, the
 * random draws and the screen. Tokens from producers raise the record's Count, Buy takes a step
 * and schedules a partner move, RefrshOther applies the moves that have come due, and PaySection
 * pays finished sections. These methods work on the one record Data returns. Figures come from an
 * asset bundle that is looked up on demand, and play goes on without it.
 */
#include "events/races/baby/BabyEvent.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "board/CheckerboardPanel.h"
#include "core/AssetBundleMgr.h"
#include "core/ConfigAsset.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/BabyData.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "events/races/baby/BabyTaskItem.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"

namespace game {

BabyData& BabyEvent::Data() { return RecordOf(Player().BabyData); }

const BabyConfigs& BabyEvent::Configs() {
    // Loaded on the first call and kept until the program ends, so references into it stay valid.
    static const BabyConfigs configs = LoadConfigAsset<BabyConfigs>("configs/BabyConfigs");
    return configs;
}

BabyRules::Track BabyEvent::Track() { return BabyRules::TrackOf(Configs(), Data().Level); }

int BabyEvent::Levels() { return static_cast<int>(Configs().List.size()); }

const GardenInfo* BabyEvent::Schedule() {
    const GameMgr* director = GameMgr::getInstance();
    return director && director->BabyData ? director->BabyData.get() : nullptr;
}

bool BabyEvent::Running() {
    const Interface* hud = Interface::getInstance();
    const engine::Node* button = hud ? hud->eventButtons().Button(BabyRules::kActivity) : nullptr;
    // The button's own active flag is the test, so hiding the button also stops tokens from
    // dropping.
    return button && button->activeSelf();
}

void BabyEvent::UpdateBabyData(engine::Vec3 position) {
    if (!Running()) return;
    const int tokens = BabyRules::Tokens(engine::Random::Value(), Player().IsOutputLevelIncreased);
    // A draw may yield no token; then neither the card nor the board is touched.
    if (tokens < 1) return;
    Data().Count += tokens;
    RefreshCard();
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->BabyAnimation(position, kToken);
}

BabyRules::Buy BabyEvent::Buy(int index) {
    BabyData& data = Data();
    const BabyRules::Buy bought = BabyRules::BuyStep(data, Track(), index);
    // A refused step leaves here, before a partner move is drawn or anything is saved.
    if (bought != BabyRules::Buy::Bought) return bought;
    const int bucket = engine::Random::Range(0, 8);
    const BabyRules::Bucket& b = BabyRules::Buckets()[static_cast<size_t>(bucket)];
    BabyRules::Schedule(data, NetworkMgr::GetTime(), bucket, engine::Random::Range(b.from, b.to));
    // One save covers both the step and the partner move scheduled for it, so neither is stored
    // without the other.
    PlayerDataManager::Save();
    return bought;
}

int BabyEvent::RefrshOther() {
    BabyData& data = Data();
    // The record is put in order before the due moves are read from it. Nothing is saved here.
    BabyRules::Sanitize(data);
    return BabyRules::ApplyDue(data, NetworkMgr::GetTime());
}

// Pays at most one section a call, so a caller with several finished sections has to call again
// until the list comes back empty.
std::vector<CommodityItem> BabyEvent::PaySection() {
    BabyData& data = Data();
    const int level = data.Level;
    const int section = BabyRules::SectionDue(data, Track());
    // Once the last baby is finished Level can equal the number of babies, and the lookup below
    // would run past the list.
    if (section < 0 || level >= Levels()) return {};
    const auto& sections = Configs().List[static_cast<size_t>(level)].List;
    std::vector<CommodityItem> rewards = sections[static_cast<size_t>(section)].Reward;
    // The section's index marks it as paid; without it the next call would find the same section
    // due again.
    data.Reward.push_back(section);
    UtilTools::getInstance().GetRewardList(rewards);
    PlayerDataManager::Save();
    return rewards;
}

void BabyEvent::RefreshData() {
    BabyRules::NextLevel(Data());
    PlayerDataManager::Save();
}

void BabyEvent::UpdateData() {
    BabyData& data = Data();
    data.PlayerHead = engine::Random::Range(0, 25);
    data.PlayerName = UtilTools::GetRandomName();
    PlayerDataManager::Save();
}

std::shared_ptr<engine::AssetBundle> BabyEvent::Bundle() {
    AssetBundleMgr& bundles = AssetBundleMgr::getInstance();
    // A bundle loaded earlier is reused. A failed load is not remembered, so each later call tries
    // the file again, while the warning is logged just once.
    if (auto held = bundles.GetAssestBundle(AssetBundleType::Baby)) return held;
    static bool logged = false;
    // With an error code, exists reports a file system failure as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(AssetBundleMgr::GetAssetBundleUrl(AssetBundleType::Baby), ec)) {
        if (auto bundle = AssetBundleMgr::LoadFile(AssetBundleType::Baby); bundle && bundle->loaded()) {
            bundles.SetAssetBundle(AssetBundleType::Baby, bundle);
            return bundle;
        }
    }
    if (!std::exchange(logged, true)) engine::Log::Warning("BabyEvent: the Baby bundle is missing or unreadable; no figures or pictures");
    return nullptr;
}

// Steps past the last pose keep it: 20 gives "stand16". There is no lower limit, so steps must not
// be negative.
std::string BabyEvent::StandClip(int steps) { return "stand" + std::to_string(std::min(kLastPose, steps)); }

engine::Node* BabyEvent::Figure(int level, engine::Node* parent, int step) {
    const auto bundle = Bundle();
    // Levels count from 0 and prefab names from 1: level 0 loads "role_1" and its poses from
    // "skeleton/role_1.json".
    const std::string name = "role_" + std::to_string(level + 1);
    if (!bundle || !parent || !bundle->Contains(name)) return nullptr;
    engine::Node* figure = bundle->Instantiate(name, parent);
    if (!figure) return nullptr;
    figure->SetLocalPosition({0, 0, 0});
    figure->SetLocalScale({1, 1, 1});
    // The figure's poses come with it, as a skeleton beside its prefab.
    auto* skeleton = figure->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) skeleton = figure->AddComponent<engine::SkeletonAnimation>();
    // Poses are loaded only if the prefab brought none. If that fails the figure is still
    // returned, just without an animation.
    if (!skeleton->data()) {
        const std::string path = "skeleton/" + name + ".json";
        const auto text = bundle->Contains(path) ? bundle->LoadText(path) : std::nullopt;
        if (auto data = text ? engine::SkeletonData::Parse(*text, path) : nullptr) skeleton->SetSkeletonData(std::move(data));
        else engine::Log::Warning("BabyEvent: no skeleton ", path, "; the figure stands still");
    }
    if (skeleton->data()) skeleton->SetAnimation(0, StandClip(step), true);
    return figure;
}

void BabyEvent::RefreshCard() {
    if (BabyTaskItem* card = BabyTaskItem::Find()) card->UpdateProgress();
}

}  // namespace game
