/*
 * Joins the album's rules to the live player record, the schedule and the HUD. The rules get their
 * tables, records and chance passed in; the operations here then pay rewards, save and show
 * panels. UpdateTime stores the season's remaining time in the season record, and the running
 * check and the tip dots read it from there. Draws, claims and first looks change the records
 * before their single save.
 */
#include "events/album/AlbumEvent.h"

#include "core/ConfigAsset.h"
#include "events/album/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "core/schedule/IllustratedInfo.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/album/AlbumRules.h"
#include "events/album/AlbumSeason.h"
#include "events/album/IllustratedPanel.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

// Not owned: whoever sets it must keep the table alive until another one or null takes its place.
const IllustratedConfigs* overridden = nullptr;

// The album pass's rows, read for the screen's bar; the pass itself is its own panel's.
struct IllustratedPassData {
    std::vector<FeierPassItemConfigs> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

}  // namespace

IllustratedData& AlbumEvent::Data() { return RecordOf(Player().IllustratedData); }
IllustratedSeasonData& AlbumEvent::Season() { return RecordOf(Player().IllustratedSeasonData); }

const IllustratedInfo& AlbumEvent::Info() {
    // Callers get a reference, so without a director or a schedule entry they read this default
    // entry.
    static const IllustratedInfo none;
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetIllustratedData() : nullptr;
    return info ? *info : none;
}

const IllustratedConfigs& AlbumEvent::Configs() { return overridden ? *overridden : IllustratedConfigs::Shipped(); }
void AlbumEvent::UseConfigs(const IllustratedConfigs* configs) { overridden = configs; }
const IllustratedPanelConfig& AlbumEvent::PanelConfig() { return IllustratedPanelConfig::Shipped(); }

const std::vector<FeierPassItemConfigs>& AlbumEvent::PassRows() {
    // Loaded on the first call and kept until the program ends; later calls do not read the asset
    // again.
    static const IllustratedPassData rows = LoadConfigAsset<IllustratedPassData>("configs/IllustratedPassData");
    return rows.List;
}

bool AlbumEvent::IsShown() {
    const Interface* hud = Interface::getInstance();
    return hud && NodeLookup::IsShown(hud->IllustratedBtn);
}

bool AlbumEvent::SeasonRunning() { return Season().ActivityTime > 0; }
int AlbumEvent::SeasonId() { return Info().Id; }

const IllustratedItemConfigs* AlbumEvent::Theme(int index) {
    for (const IllustratedItemConfigs& theme : Configs().List)
        if (theme.Index == index) return &theme;
    return nullptr;
}

void AlbumEvent::UpdateTime(int now) {
    // While the button is hidden the stored time stands still, so SeasonRunning keeps giving its
    // last answer.
    if (!IsShown()) return;
    Season().ActivityTime = AlbumRules::ActivityTime(Info(), now, Player().Level);
    AlbumSeason::Notices(now);
}

bool AlbumEvent::Tip() {
    return AlbumRules::TipDots(Configs(), Data(), SeasonId(), Season().ActivityTime).any();
}

void AlbumEvent::RefreshTips() {
    if (Interface* hud = Interface::getInstance()) hud->IllustratedTipStatus();
}

bool AlbumEvent::TutorialDraw() {
    const UserOperateData& flags = RecordOf(Player().OperateData);
    return !flags.card1 && flags.card2;
}

AlbumEvent::Drawn AlbumEvent::DrawPack(PieceType pack) {
    // The rules take their randomness from these two functions, one for a fraction and one for an
    // index among count choices.
    AlbumRules::Chance chance;
    chance.roll = [] { return engine::Random::Range(0.0f, 1.0f); };
    chance.pick = [](int count) { return engine::Random::Range(0, count); };
    Drawn drawn;
    drawn.key = AlbumRules::Draw(Configs(), Data(), pack, Player().Level, SeasonId(), TutorialDraw(), chance);
    // Leaves before the record, the season's count and the save, and the empty key tells the
    // caller that no card came.
    if (drawn.key.empty()) {
        engine::Log::Warning("Album: the pack of chain ", static_cast<int>(pack), " has no card to draw");
        return drawn;
    }
    drawn.fresh = AlbumRules::Record(Data(), drawn.key);
    // Counted only while a season runs; the card itself is recorded either way.
    if (SeasonRunning()) ++Season().New;
    PlayerDataManager::Save();
    return drawn;
}

bool AlbumEvent::ClaimTheme(const IllustratedItemConfigs& theme, CanvasMgr* mgr) {
    const auto reward = AlbumRules::Claim(Configs(), Data(), AlbumRules::Position(Configs(), theme));
    if (!reward) return false;
    // The claim is already in the record here, so the one save below stores it together with its
    // payment.
    UtilTools::getInstance().GetRewardList(*reward);
    PlayerDataManager::Save();
    RefreshTips();
    // Without a canvas the reward is still paid and saved; just the panel is left out.
    if (mgr) mgr->ShowGetPiecePanel(*reward, nullptr, kRewardTitleRow);
    return true;
}

bool AlbumEvent::LookCard(const IllustratedItemConfigs& theme, int n, engine::Vec3 from) {
    // Cards count from 1: in a theme of 9 items, 1 to 9 pass and card 9 reads Items[8] below. The
    // check comes before Look, so a number outside the theme never reaches the record.
    if (n < 1 || n > static_cast<int>(theme.Items.size())) return false;
    if (!AlbumRules::Look(Data(), AlbumRules::Key(theme.Index, n))) return false;
    CommodityItem energy;
    energy.Type = CommodityType::Energy;
    energy.Count = AlbumRules::kNewCardEnergy * theme.Items[static_cast<size_t>(n - 1)].Star;
    UtilTools::getInstance().GetReward(from, energy, 0);
    PlayerDataManager::Save();
    return true;
}

}  // namespace game
