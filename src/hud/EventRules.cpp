#include "hud/EventRules.h"

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "hud/Interface.h"

namespace game {
namespace {

using A = Activity;

using H = EventHooks;

// The schedule record and the player record of an event.
#define MG_RECORDS(S, P) .schedule = WindowOf<&EventSchedules::S>, .record = FlagsOf<&PlayerData::P>
#define MG_PROGRESS(P, F) .progress = ProgressOf<&PlayerData::P, &P::F>

int PinballTrack(PlayerData& player) { return static_cast<int>(RecordOf(player.PinballData).Get.size()); }

// The finish-list key "ActivityRewardPanel" is shared by two events, so each names its own.
const EventRow kRows[] = {
    {.activity = Id(A::FeierPass), .name = "FeierPass", MG_RECORDS(FeierPassData, FeierPassData), .start = StartKind::Elsewhere,
     .code = false, .endPopUp = {"FeierPassRewardPanel", "FeierPassRewardPanel", PanelArg::NotVip},
     .single = Single::FeierPass},
    {.activity = Id(A::Castle), .name = "Castle", MG_RECORDS(CastleData, CastleData), .firstData = &H::RefreshCastleData,
     .startPopUp = {"CastlePanel", "CastleStartPanel"},
     .endPopUp = {"CastleRewardPanel", "CastleRewardPanel", PanelArg::False}, .single = Single::Castle},
    {.activity = Id(A::Sailboat), .name = "Sailboat", MG_RECORDS(SailboatData, SailboatData),
     .startPopUp = {"SailboatPanel", "SailboatPanel", PanelArg::SailboatGuide},
     .endPopUp = {"SailboatEndPanel", "SailboatEndPanel"}, .stage = StageRule::Race,
     .stageField = &Interface::SailboatStage},
    {.activity = Id(A::Bailey), .name = "Bailey", MG_RECORDS(BaileyData, BaileyData),
     .startPopUp = {"BaileyPanel", "BaileyPanel", PanelArg::False},
     .endPopUp = {"BaileyPanel", "BaileyPanel", PanelArg::True}, .stage = StageRule::Race,
     .stageField = &Interface::BaileyStage},
    {.activity = Id(A::Fruit), .name = "Fruit", MG_RECORDS(FruitData, FruitData), .firstData = &H::RefreshFruitData,
     .startPopUp = {"FruitPanel", "FruitStartPanel"},
     .endPopUp = {"FruitRewardPanel", "FruitRewardPanel", PanelArg::False}, .single = Single::Fruit},
    {.activity = Id(A::Seabed), .name = "Seabed", MG_RECORDS(SeabedData, SeabedData), .startPopUp = {"SeabedPanel", "SeabedPanel"},
     .endPopUp = {"SeabedNoticePanel", "SeabedNoticePanel", PanelArg::SeabedChoice}, .stage = StageRule::Race,
     .stageField = &Interface::SeabedStage},
    {.activity = Id(A::Halloween), .name = "Halloween", MG_RECORDS(HalloweenData, HalloweenData), .single = Single::Later},
    {.activity = Id(A::Treasure), .name = "Treasure", MG_RECORDS(TreasureData, TreasureData),
     .startPopUp = {"TreasurePanel", "TreasurePanel"}, .endPopUp = {"TreasurePanel", "TreasurePanel"},
     .taskItem = &H::TreasureTaskItem, .refresh = Refresh::Both},
    {.activity = Id(A::Find), .name = "Find", MG_RECORDS(FindData, FindData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"FindPanel", "FindPanel"}},
    {.activity = Id(A::Anna), .name = "Anna", MG_RECORDS(AnnaData, AnnaData), .startPopUp = {"AnnaPanel", "AnnaPanel"},
     .endPopUp = {"AnnaPanel", "AnnaPanel"}, .single = Single::Anna},
    {.activity = Id(A::ThanksGiving), .name = "ThanksGiving", MG_RECORDS(ThanksgivingData, ThanksGivingData), .single = Single::Later},
    {.activity = Id(A::ChristmasTree), .name = "ChristmasTree", MG_RECORDS(ChristmasTreeData, ChristmasTreeData),
     .start = StartKind::Elsewhere, .code = false, .endPopUp = {"ChristmasTreePanel", "ChristmasTreePanel"},
     .limitScope = LimitScope::ButtonAndText, MG_PROGRESS(ChristmasTreeData, Round), .rows = &H::ChristmasTreeRows,
     .single = Single::ChristmasTree},
    {.activity = Id(A::Monopoly), .name = "Monopoly", MG_RECORDS(MonopolyData, MonopolyData), .start = StartKind::Elsewhere,
     .code = false, .endPopUp = {"MonopolyRewardPanel", "MonopolyRewardPanel", PanelArg::Dice}, .townGate = true,
     .stage = StageRule::Monopoly, .stageField = &Interface::MonopolyStage},
    {.activity = Id(A::DoubleStore), .name = "DoubleStore", MG_RECORDS(DoubleStoreData, DoubleStoreData), .start = StartKind::Store,
     .code = false, .startPopUp = {"StoreDoublePanel", "StoreDoublePanel"}, .end = EndKind::None},
    {.activity = Id(A::Triple), .name = "Triple", MG_RECORDS(TripleData, TripleData), .end = EndKind::Silent},
    {.activity = Id(A::Different), .name = "Different", MG_RECORDS(DifferentData, DifferentData),
     .startPopUp = {"DifferentMapPanel", "DifferentMapPanel"},
     .endPopUp = {"ActivityRewardPanel", "ActivityRewardPanel", PanelArg::Rewards, "DifferentActivityRewardPanel"},
     .wait = Wait::Bundles},
    {.activity = Id(A::Blindbox), .name = "Blindbox", MG_RECORDS(BlindboxData, BlindboxData), .start = StartKind::Elsewhere,
     .code = false, .end = EndKind::Silent, .stage = StageRule::Blindbox, .stageField = &Interface::BlindboxStage},
    {.activity = Id(A::SeekGoods), .name = "SeekGoods", MG_RECORDS(SeekGoodsData, SeekGoodsData),
     .endPopUp = {"ActivityRewardPanel", "ActivityRewardPanel", PanelArg::Rewards, "SeekGoodsActivityRewardPanel"},
     .wait = Wait::Bundles},
    {.activity = Id(A::PiggyDiamond), .name = "PiggyDiamond", MG_RECORDS(PiggyDiamondData, PiggyDiamondData),
     .single = Single::PiggyDiamond},
    {.activity = Id(A::Treasuremap), .name = "Treasuremap", MG_RECORDS(TreasuremapData, TreasuremapData),
     .start = StartKind::Elsewhere, .code = false, .end = EndKind::Payout,
     .endPopUp = {"TreasuremapRewardPanel", "TreasuremapRewardPanel"},
     .single = Single::Treasuremap},
    {.activity = Id(A::Draw), .name = "Draw", MG_RECORDS(DrawData, DrawData), .startPopUp = {"DrawPanel", "DrawPanel"},
     .end = EndKind::Silent, .taskItem = &H::DrawTaskItem, .refresh = Refresh::Both, .single = Single::Draw},
    {.activity = Id(A::Sports), .name = "Sports", MG_RECORDS(SportsData, SportsData),
     .startPopUp = {"SportsPreviewPanel", "SportsPreviewPanel"}, .endPopUp = {"SportsPreviewPanel", "SportsPreviewPanel"},
     .single = Single::Sports},
    {.activity = Id(A::Illustrated), .name = "Illustrated", MG_RECORDS(IllustratedData, IllustratedSeasonData),
     .single = Single::Illustrated},
    {.activity = Id(A::Magic), .name = "Magic", MG_RECORDS(MagicData, MagicData), .startPopUp = {"MagicStartPanel", "MagicStartPanel"},
     .end = EndKind::Silent, .limitScope = LimitScope::Button, MG_PROGRESS(MagicData, Level),
     .limit = ConfigMgr::MagicMaxRound},
    {.activity = Id(A::Racing), .name = "Racing", MG_RECORDS(RacingData, RacingData), .firstData = &H::UpdateRacingData,
     .startPopUp = {"RacingRoundPanel", "RacingRoundPanel", PanelArg::True},
     .endPopUp = {"RacingEndPanel", "RacingEndPanel"}, .single = Single::Racing},
    {.activity = Id(A::Sand), .name = "Sand", MG_RECORDS(SandData, SandData), .firstData = &H::RefreshSandData,
     .startPopUp = {"SandPanel", "SandPanel"}, .endPopUp = {"SandEndPanel", "SandEndPanel"}, .stage = StageRule::Sand,
     .stageField = &Interface::SandStage},
    {.activity = Id(A::Screw), .name = "Screw", MG_RECORDS(ScrewData, ScrewData), .end = EndKind::Silent,
     .limitScope = LimitScope::Everything, MG_PROGRESS(ScrewData, Level), .limit = ConfigMgr::ScrewMaxLevel},
    {.activity = Id(A::Balloon), .name = "Balloon", MG_RECORDS(BalloonData, BalloonData),
     .startPopUp = {"BalloonStartPanel", "BalloonStartPanel", PanelArg::True},
     .endPopUp = {"BalloonStartPanel", "BalloonStartPanel", PanelArg::False}, .limitScope = LimitScope::Open,
     MG_PROGRESS(BalloonData, Level), .rows = &H::BalloonRows},
    {.activity = Id(A::Fishing), .name = "Fishing", MG_RECORDS(FishingData, FishingData),
     .startPopUp = {"FishingStartPanel", "FishingStartPanel", PanelArg::None, nullptr, "FishingPanel"},
     .end = EndKind::Payout, .endPopUp = {"FishingRewardPanel", "FishingRewardPanel"}},
    {.activity = Id(A::Garden), .name = "Garden", MG_RECORDS(GardenData, GardenData), .firstData = &H::UpdateGardenData,
     .startPopUp = {"GardenStartPanel", "GardenStartPanel"}, .endPopUp = {"GardenEndPanel", "GardenEndPanel"},
     .taskItem = &H::GardenTaskItem, .refresh = Refresh::Both, .limitScope = LimitScope::Open,
     MG_PROGRESS(GardenData, Level), .rows = &H::GardenRows},
    {.activity = Id(A::Maze), .name = "Maze", MG_RECORDS(MazeData, MazeData), .firstData = &H::UpdateMazeData,
     .startPopUp = {"MazePanel", "MazePanel"}, .end = EndKind::Payout, .endPopUp = {"MazeRewardPanel", "MazeRewardPanel"},
     .wait = Wait::Album},
    {.activity = Id(A::Cake), .name = "Cake", MG_RECORDS(CakeData, CakeData), .firstData = &H::UpdateCakeData,
     .startPopUp = {"CakeStartPanel", "CakeStartPanel", PanelArg::True, nullptr, "CakePanel"},
     .end = EndKind::Payout, .endPopUp = {"CakeRewardPanel", "CakeRewardPanel"}, .refresh = Refresh::Both, .welfarePanel = "CakeWelfarePanel",
     .single = Single::Cake},
    {.activity = Id(A::CatchGoose), .name = "CatchGoose", MG_RECORDS(CatchGooseData, CatchGooseData),
     .startPopUp = {"CatchGooseStartPanel", "CatchGooseStartPanel"}, .end = EndKind::Silent, .wait = Wait::Town,
     .single = Single::CatchGoose},
    {.activity = Id(A::Challenge), .name = "Challenge", MG_RECORDS(ChallengeData, ChallengeData),
     .startPopUp = {"ChallengePanel", "ChallengePanel"}, .endPopUp = {"ChallengePanel", "ChallengePanel"},
     .taskItem = &H::ChallengeTaskItem, .refresh = Refresh::Both, .strip = false, .single = Single::Challenge},
    {.activity = Id(A::Binggo), .name = "Binggo", MG_RECORDS(BinggoData, BinggoData), .firstData = &H::UpdateBinggoCheckboardData,
     .startPopUp = {"BinggoStartPanel", "BinggoStartPanel"}, .end = EndKind::Silent, .limitScope = LimitScope::Button,
     MG_PROGRESS(BinggoData, Level), .rows = &H::BinggoRows},
    {.activity = Id(A::Search), .name = "Search", MG_RECORDS(SearchData, SearchData), .firstData = &H::UpdateSearchData,
     .startPopUp = {"SearchStartPanel", "SearchStartPanel"}, .endPopUp = {"SearchEndPanel", "SearchEndPanel"},
     .taskItem = &H::SearchTaskItem, .refresh = Refresh::Both, .limitScope = LimitScope::Open,
     .progress = ProgressOf<&PlayerData::SearchData, &GardenData::Level>, .rows = &H::GardenRows},
    {.activity = Id(A::Baby), .name = "Baby", MG_RECORDS(BabyData, BabyData), .startPopUp = {"BabyStartPanel", "BabyStartPanel"},
     .end = EndKind::Silent, .townGate = true, .limitScope = LimitScope::Open, MG_PROGRESS(BabyData, Level),
     .rows = &H::BabyRows},
    {.activity = Id(A::Jigsaw), .name = "Jigsaw", MG_RECORDS(JigsawData, JigsawData), .firstData = &H::UpdateJigsawData,
     .startPopUp = {"JigsawStartPanel", "JigsawStartPanel", PanelArg::True, nullptr, "JigsawPanel"},
     .end = EndKind::Payout, .endPopUp = {"JigsawRewardPanel", "JigsawRewardPanel"}},
    {.activity = Id(A::Pinball), .name = "Pinball", MG_RECORDS(PinballData, PinballData),
     .startPopUp = {"PinballStartPanel", "PinballStartPanel", PanelArg::True},
     .endPopUp = {"PinballStartPanel", "PinballStartPanel", PanelArg::False}, .limitScope = LimitScope::Button,
     .progress = PinballTrack, .rows = &H::PinballRows, .single = Single::Pinball},
    {.activity = Id(A::Alice), .name = "Alice", MG_RECORDS(AliceData, AliceData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"AliceStartPanel", "AliceStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::AliceStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::AliceData>},
    {.activity = Id(A::Archaeology), .name = "Archaeology", MG_RECORDS(ArchaeologyData, ArchaeologyData),
     .firstData = &H::UpdateArchaeologyData, .startPopUp = {"ArchaeologyStartPanel", "ArchaeologyStartPanel"},
     .endPopUp = {"ArchaeologyRewardPanel", "ArchaeologyRewardPanel"}, .taskItem = &H::ArchaeologyTaskItem,
     .refresh = Refresh::Both, .single = Single::Archaeology},
    {.activity = Id(A::Fortune), .name = "Fortune", MG_RECORDS(FortuneData, FortuneData),
     .startPopUp = {"FortuneStartPanel", "FortuneStartPanel", PanelArg::True},
     .endPopUp = {"FortuneStartPanel", "FortuneStartPanel", PanelArg::False}, .taskItem = &H::FortuneTaskItem,
     .refresh = Refresh::Both, .limitScope = LimitScope::Open, MG_PROGRESS(FortuneData, Level),
     .rows = &H::FortuneRows},
    {.activity = Id(A::Wizard), .name = "Wizard", MG_RECORDS(WizardData, WizardData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"WizardStartPanel", "WizardStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::WizardStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::WizardData>},
    {.activity = Id(A::Easter), .name = "Easter", MG_RECORDS(EasterData, EasterData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"EasterStartPanel", "EasterStartPanel", PanelArg::False}, .townGate = true,
     .stageField = &Interface::EasterStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::EasterData>},
    {.activity = Id(A::Farm), .name = "Farm", MG_RECORDS(FarmData, FarmData), .firstData = &H::UpdateFarmData,
     .startPopUp = {"FarmStartPanel", "FarmStartPanel", PanelArg::None, nullptr, "FarmPanel"}, .end = EndKind::Payout,
     .endPopUp = {"FarmRewardPanel", "FarmRewardPanel"},
     .taskItem = &H::FarmTaskItem, .refresh = Refresh::Both},
    {.activity = Id(A::Dinosaur), .name = "Dinosaur", MG_RECORDS(DinosaurData, DinosaurData), .firstData = &H::UpdateDinosaurData,
     .startPopUp = {"DinosaurStartPanel", "DinosaurStartPanel", PanelArg::True, nullptr, "DinosaurPanel"},
     .end = EndKind::Payout, .endPopUp = {"DinosaurRewardPanel", "DinosaurRewardPanel"}, .taskItem = &H::DinosaurTaskItem,
     .refresh = Refresh::Both, .welfarePanel = "DinosaurWelfarePanel", .single = Single::Dinosaur},
    {.activity = Id(A::Loong), .name = "Loong", MG_RECORDS(LoongData, LoongData), .end = EndKind::Silent,
     .limitScope = LimitScope::Everything, MG_PROGRESS(LoongData, Level), .limit = ConfigMgr::LoongMaxLevel + 1,
     .single = Single::Loong},
    {.activity = Id(A::Dress), .name = "Dress", MG_RECORDS(DressData, DressData), .end = EndKind::Silent,
     .taskItem = &H::DressTaskItem, .refresh = Refresh::Both, .limitScope = LimitScope::Everything,
     MG_PROGRESS(DressData, Level), .rows = &H::DressRows, .single = Single::Dress},
};

#undef MG_RECORDS
#undef MG_PROGRESS

static_assert(std::size(kRows) == EventRules::kLast - EventRules::kFirst + 1);

}  // namespace

std::span<const EventRow> EventRules::Rows() { return kRows; }

const EventRow* EventRules::Find(int activity) {
    if (activity < kFirst || activity > kLast) return nullptr;
    return &kRows[activity - kFirst];
}

}  // namespace game
