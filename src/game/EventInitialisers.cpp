#include "game/EventInitialisers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/Activity.h"
#include "core/ChallengeConfigs.h"
#include "core/EventCode.h"
#include "core/MissionInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "game/InitialiserRow.h"
#include "hud/Interface.h"

namespace game {
namespace {

using A = Activity;

constexpr int kFallbackItem = 115;
constexpr int kLastPieceId = 5999;
constexpr int kDaySeconds = 86400;
constexpr int kJigsawChestItem = 1743;
constexpr int kStorySeekScene = 6001;  // the first mission's hidden-object scene

using E = EventSchedules;
using P = PlayerData;

CommodityItem Fallback() { return {CommodityType::Piece, kFallbackItem, 1}; }

CommodityItem ItemAt(const EntryRead& e, int at) {
    if (!e.params.Has(at))
        engine::Log::Info(e.params.Name(), ": reward item (piece ", at, ") is missing; piece 115 x 1 stands in");
    return EventInitialisers::CheckItemExist(e.params.Piece(at), e.services.missionInfo, e.params.Name());
}

// Layout B: one reward item at position 2, the empty text when it is missing.
template <class S>
bool RewardItem(S& s, const EntryRead& e) {
    s.Item = ItemAt(e, 2);
    return true;
}

template <class R>
void KeepLimitedIndex(const R& old, R& fresh, const EntryRead&) {
    fresh.LimitedIndex = old.LimitedIndex;
}

// The collection events end later by what the player bought.
template <class S, class R>
void ExtendedEnd(S& s, R& record, const EntryRead& e) {
    s.End = EventHelpers::AddSeconds(e.info.end_time, record.ExtendTime);
}

// The season pass reads its code from position 3, so both items are there.
bool FeierPassItems(FeierPassInfo& s, const EntryRead& e) {
    s.List = {ItemAt(e, 1), ItemAt(e, 2)};
    return true;
}

bool MagicItems(FeierPassInfo& s, const EntryRead& e) {
    if (e.params.Count() > 4) s.List = {ItemAt(e, 3), ItemAt(e, 4)};
    return true;
}

// The album season is the edition number of the code (edition 4 is season 4).
bool AlbumSeason(IllustratedInfo& s, const EntryRead& e) {
    const size_t first = s.Code.find('_');
    const std::string_view code = s.Code;
    const std::string_view rest = first == std::string::npos ? std::string_view{} : code.substr(first + 1);
    const auto id = EventCode::WholeNumber(rest.substr(0, rest.find('_')));
    if (!id) {
        engine::Log::Warning(e.params.Name(), ": code ", s.Code,
                             " names no season; the entry is skipped");
        return false;
    }
    s.Id = *id;
    return true;
}

void ClearAlbumSeason(IllustratedSeasonData&, const IllustratedInfo& s, const EntryRead& e) {
    if (e.services.album)
        EventHelpers::ClearIllustratedData(RecordOf(e.player.IllustratedData), *e.services.album, s.Id);
}

void DrawSeekGoods(SeekGoodsData& fresh, const SeekGoodsInfo&, const EntryRead& e) {
    if (e.services.drawSeekGoods) return e.services.drawSeekGoods(fresh);
    engine::Log::Warning("SeekGoods: no goods draw is installed; the new edition starts with no goods");
    if (e.services.save) e.services.save();
}

// The double offer lasts 24 hours from the first dispatch inside the server's window, once
// per edition.
void DoubleStoreWindow(FindInfo& s, DoubleStoreData& d, const EntryRead& e) {
    const int now = e.services.now ? e.services.now() : 0;
    if (e.info.start_time <= now && now <= e.info.end_time && d.IsSavaTime) {
        d.IsSavaTime = false;
        d.DoubleTime = now;
        if (e.services.save) e.services.save();
    }
    s.Start = d.DoubleTime;
    s.End = EventHelpers::AddSeconds(s.Start, kDaySeconds);
}

// A bought unlock moves the player one level on, never past the last configured level; with
// no configured level the stored one stays.
void ChallengeLevel(const ChallengeData& old, ChallengeData& fresh, const EntryRead& e) {
    const int levels = e.services.challenge ? static_cast<int>(e.services.challenge->List.size()) : 0;
    fresh.Level = old.IsPay && levels > 0 ? std::min(old.Level + 1, levels - 1) : old.Level;
}

void LoongProps(const LoongData& old, LoongData& fresh, const EntryRead&) {
    for (size_t i = 0; i < old.Prop.size(); ++i) {
        if (i < fresh.Prop.size()) fresh.Prop[i] = old.Prop[i];
        else fresh.Prop.push_back(old.Prop[i]);
    }
}

const std::map<int, InitialiserRow>& Rows() {
    static const std::map<int, InitialiserRow> rows = [] {
        std::map<int, InitialiserRow> t;
        t.emplace(Id(A::FeierPass), InitialiserRowOf(&E::FeierPassData, &P::FeierPassData)
                            .CodeAt(3).Price(4, &FeierPassInfo::PriceId, 3).Fill(FeierPassItems));
        t.emplace(Id(A::Castle), InitialiserRowOf(&E::CastleData, &P::CastleData).Prices(2, {3, 10}));
        t.emplace(Id(A::Sailboat), InitialiserRowOf(&E::SailboatData, &P::SailboatData)
                            .Fill([](SailboatInfo& s, const EntryRead& e) { return s.ActivityId = e.info.id, true; })
                            .Carry([](const SailboatData& o, SailboatData& f, const EntryRead&) {
                                f.IsSecondGuide = o.IsSecondGuide;
                            }));
        t.emplace(Id(A::Bailey), InitialiserRowOf(&E::BaileyData, &P::BaileyData).Fill(RewardItem<BaileyInfo>, 3));
        t.emplace(Id(A::Fruit), InitialiserRowOf(&E::FruitData, &P::FruitData).Prices(2, {3, 4}));
        t.emplace(Id(A::Seabed), InitialiserRowOf(&E::SeabedData, &P::SeabedData).Fill(RewardItem<SeabedInfo>, 3));
        t.emplace(Id(A::Halloween), InitialiserRowOf(&E::HalloweenData, &P::HalloweenData).Required(2, &HalloweenInfo::PriceId)
                            .Carry(KeepLimitedIndex<HalloweenData>).After(ExtendedEnd<HalloweenInfo, HalloweenData>));
        t.emplace(Id(A::Treasure), InitialiserRowOf(&E::TreasureData, &P::TreasureData)
                            .Fill(RewardItem<TreasureInfo>, 3).Prices(3, {1, 13, 9, 3}));
        t.emplace(Id(A::Find), InitialiserRowOf(&E::FindData, &P::FindData).RequiredItem(2, &FindInfo::ItemId, "ItemId")
                            .Renew([](FindData&, const FindInfo&, const EntryRead& e) {
                                // A new run forgets its scenes' finds, but the story's scene keeps its progress.
                                std::erase_if(e.player.SeekItemData,
                                              [](const SeekItemData& d) { return d.ItemId != kStorySeekScene; });
                            }));
        t.emplace(Id(A::Anna), InitialiserRowOf(&E::AnnaData, &P::AnnaData).Fill(RewardItem<AnnaInfo>, 3));
        t.emplace(Id(A::ThanksGiving), InitialiserRowOf(&E::ThanksgivingData, &P::ThanksGivingData).Required(2, &HalloweenInfo::PriceId)
                            .Carry(KeepLimitedIndex<HalloweenData>).After(ExtendedEnd<HalloweenInfo, HalloweenData>));
        t.emplace(Id(A::ChristmasTree), InitialiserRowOf(&E::ChristmasTreeData, &P::ChristmasTreeData).Fill(RewardItem<ChristmasTreeInfo>, 3));
        t.emplace(Id(A::Monopoly), InitialiserRowOf(&E::MonopolyData, &P::MonopolyData)
                            .Price(2, &MonopolyInfo::PassPriceId, 3, "PassPriceId")
                            .Price(3, &MonopolyInfo::Pack1PriceId, 1, "Pack1PriceId")
                            .Price(4, &MonopolyInfo::Pack2PriceId, 13, "Pack2PriceId")
                            .Price(5, &MonopolyInfo::Pack3PriceId, 9, "Pack3PriceId")
                            .Price(6, &MonopolyInfo::Pack4PriceId, 3, "Pack4PriceId"));
        t.emplace(Id(A::DoubleStore), InitialiserRowOf(&E::DoubleStoreData, &P::DoubleStoreData).Kept().NoEnd().After(DoubleStoreWindow));
        t.emplace(Id(A::Triple), InitialiserRowOf(&E::TripleData, &P::TripleData).Kept().Prices(2, {1, 2})
                            .Carry([](const TripleData& o, TripleData& f, const EntryRead&) {
                                f.BackCount = o.BackCount, f.TipCount = o.TipCount, f.RefreshCount = o.RefreshCount;
                            }));
        t.emplace(Id(A::Different), InitialiserRowOf(&E::DifferentData, &P::DifferentData).Kept().Required(2, &DifferentInfo::PriceId)
                            .Carry([](const DifferentData& o, DifferentData& f, const EntryRead&) {
                                f.PropCount = o.PropCount;
                            }));
        t.emplace(Id(A::Blindbox), InitialiserRowOf(&E::BlindboxData, &P::BlindboxData).Kept());
        t.emplace(Id(A::SeekGoods), InitialiserRowOf(&E::SeekGoodsData, &P::SeekGoodsData).Kept().Required(2, &SeekGoodsInfo::PriceId)
                            .Renew(DrawSeekGoods).RenewalSavesItself());
        t.emplace(Id(A::PiggyDiamond), InitialiserRowOf(&E::PiggyDiamondData, &P::PiggyDiamondData).Kept());
        t.emplace(Id(A::Treasuremap), InitialiserRowOf(&E::TreasuremapData, &P::TreasuremapData).Kept().Prices(2, {2, 3})
                            .Renew([](TreasuremapData& f, const TripleInfo&, const EntryRead&) {
                                EventHelpers::InitTreasureCheckboardData(f);
                            }));
        t.emplace(Id(A::Draw), InitialiserRowOf(&E::DrawData, &P::DrawData).Prices(2, {2, 3}));
        t.emplace(Id(A::Sports), InitialiserRowOf(&E::SportsData, &P::SportsData).Fill(RewardItem<BaileyInfo>, 3)
                            .After([](BaileyInfo& s, SportsData& d, const EntryRead&) {
                                s.End = std::max(s.End, EventHelpers::AddSeconds(d.StartTime, kDaySeconds));
                            }));
        t.emplace(Id(A::Illustrated), InitialiserRowOf(&E::IllustratedData, &P::IllustratedSeasonData)
                            .Fill(AlbumSeason).Prices(2, {3, 2, 9, 9}).Renew(ClearAlbumSeason));
        t.emplace(Id(A::Magic), InitialiserRowOf(&E::MagicData, &P::MagicData).Price(2, &FeierPassInfo::PriceId, 3).Fill(MagicItems, 5));
        t.emplace(Id(A::Racing), InitialiserRowOf(&E::RacingData, &P::RacingData).Fill(RewardItem<SeabedInfo>, 3));
        t.emplace(Id(A::Sand), InitialiserRowOf(&E::SandData, &P::SandData).Fill(RewardItem<SeabedInfo>, 3));
        t.emplace(Id(A::Screw), InitialiserRowOf(&E::ScrewData, &P::ScrewData).Kept().Prices(2, {2, 3})
                            .Carry([](const ScrewData& o, ScrewData& f, const EntryRead&) {
                                f.HoleCount = o.HoleCount, f.HammerCount = o.HammerCount, f.BoxCount = o.BoxCount;
                            }));
        t.emplace(Id(A::Balloon), InitialiserRowOf(&E::BalloonData, &P::BalloonData).Required(2, &HalloweenInfo::PriceId));
        t.emplace(Id(A::Fishing), InitialiserRowOf(&E::FishingData, &P::FishingData).Prices(2, {3, 2, 9, 9, 3, 2})
                            .Renew([](FishingData& f, const FishingInfo&, const EntryRead& e) {
                                if (e.services.fishing)
                                    EventHelpers::InitFishingCheckboardData(f, *e.services.fishing, e.services.mergeInfo);
                            }));
        t.emplace(Id(A::Garden), InitialiserRowOf(&E::GardenData, &P::GardenData).Prices(2, {1, 13, 9, 3}));
        t.emplace(Id(A::Maze), InitialiserRowOf(&E::MazeData, &P::MazeData).Prices(2, {1, 13, 1, 13, 9, 3}));
        t.emplace(Id(A::Cake), InitialiserRowOf(&E::CakeData, &P::CakeData).Prices(2, {1, 13, 9, 3, 1, 13, 9, 3}));
        t.emplace(Id(A::CatchGoose), InitialiserRowOf(&E::CatchGooseData, &P::CatchGooseData).Prices(2, {2, 3, 5}));
        t.emplace(Id(A::Challenge), InitialiserRowOf(&E::ChallengeData, &P::ChallengeData).Carry(ChallengeLevel));
        t.emplace(Id(A::Binggo), InitialiserRowOf(&E::BinggoData, &P::BinggoData).Prices(2, {1, 2, 3, 4}));
        t.emplace(Id(A::Search), InitialiserRowOf(&E::SearchData, &P::SearchData).Prices(2, {1, 13, 9, 3}));
        t.emplace(Id(A::Baby), InitialiserRowOf(&E::BabyData, &P::BabyData).Prices(2, {1, 13, 9, 3}));
        t.emplace(Id(A::Jigsaw), InitialiserRowOf(&E::JigsawData, &P::JigsawData).Prices(2, {1, 13, 9, 3, 1, 13, 9, 3})
                            .Renew([](CakeData& f, const CakeInfo&, const EntryRead&) {
                                f.Chest = {kJigsawChestItem, kJigsawChestItem};
                            }));
        t.emplace(Id(A::Pinball), InitialiserRowOf(&E::PinballData, &P::PinballData).Prices(2, {1, 13, 9, 3}));
        t.emplace(Id(A::Alice), InitialiserRowOf(&E::AliceData, &P::AliceData).Prices(2, {1, 13, 9, 3}));
        t.emplace(Id(A::Archaeology), InitialiserRowOf(&E::ArchaeologyData, &P::ArchaeologyData).Prices(2, {1, 13, 9, 3, 3}));
        t.emplace(Id(A::Fortune), InitialiserRowOf(&E::FortuneData, &P::FortuneData).Prices(2, {1}));
        t.emplace(Id(A::Wizard), InitialiserRowOf(&E::WizardData, &P::WizardData).Prices(2, {1, 13, 9, 3}));
        t.emplace(Id(A::Easter), InitialiserRowOf(&E::EasterData, &P::EasterData).Prices(2, {1, 13, 9, 3}));
        t.emplace(Id(A::Farm), InitialiserRowOf(&E::FarmData, &P::FarmData).Prices(2, {1, 13, 9, 3, 1, 13, 9, 3}));
        t.emplace(Id(A::Dinosaur), InitialiserRowOf(&E::DinosaurData, &P::DinosaurData).Prices(2, {1, 13, 9, 3, 1, 13, 9, 3}));
        t.emplace(Id(A::Loong), InitialiserRowOf(&E::LoongData, &P::LoongData).Kept().Prices(2, {1, 2, 3}).Carry(LoongProps));
        t.emplace(Id(A::Dress), InitialiserRowOf(&E::DressData, &P::DressData).Kept().Prices(2, {1, 13, 9}));
        return t;
    }();
    return rows;
}

// Events whose editions never count as running for a skin or a frame.
bool NeverRunning(int activity) {
    static constexpr int kNever[] = {
        Id(A::DoubleStore), Id(A::Illustrated), Id(A::Screw), Id(A::CatchGoose), Id(A::Challenge), Id(A::Loong),
        Id(A::Dress)
    };
    if (activity < Id(A::FeierPass) || activity > Id(A::Dinosaur)) return true;
    return std::ranges::find(kNever, activity) != std::end(kNever);
}

const std::map<int, ActivityStage Interface::*>& Stages() {
    static const std::map<int, ActivityStage Interface::*> stages = {
        {Id(A::Sailboat), &Interface::SailboatStage}, {Id(A::Bailey), &Interface::BaileyStage},
        {Id(A::Seabed), &Interface::SeabedStage}, {Id(A::Halloween), &Interface::HalloweenStage},
        {Id(A::ThanksGiving), &Interface::ThanksGivingStage}, {Id(A::Monopoly), &Interface::MonopolyStage},
        {Id(A::Blindbox), &Interface::BlindboxStage}, {Id(A::Sand), &Interface::SandStage},
        {Id(A::Alice), &Interface::AliceStage}, {Id(A::Wizard), &Interface::WizardStage},
        {Id(A::Easter), &Interface::EasterStage},
    };
    return stages;
}

}  // namespace

EventInitialisers::EventInitialisers(EventSchedules& schedules, PlayerData& player, EventServices services)
    : schedules_(schedules), player_(player), services_(std::move(services)) {}

std::vector<ActivityInfo> EventInitialisers::Dispatch(const std::vector<ActivityInfo>& list) const {
    std::vector<ActivityInfo> kept = OnePerEvent(list);
    // By index: an initialiser's save must not disturb the walk.
    const PlayerDataManager::SaveBatch oneSave;
    for (size_t i = 0; i < kept.size(); ++i) Init(kept[i]);
    return kept;
}

namespace {

std::string CodeOf(const ActivityInfo& info, const InitialiserRow& row) {
    return ActivityParams(info.activity_number, info.activity_param).Piece(row.codeAt);
}

// Of one event's entries (indices into `list`), those that read when any does; the one of the
// stored code among them, else the one that starts first (the first of those).
size_t Choose(const std::vector<ActivityInfo>& list, std::vector<size_t> at, const InitialiserRow& row,
              PlayerData& player, const EventServices& services) {
    if (at.size() > 1) {
        std::vector<size_t> reading;
        for (const size_t i : at) {
            const ActivityParams params(list[i].activity_number, list[i].activity_param, list[i].id);
            if (row.Reads(EntryRead{list[i], params, player, services})) reading.push_back(i);
        }
        if (!reading.empty()) at = std::move(reading);
    }
    const std::string* stored = row.StoredCode(player);
    size_t held = at.front();
    for (const size_t i : at) {
        const bool heldStored = stored && CodeOf(list[held], row) == *stored;
        const bool thisStored = stored && CodeOf(list[i], row) == *stored;
        if ((thisStored && !heldStored) || (!heldStored && list[i].start_time < list[held].start_time)) held = i;
    }
    return held;
}

}  // namespace

// A second entry of one event would renew the player's record to its code and back on every
// start, so one stands; a malformed entry costs only itself.
std::vector<ActivityInfo> EventInitialisers::OnePerEvent(const std::vector<ActivityInfo>& list) const {
    std::map<int, std::vector<size_t>> entries;
    for (size_t i = 0; i < list.size(); ++i)
        if (Rows().contains(list[i].activity_number)) entries[list[i].activity_number].push_back(i);
    std::map<int, size_t> chosen;
    for (const auto& [number, at] : entries) chosen[number] = Choose(list, at, Rows().at(number), player_, services_);
    std::vector<ActivityInfo> kept;
    kept.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const ActivityInfo& info = list[i];
        const auto at = chosen.find(info.activity_number);
        if (at == chosen.end() || at->second == i) {
            kept.push_back(info);
            continue;
        }
        const ActivityInfo& winner = list[at->second];
        const InitialiserRow& row = Rows().at(info.activity_number);
        engine::Log::Warning(ActivityParams(info.activity_number, info.activity_param, info.id).Name(),
                             ": a second entry of the event (code \"", CodeOf(info, row), "\") is skipped; id ",
                             winner.id, " (code \"", CodeOf(winner, row), "\") stands");
    }
    return kept;
}

