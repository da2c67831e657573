/*
 * Joins the line board's rules to the player's record, the pieces on the board and the guide
 * overlay. Counting and taking a piece both use the live checkerboard panel when there is one and
 * the saved piece list otherwise, so the two agree on the source. A hand-in takes the piece,
 * records the cell, pays and then saves. The draw and the hand-in work on the same record that the
 * cells and the panel read.
 */
#include "events/magic/MagicEvent.h"

#include <string>

#include "board/CheckerboardPanel.h"
#include "board/CheckerboardTasks.h"
#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/MagicData.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/common/EventRunning.h"
#include "events/magic/MagicTaskItem.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {

MagicData& MagicEvent::Data() { return RecordOf(Player().MagicData); }

bool MagicEvent::IsShown() { return EventRunning(MagicRules::kActivity); }

// Level counts from zero, so a maximum of 3 would leave levels 0 to 2 to play and end the event at
// 3.
bool MagicEvent::IsOver() { return Data().Level >= ConfigMgr::MagicMaxRound; }

std::map<int, int> MagicEvent::PieceCounts() {
    if (const CheckerboardPanel* board = CheckerboardPanel::Find()) return CheckerboardTasks::GetCheckerboardItemCount(*board);
    return MagicRules::NormalCounts(Player().PieceDataList);
}

bool MagicEvent::TakePiece(int itemId) {
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) {
        // A live board without such a piece ends the attempt; the saved list is not tried as a
        // second source.
        if (!board->CompleteMagicDestoryPiece(itemId)) return false;
        board->ApplicationPause();
        return true;
    }
    return MagicRules::TakeNormal(Player().PieceDataList, itemId);
}

bool MagicEvent::HandIn(int cell, const std::vector<CommodityItem>& rewards) {
    MagicData& data = Data();
    if (cell < 0 || cell >= static_cast<int>(data.Items.size()) || MagicRules::IsDone(data, cell)) {
        engine::Log::Warning("Magic: cell ", cell, " cannot be handed in");
        return false;
    }
    const int itemId = data.Items[static_cast<size_t>(cell)];
    // Taking the piece comes first because it can fail, and at this point neither the record nor
    // the rewards have changed.
    if (!TakePiece(itemId)) {
        engine::Log::Warning("Magic: no Normal piece of item ", itemId, " left; cell ", cell, " stays open and nothing is paid");
        return false;
    }
    // The panel reads the length of this list as the number of cells done, so a cell may enter it
    // once; the check above keeps repeats out.
    data.Complete.push_back(cell);
    UtilTools::getInstance().GetRewardList(rewards);
    PlayerDataManager::Save();
    return true;
}

void MagicEvent::RefreshData(bool isRefresh) {
    const GameDataMgr* tables = EventTables();
    // Static, so the reference below stays valid when the tables are absent and the draw gets an
    // empty list.
    static const MagicRules::Rows none;
    const MagicRules::Rows& rows = tables ? tables->MergeItemInfoExcelData.items : none;
    if (MagicRules::RefreshData(Data(), isRefresh, rows, Player().Level, [](int n) { return engine::Random::Range(0, n); }))
        PlayerDataManager::Save();
}

const MergeItemInfoExcelItem* MagicEvent::Item(int id) {
    const GameDataMgr* tables = EventTables();
    return tables ? tables->MergeItemInfoExcelData.GetExcelItem(id) : nullptr;
}

int MagicEvent::TaskCoin(int itemId) {
    const MergeItemInfoExcelItem* row = Item(itemId);
    return row ? row->TaskCoin : 0;
}

void MagicEvent::ShowLiftedStep(CanvasMgr& mgr, engine::Node& lifted, engine::Vec3 finger, int textRow,
                                const engine::Vec3* talk) {
    const auto step = static_cast<size_t>(kStartGuideStep);
    // The step is used as an index, so step 109 needs a list of at least 110 rows.
    if (mgr.GuideData.List.size() <= step) return;
    // The overlay keeps the row it shows, so the board's copy outlives the call.
    static GuideItemConfigs row;
    // The row is copied afresh on each call, which leaves the shared guide list untouched and
    // keeps a talk position from an earlier call out of one made without it.
    row = mgr.GuideData.List[step];
    row.LanguageId = textRow;
    row.UpTransfrom = lifted.handle();
    row.FingerPosition = finger;
    if (talk) row.TalkPosition = *talk;
    mgr.ShowGuidePanel(kStartGuideStep, row);
}

void MagicEvent::SetItemIcon(engine::Image* icon, int itemId, float box) {
    if (!icon) return;
    const MergeItemInfoExcelItem* row = Item(itemId);
    icon->SetSprite(row ? row->Icon : std::string());
    UtilTools::SetAdaptIconSize(icon, {box, box});
}

void MagicEvent::RefreshTaskItem() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    MagicTaskItem* card = MagicTaskItem::Find();
    if (!mgr || !mgr->IsCheckerboardPanelStatus() || !card) return;
    card->ProgressInit();
    card->UpdateTime();
    if (CheckerboardPanel* board = CheckerboardPanel::Find())
        board->CheckMagicCheckerboard(CheckerboardTasks::GetCheckerboardItemCount(*board));
}

}  // namespace game
