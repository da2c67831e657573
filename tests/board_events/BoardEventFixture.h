#pragma once

#include <string>
#include <vector>

#include <memory>

#include "core/GameDataMgr.h"
#include "core/data/SettingData.h"
#include "engine/NullAudioBackend.h"
#include "core/data/PieceData.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "ui/CanvasMgr.h"

namespace board_events_test {

// One shipped event board on the game canvas with the top bar, the shipped merge table (and
// any extra rows a test adds) and the game clock at `now_`. The pop-up queue holds its entries.
class BoardEventFixture : public testing_support::EngineTest {
protected:
    struct Cell {
        int index;
        int itemId;
        game::PieceState status = kFactoryState;
    };
    // A cell laid with this state keeps the one the event's factory gives.
    static constexpr auto kFactoryState = static_cast<game::PieceState>(-1);

    void SetUp() override;
    void TearDown() override;

    // Lays the cells as the event's saved board (fresh records from the event's factory) and
    // builds and opens its panel.
    void Open(const game::BoardEventRow& spec, const std::vector<Cell>& cells);
    void OpenRecords(const game::BoardEventRow& spec, const std::vector<game::PieceData>& records);
    game::EventPiece* At(int cell) const { return board_->Pieces.Find(cell); }
    int ItemAt(int cell) const;
    game::PieceState StateAt(int cell) const;
    game::PieceData Record(int itemId) const;
    // Drops the piece of `from` at a point of the piece layer.
    void Drop(int from, engine::Vec3 at);
    // Before `Open`: the pieces keep pointers to their rows.
    void AddRow(game::MergeItemInfoExcelItem row);

    int Played(const std::string& clip) const;

    int now_ = 1700000000;
    std::shared_ptr<engine::NullAudioBackend> audio_ = std::make_shared<engine::NullAudioBackend>();
    game::SettingData settings_;
    const game::BoardEventRow* spec_ = nullptr;
    game::GameDataMgr tables_;
    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
    game::EventBoardPanel* board_ = nullptr;
    std::vector<game::CheckerboardPanelTextType> hints_;
};

}  // namespace board_events_test