bool EventInitialisers::Init(const ActivityInfo& info) const {
    const auto row = Rows().find(info.activity_number);
    if (row == Rows().end()) return false;
    const ActivityParams params(info.activity_number, info.activity_param, info.id);
    return row->second.Init(schedules_, EntryRead{info, params, player_, services_});
}

CommodityItem EventInitialisers::CheckItemExist(std::string_view text, const MissionLookup& missionInfo,
                                                std::string_view entry) {
    if (text.empty()) return Fallback();
    const size_t cut = text.find('_');
    const std::string_view after = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
    const auto id = EventCode::WholeNumber(text.substr(0, cut));
    const auto count = EventCode::WholeNumber(after.substr(0, after.find('_')));
    if (!id || !count || *id < 1 || (*id <= kLastPieceId && *count < 1)) {
        engine::Log::Warning(entry, ": reward item \"", text.substr(0, 40), "\" is not an item and a count; piece 115 x 1 stands in");
        return Fallback();
    }
    if (*id <= kLastPieceId) return {CommodityType::Piece, *id, *count};
    const MissionInfoExcelItem* mission = missionInfo ? missionInfo(*id) : nullptr;
    if (!mission) {
        engine::Log::Warning(entry, ": reward item \"", text, "\": mission ", *id, " has no row; piece 115 x 1 stands in");
        return Fallback();
    }
    if (std::ranges::find(mission->Skin, *count) == mission->Skin.end()) {
        engine::Log::Warning(entry, ": reward item \"", text, "\": mission ", *id, " has no skin ", *count,
                             "; piece 115 x 1 stands in");
        return Fallback();
    }
    return {CommodityType::Build, *id, *count};
}

bool EventInitialisers::GetActivityStatus(std::string_view code, const PlayerData& player,
                                          const std::function<bool(int activity)>& running) {
    const auto activity = EventCode::ActivityOf(code);
    if (!activity) {
        engine::Log::Debug("Activity status: code \"", code, "\" names no activity");
        return false;
    }
    if (NeverRunning(*activity) || !running || !running(*activity)) return false;
    const std::string* stored = Rows().at(*activity).StoredCode(player);
    return stored && *stored == code;
}

bool EventInitialisers::RunningOnHud(const Interface& hud, int activity) {
    const auto stage = Stages().find(activity);
    if (stage != Stages().end()) return hud.*(stage->second) == ActivityStage::Ing;
    return hud.eventButtons().IsShown(activity);
}

}  // namespace game
