#include "hud/EventRules.h"
#include "core/Activity.h"

#include <algorithm>
#include <vector>

#include "core/ConfigMgr.h"
#include "engine/Log.h"
#include "hud/Interface.h"

namespace game {
namespace {

// The schedule record and the player record of an event.
#define MG_RECORDS(S, P) .schedule = WindowOf<&EventSchedules::S>, .record = FlagsOf<&PlayerData::P>
#define MG_PROGRESS(P, F) .progress = ProgressOf<&PlayerData::P, &P::F>

// The finish-list key "ActivityRewardPanel" is shared by two events, so each names its own.
const EventRow kRows[] = {
    {.activity = Id(Activity::Triple), .name = "Triple", .setUp = 150, MG_RECORDS(TripleData, TripleData), .end = EndKind::Silent},
    {.activity = Id(Activity::Different), .name = "Different", .setUp = 160, MG_RECORDS(DifferentData, DifferentData),
     .startPopUp = {"DifferentMapPanel", "DifferentMapPanel"},
     .endPopUp = {"ActivityRewardPanel", "ActivityRewardPanel", PanelArg::Rewards, "DifferentActivityRewardPanel"},
     .wait = Wait::Bundles},
    {.activity = Id(Activity::Blindbox), .name = "Blindbox", .setUp = 170, MG_RECORDS(BlindboxData, BlindboxData), .start = StartKind::Elsewhere,
     .code = false, .end = EndKind::Silent, .stage = StageRule::Blindbox, .stageField = &Interface::BlindboxStage},
    {.activity = Id(Activity::SeekGoods), .name = "SeekGoods", .setUp = 180, MG_RECORDS(SeekGoodsData, SeekGoodsData),
     .endPopUp = {"ActivityRewardPanel", "ActivityRewardPanel", PanelArg::Rewards, "SeekGoodsActivityRewardPanel"},
     .wait = Wait::Bundles},
    {.activity = Id(Activity::Treasuremap), .name = "Treasuremap", .setUp = 220, MG_RECORDS(TreasuremapData, TreasuremapData),
     .start = StartKind::Elsewhere, .code = false, .end = EndKind::Payout,
     .endPopUp = {"TreasuremapRewardPanel", "TreasuremapRewardPanel"},
     .single = Single::Treasuremap},
    {.activity = Id(Activity::Draw), .name = "Draw", .setUp = 230, MG_RECORDS(DrawData, DrawData), .startPopUp = {"DrawPanel", "DrawPanel"},
     .end = EndKind::Silent, .refresh = Refresh::Both, .single = Single::Draw},
    {.activity = Id(Activity::Sports), .name = "Sports", .setUp = 240, MG_RECORDS(SportsData, SportsData),
     .startPopUp = {"SportsPreviewPanel", "SportsPreviewPanel"}, .endPopUp = {"SportsPreviewPanel", "SportsPreviewPanel"},
     .single = Single::Sports},
    {.activity = Id(Activity::Illustrated), .name = "Illustrated", MG_RECORDS(IllustratedData, IllustratedSeasonData),
     .single = Single::Illustrated},
    {.activity = Id(Activity::Magic), .name = "Magic", .setUp = 260, MG_RECORDS(MagicData, MagicData), .startPopUp = {"MagicStartPanel", "MagicStartPanel"},
     .end = EndKind::Silent, .limitScope = LimitScope::Button, MG_PROGRESS(MagicData, Level),
     .limit = ConfigMgr::MagicMaxRound},
    {.activity = Id(Activity::Racing), .name = "Racing", .setUp = 270, MG_RECORDS(RacingData, RacingData), 
     .startPopUp = {"RacingRoundPanel", "RacingRoundPanel", PanelArg::True},
     .endPopUp = {"RacingEndPanel", "RacingEndPanel"}, .single = Single::Racing},
    {.activity = Id(Activity::Balloon), .name = "Balloon", .setUp = 310, MG_RECORDS(BalloonData, BalloonData),
     .startPopUp = {"BalloonStartPanel", "BalloonStartPanel", PanelArg::True},
     .endPopUp = {"BalloonStartPanel", "BalloonStartPanel", PanelArg::False}, .limitScope = LimitScope::Open,
     MG_PROGRESS(BalloonData, Level), .rows = Id(Activity::Balloon)},
    {.activity = Id(Activity::Fishing), .name = "Fishing", .setUp = 320, MG_RECORDS(FishingData, FishingData),
     .startPopUp = {"FishingStartPanel", "FishingStartPanel", PanelArg::None, nullptr, "FishingPanel"},
     .end = EndKind::Payout, .endPopUp = {"FishingRewardPanel", "FishingRewardPanel"}},
    {.activity = Id(Activity::Garden), .name = "Garden", .setUp = 330, MG_RECORDS(GardenData, GardenData), 
     .startPopUp = {"GardenStartPanel", "GardenStartPanel", PanelArg::None, nullptr, "GardenPanel"}, .end = EndKind::Payout,
     .endPopUp = {"GardenEndPanel", "GardenEndPanel"},
     .refresh = Refresh::Both, .limitScope = LimitScope::Open,
     MG_PROGRESS(GardenData, Level), .rows = Id(Activity::Garden)},
    {.activity = Id(Activity::Cake), .name = "Cake", .setUp = 350, MG_RECORDS(CakeData, CakeData), 
     .startPopUp = {"CakeStartPanel", "CakeStartPanel", PanelArg::True, nullptr, "CakePanel"},
     .end = EndKind::Payout, .endPopUp = {"CakeRewardPanel", "CakeRewardPanel"}, .refresh = Refresh::Both, .welfarePanel = "CakeWelfarePanel",
     .single = Single::Cake},
    {.activity = Id(Activity::CatchGoose), .name = "CatchGoose", .setUp = 360, MG_RECORDS(CatchGooseData, CatchGooseData),
     .startPopUp = {"CatchGooseStartPanel", "CatchGooseStartPanel"}, .end = EndKind::Silent, .wait = Wait::Town,
     .single = Single::CatchGoose},
    {.activity = Id(Activity::Challenge), .name = "Challenge", .setUp = 370, MG_RECORDS(ChallengeData, ChallengeData),
     .startPopUp = {"ChallengePanel", "ChallengePanel"}, .end = EndKind::Payout, .endPopUp = {"ChallengePanel", "ChallengePanel"},
     .refresh = Refresh::Both, .strip = false, .single = Single::Challenge},
    {.activity = Id(Activity::Search), .name = "Search", .setUp = 380, MG_RECORDS(SearchData, SearchData), 
     .startPopUp = {"SearchStartPanel", "SearchStartPanel", PanelArg::None, nullptr, "SearchPanel"}, .end = EndKind::Payout,
     .endPopUp = {"SearchEndPanel", "SearchEndPanel"},
     .refresh = Refresh::Both, .limitScope = LimitScope::Open,
     .progress = ProgressOf<&PlayerData::SearchData, &GardenData::Level>, .rows = Id(Activity::Garden)},
    {.activity = Id(Activity::Baby), .name = "Baby", .setUp = 390, MG_RECORDS(BabyData, BabyData), .startPopUp = {"BabyStartPanel", "BabyStartPanel"},
     .end = EndKind::Silent, .townGate = true, .limitScope = LimitScope::Open, MG_PROGRESS(BabyData, Level),
     .rows = Id(Activity::Baby)},
    {.activity = Id(Activity::Alice), .name = "Alice", .setUp = 420, MG_RECORDS(AliceData, AliceData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"AliceStartPanel", "AliceStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::AliceStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::AliceData>},
    {.activity = Id(Activity::Archaeology), .name = "Archaeology", .setUp = 430, MG_RECORDS(ArchaeologyData, ArchaeologyData),
     .startPopUp = {"ArchaeologyStartPanel", "ArchaeologyStartPanel", PanelArg::None, nullptr, "ArchaeologyPanel"},
     .end = EndKind::Payout, .endPopUp = {"ArchaeologyRewardPanel", "ArchaeologyRewardPanel"}, 
     .refresh = Refresh::Both, .single = Single::Archaeology},
    {.activity = Id(Activity::Fortune), .name = "Fortune", .setUp = 440, MG_RECORDS(FortuneData, FortuneData),
     .startPopUp = {"FortuneStartPanel", "FortuneStartPanel", PanelArg::True}, .end = EndKind::Payout,
     .endPopUp = {"FortuneStartPanel", "FortuneStartPanel", PanelArg::False},
     .refresh = Refresh::Both, .limitScope = LimitScope::Open, MG_PROGRESS(FortuneData, Level),
     .rows = Id(Activity::Fortune), .endOnceDone = true},
    {.activity = Id(Activity::Wizard), .name = "Wizard", .setUp = 450, MG_RECORDS(WizardData, WizardData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"WizardStartPanel", "WizardStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::WizardStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::WizardData>},
    {.activity = Id(Activity::Easter), .name = "Easter", .setUp = 460, MG_RECORDS(EasterData, EasterData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"EasterStartPanel", "EasterStartPanel", PanelArg::False}, .townGate = true,
     .stageField = &Interface::EasterStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::EasterData>},
    {.activity = Id(Activity::Farm), .name = "Farm", .setUp = 470, MG_RECORDS(FarmData, FarmData), 
     .startPopUp = {"FarmStartPanel", "FarmStartPanel", PanelArg::None, nullptr, "FarmPanel"}, .end = EndKind::Payout,
     .endPopUp = {"FarmRewardPanel", "FarmRewardPanel"},
     .refresh = Refresh::Both},
    {.activity = Id(Activity::Dinosaur), .name = "Dinosaur", .setUp = 480, MG_RECORDS(DinosaurData, DinosaurData), 
     .startPopUp = {"DinosaurStartPanel", "DinosaurStartPanel", PanelArg::True, nullptr, "DinosaurPanel"},
     .end = EndKind::Payout, .endPopUp = {"DinosaurRewardPanel", "DinosaurRewardPanel"}, 
     .refresh = Refresh::Both, .welfarePanel = "DinosaurWelfarePanel", .single = Single::Dinosaur},
    {.activity = Id(Activity::Dress), .name = "Dress", .setUp = 500, MG_RECORDS(DressData, DressData), .end = EndKind::Silent,
     .refresh = Refresh::Both, .limitScope = LimitScope::Everything,
     MG_PROGRESS(DressData, Level), .rows = Id(Activity::Dress), .bundle = AssetBundleType::Dress},
};

#undef MG_RECORDS
#undef MG_PROGRESS

// In number order, the table's rows and those the modules added.
std::vector<EventRow>& Registered() {
    static std::vector<EventRow> rows(std::begin(kRows), std::end(kRows));
    return rows;
}

auto At(int activity) {
    auto& rows = Registered();
    return std::ranges::lower_bound(rows, activity, {}, &EventRow::activity);
}

}  // namespace

std::span<const EventRow> EventRules::Rows() { return Registered(); }

const EventRow* EventRules::Find(int activity) {
    const auto it = At(activity);
    return it != Registered().end() && it->activity == activity ? &*it : nullptr;
}

void EventRules::Add(const EventRow& row) {
    if (row.activity < kFirst || row.activity > kLast) {
        engine::Log::Error("EventRules: activity ", row.activity, " has no number in the activity list; its row is dropped");
        return;
    }
    const auto it = At(row.activity);
    if (it != Registered().end() && it->activity == row.activity) *it = row;
    else Registered().insert(it, row);
}

}  // namespace game
