#include "hud/EventRules.h"

#include "core/ConfigMgr.h"
#include "hud/Interface.h"

namespace game {
namespace {

using H = EventHooks;

// The schedule record and the player record of an event.
#define MG_RECORDS(S, P) .schedule = WindowOf<&EventSchedules::S>, .record = FlagsOf<&PlayerData::P>
#define MG_PROGRESS(P, F) .progress = ProgressOf<&PlayerData::P, &P::F>

int PinballTrack(PlayerData& player) { return static_cast<int>(RecordOf(player.PinballData).Get.size()); }

// The finish-list key "ActivityRewardPanel" is shared by two events, so each names its own.
const EventRow kRows[] = {
    {.activity = 1001, .name = "FeierPass", MG_RECORDS(FeierPassData, FeierPassData), .start = StartKind::Elsewhere,
     .code = false, .endPopUp = {"FeierPassRewardPanel", "FeierPassRewardPanel", PanelArg::NotVip},
     .single = Single::FeierPass},
    {.activity = 1002, .name = "Castle", MG_RECORDS(CastleData, CastleData), .firstData = &H::RefreshCastleData,
     .startPopUp = {"CastlePanel", "CastleStartPanel"},
     .endPopUp = {"CastleRewardPanel", "CastleRewardPanel", PanelArg::False}, .single = Single::Castle},
    {.activity = 1003, .name = "Sailboat", MG_RECORDS(SailboatData, SailboatData),
     .startPopUp = {"SailboatPanel", "SailboatPanel", PanelArg::SailboatGuide},
     .endPopUp = {"SailboatEndPanel", "SailboatEndPanel"}, .stage = StageRule::Race,
     .stageField = &Interface::SailboatStage},
    {.activity = 1004, .name = "Bailey", MG_RECORDS(BaileyData, BaileyData),
     .startPopUp = {"BaileyPanel", "BaileyPanel", PanelArg::False},
     .endPopUp = {"BaileyPanel", "BaileyPanel", PanelArg::True}, .stage = StageRule::Race,
     .stageField = &Interface::BaileyStage},
    {.activity = 1005, .name = "Fruit", MG_RECORDS(FruitData, FruitData), .firstData = &H::RefreshFruitData,
     .startPopUp = {"FruitPanel", "FruitStartPanel"},
     .endPopUp = {"FruitRewardPanel", "FruitRewardPanel", PanelArg::False}, .single = Single::Fruit},
    {.activity = 1006, .name = "Seabed", MG_RECORDS(SeabedData, SeabedData), .startPopUp = {"SeabedPanel", "SeabedPanel"},
     .endPopUp = {"SeabedNoticePanel", "SeabedNoticePanel", PanelArg::SeabedChoice}, .stage = StageRule::Race,
     .stageField = &Interface::SeabedStage},
    {.activity = 1007, .name = "Halloween", MG_RECORDS(HalloweenData, HalloweenData), .single = Single::Later},
    {.activity = 1008, .name = "Treasure", MG_RECORDS(TreasureData, TreasureData),
     .startPopUp = {"TreasurePanel", "TreasurePanel"}, .endPopUp = {"TreasurePanel", "TreasurePanel"},
     .taskItem = &H::TreasureTaskItem, .refresh = Refresh::Both},
    {.activity = 1009, .name = "Find", MG_RECORDS(FindData, FindData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"FindPanel", "FindPanel"}},
    {.activity = 1010, .name = "Anna", MG_RECORDS(AnnaData, AnnaData), .startPopUp = {"AnnaPanel", "AnnaPanel"},
     .endPopUp = {"AnnaPanel", "AnnaPanel"}, .single = Single::Anna},
    {.activity = 1011, .name = "ThanksGiving", MG_RECORDS(ThanksgivingData, ThanksGivingData), .single = Single::Later},
    {.activity = 1012, .name = "ChristmasTree", MG_RECORDS(ChristmasTreeData, ChristmasTreeData),
     .start = StartKind::Elsewhere, .code = false, .endPopUp = {"ChristmasTreePanel", "ChristmasTreePanel"},
     .limitScope = LimitScope::ButtonAndText, MG_PROGRESS(ChristmasTreeData, Round), .rows = &H::ChristmasTreeRows,
     .single = Single::ChristmasTree},
    {.activity = 1013, .name = "Monopoly", MG_RECORDS(MonopolyData, MonopolyData), .start = StartKind::Elsewhere,
     .code = false, .endPopUp = {"MonopolyRewardPanel", "MonopolyRewardPanel", PanelArg::Dice}, .townGate = true,
     .stage = StageRule::Monopoly, .stageField = &Interface::MonopolyStage},
    {.activity = 1014, .name = "DoubleStore", MG_RECORDS(DoubleStoreData, DoubleStoreData), .start = StartKind::Store,
     .code = false, .startPopUp = {"StoreDoublePanel", "StoreDoublePanel"}, .end = EndKind::None},
    {.activity = 1015, .name = "Triple", MG_RECORDS(TripleData, TripleData), .end = EndKind::Silent},
    {.activity = 1016, .name = "Different", MG_RECORDS(DifferentData, DifferentData),
     .startPopUp = {"DifferentMapPanel", "DifferentMapPanel"},
     .endPopUp = {"ActivityRewardPanel", "ActivityRewardPanel", PanelArg::Rewards, "DifferentActivityRewardPanel"},
     .wait = Wait::Bundles},
    {.activity = 1017, .name = "Blindbox", MG_RECORDS(BlindboxData, BlindboxData), .start = StartKind::Elsewhere,
     .code = false, .end = EndKind::Silent, .stage = StageRule::Blindbox, .stageField = &Interface::BlindboxStage},
    {.activity = 1018, .name = "SeekGoods", MG_RECORDS(SeekGoodsData, SeekGoodsData),
     .endPopUp = {"ActivityRewardPanel", "ActivityRewardPanel", PanelArg::Rewards, "SeekGoodsActivityRewardPanel"},
     .wait = Wait::Bundles},
    {.activity = 1019, .name = "PiggyDiamond", MG_RECORDS(PiggyDiamondData, PiggyDiamondData),
     .single = Single::PiggyDiamond},
    {.activity = 1020, .name = "Treasuremap", MG_RECORDS(TreasuremapData, TreasuremapData),
     .start = StartKind::Elsewhere, .code = false, .endPopUp = {"TreasuremapRewardPanel", "TreasuremapRewardPanel"},
     .single = Single::Treasuremap},
    {.activity = 1021, .name = "Draw", MG_RECORDS(DrawData, DrawData), .startPopUp = {"DrawPanel", "DrawPanel"},
     .end = EndKind::Silent, .taskItem = &H::DrawTaskItem, .refresh = Refresh::Both, .single = Single::Draw},
    {.activity = 1022, .name = "Sports", MG_RECORDS(SportsData, SportsData),
     .startPopUp = {"SportsPreviewPanel", "SportsPreviewPanel"}, .endPopUp = {"SportsPreviewPanel", "SportsPreviewPanel"},
     .single = Single::Sports},
    {.activity = 1023, .name = "Illustrated", MG_RECORDS(IllustratedData, IllustratedSeasonData),
     .single = Single::Illustrated},
    {.activity = 1024, .name = "Magic", MG_RECORDS(MagicData, MagicData), .startPopUp = {"MagicStartPanel", "MagicStartPanel"},
     .end = EndKind::Silent, .limitScope = LimitScope::Button, MG_PROGRESS(MagicData, Level),
     .limit = ConfigMgr::MagicMaxRound},
    {.activity = 1025, .name = "Racing", MG_RECORDS(RacingData, RacingData), .firstData = &H::UpdateRacingData,
     .startPopUp = {"RacingRoundPanel", "RacingRoundPanel", PanelArg::True},
     .endPopUp = {"RacingEndPanel", "RacingEndPanel"}, .single = Single::Racing},
    {.activity = 1026, .name = "Sand", MG_RECORDS(SandData, SandData), .firstData = &H::RefreshSandData,
     .startPopUp = {"SandPanel", "SandPanel"}, .endPopUp = {"SandEndPanel", "SandEndPanel"}, .stage = StageRule::Sand,
     .stageField = &Interface::SandStage},
    {.activity = 1027, .name = "Screw", MG_RECORDS(ScrewData, ScrewData), .end = EndKind::Silent,
     .limitScope = LimitScope::Everything, MG_PROGRESS(ScrewData, Level), .limit = ConfigMgr::ScrewMaxLevel},
    {.activity = 1028, .name = "Balloon", MG_RECORDS(BalloonData, BalloonData),
     .startPopUp = {"BalloonStartPanel", "BalloonStartPanel", PanelArg::True},
     .endPopUp = {"BalloonStartPanel", "BalloonStartPanel", PanelArg::False}, .limitScope = LimitScope::Open,
     MG_PROGRESS(BalloonData, Level), .rows = &H::BalloonRows},
    {.activity = 1029, .name = "Fishing", MG_RECORDS(FishingData, FishingData),
     .startPopUp = {"FishingStartPanel", "FishingStartPanel"}, .endPopUp = {"FishingRewardPanel", "FishingRewardPanel"}},
    {.activity = 1030, .name = "Garden", MG_RECORDS(GardenData, GardenData), .firstData = &H::UpdateGardenData,
     .startPopUp = {"GardenStartPanel", "GardenStartPanel"}, .endPopUp = {"GardenEndPanel", "GardenEndPanel"},
     .taskItem = &H::GardenTaskItem, .refresh = Refresh::Both, .limitScope = LimitScope::Open,
     MG_PROGRESS(GardenData, Level), .rows = &H::GardenRows},
    {.activity = 1031, .name = "Maze", MG_RECORDS(MazeData, MazeData), .firstData = &H::UpdateMazeData,
     .startPopUp = {"MazePanel", "MazePanel"}, .endPopUp = {"MazeRewardPanel", "MazeRewardPanel"}, .wait = Wait::Album},
    {.activity = 1032, .name = "Cake", MG_RECORDS(CakeData, CakeData), .firstData = &H::UpdateCakeData,
     .startPopUp = {"CakeStartPanel", "CakeStartPanel", PanelArg::True},
     .endPopUp = {"CakeRewardPanel", "CakeRewardPanel"}, .refresh = Refresh::Both, .welfarePanel = "CakeWelfarePanel",
     .single = Single::Cake},
    {.activity = 1033, .name = "CatchGoose", MG_RECORDS(CatchGooseData, CatchGooseData),
     .startPopUp = {"CatchGooseStartPanel", "CatchGooseStartPanel"}, .end = EndKind::Silent, .wait = Wait::Town,
     .single = Single::CatchGoose},
    {.activity = 1034, .name = "Challenge", MG_RECORDS(ChallengeData, ChallengeData),
     .startPopUp = {"ChallengePanel", "ChallengePanel"}, .endPopUp = {"ChallengePanel", "ChallengePanel"},
     .taskItem = &H::ChallengeTaskItem, .refresh = Refresh::Both, .strip = false, .single = Single::Challenge},
    {.activity = 1035, .name = "Binggo", MG_RECORDS(BinggoData, BinggoData), .firstData = &H::UpdateBinggoCheckboardData,
     .startPopUp = {"BinggoStartPanel", "BinggoStartPanel"}, .end = EndKind::Silent, .limitScope = LimitScope::Button,
     MG_PROGRESS(BinggoData, Level), .rows = &H::BinggoRows},
    {.activity = 1036, .name = "Search", MG_RECORDS(SearchData, SearchData), .firstData = &H::UpdateSearchData,
     .startPopUp = {"SearchStartPanel", "SearchStartPanel"}, .endPopUp = {"SearchEndPanel", "SearchEndPanel"},
     .taskItem = &H::SearchTaskItem, .refresh = Refresh::Both, .limitScope = LimitScope::Open,
     .progress = ProgressOf<&PlayerData::SearchData, &GardenData::Level>, .rows = &H::GardenRows},
    {.activity = 1037, .name = "Baby", MG_RECORDS(BabyData, BabyData), .startPopUp = {"BabyStartPanel", "BabyStartPanel"},
     .end = EndKind::Silent, .townGate = true, .limitScope = LimitScope::Open, MG_PROGRESS(BabyData, Level),
     .rows = &H::BabyRows},
    {.activity = 1038, .name = "Jigsaw", MG_RECORDS(JigsawData, JigsawData), .firstData = &H::UpdateJigsawData,
     .startPopUp = {"JigsawStartPanel", "JigsawStartPanel", PanelArg::True},
     .endPopUp = {"JigsawRewardPanel", "JigsawRewardPanel"}},
    {.activity = 1039, .name = "Pinball", MG_RECORDS(PinballData, PinballData),
     .startPopUp = {"PinballStartPanel", "PinballStartPanel", PanelArg::True},
     .endPopUp = {"PinballStartPanel", "PinballStartPanel", PanelArg::False}, .limitScope = LimitScope::Button,
     .progress = PinballTrack, .rows = &H::PinballRows, .single = Single::Pinball},
    {.activity = 1040, .name = "Alice", MG_RECORDS(AliceData, AliceData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"AliceStartPanel", "AliceStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::AliceStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::AliceData>},
    {.activity = 1041, .name = "Archaeology", MG_RECORDS(ArchaeologyData, ArchaeologyData),
     .firstData = &H::UpdateArchaeologyData, .startPopUp = {"ArchaeologyStartPanel", "ArchaeologyStartPanel"},
     .endPopUp = {"ArchaeologyRewardPanel", "ArchaeologyRewardPanel"}, .taskItem = &H::ArchaeologyTaskItem,
     .refresh = Refresh::Both, .single = Single::Archaeology},
    {.activity = 1042, .name = "Fortune", MG_RECORDS(FortuneData, FortuneData),
     .startPopUp = {"FortuneStartPanel", "FortuneStartPanel", PanelArg::True},
     .endPopUp = {"FortuneStartPanel", "FortuneStartPanel", PanelArg::False}, .taskItem = &H::FortuneTaskItem,
     .refresh = Refresh::Both, .limitScope = LimitScope::Open, MG_PROGRESS(FortuneData, Level),
     .rows = &H::FortuneRows},
    {.activity = 1043, .name = "Wizard", MG_RECORDS(WizardData, WizardData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"WizardStartPanel", "WizardStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::WizardStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::WizardData>},
    {.activity = 1044, .name = "Easter", MG_RECORDS(EasterData, EasterData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"EasterStartPanel", "EasterStartPanel", PanelArg::False}, .townGate = true,
     .stageField = &Interface::EasterStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::EasterData>},
    {.activity = 1045, .name = "Farm", MG_RECORDS(FarmData, FarmData), .firstData = &H::UpdateFarmData,
     .startPopUp = {"FarmStartPanel", "FarmStartPanel"}, .endPopUp = {"FarmRewardPanel", "FarmRewardPanel"},
     .taskItem = &H::FarmTaskItem, .refresh = Refresh::Both},
    {.activity = 1046, .name = "Dinosaur", MG_RECORDS(DinosaurData, DinosaurData), .firstData = &H::UpdateDinosaurData,
     .startPopUp = {"DinosaurStartPanel", "DinosaurStartPanel", PanelArg::True},
     .endPopUp = {"DinosaurRewardPanel", "DinosaurRewardPanel"}, .taskItem = &H::DinosaurTaskItem,
     .refresh = Refresh::Both, .welfarePanel = "DinosaurWelfarePanel", .single = Single::Dinosaur},
    {.activity = 1047, .name = "Loong", MG_RECORDS(LoongData, LoongData), .end = EndKind::Silent,
     .limitScope = LimitScope::Everything, MG_PROGRESS(LoongData, Level), .limit = ConfigMgr::LoongMaxLevel + 1,
     .single = Single::Loong},
    {.activity = 1048, .name = "Dress", MG_RECORDS(DressData, DressData), .end = EndKind::Silent,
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
