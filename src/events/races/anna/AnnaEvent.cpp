/*
 * Connects the Anna ladder to the board, the schedule and the saved record. Points come in through
 * OnMerge, which counts the bats on two pieces, and Mark deals out new bats. Claims go through one
 * helper, Take, which works out the used-up points from the list of claimed rows; ClaimNext pays
 * one row, while PayEnd pays all that are owed. Both run Sanitize on that list first and save
 * after the items are granted.
 */
#include "events/races/anna/AnnaEvent.h"

#include "board/CheckerboardPanel.h"
#include "board/CheckerboardPanelTextType.h"
#include "board/Piece.h"
#include "core/ConfigAsset.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PassTrack.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/AnnaData.h"
#include "core/data/UserOperateData.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "events/races/RaceEvent.h"
#include "events/races/anna/AnnaRules.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/NodeLookup.h"

namespace game {

AnnaData& AnnaEvent::Data() { return RecordOf(Player().AnnaData); }

const MilestoneClaim::Rows& AnnaEvent::Rows() {
    static const BaileyActivityConfigs configs = LoadConfigAsset<BaileyActivityConfigs>("configs/AnnaConfigs");
    return configs.List;
}

CommodityItem AnnaEvent::Network() {
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetAnnaData() : nullptr;
    return info ? info->Item : CommodityItem{};
}

bool AnnaEvent::Running() {
    // Judged by the button's own active flag and not by the clock, so without a HUD the event does
    // not count as running.
    const Interface* hud = Interface::getInstance();
    const engine::Node* button = hud ? hud->eventButtons().Button(AnnaRules::kActivity) : nullptr;
    return button && button->activeSelf();
}

bool AnnaEvent::After() {
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetAnnaData() : nullptr;
    // With no schedule at hand the answer is false: unknown does not count as ended.
    return info && NetworkMgr::GetTime() >= info->End;
}

int AnnaEvent::Reached() { return PassTrack::Reached(Rows(), Data().Count); }

void AnnaEvent::OnMerge(Piece& dragged, Piece& target) {
    if (!Running()) return;
    const int add = AnnaRules::MergePoints(dragged.Data.Additional == AdditionalType::Bat, target.Data.Additional == AdditionalType::Bat);
    Data().Count += add;
    RefreshCard();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    if (add < 1 || !board) return;
    // The text uses the piece's position within its parent, the flight its world position. One
    // token flies for each point.
    const engine::Vec3 at = target.node()->localPosition();
    board->ShowCheckerboardText(at + engine::Vec3{0, kTextAbove, 0}, CheckerboardPanelTextType::Bat, add);
    const engine::Vec3 from = target.node()->TransformPoint({0, 0, 0});
    for (int i = 0; i < add; ++i) board->eventHooks.TokenFlight(*board, AnnaRules::kActivity, from, kBatSprite);
}

void AnnaEvent::Mark(Piece& piece) {
    piece.Data.Additional = AdditionalType::None;
    // The test for a chance above 0 matters because a draw of exactly 0 would pass the comparison
    // before it. With a chance of 0.25, a draw of 0.2 marks the piece.
    if (Running() && piece.MergeInfo && engine::Random::Value() <= piece.MergeInfo->ItemBat && piece.MergeInfo->ItemBat > 0)
        piece.Data.Additional = AdditionalType::Bat;
    NodeLookup::Show(piece.Bat, piece.Data.Additional == AdditionalType::Bat);
    if (piece.Data.Additional == AdditionalType::Bat) FirstBatGuide(piece);
}

// The very first bat the player sees gets its tutorial line, just below the piece.
void AnnaEvent::FirstBatGuide(const Piece& piece) {
    UserOperateData& flags = RecordOf(Player().OperateData);
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // The flag is cleared only past this line, so if the guide cannot be shown now, a later bat
    // gets it.
    if (!flags.firstBat || !mgr || !mgr->PanelParent || mgr->GuideData.List.size() <= static_cast<size_t>(kFirstBatGuide)) return;
    flags.firstBat = false;
    GuideItemConfigs& row = mgr->GuideData.List[static_cast<size_t>(kFirstBatGuide)];
    const engine::Vec3 at = mgr->PanelParent->InverseTransformPoint(piece.node()->position());
    row.TalkPosition = {0, at.y - kTalkBelow, 0};
    mgr->ShowGuidePanel(kFirstBatGuide);
}

namespace {

// The claim's view of the record: the points the claimed rows used up stand for its Last.
std::optional<MilestoneClaim::Claimed> Take(AnnaData& data, int& last) {
    // Worked out anew on each call, as the row claimed just before has changed the list.
    last = AnnaRules::Claimed(AnnaEvent::Rows(), data.GetList);
    return MilestoneClaim::Take(AnnaEvent::Rows(), {data.Count, last, data.GetList}, AnnaEvent::Network());
}

}  // namespace

std::optional<MilestoneClaim::Claimed> AnnaEvent::ClaimNext() {
    AnnaData& data = Data();
    AnnaRules::Sanitize(Rows(), data.GetList);
    int last = 0;
    std::optional<MilestoneClaim::Claimed> claimed = Take(data, last);
    if (!claimed) return claimed;
    // Items are granted before the save, so the claimed row and its reward are written together.
    UtilTools::getInstance().GetRewardList(claimed->items);
    PlayerDataManager::Save();
    return claimed;
}

std::vector<MilestoneClaim::Claimed> AnnaEvent::PayEnd() {
    AnnaData& data = Data();
    AnnaRules::Sanitize(Rows(), data.GetList);
    // The loop ends when Take finds no further reached row to claim; a player owed three rows gets
    // three entries here.
    std::vector<MilestoneClaim::Claimed> paid;
    int last = 0;
    while (auto claimed = Take(data, last)) paid.push_back(std::move(*claimed));
    for (const MilestoneClaim::Claimed& row : paid) UtilTools::getInstance().GetRewardList(row.items);
    const bool ended = data.IsEnd;
    data.IsEnd = false;
    // With nothing paid and IsEnd already clear there is nothing to write, so repeated calls cost
    // no save.
    if (!paid.empty() || ended) PlayerDataManager::Save();
    return paid;
}

void AnnaEvent::RefreshCard() { RaceEvent::RefreshCard(AnnaRules::kActivity); }

}  // namespace game
