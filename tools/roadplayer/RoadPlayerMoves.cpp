/*
 * Chooses and performs one board move at a time, taps objects in a scene, and checks the save. A
 * board move reads the board, scores the candidates, runs the best one as a runner step and
 * compares the board's text before and after. Cells that did not react go into unmoved_ or idle_,
 * which Sitting clears, so a dead move is not repeated within a sitting. wanted_ must be fresh:
 * HandInAnOrder fills it, and Sitting calls that before these moves. True means a move was tried,
 * even without effect; false lets Sitting go on to its next kind of move.
 */
#include <algorithm>
#include <map>
#include <set>

#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "app/Host.h"
#include "app/ScriptRunner.h"
#include "app/UiProbe.h"
#include "core/data/PlayerData.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "events/find/SeekItemMgr.h"
#include "events/find/SeekPanel.h"
#include "game/GameMgr.h"
#include "roadplayer/GuideFollower.h"
#include "roadplayer/RoadPlayer.h"
#include "town/CameraMgr.h"
#include "ui/CanvasMgr.h"

// The player's moves on the board, and what it checks in the save after each sitting.
namespace roadplayer {
namespace {

constexpr const char* kTop = "GameCanvas/Interface/Top";
constexpr const char* kButtons = "GameCanvas/BottomPanelParent/CheckerboardPanel/bg/BtnParent";
// Values of a row's ItemCate that TapSomething tells apart; a piece of another category keeps
// score -1 and is never tapped.
constexpr int kProducer = 0;
constexpr int kAutoProducer = 1;
constexpr int kCurrency = 3;
constexpr int kBox = 4;

std::string Cell(int index) { return "cell " + std::to_string(index); }

}  // namespace

// What two pieces merge into: the next level of their chain, whatever its id (the gifts' first
// level, 1005, merges into 1004).
const game::MergeItemInfoExcelItem* RoadPlayer::NextInChain(const game::MergeItemInfoExcelItem& row) const {
    // The returned row lives in tables_; null means the chain has no next level.
    for (const game::MergeItemInfoExcelItem& other : tables_->MergeItemInfoExcelData.items)
        if (other.MergeType == row.MergeType && other.Level == row.Level + 1) return &other;
    return nullptr;
}

// Two equal pieces merge into the next of their chain; pairs on the way to what the orders
// want go first, and a piece an order wants as it is stays.
bool RoadPlayer::MergeAPair() {
    const Board board = ReadBoard();
    auto& items = tables_->MergeItemInfoExcelData;
    std::map<int, std::vector<int>> cellsOf;
    for (int i = 0; i < 63; ++i)
        if (board.cells[static_cast<size_t>(i)].state == 'N' && !unmoved_.count(i)) cellsOf[board.cells[static_cast<size_t>(i)].item].push_back(i);
    int best = -1, from = -1, to = -1;
    for (const auto& [item, cells] : cellsOf) {
        const game::MergeItemInfoExcelItem* row = items.GetExcelItem(item);
        // MaxLevel alone is not enough: the next level must also have a row in the table.
        if (cells.size() < 2 || !row || row->Level >= row->MaxLevel || !NextInChain(*row)) continue;
        const auto keep = std::count(wanted_.begin(), wanted_.end(), item);
        // Two pieces go into the merge, and what is left must still cover the orders. With one
        // wanted, three pieces leave 1 and may merge, while two leave 0 and stay.
        if (static_cast<long>(cells.size()) - 2 < keep) continue;
        int score = 1;
        for (const int want : wanted_)
            if (const auto* w = items.GetExcelItem(want); w && w->MergeType == row->MergeType && w->Level > row->Level)
                score = 2;
        // Only a higher score replaces the choice, so equal scores go to the lowest item id, and
        // its two lowest cells are used.
        if (score > best) best = score, from = cells[0], to = cells[1];
    }
    if (best < 0) return false;
    const std::string before = Steps("board");
    Steps("drag " + Cell(from) + " " + Cell(to));
    // 0.3 s is 18 frames, polled every 4, so up to 20 run before both cells are set aside for the
    // sitting.
    if (!WaitUntil([&] { return Steps("board") != before && Settled(); }, 0.3)) unmoved_.insert({from, to});
    selected_ = -1;
    return true;
}

// A made piece flies to its cell and can't be moved until it lands with a puff of dust.
bool RoadPlayer::WaitForLanding() {
    const std::string effects = "GameCanvas/BottomPanelParent/CheckerboardPanel/bg/PieceParent";
    // False only says that no dust showed within 0.6 s; the callers carry on either way.
    return WaitUntil([&] { return Steps("look " + effects).find("ToGround") != std::string::npos; }, 0.6);
}

// Boxes that give for free first, then chests to unlock, currency to collect, and producers
// while energy lasts; a cell whose tap changed nothing is left alone until the next sitting.
bool RoadPlayer::TapSomething() {
    const Board board = ReadBoard();
    // On a full board nothing is tapped; as this is the last move Sitting tries, its loop ends
    // there.
    if (board.Pieces() >= 63) return false;
    auto& items = tables_->MergeItemInfoExcelData;
    const int energy = Number(std::string(kTop) + "/EnergyObj/EnergyText");
    int best = -1, cell = -1;
    for (int i = 0; i < 63; ++i) {
        const Board::Cell& c = board.cells[static_cast<size_t>(i)];
        const game::MergeItemInfoExcelItem* row = c.item ? items.GetExcelItem(c.item) : nullptr;
        if (!row || idle_.count(i) || (c.state != 'N' && c.state != 'U')) continue;
        int score = -1;
        // Scores run from 5 for a box in state N, 4 for one in state U and 3 for currency down to
        // 2 or 1 for a producer. State U counts for boxes only, and producers need two free cells,
        // so at 62 pieces they are passed over.
        if (row->ItemCate == kBox) score = c.state == 'N' ? 5 : 4;
        else if (c.state != 'N') continue;
        else if (row->ItemCate == kCurrency) score = 3;
        else if ((row->ItemCate == kProducer || row->ItemCate == kAutoProducer) && energy > 0 && board.Pieces() < 62) {
            score = 1;
            // A producer rises to 2 when something it makes shares a chain with a wanted item,
            // whatever the levels.
            for (const int out : row->GenerateIds)
                for (const int want : wanted_)
                    if (const auto *o = items.GetExcelItem(out), *w = items.GetExcelItem(want); o && w && o->MergeType == w->MergeType)
                        score = 2;
        }
        if (score > best) best = score, cell = i;
    }
    if (cell < 0) return false;
    // Energy is part of the comparison, so a tap that only spends energy still counts as a change.
    const std::string before = Steps("board") + std::to_string(energy);
    const std::string unlock = std::string(kButtons) + "/UnlockBtn";
    const bool chest = board.cells[static_cast<size_t>(cell)].state == 'U';
    const auto changed = [&] { return Steps("board") + std::to_string(Number(std::string(kTop) + "/EnergyObj/EnergyText")) != before; };
    // The cell tapped last gets a single tap, any other cell two; a merge or a new sitting resets
    // selected_, so two are needed again.
    Steps((selected_ == cell ? "" : "tap " + Cell(cell) + "\nwait 0.1\n") + "tap " + Cell(cell));
    WaitUntil([&] { return (chest ? Shows(unlock) : changed()) && Settled(); }, 0.25);
    if (!chest && ReadBoard().Pieces() > board.Pieces()) WaitForLanding();
    selected_ = cell;
    if (chest && Shows(unlock)) {
        Steps("tap " + unlock);
        WaitUntil([&] { return changed() && Settled(); }, 0.4);
    }
    CloseWhatPopsUp();
    // Compared with the state before the first tap, so the unlock step counts as part of the same
    // move.
    if (!changed()) idle_.insert(cell);
    return true;
}

// Writes the game's save to a file, parses it back and checks it. Play reads the mission and level
// set here to decide whether the goal is reached, and a fault raised here ends its loop.
void RoadPlayer::CheckSave() {
    const auto file = options_.workDir / "look.json";
    Steps("save " + file.string());
    const auto saved = game::PlayerData::Parse(ReadFile(file));
    if (!saved) return Fault("the save could not be read");
    if (saved->Gold < 0 || saved->Diamond < 0 || saved->Energy < 0)
        Fault("a currency below zero: gold " + std::to_string(saved->Gold) + ", diamonds " + std::to_string(saved->Diamond) +
              ", energy " + std::to_string(saved->Energy));
    std::set<int> cells;
    for (const auto& piece : saved->PieceDataList) {
        // The insert fails when an earlier piece already holds the same index.
        if (!cells.insert(piece.Index).second) Fault("two pieces share cell " + std::to_string(piece.Index));
        if (!tables_->MergeItemInfoExcelData.GetExcelItem(piece.ItemId)) Fault("unknown item " + std::to_string(piece.ItemId));
    }
    for (const int item : saved->ChestData)
        if (!tables_->MergeItemInfoExcelData.GetExcelItem(item)) Fault("unknown item " + std::to_string(item) + " in the chest");
    figures_.mission = saved->MissionData->MissionId;
    figures_.level = saved->Level;
    // emplace keeps the first entry, so a later check never moves a mission or level to a later
    // sitting. Going from level 2 to 4 in one sitting enters 3 and 4 under it; the check before
    // the first sitting enters under 0.
    for (const int done : saved->MissionData->CompleteList) figures_.missionBoughtAt.emplace(done, sitting_);
    for (int level = 1; level <= saved->Level; ++level) figures_.levelReachedAt.emplace(level, sitting_);
}

}  // namespace roadplayer

