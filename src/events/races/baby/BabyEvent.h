#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/races/baby/BabyRules.h"

namespace engine {
class AssetBundle;
class Node;
}  // namespace engine

namespace game {

struct BabyData;
struct GardenInfo;

// The Baby track's ties to the running game: its record, its babies, the tokens the
// producers put out, the steps bought, the partner's moves drawn, the sections paid and the
// bundle with the babies' figures and pictures.
class BabyEvent {
public:
    static constexpr int kLastPose = 16;
    static constexpr const char* kPanel = "BabyPanel";
    static constexpr const char* kCard = "BabyTaskItem";
    static constexpr const char* kToken = "icon/baby_icon";
    static constexpr int kRewardTitleRow = 18;

    static BabyData& Data();
    static const BabyConfigs& Configs();
    static BabyRules::Track Track();
    static int Levels();
    static const GardenInfo* Schedule();
    // While the top bar's Baby button shows.
    static bool Running();

    // A producer put out an item at `position`: maybe a token, flown to the card.
    static void UpdateBabyData(engine::Vec3 position);
    // A step bought, a partner move drawn for it, and saved.
    static BabyRules::Buy Buy(int index);
    // The partner's due moves applied; returns the steps they took.
    static int RefrshOther();
    // The first finished section unpaid: recorded, paid and saved at once; empty when none.
    static std::vector<CommodityItem> PaySection();
    // The finished baby's record moves to the next and is saved.
    static void RefreshData();
    // A partner for this baby: a head and a name.
    static void UpdateData();

    // The bundle of the babies' figures and pictures; null (logged once) when it is missing
    // or unreadable, and then the panels show no figure and cells without pictures.
    static std::shared_ptr<engine::AssetBundle> Bundle();
    // The figure's pose after `steps` steps: "stand0" to "stand16".
    static std::string StandClip(int steps);
    // The figure of baby `level` (0-based) under `parent`, playing `stand` + step; null without it.
    static engine::Node* Figure(int level, engine::Node* parent, int step);
    static void RefreshCard();
};

}  // namespace game
