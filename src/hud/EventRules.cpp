#include "hud/EventRules.h"
#include "core/Activity.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "hud/Interface.h"

namespace game {
namespace {

// The schedule record and the player record of an event.
#define MG_RECORDS(S, P) .schedule = WindowOf<&EventSchedules::S>, .record = FlagsOf<&PlayerData::P>
#define MG_PROGRESS(P, F) .progress = ProgressOf<&PlayerData::P, &P::F>

const EventRow kRows[] = {
    {.activity = Id(Activity::FeierPass), .name = "FeierPass", .setUp = 10, MG_RECORDS(FeierPassData, FeierPassData), .start = StartKind::Elsewhere,
     .code = false, .endPopUp = {"FeierPassRewardPanel", "FeierPassRewardPanel", PanelArg::NotVip},
     .single = Single::FeierPass},
    {.activity = Id(Activity::Castle), .name = "Castle", .setUp = 20, MG_RECORDS(CastleData, CastleData), 
     .startPopUp = {"CastlePanel", "CastleStartPanel"}, .end = EndKind::Payout,
     .endPopUp = {"CastleRewardPanel", "CastleRewardPanel", PanelArg::False}, .single = Single::Castle},
    {.activity = Id(Activity::Sailboat), .name = "Sailboat", .setUp = 30, MG_RECORDS(SailboatData, SailboatData),
     .startPopUp = {"SailboatPanel", "SailboatPanel", PanelArg::SailboatGuide},
     .endPopUp = {"SailboatEndPanel", "SailboatEndPanel"}, .stage = StageRule::Race,
     .stageField = &Interface::SailboatStage},
    {.activity = Id(Activity::Bailey), .name = "Bailey", .setUp = 40, MG_RECORDS(BaileyData, BaileyData),
     .startPopUp = {"BaileyPanel", "BaileyPanel", PanelArg::False}, .end = EndKind::Payout,
     .endPopUp = {"BaileyPanel", "BaileyPanel", PanelArg::True}, .stage = StageRule::Race,
     .stageField = &Interface::BaileyStage},
    {.activity = Id(Activity::Fruit), .name = "Fruit", .setUp = 60, MG_RECORDS(FruitData, FruitData), 
     .startPopUp = {"FruitPanel", "FruitStartPanel"}, .end = EndKind::Payout,
     .endPopUp = {"FruitRewardPanel", "FruitRewardPanel", PanelArg::False}, .single = Single::Fruit},
    {.activity = Id(Activity::Seabed), .name = "Seabed", .setUp = 50, MG_RECORDS(SeabedData, SeabedData), .startPopUp = {"SeabedPanel", "SeabedPanel"},
     .end = EndKind::Payout, .endPopUp = {"SeabedNoticePanel", "SeabedNoticePanel", PanelArg::SeabedChoice}, .stage = StageRule::Race,
     .stageField = &Interface::SeabedStage},
    {.activity = Id(Activity::Halloween), .name = "Halloween", .setUp = 70, MG_RECORDS(HalloweenData, HalloweenData), .start = StartKind::Elsewhere,
     .startPopUp = {"HalloweenPanel", "HalloweenStartPanel"}, .end = EndKind::Payout,
     .endPopUp = {"HalloweenEndPanel", "HalloweenEndPanel"}, .refresh = Refresh::End, .townGate = true,
     .stage = StageRule::Collection, .stageField = &Interface::HalloweenStage,
     .collection = CollectionOf<&PlayerData::HalloweenData>},
    {.activity = Id(Activity::Treasure), .name = "Treasure", .setUp = 90, MG_RECORDS(TreasureData, TreasureData),
     .startPopUp = {"TreasurePanel", "TreasurePanel"}, .end = EndKind::Payout, .endPopUp = {"TreasurePanel", "TreasurePanel"},
     .refresh = Refresh::Both},
    {.activity = Id(Activity::Find), .name = "Find", .setUp = 110, MG_RECORDS(FindData, FindData), .start = StartKind::Elsewhere, .code = false,
     .end = EndKind::Payout, .endPopUp = {"FindPanel", "FindPanel"}},
    {.activity = Id(Activity::Anna), .name = "Anna", .setUp = 100, MG_RECORDS(AnnaData, AnnaData), .startPopUp = {"AnnaPanel", "AnnaPanel"},
     .end = EndKind::Payout, .endPopUp = {"AnnaPanel", "AnnaPanel"}, .single = Single::Anna},
    {.activity = Id(Activity::ThanksGiving), .name = "ThanksGiving", .setUp = 80, MG_RECORDS(ThanksgivingData, ThanksGivingData), .start = StartKind::Elsewhere,
     .startPopUp = {"ThanksGivingPanel", "ThanksGivingStartPanel"}, .end = EndKind::Payout,
     .endPopUp = {"ThanksGivingEndPanel", "ThanksGivingEndPanel"}, .refresh = Refresh::End, .townGate = true,
     .stage = StageRule::Collection, .stageField = &Interface::ThanksGivingStage,
     .collection = CollectionOf<&PlayerData::ThanksGivingData>},
    {.activity = Id(Activity::ChristmasTree), .name = "ChristmasTree", .setUp = 120, MG_RECORDS(ChristmasTreeData, ChristmasTreeData),
     .start = StartKind::Elsewhere, .code = false, .end = EndKind::Payout, .endPopUp = {"ChristmasTreePanel", "ChristmasTreePanel"},
     .limitScope = LimitScope::ButtonAndText, MG_PROGRESS(ChristmasTreeData, Round), .rows = Id(Activity::ChristmasTree),
     .single = Single::ChristmasTree},
    {.activity = Id(Activity::Monopoly), .name = "Monopoly", .setUp = 130, MG_RECORDS(MonopolyData, MonopolyData), .start = StartKind::Elsewhere,
     .code = false, .endPopUp = {"MonopolyRewardPanel", "MonopolyRewardPanel", PanelArg::Dice}, .townGate = true,
     .stage = StageRule::Monopoly, .stageField = &Interface::MonopolyStage},
    {.activity = Id(Activity::DoubleStore), .name = "DoubleStore", .setUp = 140, MG_RECORDS(DoubleStoreData, DoubleStoreData), .start = StartKind::Store,
     .code = false, .startPopUp = {"StoreDoublePanel", "StoreDoublePanel"}, .end = EndKind::None},
    {.activity = Id(Activity::PiggyDiamond), .name = "PiggyDiamond", .setUp = 210, MG_RECORDS(PiggyDiamondData, PiggyDiamondData),
     .single = Single::PiggyDiamond},
    {.activity = Id(Activity::Sand), .name = "Sand", .setUp = 280, MG_RECORDS(SandData, SandData), 
     .startPopUp = {"SandPanel", "SandPanel"}, .endPopUp = {"SandEndPanel", "SandEndPanel"}, .stage = StageRule::Sand,
     .stageField = &Interface::SandStage},
    {.activity = Id(Activity::Challenge), .name = "Challenge", .setUp = 370, MG_RECORDS(ChallengeData, ChallengeData),
     .startPopUp = {"ChallengePanel", "ChallengePanel"}, .end = EndKind::Payout, .endPopUp = {"ChallengePanel", "ChallengePanel"},
     .refresh = Refresh::Both, .strip = false, .single = Single::Challenge},
    {.activity = Id(Activity::Alice), .name = "Alice", .setUp = 420, MG_RECORDS(AliceData, AliceData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"AliceStartPanel", "AliceStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::AliceStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::AliceData>},
    {.activity = Id(Activity::Wizard), .name = "Wizard", .setUp = 450, MG_RECORDS(WizardData, WizardData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"WizardStartPanel", "WizardStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::WizardStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::WizardData>},
    {.activity = Id(Activity::Easter), .name = "Easter", .setUp = 460, MG_RECORDS(EasterData, EasterData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"EasterStartPanel", "EasterStartPanel", PanelArg::False}, .townGate = true,
     .stageField = &Interface::EasterStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::EasterData>},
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