namespace roadplayer {

// False means only that no scene is on screen. Waiting also returns true, which makes WatchStory
// restart its poll count, so kScenePlays is what bounds a scene that never ends.
bool RoadPlayer::FindAnObject() {
    game::CanvasMgr* canvas = game::GameMgr::getInstance()->canvasMgr;
    auto* seek = canvas ? dynamic_cast<game::SeekPanel*>(canvas->GetPanel(game::SeekPanel::kName)) : nullptr;
    if (!seek || !seek->node()->activeInHierarchy()) return false;
    // The tutorial goes first; when it offers no move, the scene is played as usual.
    if (GuideFollower::Shows() && guide_->Follow() != GuideFollower::Move::None) {
        Steps("wait 0.5");
        return true;
    }
    const game::SeekItemMgr* scene = seek->SeekItem.get();
    const game::CameraMgr* camera = game::CameraMgr::getInstance();
    const int next = scene ? scene->FirstShown() : -1;
    if (next < 0 || !seek->IsCloseTopMask || !camera || !camera->MainCamera) {
        Steps("wait 0.5");
        return true;
    }
    const engine::Vec3 at = camera->MainCamera->WorldToScreenPoint(scene->Item(next)->position());
    if (options_.trace) *options_.trace << "the scene: taps object " << next << "\n";
    // The object is pressed at its screen point rather than by a node path, with a frame run after
    // the press and another after the release.
    app::UiProbe::PointerDown({at.x, at.y});
    host_->loop().RunFrames(1);
    app::UiProbe::PointerUp({at.x, at.y});
    host_->loop().RunFrames(1);
    Steps("wait 1.3");
    return true;
}

}  // namespace roadplayer
